// Small helpers for the comma-separated text lines the stand-ins read (split by platform::split):
// whole-number and coordinate fields, and the parse result that carries the reason of a
// rejected line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace compiler {

// A parsed value, or the reason the text is not one.
template <typename T>
struct Parsed {
    std::optional<T> value;
    std::string error;

    static Parsed ok(T v) { return {std::move(v), {}}; }
    static Parsed fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

// A whole number of plain digits (blanks around it allowed) from min to max.
std::optional<std::int64_t> parse_whole(std::string_view text, std::int64_t min, std::int64_t max);

// A decimal number with an optional minus sign (-9, 364.5).
std::optional<double> parse_number(std::string_view text);

enum class Axis { Latitude, Longitude };

// A coordinate in millionths of a degree. Accepts the airport-list form (N50* 1.57', the degree
// sign written as '*' or as the degree character) and decimal degrees (-8.5432, 8.5432E).
std::optional<std::int32_t> parse_coordinate(std::string_view text, Axis axis);

// Time of day "H:MM" or "HH:MM" in minutes.
std::optional<int> parse_clock(std::string_view text);

// Removes every double quote of a command-line value.
std::string strip_quotes(std::string_view text);

// When the token begins with the prefix (letter case ignored): the rest, quotes removed.
std::optional<std::string> switch_value(std::string_view token, std::string_view prefix);

}  // namespace compiler
