// The names of airports and their countries, from the airport data that comes with the program
// (`airports_tdbb.dat` and `countries_regions.csv`), to show beside the lines of the airport
// list. Only for showing: the lines, the selection files and the generation never use it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace generator {

inline constexpr std::string_view kAirportDataFile = "airports_tdbb.dat";
inline constexpr std::string_view kCountriesFile = "countries_regions.csv";

class AirportNames {
  public:
    // Reads both files from the program folder; a file that cannot be read gives no names (or
    // country codes in place of country names).
    static AirportNames load(std::string_view program_folder);

    // Adds one airport; the country is a country code, shown by its name where one is known.
    void add(std::string code, std::string name, std::string country);
    void add_country(std::string code, std::string name);

    // "Frankfurt Airport, Germany" for the airport-list line whose code (its first four
    // characters, blanks trimmed) is known; empty text otherwise.
    std::string describe(std::string_view airport_line) const;
    bool empty() const { return airports_.empty(); }

  private:
    struct Airport {
        std::string name;
        std::string country;
    };
    std::unordered_map<std::string, Airport> airports_;
    std::unordered_map<std::string, std::string> countries_;
};

}  // namespace generator
