// The part of the scenery file layout that FS2004 and FSX share: a 0x38-byte header that
// starts with the magic and holds the section count at 0x14, a table of 20-byte section
// entries right after it, and per section a table of subsection entries, each of which locates
// one records area by its offset and length. Records start with a 6-byte header: their id
// (16 bits) and their length in bytes, this header included (32 bits).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "builder/scenery_file.h"

namespace quarnel {

inline constexpr std::size_t kBglHeaderSize = 0x38;
using BglHeader = std::array<std::byte, kBglHeaderSize>;

inline constexpr std::uint32_t kBglMagic = 0x19920201;
inline constexpr std::uint32_t kAirportSection = 0x0003;
inline constexpr std::size_t kRecordHeaderSize = 6;

// Reads the header into `header`; true when it is whole and starts with the magic.
bool ReadBglHeader(SceneryFile& file, BglHeader& header);

// What tells the layouts' section walks apart. A section entry holds its type, a field of
// flags, its subsection count and the offset of its subsection table. FS2004 walks only the
// sections whose flags field is 1; both read the size of a subsection entry from that field.
enum class BglLayout { Fs2004, Fsx };

// One records area: its offset in the file and the length it states.
struct RecordsArea {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool operator==(const RecordsArea&) const = default;
};

// The records areas of the airport sections, in table order, one at a time, so that each is
// walked before the next is looked up. Every section entry and every subsection entry costs a
// step of the file's budget. The walk ends where the section table is cut short or the budget
// runs out; a cut-short subsection table ends only its section. The section table always
// follows the 0x38-byte header, whatever size the header states.
class AirportAreas {
  public:
    AirportAreas(SceneryFile& file, const BglHeader& header, BglLayout layout);

    // The next records area, or nothing when the walk has ended.
    std::optional<RecordsArea> Next();

  private:
    // Moves to the next airport section; false when there is none.
    bool NextSection();

    SceneryFile& file_;
    BglLayout layout_;
    std::uint32_t sections_ = 0;
    std::uint64_t section_ = 0;  // the next section entry to read
    bool ended_ = false;
    // The airport section being walked.
    std::uint32_t subsections_ = 0;
    std::uint64_t subsection_ = 0;  // the next subsection entry to read
    std::uint32_t subsection_table_ = 0;
    std::size_t subsection_entry_size_ = 0;
};

}  // namespace quarnel
