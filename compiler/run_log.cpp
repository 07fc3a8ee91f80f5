/*
 * Records skipped input lines with their file and number, writes the log's lines to a file, and
 * builds the summary from the first error (else the last note), the skipped count and the log's
 * path.
 */
#include "compiler/run_log.h"

#include "platform/text_file.h"

namespace compiler {

void RunLog::skipped(std::string_view file, size_t line_number, std::string_view why) {
    ++skipped_;
    lines_.push_back(std::string(file) + " line " + std::to_string(line_number) + ": " +
                     std::string(why) + "; line skipped");
}

bool RunLog::write(std::string_view path) const {
    return platform::write_lines(path, lines_);
}

std::string RunLog::summary(std::string_view log_path) const {
    // With no error or note, two skipped lines and path "run.log", this gives "2 input lines
    // skipped; details in run.log".
    std::string line = !first_error_.empty() ? first_error_ : last_note_;
    if (skipped_ > 0) {
        if (!line.empty()) line += "; ";
        line += std::to_string(skipped_) + (skipped_ == 1 ? " input line" : " input lines") +
                " skipped";
    }
    if (!log_path.empty())
        line += (line.empty() ? "details in " : "; details in ") + std::string(log_path);
    return line;
}

}  // namespace compiler
