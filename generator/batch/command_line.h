// The batch mode's command line: which command, its folders and options, and the usage text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/editions/edition.h"

namespace generator {

// The time limit of one program run of a batch generation, unless --time-limit gives another:
// many times what the largest day takes with the compiler stand-ins (under a second), and room
// for Wine making a new prefix at its first run.
inline constexpr int kDefaultTimeLimit = 600;
inline constexpr int kMaxTimeLimit = 86400;

struct BatchCommand {
    enum class Kind { Help, Setup, Generate, Refresh };
    Kind kind = Kind::Help;
    // --setup: the answers to the folder questions, in the order they are asked.
    std::vector<std::string> folders;
    // --generate: what replaces the working files' values for this run only.
    std::optional<std::string> airport;
    std::optional<std::string> time_between;
    std::optional<std::string> time_on_ground;
    // --generate: where to write the picture of the generated day (a PNG file).
    std::optional<std::string> picture;
    // --generate: the time limit of each program run, in seconds (checked: 1 to kMaxTimeLimit).
    std::optional<std::string> time_limit;
    // --generate: one line per plan left out besides the line per reason.
    bool verbose = false;
    bool operator==(const BatchCommand&) const = default;
};

struct ParsedBatchCommand {
    std::optional<BatchCommand> command;
    std::string error;  // what is wrong when there is no command
};

// True when the arguments (the program name left out) ask for the batch mode: the first one
// begins with "--".
bool is_batch_command_line(const std::vector<std::string>& arguments);

// The FSX edition's --setup takes the simulator folder and the AI aircraft folder, the FS2004
// edition's the simulator folder only.
ParsedBatchCommand parse_batch_command_line(const std::vector<std::string>& arguments,
                                            const Edition& edition);

std::string batch_usage(const Edition& edition, std::string_view program_name);

}  // namespace generator
