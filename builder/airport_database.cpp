#include "builder/airport_database.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "builder/airport_list.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace quarnel {

namespace {

// The number with six decimals, correctly rounded (ties to even), without trailing zeros or a
// trailing point; "0" for any value that rounds to zero.
void AppendDegrees(std::string& out, double degrees) {
    // Where the scaled value is far enough from a rounding tie, the nearest whole number of
    // millionths is that of the exact value: the product's rounding error stays below 2^-13
    // for these magnitudes. Nearer a tie (or beyond them) the exact conversion decides.
    const double millionths = degrees * 1e6;
    const double fraction = millionths - std::floor(millionths);
    if (std::fabs(degrees) < 1e6 && std::fabs(fraction - 0.5) > 1e-3) {
        const long long n = std::llround(millionths);
        if (n == 0) {
            out += '0';
            return;
        }
        unsigned long long whole = static_cast<unsigned long long>(n < 0 ? -n : n);
        if (n < 0) out += '-';
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, whole / 1000000).ptr);
        unsigned long long decimals = whole % 1000000;
        if (decimals == 0) return;
        int count = 6;
        while (decimals % 10 == 0) {
            decimals /= 10;
            --count;
        }
        out += '.';
        for (int i = count - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        out.append(digits, static_cast<std::size_t>(count));
        return;
    }
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 6).ptr;
    std::string_view digits(text, static_cast<std::size_t>(end - text));
    while (digits.ends_with('0')) digits.remove_suffix(1);
    if (digits.ends_with('.')) digits.remove_suffix(1);
    if (digits == "-0") digits = "0";
    out += digits;
}

}  // namespace

ShippedAirports LoadShippedAirports(std::string_view path) {
    ShippedAirports known;
    const auto lines = platform::read_lines(path);
    if (!lines) return known;
    known.reserve(lines->size());
    for (const std::string& line : *lines) {
        std::vector<std::string> f = platform::split_quoted(line);
        if (f.size() != 7 || f[0].empty()) continue;
        known.try_emplace(std::move(f[0]),
                          ShippedAirport{std::move(f[1]), std::move(f[2]), std::move(f[3])});
    }
    return known;
}

void AppendDatabaseLine(std::string& out, const AirportEntry& entry, const ShippedAirports& known) {
    const std::string code = ListCode(entry);
    const auto found = known.find(code);
    const ShippedAirport* shipped = found == known.end() ? nullptr : &found->second;
    out += code;
    out += ",\"";
    const std::string& name =
        !entry.name.empty() || shipped == nullptr ? entry.name : shipped->name;
    for (const char c : name) {
        if (c == '"') {
            out += "\"\"";
        } else {
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    out += "\",";
    if (shipped != nullptr) out += shipped->country;
    out += ',';
    if (shipped != nullptr) out += shipped->region;
    out += ',';
    AppendDegrees(out, entry.latitude);
    out += ',';
    AppendDegrees(out, entry.longitude);
    out += ',';
    char feet[16];
    out.append(feet, std::to_chars(feet, feet + sizeof feet, ElevationFeet(entry)).ptr);
    out += "\r\n";
}

}  // namespace quarnel
