/*
 * Drains a child's output pipe into its file under a size limit, splits argument text, and parses
 * a command line by testing candidate program paths through resolve_path and is_regular_file.
 * OutputCapture writes the first half of its limit straight to the file, keeps the latest bytes in
 * `tail_`, and counts what falls between in `cut_`; finish writes the count and then the tail.
 * parse_command_line picks the program either from a quoted path or from the shortest unquoted
 * prefix that names an existing file.
 */
#include "platform/process.h"

#include <algorithm>
#include <utility>

#include "platform/process_output.h"

#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace platform {

OutputCapture::~OutputCapture() {
    finish();
    // finish runs first so the kept tail reaches the file before its handle closes.
    if (pipe_ != kNone) close_handle(pipe_);
    if (file_ != kNone) close_handle(file_);
}

void OutputCapture::take_available() {
    char buffer[65536];
    while (pipe_ != kNone) {
        const std::ptrdiff_t n = read_pipe(buffer, sizeof buffer);
        // Reading repeats while data comes; a result of 0 stops for now, and a negative one marks
        // the pipe ended so later calls skip it.
        if (n > 0) {
            take(std::string_view(buffer, static_cast<size_t>(n)));
            continue;
        }
        if (n < 0) {
            close_handle(pipe_);
            pipe_ = kNone;
        }
        return;
    }
}

void OutputCapture::finish() {
    // The flag keeps the destructor from writing the tail a second time after an explicit finish.
    if (finished_) return;
    finished_ = true;
    // Here the tail is cut to exactly the limit. Example with a limit of 100: a single 300-byte
    // chunk sends 50 bytes to the file; the 250 left exceed 100, so 200 are counted as cut and 50
    // are kept; finish then writes the "200 bytes" line followed by those 50 bytes.
    if (tail_.size() > tail_limit_) {
        cut_ += tail_.size() - tail_limit_;
        tail_.erase(0, tail_.size() - tail_limit_);
    }
    if (cut_ > 0) write_file("\n=== " + std::to_string(cut_) + " bytes of output cut here ===\n");
    write_file(tail_);
    tail_.clear();
}

void OutputCapture::take(std::string_view bytes) {
    // `head_room_` counts down to zero, and after that every byte goes to the tail.
    const size_t to_head = static_cast<size_t>(std::min<std::uint64_t>(head_room_, bytes.size()));
    write_file(bytes.substr(0, to_head));
    head_room_ -= to_head;
    tail_.append(bytes.substr(to_head));
    // Trimmed in steps of the limit, so that each byte is moved a bounded number of times.
    if (tail_.size() > 2 * tail_limit_) {
        cut_ += tail_.size() - tail_limit_;
        tail_.erase(0, tail_.size() - tail_limit_);
    }
}

Process::Process(int pid, int pidfd, int group, std::unique_ptr<OutputCapture> output)
    : pid_(pid), pidfd_(pidfd), group_(group), output_(std::move(output)) {}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      group_(std::exchange(other.group_, -1)),
      reaped_(other.reaped_),
      exit_code_(other.exit_code_),
      output_(std::move(other.output_)) {}

void Process::take_output() {
    if (!output_) return;
    output_->take_available();
    // Once the child has ended, what its output still holds is taken; a program it left running
    // (Wine's server keeps the output it was started with) writes to nobody from then on.
    if (reaped_) output_.reset();
}

std::vector<std::string> split_arguments(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    bool in_quotes = false;
    bool have_token = false;
    for (char c : text) {
        // Quotes toggle whether blanks split, and they stay in the token: `a "b c"  d` gives `a`,
        // `"b c"` and `d`, and `""` alone is a token.
        if (c == '"') {
            in_quotes = !in_quotes;
            current.push_back(c);
            have_token = true;
        } else if (c == ' ' && !in_quotes) {
            // A blank that ends no token adds nothing, so runs of blanks give no empty tokens.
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
    // Only the last component is checked, so a dot in a folder name does not count as an
    // extension.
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
    // Candidates are tried in order (as written, without ".exe", with ".exe" added), and the first
    // regular file wins; "zandor\\zandor" is also tried as "zandor\\zandor.exe".
    if (!has_extension(path)) candidates.push_back(std::string(path) + ".exe");
    for (const auto& written : candidates) {
        // A map that gives nothing skips that candidate; without a map the text is used as
        // written.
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
        // With no closing quote the rest of the line is the path, and there are no arguments.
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
        // At i == line.size() the whole line is tried, so a shorter prefix naming an existing file
        // wins over the longer path.
        if (i < line.size() && line[i] != ' ') continue;
        const std::string_view path = line.substr(0, i);
        if (path.empty()) continue;
        if (auto program = find_program(path, map)) {
            // The rest begins with a blank or is empty; split_arguments skips leading blanks.
            return ParsedCommand{*program, split_arguments(line.substr(i))};
        }
    }
    return std::nullopt;
}

}  // namespace platform
