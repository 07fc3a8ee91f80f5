/*
 * Path helpers that accept both '/' and '\' as separators, plus a resolver that walks a path one
 * component at a time and, where the platform matches file names exactly, swaps in an existing
 * entry of another letter case. The existence and type queries and set_current_folder all pass
 * their path through resolve_path first, so a differently cased name reaches the file that exists.
 * join_path, folder_of, file_name_of and with_trailing_separator only work on text. Every
 * std::filesystem call takes an error code, so failures become false or empty results instead of
 * exceptions.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/directory.h"
#include "platform/directory_native.h"
#include "platform/fs_path.h"
#include "platform/text_helpers.h"

namespace platform {

namespace fs = std::filesystem;

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

std::string native_separators(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (is_separator(c)) c = kSeparator;
    }
    return out;
}

namespace {

bool exists_exact(const std::string& path) {
    std::error_code ec;
    // symlink_status makes a dangling link count as an exact match, so no case-insensitive scan
    // runs for it; any error reads as absent.
    return fs::symlink_status(fs_path(path), ec).type() != fs::file_type::not_found && !ec;
}

// Finds the entry of `folder` whose name equals `name` without regard to case.
std::string find_in_folder(const std::string& folder, std::string_view name) {
    std::error_code ec;
    // An empty folder means the first component of a relative path, looked up in the current
    // folder; the first match in iteration order wins.
    fs::directory_iterator it(fs_path(folder.empty() ? std::string(".") : folder), ec);
    if (ec) return {};
    for (const auto& entry : it) {
        const std::string candidate = fs_text(entry.path().filename());
        if (equals_ignore_case(candidate, name)) return candidate;
    }
    return {};
}

}  // namespace

std::string resolve_path(std::string_view path) {
    // Where the platform already ignores letter case, only the separators need changing.
    if (native::file_names_ignore_case()) return native_separators(path);
    std::string result;
    size_t pos = 0;
    // A leading separator is kept as the root, and every component but the last is followed by one
    // separator, so `result` is always a folder prefix that find_in_folder can scan.
    if (!path.empty() && is_separator(path[0])) {
        result.push_back(kSeparator);
        pos = 1;
    }
    bool missing = false;  // once a component is missing, the rest cannot exist either
    // The `<=` lets the text after the last separator be handled; for "a//B" the components are
    // "a", "" and "B", the empty one is skipped, and the double separator collapses to one.
    while (pos <= path.size()) {
        size_t end = pos;
        while (end < path.size() && !is_separator(path[end])) ++end;
        const std::string_view component = path.substr(pos, end - pos);
        const bool last = end >= path.size();
        if (!component.empty()) {
            std::string candidate = result + std::string(component);
            // "." and ".." are passed through without a lookup.
            if (!missing && component != "." && component != ".." && !exists_exact(candidate)) {
                const std::string found = find_in_folder(result, component);
                if (!found.empty()) {
                    candidate = result + found;
                } else {
                    missing = true;
                }
            }
            result = std::move(candidate);
            // A trailing separator survives: for "dir/" the next component is empty and last, so
            // the result is "dir/".
            if (!last) result.push_back(kSeparator);
        }
        if (last) break;
        pos = end + 1;
    }
    return result;
}

std::string with_trailing_separator(std::string path) {
    // Empty text becomes the separator alone.
    if (path.empty() || !is_separator(path.back())) path.push_back(kSeparator);
    return path;
}

std::string join_path(std::string_view folder, std::string_view name) {
    // With no folder the name is returned untouched, leading separators included.
    if (folder.empty()) return std::string(name);
    std::string out = with_trailing_separator(std::string(folder));
    while (!name.empty() && is_separator(name.front())) name.remove_prefix(1);
    out.append(name);
    return out;
}

std::string folder_of(std::string_view path) {
    // The folder keeps its closing separator: "a/b" gives "a/", and "b" alone gives empty text.
    for (size_t i = path.size(); i > 0; --i) {
        if (is_separator(path[i - 1])) return std::string(path.substr(0, i));
    }
    return {};
}

std::string file_name_of(std::string_view path) {
    for (size_t i = path.size(); i > 0; --i) {
        if (is_separator(path[i - 1])) return std::string(path.substr(i));
    }
    return std::string(path);
}

std::optional<std::string> uncarried_character(std::string_view path) {
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Line feed and carriage return are checked before the general range test so they get
        // their own names; 0x7f is DEL.
        if (c == '"') return "a double quote";
        if (c == '\\' && kSeparator != '\\') return "a backslash";
        if (c == '\n') return "a line feed";
        if (c == '\r') return "a carriage return";
        if (byte < 0x20 || byte == 0x7f) return "a control character";
    }
    return std::nullopt;
}

bool path_exists(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(fs_path(resolve_path(path)), ec) && !ec;
}

bool is_directory(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(fs_path(resolve_path(path)), ec);
}

bool is_regular_file(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs_path(resolve_path(path)), ec);
}

std::string full_path(std::string_view path) {
    std::error_code ec;
    // lexically_normal removes "." and ".." but leaves a trailing separator as an empty file name,
    // which parent_path then drops; a root alone has no relative path and keeps its separator.
    fs::path full = fs::absolute(fs_path(path), ec).lexically_normal();
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    return fs_text(full);
}

std::string current_folder() {
    std::error_code ec;
    return with_trailing_separator(fs_text(fs::current_path(ec)));
}

bool set_current_folder(std::string_view path) {
    std::error_code ec;
    // Resolving first lets a folder written in another letter case become the current one.
    fs::current_path(fs_path(resolve_path(path)), ec);
    return !ec;
}

}  // namespace platform
