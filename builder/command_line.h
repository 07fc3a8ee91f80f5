// Quarnel's command line: the switches /c2, /c4, /cx, /fp, /ep and /df. The same rules apply to one
// command-line text (split at spaces outside double quotes) and to a program's argument vector
// (each argument one token).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

struct CommandLineOptions {
    bool collect_fs2002 = false;  // /c2
    bool collect_fs2004 = false;  // /c4
    bool collect_fsx = false;     // /cx
    bool full_prompts = false;    // /fp
    bool error_prompt = false;    // /ep
    std::string output_folder;    // /df value with a separator at its end; empty when not given
    bool operator==(const CommandLineOptions&) const = default;
};

struct CommandLineResult {
    CommandLineOptions options;        // the switches read before any error
    std::optional<std::string> error;  // the message box text when parsing stopped at a token
};

// The longest output folder, separator included, that the program accepts.
inline constexpr size_t kMaxFolderLength = 259;

CommandLineResult ParseCommandLine(std::string_view text);
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace quarnel
