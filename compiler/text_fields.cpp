/*
 * Turns text fields of input lines and command-line tokens into checked values: whole numbers,
 * fixed-point decimals, coordinates in millionths of a degree and clock times in minutes.
 * parse_coordinate and parse_clock build on parse_whole and parse_number, and switch_value on
 * strip_quotes. Each parser trims blanks and tabs first and returns nothing rather than a partial
 * value.
 */
#include "compiler/text_fields.h"

#include "platform/text_helpers.h"

#include <charconv>
#include <cmath>

namespace compiler {

std::optional<std::int64_t> parse_whole(std::string_view text, std::int64_t min, std::int64_t max) {
    text = platform::trim_blanks_and_tabs(text);
    // At most 18 digits keeps value * 10 + digit below the int64 maximum; no sign is accepted, so
    // only values from 0 upward can result.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> parse_number(std::string_view text) {
    text = platform::trim_blanks_and_tabs(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: in "1e3" parsing stops at 'e', ptr misses end and the
    // text is refused; isfinite refuses infinity and NaN.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// Length of a degree marker at the start of text, or 0.
size_t degree_marker(std::string_view text) {
    // Matches '*', the single-byte degree character, or its two-byte encoding.
    if (text.starts_with('*') || text.starts_with('\xb0')) return 1;
    if (text.starts_with("\xc2\xb0")) return 2;
    return 0;
}

}  // namespace

std::optional<std::int32_t> parse_coordinate(std::string_view text, Axis axis) {
    text = platform::trim_blanks_and_tabs(text);
    const char positive = axis == Axis::Latitude ? 'N' : 'E';
    const char negative = axis == Axis::Latitude ? 'S' : 'W';
    const double limit = axis == Axis::Latitude ? 90.0 : 180.0;
    int sign = 0;
    const auto hemisphere = [&](char c) {
        c = platform::ascii_upper(c);
        return c == positive ? 1 : c == negative ? -1 : 0;
    };
    // A hemisphere letter is taken from the front, or else from the back, in either letter case;
    // "8.5432E" as a longitude gives sign +1 and leaves "8.5432".
    if (!text.empty() && (sign = hemisphere(text.front())) != 0) {
        text.remove_prefix(1);
    } else if (!text.empty() && (sign = hemisphere(text.back())) != 0) {
        text.remove_suffix(1);
    }

    double degrees = 0;
    size_t marker_at = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (degree_marker(text.substr(i)) != 0) {
            marker_at = i;
            break;
        }
    }
    if (marker_at != std::string_view::npos) {
        auto whole = parse_whole(text.substr(0, marker_at), 0, 180);
        std::string_view rest = platform::trim_blanks_and_tabs(
            text.substr(marker_at + degree_marker(text.substr(marker_at))));
        if (rest.ends_with('\'')) rest.remove_suffix(1);
        auto minutes = parse_number(rest);
        if (!whole || !minutes || *minutes < 0 || *minutes >= 60) return std::nullopt;
        // For "N50* 1.57'": whole 50, rest "1.57", and 50 + 1.57 / 60 = 50.0261667 degrees, stored
        // below as 50026167.
        degrees = static_cast<double>(*whole) + *minutes / 60.0;
    } else {
        auto value = parse_number(text);
        if (!value) return std::nullopt;
        degrees = *value;
        // A minus sign together with a hemisphere letter, as in "-8.5W", is refused rather than
        // negated twice.
        if (sign != 0 && degrees < 0) return std::nullopt;
    }
    if (sign < 0) degrees = -degrees;
    if (std::fabs(degrees) > limit) return std::nullopt;
    return static_cast<std::int32_t>(std::lround(degrees * 1'000'000.0));
}

std::optional<int> parse_clock(std::string_view text) {
    text = platform::trim_blanks_and_tabs(text);
    const size_t colon = text.find(':');
    // The colon must follow one or two characters and be followed by exactly two, so "7:05" passes
    // and "7:5" or "123:00" do not; "7:05" gives 7 * 60 + 5 = 425.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) {
        return std::nullopt;
    }
    // parse_whole trims blanks, so this loop is what keeps "7: 5" out.
    for (char c : text) {
        if ((c < '0' || c > '9') && c != ':') return std::nullopt;
    }
    auto hours = parse_whole(text.substr(0, colon), 0, 23);
    auto minutes = parse_whole(text.substr(colon + 1), 0, 59);
    if (!hours || !minutes) return std::nullopt;
    return static_cast<int>(*hours * 60 + *minutes);
}

std::string strip_quotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '"') out += c;
    }
    return out;
}

std::optional<std::string> switch_value(std::string_view token, std::string_view prefix) {
    if (token.size() < prefix.size() ||
        platform::ascii_upper(token.substr(0, prefix.size())) != platform::ascii_upper(prefix)) {
        return std::nullopt;
    }
    // An empty rest yields an empty string, not nothing; parse_tdbb_arguments then reports the
    // switch as missing.
    return strip_quotes(token.substr(prefix.size()));
}

}  // namespace compiler
