// What kind of program a file is, told by its header: a program of this system (an ELF file or
// a script), a Windows program (a PE file) that runs through Wine, or no program at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class ProgramKind : std::uint8_t { Native, Windows, NotAProgram };
enum class WindowsMachine : std::uint8_t { I386, X86_64, Other };
enum class WindowsSubsystem : std::uint8_t { Console, Gui, Other };

struct ProgramHeader {
    ProgramKind kind = ProgramKind::NotAProgram;
    WindowsMachine machine = WindowsMachine::Other;        // Windows programs only
    WindowsSubsystem subsystem = WindowsSubsystem::Other;  // Windows programs only
    bool operator==(const ProgramHeader&) const = default;
};

// The header of a file from its first bytes. A PE file is told from a DOS program by the "PE"
// signature that the MZ header points to; both headers must lie whole in `bytes`.
ProgramHeader program_header(std::span<const std::byte> bytes);
// The header of the file at `path` (resolved without regard to letter case); NotAProgram when
// it cannot be read.
ProgramHeader read_program_header(std::string_view path);

}  // namespace platform
