// The log of one compiler run: ordinary lines, skipped input lines and errors, written as a
// text file when the run ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace compiler
