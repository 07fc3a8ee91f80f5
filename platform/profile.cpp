/*
 * Holds a profile file as its lines of text, so lookups and edits work on the lines and writing
 * gives back every untouched line as it was. find_section finds a header by name without regard to
 * case. find_key scans from that header to the next one, skipping comment lines and lines without
 * '='. get, has and set are built on these two, so only the first section of a name and the first
 * matching key in it are ever seen. The free functions load the file and apply one get, or one set
 * followed by writing the whole text back.
 */
#include "platform/profile.h"

#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace platform {

namespace {

constexpr size_t npos = std::string::npos;

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> section_name(std::string_view line) {
    line = trim_blanks_and_tabs(line);
    // A header needs "[" and at least one more character, and text after the first "]" is ignored:
    // "[a]x" names a, and "[]" gives an empty name.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const size_t close = line.find(']');
    if (close == npos) return std::nullopt;
    return trim_blanks_and_tabs(line.substr(1, close - 1));
}

bool is_comment(std::string_view line) {
    line = trim_blanks_and_tabs(line);
    // Only a ';' that is the first non-blank character makes a comment; a ';' later in a line
    // stays part of its value.
    return !line.empty() && line.front() == ';';
}

}  // namespace

ProfileFile ProfileFile::parse(std::string_view text) {
    ProfileFile p;
    p.lines_ = split_lines(text, LineBreaks::CrOrLf);
    return p;
}

ProfileFile ProfileFile::load(std::string_view path) {
    auto text = read_file(path);
    // A file that cannot be read becomes an empty profile, so get returns defaults and a later
    // write starts a new file.
    return text ? parse(*text) : ProfileFile{};
}

size_t ProfileFile::find_section(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = section_name(lines_[i]);
        if (name && equals_ignore_case(*name, trim_blanks_and_tabs(section))) return i;
    }
    return npos;
}

size_t ProfileFile::find_key(size_t header, std::string_view key) const {
    // A section's lines end at the next header, so a key after another header belongs to that
    // section.
    for (size_t i = header + 1; i < lines_.size(); ++i) {
        if (section_name(lines_[i])) break;
        if (is_comment(lines_[i])) continue;
        const size_t eq = lines_[i].find('=');
        if (eq == npos) continue;
        // Only the trimmed text before the first '=' is compared, so the line " Name = x" matches
        // the key "name".
        if (equals_ignore_case(trim_blanks_and_tabs(std::string_view(lines_[i]).substr(0, eq)),
                               trim_blanks_and_tabs(key)))
            return i;
    }
    return npos;
}

std::vector<std::string> ProfileFile::sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_) {
        if (auto name = section_name(line)) names.emplace_back(*name);
    }
    return names;
}

bool ProfileFile::has(std::string_view section, std::string_view key) const {
    const size_t header = find_section(section);
    return header != npos && find_key(header, key) != npos;
}

std::string ProfileFile::get(std::string_view section, std::string_view key,
                             std::string_view fallback, size_t size) const {
    std::string_view value = fallback;
    const size_t header = find_section(section);
    const size_t at = header == npos ? npos : find_key(header, key);
    if (at != npos) {
        const std::string& line = lines_[at];
        // Everything after the first '=' is the value, so "a=b=c" gives "b=c". After trimming, one
        // pair of matching outer quotes is dropped: 'x' gives x, while 'x" stays as it is.
        value = trim_blanks_and_tabs(std::string_view(line).substr(line.find('=') + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
    } else {
        // Trailing blanks of the default are dropped, leading ones kept.
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
    }
    if (size == 0) return {};
    // The value is cut to fit a buffer of size bytes plus its terminator: size 4 keeps "abc" of
    // "abcdef".
    if (value.size() > size - 1) value = value.substr(0, size - 1);
    return std::string(value);
}

void ProfileFile::set(std::string_view section, std::string_view key,
                      std::optional<std::string_view> value) {
    // The key is stored trimmed and the value exactly as given, without added quotes; a removal
    // builds no entry.
    const std::string entry =
        value ? std::string(trim_blanks_and_tabs(key)) + "=" + std::string(*value) : std::string();
    size_t header = find_section(section);
    if (header == npos) {
        if (!value) return;
        // A blank line separates the new section from non-blank text before it.
        if (!lines_.empty() && !trim_blanks_and_tabs(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(trim_blanks_and_tabs(section)) + "]");
        lines_.push_back(entry);
        return;
    }
    const size_t at = find_key(header, key);
    if (at != npos) {
        if (value) {
            lines_[at] = entry;
        } else {
            // Removal drops only the key's line; the header stays even when its section is left
            // empty.
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return;
    }
    if (!value) return;
    // After the section's last non-blank line.
    size_t insert = header + 1;
    // Blank lines at a section's end stay after the new key, so the gap before the next header is
    // kept.
    for (size_t i = header + 1; i < lines_.size() && !section_name(lines_[i]); ++i) {
        if (!trim_blanks_and_tabs(lines_[i]).empty()) insert = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), entry);
}

std::string ProfileFile::text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        // Every line, the last included, ends in CR LF, whatever line ends the loaded text had.
        out += "\r\n";
    }
    return out;
}

std::string get_profile_string(std::string_view path, std::string_view section,
                               std::string_view key, std::string_view fallback, size_t size) {
    return ProfileFile::load(path).get(section, key, fallback, size);
}

bool write_profile_string(std::string_view path, std::string_view section, std::string_view key,
                          std::optional<std::string_view> value) {
    ProfileFile p = ProfileFile::load(path);
    p.set(section, key, value);
    // A missing file loads as empty, so this creates it; the result is write_file's own.
    return write_file(path, p.text());
}

}  // namespace platform
