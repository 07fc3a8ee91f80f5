/*
 * String helpers for single-byte text: splitting on a separator or on unquoted commas, trimming,
 * case folding, comparing without case, spotting control bytes and reading a leading number.
 * read_leading_number gathers the parts of a number, which blanks may break up, into a
 * LeadingNumber. Its text() rebuilds the number in a form strtod reads, and leading_number turns
 * that into a double.
 */
#include "platform/text_helpers.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// The trimmed view points into the caller's text and lives only as long as that text.
template <typename IsTrimmed>
std::string_view trim_where(std::string_view text, IsTrimmed is_trimmed) {
    while (!text.empty() && is_trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_trimmed(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// With n separators there are n+1 fields, so "a,,b" on ',' gives "a", "" and "b", and empty text
// gives one empty field.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos;
         from = at + 1) {
        fields.push_back(text.substr(from, at - from));
    }
    // The field after the last separator, empty when the text ends in one.
    fields.push_back(text.substr(from));
    return fields;
}

std::vector<std::string> split_quoted(std::string_view line) {
    // Starts with one empty field, so an empty line gives one empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Two quotes inside quotes stand for one: a,"b,""c""" gives a and b,"c". The quotes
            // themselves are dropped and blanks are kept.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string_view trim_blanks(std::string_view text) {
    return trim_where(text, [](char c) { return c == ' '; });
}

std::string_view trim_blanks_and_tabs(std::string_view text) {
    return trim_where(text, [](char c) { return c == ' ' || c == '\t'; });
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_upper(c);
    return out;
}

std::string latin1_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // Latin-1 lowercase letters from 0xE0 to 0xFE have their capitals 0x20 lower; 0xF7 and
        // 0xFF are left as they are.
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
            c = static_cast<char>(b - 0x20);
        }
    }
    return out;
}

int compare_ignore_case(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // Bytes compare as unsigned, so bytes above 0x7F sort after ASCII; a prefix sorts first,
        // so "ab" comes before "ABC".
        const auto ca = static_cast<unsigned char>(ascii_lower(a[i]));
        const auto cb = static_cast<unsigned char>(ascii_lower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
    // Unequal lengths are settled without a byte-by-byte comparison.
    return a.size() == b.size() && compare_ignore_case(a, b) == 0;
}

bool has_control_character(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only the C0 range and DEL count; bytes 0x80 to 0x9F do not.
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

std::string LeadingNumber::text() const {
    std::string out = negative ? "-" : "";
    out += significand;
    if (!exponent.empty()) {
        out += exponent_negative ? "e-" : "e";
        out += exponent;
    }
    return out;
}

// Blanks before the sign, after it, between digits and around the exponent mark are skipped, not
// kept: " - 1 2.5 e - 3x" gives negative, "12.5", exponent "3" and a negative exponent.
std::optional<LeadingNumber> read_leading_number(std::string_view text) {
    size_t i = 0;
    const auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto sign = [&](bool& negative) {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    };
    LeadingNumber number;
    skip_blanks();
    sign(number.negative);
    bool digits = false;
    bool point = false;
    // A second point ends the significand; a point without any digit, such as ".", gives nothing.
    for (skip_blanks(); i < text.size(); ++i, skip_blanks()) {
        const char c = text[i];
        if (is_digit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.significand += c;
    }
    if (!digits) return std::nullopt;
    // A mark with no digits after it leaves exponent empty, so text() leaves it out and drops its
    // sign.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        skip_blanks();
        bool negative = false;
        sign(negative);
        for (skip_blanks(); i < text.size() && is_digit(text[i]); ++i, skip_blanks())
            number.exponent += text[i];
        number.exponent_negative = negative && !number.exponent.empty();
    }
    return number;
}

double leading_number(std::string_view text) {
    const auto number = read_leading_number(text);
    if (!number) return 0.0;
    // text() writes the exponent with 'e', so a D exponent also reads; a result that overflows to
    // infinity gives 0.
    const double value = std::strtod(number->text().c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace platform
