#include "generator/traffic/command_lines.h"

#include "generator/traffic/input_files.h"
#include "platform/paths.h"

namespace generator {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string compiler_command_line(std::string_view compiler_folder, std::string_view target_folder,
                                  bool keep_arrivals, const PathForm& form) {
    const std::string program = form.path(platform::join_path(compiler_folder, kCompilerProgram));
    return (form.windows() ? program : quoted(program)) + " /sf" +
           quoted(form.path(compiler_folder)) + (keep_arrivals ? " /co /na /tf" : " /co /tf") +
           quoted(form.path(target_folder));
}

std::string database_builder_command_line(std::string_view program_folder,
                                          std::string_view compiler_folder,
                                          std::string_view installed_file, const PathForm& form) {
    const auto in = [&](std::string_view folder, std::string_view name) {
        return quoted(form.path(platform::join_path(folder, name)));
    };
    return in(compiler_folder, kDatabaseBuilderProgram) +
           " /Airports=" + in(compiler_folder, "airports_Temp.dat") +
           " /countries=" + in(program_folder, "countries_regions.csv") +
           " /AircraftTypes=" + in(compiler_folder, "aircraft_Temp.dat") +
           " /Schedules=" + in(compiler_folder, "Flightplans_Temp.dat") +
           " /Output=" + quoted(form.path(installed_file)) + " /AutoSchedule=No" +
           " /log=" + in(program_folder, "logfile.txt");
}

std::string airport_list_builder_command_line(std::string_view program_folder, bool fsx) {
    return quoted(platform::join_path(compiler_folder(program_folder), "Quarnel.exe")) +
           (fsx ? " /cx /df" : " /c4 /df") +
           quoted(platform::with_trailing_separator(std::string(program_folder)));
}

}  // namespace generator
