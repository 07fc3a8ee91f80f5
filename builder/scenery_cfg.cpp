/*
 * Turns the bytes of Scenery.cfg into its list of scenery areas, and maps an area's Local value to
 * a folder. The byte-order mark decides how the text is read: UTF-16 goes through DecodeUtf16 and
 * AppendUtf8 to become UTF-8. The profile parser then supplies the sections, and
 * ReadSceneryCfgAreas looks up only the Area.NNN sections that are present. AreaSceneryFolder
 * stands apart and takes one Local value at a time.
 */
#include "builder/scenery_cfg.h"

#include <cstdint>
#include <cstdio>
#include <set>

#include "platform/profile.h"
#include "platform/text_helpers.h"
#include "platform/wine.h"

namespace quarnel {

namespace {

constexpr unsigned kLastArea = 599;
// Room for a "Local" value of 999 characters.
constexpr std::size_t kLocalValueSize = 1000;

// Standard UTF-8 in one to four bytes, so U+00E9 gives 0xC3 0xA9. DecodeUtf16 never passes in more
// than 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string DecodeUtf16(std::string_view bytes, bool big_endian) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    // An odd last byte is no character.
    const std::size_t end = bytes.size() - bytes.size() % 2;
    for (std::size_t i = 0; i < end; i += 2) {
        const std::uint32_t u = unit(i);
        // A high surrogate joins the next unit only when that unit lies wholly before the end and
        // is a low surrogate: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u < 0xDC00 && i + 2 < end) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Any surrogate left unpaired here becomes U+FFFD, whether it is a low one or a high one
        // without its partner. The unit after an unmatched high surrogate is then decoded on its
        // own.
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

// ASCII letters are folded to lower case, so a section written as [AREA.001] still matches
// Area.001.
std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = platform::ascii_lower(c);
    return out;
}

}  // namespace

// The mark itself is never part of the result.
std::string DecodeSceneryCfgText(std::string_view bytes) {
    if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    return std::string(bytes);
}

std::vector<SceneryCfgArea> ReadSceneryCfgAreas(std::string_view bytes) {
    const platform::ProfileFile file = platform::ProfileFile::parse(DecodeSceneryCfgText(bytes));
    // Only the sections the file has are looked up: a look-up walks the whole file.
    std::set<std::string> present;
    for (const std::string& name : file.sections()) present.insert(Folded(name));
    std::vector<SceneryCfgArea> areas;
    // Areas come out in number order whatever their order in the file, and each number at most
    // once. A section written without three digits, such as Area.1, is never looked up.
    for (unsigned area = 1; area <= kLastArea; ++area) {
        char section[16];
        std::snprintf(section, sizeof section, "Area.%03u", area);
        if (!present.contains(Folded(section))) continue;
        std::string local = file.get(section, "Local", "", kLocalValueSize);
        if (!local.empty()) areas.push_back({area, std::move(local)});
    }
    return areas;
}

std::optional<std::string> AreaSceneryFolder(std::string_view simulator_folder,
                                             std::string_view local,
                                             const platform::DriveMap& drives) {
    if (platform::is_windows_path(local)) {
        // On Windows the drive is the system's own; elsewhere it is one of the prefix's drives.
        if (platform::windows_programs_run_natively()) return std::string(local) + "\\scenery\\";
        const auto native = platform::to_native_path(drives, local);
        if (!native) return std::nullopt;
        return *native + "\\scenery\\";
    }
    if (!local.empty() && local.front() == '/') return std::string(local) + "\\scenery\\";
    // A value below the simulator folder is appended as it stands.
    return std::string(simulator_folder) + std::string(local) + "\\scenery\\";
}

}  // namespace quarnel
