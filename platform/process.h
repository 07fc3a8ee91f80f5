// Starting another program from one command-line text and waiting for it. The text is split
// as the simulators' home platform splits it: a program path in double quotes up to the
// closing quote, or an unquoted path found by trying the prefixes that end before a blank,
// shortest first; the arguments split at blanks outside double quotes and keep their quotes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits argument text at blanks outside double quotes; quotes stay in the tokens, and two
// blanks are one separator.
std::vector<std::string> split_arguments(std::string_view text);

// This program's arguments (after its own name), each a token of its command line as the runner
// passes it: argv where the system hands the tokens over; on Windows split from the program's
// command line by split_arguments, since the C runtime would read the '\"' that ends a quoted
// folder as an escaped quote and merge the tokens around it.
std::vector<std::string> program_arguments(int argc, char** argv);

struct ParsedCommand {
    std::string program;                 // resolved path of an existing program
    std::vector<std::string> arguments;  // tokens after the program
};

// A program path as it is on this system, for messages: the program found (zandor\\zandor.exe is
// zandor/zandor on Linux), or, when none is, the path with an ".exe" ending dropped where
// programs have none.
std::string program_as_named_here(std::string_view path);
// Whether program files carry the ".exe" ending on this system.
bool programs_end_in_exe();
// Turns a program path as the command line writes it into a path of this system; nothing when
// it names no place here.
using ProgramPathMap = std::function<std::optional<std::string>(std::string_view written)>;

// Finds the program and the arguments of a command-line text; nothing when no program exists.
// With `map`, every candidate program path is mapped before it is looked up (a Windows line).
std::optional<ParsedCommand> parse_command_line(std::string_view command_line,
                                                const ProgramPathMap& map = {});

// How a child starts besides its command: entries (NAME=VALUE) added to this program's own
// environment, and, when `output_file` is set, standard input from the null device and both
// output streams appended to that file. `quiet` (without an output file): standard input and
// output on the null device, the error output shared with this program, so that only the
// child's errors reach this program's reader.
struct StartOptions {
    std::vector<std::string> environment;
    std::string output_file;
    bool quiet = false;
};

// A started child process; owns it until it has ended and been reaped.
class Process {
  public:
    enum class Wait { Ended, TimedOut, Failed };

    static std::optional<Process> start(const ParsedCommand& command,
                                        const StartOptions& options = {});
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) = delete;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Waits at most the given time for the process to end.
    Wait wait_for(int milliseconds);
    // Releases the process (reaping it when it has ended); true on success.
    bool close();
    // The code the process ended with, once it has ended normally.
    std::optional<int> exit_code() const { return exit_code_; }

  private:
    Process(int pid, int pidfd) : pid_(pid), pidfd_(pidfd) {}
    int pid_ = -1;
    int pidfd_ = -1;
    bool reaped_ = false;
    std::optional<int> exit_code_;

    bool reap(int options);
};

}  // namespace platform
