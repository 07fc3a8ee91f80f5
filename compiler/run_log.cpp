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

}  // namespace compiler
