/*
 * Loads airport names and country names from two data files in the program folder into two maps
 * keyed by code, and looks up the code of an airport-list line in them. Countries are read first,
 * then airports; each file line is split into quoted fields, and a line with too few fields is
 * skipped.
 */
#include "generator/catalogue/airport_names.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

AirportNames AirportNames::load(std::string_view program_folder) {
    AirportNames names;
    const std::string folder(program_folder);
    std::string line;
    if (auto countries = platform::LineReader::open(platform::join_path(folder, kCountriesFile))) {
        while (countries->next(line)) {
            const auto fields = platform::split_quoted(line);
            if (fields.size() >= 2) names.add_country(fields[0], fields[1]);
        }
    }
    if (auto airports = platform::LineReader::open(platform::join_path(folder, kAirportDataFile))) {
        while (airports->next(line)) {
            auto fields = platform::split_quoted(line);
            if (fields.size() >= 3) {
                names.add(std::move(fields[0]), std::move(fields[1]), std::move(fields[2]));
            }
        }
    }
    return names;
}

void AirportNames::add(std::string code, std::string name, std::string country) {
    // try_emplace keeps the first entry for a code, so a repeated code later in the file changes
    // nothing.
    airports_.try_emplace(std::move(code), Airport{std::move(name), std::move(country)});
}

void AirportNames::add_country(std::string code, std::string name) {
    countries_.try_emplace(std::move(code), std::move(name));
}

std::string AirportNames::describe(std::string_view airport_line) const {
    // A line shorter than four characters is taken whole. Only spaces are trimmed, so a tab keeps
    // the code from matching.
    std::string_view code = airport_line.substr(0, 4);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    const auto found = airports_.find(std::string(code));
    if (found == airports_.end()) return {};
    const Airport& airport = found->second;
    const auto country = countries_.find(airport.country);
    // An unknown country code is shown as itself, and an empty one leaves the airport name alone.
    const std::string& country_name =
        country != countries_.end() ? country->second : airport.country;
    if (country_name.empty()) return airport.name;
    return airport.name + ", " + country_name;
}

}  // namespace generator
