// The log of one compiler run: ordinary lines, skipped input lines and errors, written as a
// text file when the run ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/text_fields.h"
#include "platform/text_helpers.h"

namespace compiler {

class RunLog {
  public:
    void note(std::string line) { lines_.push_back(std::move(line)); }
    void error(std::string_view what) { lines_.push_back("ERROR: " + std::string(what)); }
    // An input line left out of the output, with the file's name and the line's number.
    void skipped(std::string_view file, size_t line_number, std::string_view why);

    size_t skipped_count() const { return skipped_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // Writes the lines (CR LF each), replacing the file; false when it cannot be written.
    bool write(std::string_view path) const;

  private:
    std::vector<std::string> lines_;
    size_t skipped_ = 0;
};

// Parses every non-blank line and hands each value with its line number (from 1) to use; a
// line that does not parse is logged as skipped.
template <typename T, typename Use>
void read_records(const std::vector<std::string>& lines, std::string_view file, RunLog& log,
                  Parsed<T> (*parse)(std::string_view), Use use) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (platform::trim_blanks_and_tabs(lines[i]).empty()) continue;
        auto parsed = parse(lines[i]);
        if (parsed.value) {
            use(std::move(*parsed.value), i + 1);
        } else {
            log.skipped(file, i + 1, parsed.error);
        }
    }
}

}  // namespace compiler
