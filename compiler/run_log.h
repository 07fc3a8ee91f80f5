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
    void note(std::string line) {
        last_note_ = line;
        lines_.push_back(std::move(line));
    }
    void error(std::string_view what) {
        if (first_error_.empty()) first_error_ = "ERROR: " + std::string(what);
        lines_.push_back("ERROR: " + std::string(what));
    }
    // An input line left out of the output, with the file's name and the line's number.
    void skipped(std::string_view file, size_t line_number, std::string_view why);

    size_t skipped_count() const { return skipped_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // Writes the lines (CR LF each), replacing the file; false when it cannot be written.
    bool write(std::string_view path) const;
    // The one line a run shows on the console: the first error, else the last note, with the
    // number of skipped input lines and the log file (`log_path`, empty when none is written)
    // that holds the details.
    std::string summary(std::string_view log_path) const;

  private:
    std::vector<std::string> lines_;
    std::string last_note_;
    std::string first_error_;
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
