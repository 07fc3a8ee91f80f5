/*
 * Builds the traffic compiler's input file paths and line texts for each edition, and indexes the
 * aircraft catalogue and airport database so each lookup gives what a first-match scan from the
 * top would. compiler_files picks the fixed "Temp" names plus the extra .dat files for FSX, or
 * names made from the main airport for FS2004. catalogue_fields and compiler_cruise_speed turn a
 * catalogue line into the speed and parking text that aircraft_line and aircraft_type_line write.
 * Both indexes are built from lines read once; the airport index fills in lazily on find.
 */
#include "generator/traffic/input_files.h"

#include <algorithm>
#include <cmath>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

std::string compiler_folder(std::string_view program_folder) {
    return platform::with_trailing_separator(
        platform::join_path(program_folder, kCompilerFolderName));
}

CompilerFiles compiler_files(const Edition& edition, std::string_view program_folder,
                             std::string_view main_airport) {
    CompilerFiles f;
    f.compiler_folder = compiler_folder(program_folder);
    auto in_compiler = [&](std::string_view name) {
        return platform::join_path(f.compiler_folder, name);
    };
    if (edition.is_fsx()) {
        f.airports = in_compiler("Airports_Temp.txt");
        f.airport_database = in_compiler("Airports_Temp.dat");
        f.aircraft = in_compiler("Aircraft_Temp.txt");
        f.aircraft_types = in_compiler("Aircraft_Temp.dat");
        f.flight_plans = in_compiler("Flightplans_Temp.txt");
        f.schedules = in_compiler("Flightplans_Temp.dat");
    } else {
        // FS2004 leaves airport_database, aircraft_types and schedules empty. Main airport "NZAA"
        // gives "Airports_NZAA.txt".
        const std::string suffix = std::string(main_airport) + ".txt";
        f.airports = in_compiler("Airports_" + suffix);
        f.aircraft = in_compiler("Aircraft_" + suffix);
        f.flight_plans = in_compiler("Flightplans_" + suffix);
    }
    f.settings = in_compiler("zandor.ini");
    // The scratch file lies in the program folder, not the compiler folder.
    f.scratch = platform::join_path(program_folder, "temp");
    return f;
}

std::string airport_code(std::string_view airport_line) {
    // A line shorter than four characters is taken whole, e.g. "LX" stays "LX".
    return std::string(platform::trim_blanks(airport_line.substr(0, 4)));
}

std::string_view parking_types(std::string_view parking_field) {
    // Any other text, including an empty field, gets every parking type.
    if (parking_field == "RAMP" || parking_field == "GATE") return "RAMP|GATE";
    if (parking_field == "CARGO") return "CARGO|RAMP|GATE";
    return "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT";
}

std::string aircraft_line(int number, long long cruise_speed, std::string_view title) {
    std::string line = "AC#" + std::to_string(number) + "," + std::to_string(cruise_speed) + ",\"";
    line += title;
    line += '"';
    return line;
}

std::string aircraft_type_line(int number, std::string_view title, long long cruise_speed,
                               std::string_view parking_field) {
    std::string line = "AC" + std::to_string(number) + ",";
    line += title;
    line += "," + std::to_string(cruise_speed) + ",200,260,50,5000,1000,HARD,10,";
    line += parking_types(parking_field);
    line += ",100,no,no";
    return line;
}

long long compiler_cruise_speed(std::string_view speed_text) {
    // Truncation goes toward zero, so "450" gives 450 x 0.38 = 171. The clamp keeps the cast to
    // long long defined even for huge or infinite values.
    const double speed = std::trunc(platform::leading_number(speed_text) * 0.38);
    // The catalogue holds 16-bit speeds; anything wider is not a speed worth a larger type.
    return static_cast<long long>(std::clamp(speed, -1.0e15, 1.0e15));
}

CatalogueFields catalogue_fields(EditionKind edition, std::string_view catalogue_line) {
    CatalogueFields fields;
    const size_t first = catalogue_line.find(',');
    // A line with no comma gives speed 0 and an empty parking field.
    if (first == std::string_view::npos) return fields;
    std::string_view speed = catalogue_line.substr(first + 1);
    if (edition == EditionKind::Fsx) {
        const size_t second = speed.find(',');
        // FSX "B737,450,GATE" gives speed text "450" and parking "GATE". With no second comma, the
        // whole rest is the speed and parking stays empty.
        if (second != std::string_view::npos) {
            fields.parking_field = std::string(speed.substr(second + 1));
            speed = speed.substr(0, second);
        }
    }
    fields.compiler_speed = compiler_cruise_speed(speed);
    return fields;
}

// AircraftCatalogue

AircraftCatalogue::AircraftCatalogue(std::vector<std::string> lines) : lines_(std::move(lines)) {
    line_starts_.reserve(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        line_starts_.push_back(joined_.size());
        joined_ += lines_[i];
        joined_ += '\r';
        // emplace keeps the first line when names repeat. A line without a comma is keyed by its
        // whole text.
        by_name_.emplace(lines_[i].substr(0, lines_[i].find(',')), i);
    }
}

std::optional<AircraftCatalogue> AircraftCatalogue::load(std::string_view path) {
    // Read as the main window reads it, so that both see the same lines.
    auto lines = platform::read_lines(path, platform::LineBreaks::CrOrLf);
    if (!lines) return std::nullopt;
    return AircraftCatalogue(std::move(*lines));
}

const std::string* AircraftCatalogue::find(std::string_view title) const {
    // An empty title is contained in every line that is not empty.
    if (title.empty()) {
        const auto it = std::find_if(lines_.begin(), lines_.end(),
                                     [](const std::string& l) { return !l.empty(); });
        return it == lines_.end() ? nullptr : &*it;
    }
    // No line holds '\r', so such a title could only match across two joined lines.
    if (title.find('\r') != std::string_view::npos) return nullptr;
    // A line named exactly so bounds the search: no line after it can be the first match.
    std::string_view haystack = joined_;
    if (const auto named = by_name_.find(std::string(title)); named != by_name_.end()) {
        const size_t i = named->second;
        // The haystack still ends at the end of that named line, so a match inside it is still
        // found and the search is shorter.
        haystack = haystack.substr(0, line_starts_[i] + lines_[i].size());
    }
    const size_t at = haystack.find(title);
    if (at == std::string_view::npos) return nullptr;
    const auto next = std::upper_bound(line_starts_.begin(), line_starts_.end(), at);
    return &lines_[static_cast<size_t>(next - line_starts_.begin()) - 1];
}

// AirportDatabase

AirportDatabase::AirportDatabase(std::vector<std::string> lines) : lines_(std::move(lines)) {}

std::optional<AirportDatabase> AirportDatabase::load(std::string_view path) {
    auto lines = platform::read_lines(path);
    if (!lines) return std::nullopt;
    return AirportDatabase(std::move(*lines));
}

const std::string* AirportDatabase::find(std::string_view code) {
    const size_t length = code.size();
    // Only lengths 0 to 4 have an index; longer codes are scanned line by line.
    if (length >= by_prefix_.size()) {
        const auto it = std::find_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
            return std::string_view(l).starts_with(code);
        });
        return it == lines_.end() ? nullptr : &*it;
    }
    auto& index = by_prefix_[length];
    if (!index) {
        index.emplace();
        for (size_t i = 0; i < lines_.size(); ++i) {
            // emplace keeps the earliest line for each prefix, matching a first-match scan. Lines
            // shorter than the code are skipped, as starts_with would fail on them.
            if (lines_[i].size() >= length) index->emplace(lines_[i].substr(0, length), i);
        }
    }
    const auto found = index->find(std::string(code));
    return found == index->end() ? nullptr : &lines_[found->second];
}

const std::string& airport_record_body() {
    // Built once on first call; later calls return the same text.
    static const std::string body = [] {
        std::string text = "{\r\n    RUNWAY , 13099, 197, HARD\r\n";
        for (int i = 0; i < 1001; ++i) text += "    PARKING,12.0,RAMP\r\n";
        for (int i = 0; i < 1001; ++i) text += "    PARKING,12.0,GATE\r\n";
        text += "}\r\n\r\n";
        return text;
    }();
    return body;
}

}  // namespace generator
