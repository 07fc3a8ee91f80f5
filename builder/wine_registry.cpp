/*
 * Reads string values below HKEY_LOCAL_MACHINE and maps drive-letter paths to local folders,
 * either through the system's own registry or by scanning the text of a Wine prefix's system.reg.
 * Open loads the whole file once, and FromEnvironment picks the system registry when Windows
 * programs run natively, otherwise the environment's prefix. MachineString walks that text line by
 * line: each section line decides whether the value lines after it belong to the wanted key, and
 * each value line is unescaped and its name compared without regard to case. LocalPath sends the
 * drive letter through the prefix's dosdevices folder.
 */
#include "builder/wine_registry.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"
#include "platform/wine.h"
#include "platform/wine_prefix.h"

namespace quarnel {

namespace {

// Gives 0 to 15 for a hexadecimal digit of either case and -1 for anything else, so callers use it
// both as a test and as a conversion.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the escapes of the registry file, from `text` up to an unescaped `end` character;
// `text` is left after that character. Characters beyond the single-byte range become '?'.
std::optional<std::string> Unescape(std::string_view& text, char end) {
    // `i` counts how far the scan has gone; `text` itself only moves once the end character is
    // found.
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && text[i] != end) {
        char c = text[i++];
        // A backslash as the very last character has nothing to escape, so it is kept as it is;
        // the loop then ends at the end of the text and the call returns nothing.
        if (c != '\\' || i >= text.size()) {
            out.push_back(c);
            continue;
        }
        c = text[i++];
        unsigned code = 0;
        switch (c) {
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'a':
                out.push_back('\a');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'e':
                out.push_back('\x1B');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'v':
                out.push_back('\v');
                break;
            case 'x':
                // Up to four hex digits are taken: "\x41" gives 0x41, while "\x263A" gives 0x263A,
                // which is above 0xFF, so '?' is pushed; "\x" with no digits pushes a zero byte.
                for (int n = 0; n < 4 && i < text.size() && HexDigit(text[i]) >= 0; ++n) {
                    code = code * 16 + static_cast<unsigned>(HexDigit(text[i++]));
                }
                out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
                break;
            default:
                // An octal escape is its first digit plus at most two more: "\101" gives 65, and
                // "\777" gives 511, which the mask cuts to 255.
                if (c >= '0' && c <= '7') {
                    code = static_cast<unsigned>(c - '0');
                    for (int n = 1; n < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7';
                         ++n) {
                        code = code * 8 + static_cast<unsigned>(text[i++] - '0');
                    }
                    out.push_back(static_cast<char>(code & 0xFF));
                } else {
                    out.push_back(c);  // \\, \", \[ and \] stand for themselves
                }
        }
    }
    // Running off the text without meeting `end` means the quoted or bracketed part is
    // unterminated; `text` is then left untouched.
    if (i >= text.size()) return std::nullopt;
    // `i` is at the end character, and the +1 steps past it, so the caller goes on right after it,
    // for example at the '=' that follows a value name.
    text.remove_prefix(i + 1);
    return out;
}

// The key of a section line "[key] timestamp", or nothing.
std::optional<std::string> KeyOf(std::string_view line) {
    // The timestamp after the closing ']' is never read.
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return Unescape(line, ']');
}

// The name and string value of a line "name"="value" (or "name"=str(2):"value"); the default
// value's line starts with @.
bool StringValueOf(std::string_view line, std::string& name, std::string& value) {
    if (line.empty()) return false;
    // The default value is kept under an empty name.
    if (line.front() == '@') {
        name.clear();
        line.remove_prefix(1);
    } else if (line.front() == '"') {
        line.remove_prefix(1);
        auto n = Unescape(line, '"');
        if (!n) return false;
        name = std::move(*n);
    } else {
        return false;
    }
    if (line.empty() || line.front() != '=') return false;
    line.remove_prefix(1);
    // The typed forms str(2): and str(1): are stripped so their text reads like a plain string;
    // any other form, such as dword:, fails the quote test below.
    for (std::string_view prefix : {"str(2):", "str(1):"}) {
        if (line.starts_with(prefix)) line.remove_prefix(prefix.size());
    }
    if (line.empty() || line.front() != '"') return false;
    line.remove_prefix(1);
    auto v = Unescape(line, '"');
    if (!v) return false;
    value = std::move(*v);
    return true;
}

}  // namespace

std::optional<WineRegistry> WineRegistry::Open(std::string_view prefix) {
    if (prefix.empty()) return std::nullopt;
    // The trailing separator matters because LocalPath appends "dosdevices" straight onto prefix_.
    const std::string folder = platform::with_trailing_separator(std::string(prefix));
    auto text = platform::read_file(folder + "system.reg");
    if (!text) return std::nullopt;
    return WineRegistry(folder, std::move(*text), false);
}

std::optional<WineRegistry> WineRegistry::FromEnvironment() {
    // On native Windows the registry is queried directly, so prefix_ and text_ stay empty.
    if (platform::windows_programs_run_natively()) return WineRegistry({}, {}, true);
    const auto prefix = platform::wine_prefix();
    if (!prefix) return std::nullopt;
    return Open(*prefix);
}

std::optional<std::string> WineRegistry::MachineString(std::string_view key,
                                                       std::string_view value) const {
    if (system_) return platform::machine_registry_string(key, value);
    bool in_key = false;
    std::string name;
    std::string data;
    // Empty lines that the split may give fall through both branches.
    for (const std::string& line : platform::split_lines(text_, platform::LineBreaks::CrOrLf)) {
        if (!line.empty() && line.front() == '[') {
            const auto k = KeyOf(line);
            // Every section line resets in_key, so a value is only found under the latest matching
            // heading; key "Software\X" matches "[Software\\X] 123" once the doubled backslash is
            // unescaped.
            in_key = k && platform::equals_ignore_case(*k, key);
        } else if (in_key && StringValueOf(line, name, data) &&
                   platform::equals_ignore_case(name, value)) {
            // The first matching value line wins.
            return data;
        }
    }
    return std::nullopt;
}

std::optional<std::string> WineRegistry::LocalPath(std::string_view windows_path) const {
    // Only the "X:" form is accepted; "FS9" or "\\server\share" give nothing.
    if (windows_path.size() < 2 || windows_path[1] != ':') return std::nullopt;
    const char drive = platform::ascii_lower(windows_path[0]);
    if (drive < 'a' || drive > 'z') return std::nullopt;
    if (system_) return platform::native_separators(windows_path);
    std::string path = prefix_ + "dosdevices" + platform::kSeparator + drive + ':';
    std::string_view rest = windows_path.substr(2);
    // A separator is added only when the rest lacks one, so both "C:FS9" and "C:\FS9" become
    // <prefix>dosdevices/c:/FS9.
    if (!rest.empty() && !platform::is_separator(rest.front())) path += platform::kSeparator;
    path += platform::native_separators(rest);
    return platform::resolve_path(path);
}

}  // namespace quarnel
