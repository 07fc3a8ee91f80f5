#include "generator/traffic/compiler_settings.h"

#include <array>
#include <utility>

#include "generator/traffic/input_files.h"
#include "platform/directory.h"
#include "platform/text_file.h"

namespace generator {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

std::vector<std::string> updated_settings_lines(const Edition& edition,
                                                const std::vector<std::string>& lines,
                                                std::string_view main_airport) {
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
        const std::string upper_line = upper(line);
        const std::string* replacement = &line;
        for (const auto& [key, written] : keys) {
            if (upper_line.find(key) != std::string::npos) {
                replacement = &written;
                break;
            }
        }
        out.push_back(*replacement);
    }
    return out;
}

SettingsUpdateStatus update_compiler_settings(const Edition& edition,
                                              std::string_view program_folder,
                                              std::string_view main_airport) {
    const CompilerFiles files = compiler_files(edition, program_folder, main_airport);
    // The compiler reads the file as a profile file, for which a lone line feed ends a line too;
    // taken as part of a line it would merge keys and lose them on the rewrite.
    const auto lines = platform::read_lines(files.settings, platform::LineBreaks::CrOrLf);
    if (!lines)
        return SettingsUpdateStatus::CannotRead;
    if (!platform::write_lines(files.scratch,
                               updated_settings_lines(edition, *lines, main_airport))) {
        return SettingsUpdateStatus::CannotWrite;
    }
    // Renaming over the old file replaces it in one step, so no moment is left without it.
    if (!platform::replace_file(files.scratch, files.settings)) {
        platform::remove_file(files.scratch);
        return SettingsUpdateStatus::CannotWrite;
    }
    return SettingsUpdateStatus::Updated;
}

}  // namespace generator
