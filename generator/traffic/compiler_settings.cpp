/*
 * Keeps the compiler's settings file pointed at the right files and folders. For a generation,
 * update_compiler_settings replaces the three selected-file keys for the main airport, or with the
 * fixed Temp names in FSX. It then rewrites the three folder keys through a PathForm. All of this
 * runs inside rewrite_settings, which reads the file, transforms it in memory and swaps a scratch
 * copy into place. point_compiler_at_simulator sets only the simulator folder key: it writes the
 * FSX file whole, and rewrites the other edition's file through the same scratch path.
 */
#include "generator/traffic/compiler_settings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "generator/traffic/input_files.h"
#include "platform/code_page.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// The key that names the simulator folder; the FSX edition's compiler reads it too.
const std::string kSimulatorFolderKey = "FS2004Folder=";

// Writes the transformed lines of the settings file to the scratch file `temp`, then puts it in
// the settings file's place. A transform that fails leaves the file as it was.
template <typename Transform>
SettingsUpdateStatus rewrite_settings(const CompilerFiles& files, const Transform& transform) {
    // The compiler reads the file as a profile file, for which a lone line feed ends a line too;
    // taken as part of a line it would merge keys and lose them on the rewrite.
    const auto lines = platform::read_lines(files.settings, platform::LineBreaks::CrOrLf);
    if (!lines) return SettingsUpdateStatus::CannotRead;
    const platform::Result<std::vector<std::string>> written = transform(*lines);
    // A transform failure, such as a path with no Windows form, reports CannotWrite even though
    // nothing was written yet.
    if (!written) return SettingsUpdateStatus::CannotWrite;
    if (!platform::write_lines(files.scratch, *written)) {
        return SettingsUpdateStatus::CannotWrite;
    }
    // Renaming over the old file replaces it in one step, so no moment is left without it.
    if (!platform::replace_file(files.scratch, files.settings)) {
        // The scratch file is removed so a failed swap leaves no stray copy beside the settings
        // file.
        platform::remove_file(files.scratch);
        return SettingsUpdateStatus::CannotWrite;
    }
    return SettingsUpdateStatus::Updated;
}

}  // namespace

std::vector<std::string> updated_settings_lines(const Edition& edition,
                                                const std::vector<std::string>& lines,
                                                std::string_view main_airport) {
    // Example: main airport "ABCD" gives Airports_ABCD.txt, while FSX always gives
    // Airports_Temp.txt.
    const std::string suffix =
        (edition.is_fsx() ? std::string("Temp") : std::string(main_airport)) + ".txt";
    const std::array<std::pair<std::string_view, std::string>, 3> keys = {{
        {"SELECTEDAIRPORTSFILE", "SelectedAirportsFile=Airports_" + suffix},
        {"SELECTEDAIRCRAFTFILE", "SelectedAircraftFile=Aircraft_" + suffix},
        {"SELECTEDFLIGHTPLANSFILE", "SelectedFlightPlansFile=Flightplans_" + suffix},
    }};
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::string upper_line = platform::ascii_upper(line);
        const std::string* replacement = &line;
        for (const auto& [key, written] : keys) {
            // The key may appear anywhere in the upper-cased line, even in its value, and the
            // whole line is then replaced. The first key in array order wins, and a line holding
            // none of the keys passes through unchanged.
            if (upper_line.find(key) != std::string::npos) {
                replacement = &written;
                break;
            }
        }
        out.push_back(*replacement);
    }
    return out;
}

platform::Result<std::vector<std::string>> with_folder_keys_in(
    const std::vector<std::string>& lines, const PathForm& form) {
    static constexpr std::array<std::string_view, 3> kFolderKeys = {
        "FS2004FOLDER", "USERDEFINEDSOURCEFOLDER", "USERDEFINEDTRAFFICFOLDER"};
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) {
        // The line is split at its first '='. A line with no '=' gets an empty key and value, so
        // it is copied as it stands.
        const size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string::npos
                ? std::string_view()
                : platform::trim_blanks_and_tabs(std::string_view(line).substr(0, equals));
        const std::string_view value =
            equals == std::string::npos
                ? std::string_view()
                : platform::trim_blanks_and_tabs(std::string_view(line).substr(equals + 1));
        const bool folder_key = std::find(kFolderKeys.begin(), kFolderKeys.end(),
                                          platform::ascii_upper(key)) != kFolderKeys.end();
        // A folder key with an empty value is kept as it was rather than sent through the form.
        if (!folder_key || value.empty()) {
            out.push_back(line);
            continue;
        }
        // The first path that cannot be converted aborts the whole transform, so rewrite_settings
        // leaves the file as it was. Example: " UserDefinedSourceFolder = X " becomes
        // "UserDefinedSourceFolder=" followed by X's converted form, with the blanks around '='
        // gone.
        const auto written = form.settings_value(form.native_value(value));
        if (!written) return platform::Failure{written.message()};
        out.push_back(std::string(key) + "=" + *written);
    }
    return out;
}

SettingsUpdateStatus update_compiler_settings(const Edition& edition,
                                              std::string_view program_folder,
                                              std::string_view main_airport, const PathForm& form) {
    return rewrite_settings(compiler_files(edition, program_folder, main_airport),
                            [&](const std::vector<std::string>& lines) {
                                // The selected-file keys are replaced first, and then the folder
                                // keys are converted on that result.
                                return with_folder_keys_in(
                                    updated_settings_lines(edition, lines, main_airport), form);
                            });
}

std::vector<std::string> fsx_compiler_settings(std::string_view program_folder,
                                               std::string_view simulator_folder) {
    // This file spells the compiler folder with a capital letter; the simulator's file system
    // finds the folder in either case.
    std::string name(kCompilerFolderName);
    // Only the first character is upper-cased, and only when it is an ASCII letter.
    name.front() = platform::ascii_upper(name.front());
    const std::string compiler_folder = platform::folder_to_compiler_settings(
        platform::with_trailing_separator(platform::join_path(program_folder, name)));
    // This is the whole file: any key the existing FSX file held that is not listed here is
    // dropped.
    return {
        "[General]",
        "UserDefinedSourceFolder=" + compiler_folder,
        "ActiveSourceFolder = USER_DEFINED",
        "UserDefinedTrafficFolder=" + compiler_folder,
        "ActiveTrafficFolder = USER_DEFINED",
        "SelectedAirportsFile = Airports_Temp.txt",
        "SelectedAircraftFile = Aircraft_Temp.txt",
        "SelectedFlightPlansFile = FlightPlans_Temp.txt",
        kSimulatorFolderKey + platform::folder_to_compiler_settings(simulator_folder),
    };
}

std::vector<std::string> with_simulator_folder(const std::vector<std::string>& lines,
                                               std::string_view simulator_folder) {
    const std::string written =
        kSimulatorFolderKey + platform::folder_to_compiler_settings(simulator_folder);
    std::vector<std::string> out;
    out.reserve(lines.size() + 1);
    bool replaced = false;
    for (const std::string& line : lines) {
        // Every line that holds FS2004FOLDER anywhere, in any letter case, becomes the same new
        // line. When no line matches, one is appended at the end, which is why one extra slot was
        // reserved.
        if (platform::ascii_upper(line).find("FS2004FOLDER") != std::string::npos) {
            out.push_back(written);
            replaced = true;
        } else {
            out.push_back(line);
        }
    }
    if (!replaced) out.push_back(written);
    return out;
}

SettingsUpdateStatus point_compiler_at_simulator(const Edition& edition,
                                                 std::string_view program_folder,
                                                 std::string_view simulator_folder) {
    // The main airport is left empty because only files.settings and files.scratch are used below.
    const CompilerFiles files = compiler_files(edition, program_folder, {});
    if (edition.is_fsx()) {
        // The FSX file is written directly, without the scratch swap that rewrite_settings uses.
        return platform::write_lines(files.settings,
                                     fsx_compiler_settings(program_folder, simulator_folder))
                   ? SettingsUpdateStatus::Updated
                   : SettingsUpdateStatus::CannotWrite;
    }
    return rewrite_settings(files, [&](const std::vector<std::string>& lines) {
        // rewrite_settings expects a Result, so this transform, which cannot fail, wraps its lines
        // in one.
        return platform::Result<std::vector<std::string>>(
            with_simulator_folder(lines, simulator_folder));
    });
}

}  // namespace generator
