/*
 * Scans a compiler log line by line and collects, by input line number, the reason text of each
 * skipped-line entry for one input file. Only the file name is compared without regard to letter
 * case; " line ", ": " and the ending must match exactly.
 */
#include "generator/traffic/compiler_log.h"

#include <charconv>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

constexpr std::string_view kLineWord = " line ";
constexpr std::string_view kSkippedEnd = "; line skipped";

}  // namespace

std::map<std::size_t, std::string> skipped_lines_in_log(std::string_view log_path,
                                                        std::string_view file_name) {
    std::map<std::size_t, std::string> skipped;
    const auto lines = platform::read_lines(log_path, platform::LineBreaks::CrOrLf);
    if (!lines) return skipped;
    const std::string wanted = platform::ascii_upper(file_name);
    for (const std::string& line : *lines) {
        if (!line.ends_with(kSkippedEnd) || line.size() < wanted.size() + kLineWord.size()) {
            continue;
        }
        if (platform::ascii_upper(line.substr(0, wanted.size())) != wanted) continue;
        std::string_view rest = std::string_view(line).substr(wanted.size());
        if (!rest.starts_with(kLineWord)) continue;
        rest.remove_prefix(kLineWord.size());
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{} || number == 0) continue;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (!rest.starts_with(": ")) continue;
        rest.remove_prefix(2);
        // This is safe because ends_with was checked above; a reason may come out empty.
        rest.remove_suffix(kSkippedEnd.size());
        // emplace keeps the first reason when the log names the same line number twice.
        skipped.emplace(number, std::string(rest));
    }
    return skipped;
}

}  // namespace generator
