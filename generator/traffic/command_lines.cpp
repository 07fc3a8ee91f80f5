#include "generator/traffic/command_lines.h"

#include "platform/paths.h"

namespace generator {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string in_program_folder(std::string_view program_folder, std::string_view relative) {
    return platform::with_trailing_separator(std::string(program_folder)) +
           platform::native_separators(relative);
}

std::string compiler_command_line(std::string_view program_folder, std::string_view target_folder,
                                  bool keep_arrivals, const PathForm& form) {
    const std::string program = form.path(in_program_folder(program_folder, "zandor\\zandor.exe"));
    return (form.windows() ? program : quoted(program)) + " /sf" +
           quoted(form.path(in_program_folder(program_folder, "zandor\\"))) +
           (keep_arrivals ? " /co /na /tf" : " /co /tf") + quoted(form.path(target_folder));
}

std::string database_builder_command_line(std::string_view program_folder,
                                          std::string_view installed_file, const PathForm& form) {
    const auto in_folder = [&](std::string_view relative) {
        return quoted(form.path(in_program_folder(program_folder, relative)));
    };
    return in_folder("zandor\\TrafficDatabaseBuilder.exe") +
           " /Airports=" + in_folder("zandor\\airports_Temp.dat") +
           " /countries=" + in_folder("countries_regions.csv") +
           " /AircraftTypes=" + in_folder("zandor\\aircraft_Temp.dat") +
           " /Schedules=" + in_folder("zandor\\Flightplans_Temp.dat") +
           " /Output=" + quoted(form.path(installed_file)) + " /AutoSchedule=No" +
           " /log=" + in_folder("logfile.txt");
}

std::string airport_list_builder_command_line(std::string_view program_folder, bool fsx) {
    return quoted(in_program_folder(program_folder, "zandor\\Quarnel.exe")) +
           (fsx ? " /cx /df" : " /c4 /df") +
           quoted(platform::with_trailing_separator(std::string(program_folder)));
}

}  // namespace generator
