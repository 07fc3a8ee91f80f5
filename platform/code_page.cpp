/*
 * Converts between UTF-8 and code page 1252 without asking the system. Bytes below 0x80 and from
 * 0xA0 up stand for the character of the same number, and 0x80 to 0x9F go through kHigh.
 * utf8_to_cp1252 decodes each UTF-8 sequence, refuses broken or overlong ones and maps back
 * through byte_of; cp1252_to_utf8 maps forward and encodes with append_utf8.
 */
#include "platform/code_page.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// The characters of 0x80 to 0x9F; 0 where the code page has none. 0xA0 to 0xFF are the
// characters of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The same-number ranges are tried first, then a linear search of kHigh, where index i gives byte
// 0x80 + i; zero entries never match.
std::optional<std::uint8_t> byte_of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t c) {
    // Three bytes at most are needed, since every character cp1252_to_utf8 passes is below
    // 0x10000; 0xE9, for example, becomes 0xC3 0xA9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::optional<std::string> utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte gives the length: 0xC3 starts with bits 110, so its sequence has two
        // bytes; a continuation byte or 0xF8 and up give 0 and fail.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Also fails for a sequence cut short by the end of the text.
        if (length == 0 || length > utf8.size() - i) return std::nullopt;
        // Keeps the lead's payload bits: for length 2 the mask is 0x7F >> 2 = 0x1F, so 0xC3 0xA9
        // gives (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms would let one character hide behind another.
        static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
        // For instance, 0xC1 0xA9 decodes to 0x69, below 0x80, and is refused.
        if (c < kSmallest[length]) return std::nullopt;
        const auto byte = byte_of(c);
        // Any character above 0xFF that is not in kHigh, so every four-byte sequence, ends the
        // conversion with nothing.
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += length;
    }
    return out;
}

std::string cp1252_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto byte = static_cast<std::uint8_t>(ch);
        const char32_t c =
            byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0 ? kHigh[byte - 0x80] : byte;
        append_utf8(out, c);
    }
    return out;
}

}  // namespace platform
