/*
 * Tells a program file by its first bytes. ELF files and scripts are native. An MZ file counts as
 * a Windows program only when the offset in its MZ header leads to a "PE" signature, with the COFF
 * and optional header fields it needs inside the given bytes. Its machine and subsystem fields are
 * mapped onto the enums, and any unknown value becomes Other. read_program_header feeds it at most
 * the first 4096 bytes of a file.
 */
#include "platform/program_kind.h"

#include <array>
#include <cstring>

#include "platform/binary_file.h"
#include "platform/byte_reader.h"

namespace platform {

namespace {

// The first bytes read of a file; a PE header lies well inside them in every linker's output.
constexpr std::size_t kHeaderBytes = 4096;

constexpr std::uint32_t kPeOffsetField = 0x3C;  // in the MZ header
constexpr std::size_t kCoffHeaderSize = 20;
constexpr std::size_t kSubsystemOffset = 68;  // in the optional header, PE32 and PE32+ alike
constexpr std::uint16_t kMachineI386 = 0x014C;
constexpr std::uint16_t kMachineX86_64 = 0x8664;
constexpr std::uint16_t kSubsystemGui = 2;
constexpr std::uint16_t kSubsystemConsole = 3;

bool starts_with(std::span<const std::byte> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() &&
           std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

}  // namespace

ProgramHeader program_header(std::span<const std::byte> bytes) {
    if (starts_with(bytes,
                    "\x7F"
                    "ELF") ||
        starts_with(bytes, "#!"))
        return {ProgramKind::Native};
    if (!starts_with(bytes, "MZ")) return {};
    ByteReader reader(bytes);
    std::uint32_t pe = 0;
    // A pe equal to the size leaves an empty span that fails the signature test; a pe beyond it is
    // refused before subspan is called.
    if (!reader.seek(kPeOffsetField) || !reader.u32le(pe) || pe > bytes.size() ||
        !starts_with(bytes.subspan(pe), std::string_view("PE\0\0", 4)))
        return {};
    const std::size_t coff = std::size_t{pe} + 4;
    std::uint16_t machine = 0;
    std::uint16_t optional_size = 0;
    std::uint16_t subsystem = 0;
    // These reads go unchecked one by one and are judged together by failed() below. Example: a
    // signature at 0x80 puts the COFF header at 0x84 and the subsystem at 0x84 + 20 + 68 = 0xDC.
    reader.seek(coff) && reader.u16le(machine);
    reader.seek(coff + 16) && reader.u16le(optional_size);
    reader.seek(coff + kCoffHeaderSize + kSubsystemOffset) && reader.u16le(subsystem);
    // The subsystem field takes bytes 68 and 69 of the optional header, so an optional header
    // whose stated size is shorter holds no subsystem.
    if (reader.failed() || optional_size < kSubsystemOffset + 2) return {};
    ProgramHeader header{ProgramKind::Windows};
    header.machine = machine == kMachineI386     ? WindowsMachine::I386
                     : machine == kMachineX86_64 ? WindowsMachine::X86_64
                                                 : WindowsMachine::Other;
    header.subsystem = subsystem == kSubsystemGui       ? WindowsSubsystem::Gui
                       : subsystem == kSubsystemConsole ? WindowsSubsystem::Console
                                                        : WindowsSubsystem::Other;
    return header;
}

ProgramHeader read_program_header(std::string_view path) {
    auto file = BinaryFile::open(path);
    if (!file) return {};
    std::array<std::byte, kHeaderBytes> bytes{};
    // n is below 4096 for a short file, and only the bytes actually read are examined.
    const std::size_t n = file->read_at(0, bytes);
    return program_header(std::span<const std::byte>(bytes.data(), n));
}

}  // namespace platform
