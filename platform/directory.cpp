/*
 * Wraps the per-system folder reading and file operations around paths passed through
 * resolve_path, and gives every listing one order: names compared ignoring case, ties broken by
 * exact bytes. Pattern listings filter an already sorted listing, so they keep that order.
 * FileFolder's listing reads through its open descriptor instead of a path.
 */
#include "platform/directory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/directory_native.h"
#include "platform/fs_path.h"
#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::vector<DirEntry> sorted(std::vector<DirEntry> entries) {
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        const int c = compare_ignore_case(a.name, b.name);
        // Names equal but for case fall back to byte order, so "A.txt" precedes "a.txt" and the
        // order never depends on how the system listed them.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return entries;
}

std::vector<DirEntry> matching(std::vector<DirEntry> entries, std::string_view pattern) {
    std::vector<DirEntry> out;
    for (auto& e : entries) {
        if (wildcard_match(pattern, e.name)) out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

std::vector<DirEntry> list_directory(std::string_view folder, EntrySizes sizes) {
    return sorted(native::read_folder(resolve_path(folder), sizes));
}

// A '*' is tried first as empty; on a later mismatch the matcher returns to the last star and lets
// it take one more character. Example: "a*c" against "abc": 'a' matches, the star is noted at name
// position 1, 'c' fails on 'b', so the star takes 'b' and 'c' matches 'c'.
bool wildcard_match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || ascii_lower(pattern[p]) == ascii_lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<DirEntry> list_matching(std::string_view folder, std::string_view pattern,
                                    EntrySizes sizes) {
    return matching(list_directory(folder, sizes), pattern);
}

std::vector<DirEntry> FileFolder::list_matching(std::string_view pattern, EntrySizes sizes) const {
    return matching(sorted(native::read_open_folder(fd_, sizes)), pattern);
}

std::optional<FileStamp> file_stamp(std::string_view path) {
    // A path with a NUL byte names no file: the system would read only the part before it.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    return native::stamp_of(resolve_path(path));
}

bool rename_file(std::string_view from, std::string_view to) {
    const fs::path source = fs_path(resolve_path(from));
    const fs::path target = fs_path(resolve_path(to));
    std::error_code ec;
    if (!fs::exists(source, ec)) return false;
    // equivalent is true when both names reach one file, which is how a rename that only changes
    // letter case gets past this check.
    if (fs::exists(target, ec) && !fs::equivalent(source, target, ec)) return false;
    // A change of letter case alone resolves the target to the source: rename to the spelling
    // the caller asked for.
    const fs::path final_target =
        fs::exists(target, ec) ? fs_path(folder_of(fs_text(target)) + file_name_of(to)) : target;
    fs::rename(source, final_target, ec);
    return !ec;
}

bool replace_file(std::string_view from, std::string_view to) {
    return native::replace(resolve_path(from), resolve_path(to));
}

bool remove_file(std::string_view path) {
    std::error_code ec;
    const fs::path resolved = fs_path(resolve_path(path));
    if (fs::is_directory(resolved, ec)) return false;
    return fs::remove(resolved, ec) && !ec;
}

int remove_matching(std::string_view folder, std::string_view pattern) {
    int removed = 0;
    const std::string resolved = resolve_path(folder);
    for (const auto& e : list_matching(resolved, pattern)) {
        if (e.is_directory) continue;
        if (remove_file(join_path(resolved, e.name))) ++removed;
    }
    return removed;
}

bool make_directories(std::string_view path) {
    std::error_code ec;
    const fs::path resolved = fs_path(resolve_path(path));
    fs::create_directories(resolved, ec);
    // Success is judged by the folder existing afterwards, so a folder that was already there
    // counts too.
    return fs::is_directory(resolved, ec);
}

}  // namespace platform
