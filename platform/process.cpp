#include "platform/process.h"

#include <utility>

#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace platform {

std::vector<std::string> split_arguments(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    bool in_quotes = false;
    bool have_token = false;
    for (char c : text) {
        if (c == '"') {
            in_quotes = !in_quotes;
            current.push_back(c);
            have_token = true;
        } else if (c == ' ' && !in_quotes) {
            if (have_token) tokens.push_back(std::move(current));
            current.clear();
            have_token = false;
        } else {
            current.push_back(c);
            have_token = true;
        }
    }
    if (have_token) tokens.push_back(std::move(current));
    return tokens;
}

namespace {

bool has_extension(std::string_view path) {
    const std::string name = file_name_of(path);
    return name.find('.') != std::string::npos;
}

bool ends_with_exe(std::string_view path) {
    return path.size() >= 4 && equals_ignore_case(path.substr(path.size() - 4), ".exe");
}

// The program a path names: as written, and on platforms without the ".exe" ending the same
// path without it; with no extension, also with ".exe" added.
std::optional<std::string> find_program(std::string_view path, const ProgramPathMap& map) {
    std::vector<std::string> candidates{std::string(path)};
    if (ends_with_exe(path)) candidates.emplace_back(path.substr(0, path.size() - 4));
    if (!has_extension(path)) candidates.push_back(std::string(path) + ".exe");
    for (const auto& written : candidates) {
        const std::optional<std::string> c = map ? map(written) : written;
        if (!c) continue;
        const std::string resolved = resolve_path(*c);
        if (is_regular_file(resolved)) return resolved;
    }
    return std::nullopt;
}

}  // namespace

std::string program_as_named_here(std::string_view path) {
    if (auto program = find_program(path, {})) return *program;
    std::string named = native_separators(path);
    if (!programs_end_in_exe() && ends_with_exe(named)) named.resize(named.size() - 4);
    return named;
}

std::optional<ParsedCommand> parse_command_line(std::string_view line, const ProgramPathMap& map) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    if (line.front() == '"') {
        const size_t close = line.find('"', 1);
        const std::string_view path =
            close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
        auto program = find_program(path, map);
        if (!program) return std::nullopt;
        const std::string_view rest =
            close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
        return ParsedCommand{*program, split_arguments(rest)};
    }
    // Unquoted: the prefixes ending before a blank, shortest first, then the whole line.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') continue;
        const std::string_view path = line.substr(0, i);
        if (path.empty()) continue;
        if (auto program = find_program(path, map)) {
            return ParsedCommand{*program, split_arguments(line.substr(i))};
        }
    }
    return std::nullopt;
}

}  // namespace platform
