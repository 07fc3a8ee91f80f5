// Splitting, trimming, upper-casing and case-insensitive comparison of single-byte texts, and the
// number a text begins with. The variants differ on purpose and are named for it: fields as
// written or comma-separated values with quotes; blanks only or blanks and tabs; ASCII letters
// only (as the simulators' keys and file names are compared) or the Latin-1 letters too (as the
// generator's list searches compare them).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The fields between the separators, as written: n separators give n + 1 fields (empty ones
// too), so an empty text is one empty field. The views point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
// The fields of a comma-separated line whose fields may be quoted: commas inside double quotes
// do not split, the quotes go, and a doubled quote inside quotes stands for one.
std::vector<std::string> split_quoted(std::string_view line);

// The text without the blanks (' ') at both ends; a tab is kept.
std::string_view trim_blanks(std::string_view text);
// The text without the blanks and tabs at both ends.
std::string_view trim_blanks_and_tabs(std::string_view text);

// ASCII case: only 'a' to 'z' and 'A' to 'Z' change. Inline: the scans call them per byte.
inline char ascii_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string ascii_upper(std::string_view text);

// Latin-1 upper case: the ASCII letters and the small letters with accents (0xE0 to 0xFE but the
// division sign 0xF7); the sharp s and the y with diaeresis have no capital here and stay.
std::string latin1_upper(std::string_view text);

// ASCII case ignored. The comparison answers negative, zero or positive like strcmp, over the
// lower-cased bytes.
bool equals_ignore_case(std::string_view a, std::string_view b);

// True when the text holds a control character (a byte below 0x20, or 0x7F).
bool has_control_character(std::string_view text);
int compare_ignore_case(std::string_view a, std::string_view b);

// The number a text begins with, as written, read by one rule wherever a text is taken as a
// number (an aircraft's cruise speed, the catalogue's speed field, the time boxes and the clock
// texts of the flight plans): blanks and tabs are skipped before it and anywhere inside it
// ("1 50" reads 150); then come an optional sign, digits with at most one decimal point, and an
// exponent ('e', 'E', 'd' or 'D', an optional sign, digits) that counts only when a digit
// follows its letter. Reading stops at the first other character.
struct LeadingNumber {
    bool negative = false;
    std::string significand;  // its digits, with the decimal point where it stands: "450.5", ".6"
    bool exponent_negative = false;
    std::string exponent;  // the exponent's digits; empty without an exponent

    // As a C number text for strtod or from_chars: "-450.5e-2".
    std::string text() const;
};
// Nothing when the text begins with no digit (after a sign or a decimal point at most).
std::optional<LeadingNumber> read_leading_number(std::string_view text);

// The value of the leading number; 0 when there is none or it lies beyond a double's range.
double leading_number(std::string_view text);

}  // namespace platform
