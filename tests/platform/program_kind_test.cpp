/*
 * Tests telling a program's kind from its first bytes. A PE file under an MZ header gives a
 * Windows program with machine and subsystem; ELF and "#!" scripts give a native one; anything
 * else or cut-short gives the default header. Bytes builds headers by poking little-endian fields
 * at set offsets, and pe() lays out a PE image that can be truncated.
 */
#include "platform/program_kind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using platform::ProgramHeader;
using platform::ProgramKind;
using platform::WindowsMachine;
using platform::WindowsSubsystem;

// Bytes with little-endian fields poked in at given offsets.
struct Bytes {
    std::vector<std::byte> data;
    // The bytes start zeroed, so fields not poked read as zero.
    explicit Bytes(std::size_t size) : data(size) {}
    Bytes& text(std::size_t at, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) data[at + i] = std::byte(s[i]);
        return *this;
    }
    // Writes the low byte first, width bytes in all: 0x80 with width 4 gives 80 00 00 00.
    Bytes& le(std::size_t at, std::uint32_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) data[at + i] = std::byte((value >> (8 * i)) & 0xFF);
        return *this;
    }
};

// An MZ header pointing at a PE header at 0x80 with the given machine, optional header size
// and subsystem; `size` cuts the bytes short.
Bytes pe(std::uint16_t machine, std::uint16_t subsystem, std::uint16_t optional_size = 0xE0,
         std::size_t size = 0x200) {
    // Builds at least 0x200 bytes so every poke fits, then cuts to size.
    Bytes b(size > 0x200 ? size : 0x200);
    // The MZ field at 0x3C points to the "PE\0\0" signature at 0x80. The machine follows at 0x84
    // and the optional header size 16 bytes later. The optional header starts at 0x98 with magic
    // 0x10B, and the subsystem sits 68 bytes into it.
    b.text(0, "MZ").le(0x3C, 0x80, 4).text(0x80, std::string_view("PE\0\0", 4));
    b.le(0x84, machine, 2).le(0x84 + 16, optional_size, 2).le(0x98, 0x10B, 2);
    b.le(0x98 + 68, subsystem, 2);
    b.data.resize(size);
    return b;
}

TEST(ProgramHeader, ToldByTheFileHeader) {
    // Machine 0x14C and 0x8664 map to I386 and X86_64, subsystem 3 and 2 to Console and Gui, other
    // values to Other. Cutting at 0x98 + 40 ends before the subsystem. An optional header size of
    // 40 is too short to hold it even though the bytes are there.
    struct Case {
        const char* name;
        Bytes bytes;
        ProgramHeader expected;
    } cases[] = {
        {"PE32 i386 console",
         pe(0x14C, 3),
         {ProgramKind::Windows, WindowsMachine::I386, WindowsSubsystem::Console}},
        {"PE32+ x86-64 GUI",
         pe(0x8664, 2, 0xF0),
         {ProgramKind::Windows, WindowsMachine::X86_64, WindowsSubsystem::Gui}},
        {"other machine, native subsystem",
         pe(0xAA64, 1),
         {ProgramKind::Windows, WindowsMachine::Other, WindowsSubsystem::Other}},
        {"MZ without PE (a DOS program)", Bytes(0x200).text(0, "MZ").le(0x3C, 0x80, 4), {}},
        {"PE offset beyond the bytes", Bytes(0x200).text(0, "MZ").le(0x3C, 0xFFFFFFF0, 4), {}},
        {"truncated in the optional header", pe(0x8664, 3, 0xF0, 0x98 + 40), {}},
        {"truncated in the MZ header", Bytes(0x20).text(0, "MZ"), {}},
        {"optional header too short for a subsystem", pe(0x8664, 3, 40), {}},
        {"ELF",
         Bytes(64).text(0,
                        "\x7F"
                        "ELF"),
         {ProgramKind::Native}},
        {"script", Bytes(12).text(0, "#!/bin/sh\n"), {ProgramKind::Native}},
        {"text", Bytes(12).text(0, "[General]\r\n"), {}},
        {"empty", Bytes(0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::program_header(c.bytes.data), c.expected);
    }
}

TEST(ProgramHeader, ReadFromAFileInAnyLetterCase) {
    test_support::TempDir dir;
    const Bytes gui = pe(0x8664, 2);
    // Stored as "Zandor.EXE" but asked for in lower case; a missing file gives the default header.
    dir.write("zandor/Zandor.EXE",
              std::string(reinterpret_cast<const char*>(gui.data.data()), gui.data.size()));
    EXPECT_EQ(platform::read_program_header(dir.path() + "zandor/zandor.exe"),
              (ProgramHeader{ProgramKind::Windows, WindowsMachine::X86_64, WindowsSubsystem::Gui}));
    EXPECT_EQ(platform::read_program_header(dir.path() + "zandor/missing.exe"), ProgramHeader{});
}

}  // namespace
