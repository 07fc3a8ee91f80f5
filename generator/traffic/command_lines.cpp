/*
 * Builds the command-line texts for the traffic compiler, the FSX database builder and the airport
 * list builder. The first two pass all their paths through one PathForm call and return its
 * failure message unchanged when any path has no usable form. The airport list builder's line
 * joins host paths directly and cannot fail.
 */
#include "generator/traffic/command_lines.h"

#include "generator/traffic/input_files.h"
#include "platform/paths.h"

namespace generator {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

platform::Result<std::string> compiler_command_line(std::string_view compiler_folder,
                                                    std::string_view target_folder,
                                                    bool keep_arrivals, const PathForm& form) {
    // The path order is fixed: index 0 is the program, 1 is the source folder (/sf) and 2 is the
    // target folder (/tf).
    const auto paths = form.paths({platform::join_path(compiler_folder, kCompilerProgram),
                                   std::string(compiler_folder), std::string(target_folder)});
    if (!paths) return platform::Failure{paths.message()};
    const std::string& program = (*paths)[0];
    // Switches are glued to their quoted paths with no blank between, as in: program /sf"A" /co
    // /na /tf"B". /na appears only when keep_arrivals is true.
    return (form.windows() ? program : quoted(program)) + " /sf" + quoted((*paths)[1]) +
           (keep_arrivals ? " /co /na /tf" : " /co /tf") + quoted((*paths)[2]);
}

platform::Result<std::string> database_builder_command_line(std::string_view program_folder,
                                                            std::string_view compiler_folder,
                                                            std::string_view installed_file,
                                                            const PathForm& form) {
    const auto in_compiler = [&](std::string_view name) {
        return platform::join_path(compiler_folder, name);
    };
    const auto paths = form.paths({
        in_compiler(kDatabaseBuilderProgram),
        in_compiler("airports_Temp.dat"),
        platform::join_path(program_folder, "countries_regions.csv"),
        in_compiler("aircraft_Temp.dat"),
        in_compiler("Flightplans_Temp.dat"),
        std::string(installed_file),
        platform::join_path(program_folder, "logfile.txt"),
    });
    if (!paths) return platform::Failure{paths.message()};
    // Indexes follow the list above: p[5] is installed_file as given, and p[6] is the log in the
    // program folder.
    const auto& p = *paths;
    return quoted(p[0]) + " /Airports=" + quoted(p[1]) + " /countries=" + quoted(p[2]) +
           " /AircraftTypes=" + quoted(p[3]) + " /Schedules=" + quoted(p[4]) +
           " /Output=" + quoted(p[5]) + " /AutoSchedule=No" + " /log=" + quoted(p[6]);
}

std::string airport_list_builder_command_line(std::string_view program_folder, bool fsx) {
    // fsx picks /cx, otherwise /c4. The program folder gets a trailing separator before it is
    // quoted.
    return quoted(platform::join_path(compiler_folder(program_folder), "Quarnel.exe")) +
           (fsx ? " /cx /df" : " /c4 /df") +
           quoted(platform::with_trailing_separator(std::string(program_folder)));
}

}  // namespace generator
