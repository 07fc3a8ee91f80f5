/*
 * Finds the records areas of a scenery file's airport sections, one per call to Next.
 * ReadBglHeader checks the magic, and AirportAreas reads the section count from that header. Next
 * hands out the current section's subsection entries and calls NextSection to load the next
 * airport section's table offset, count and entry size.
 */
#include "builder/bgl_sections.h"

namespace quarnel {

namespace {

using platform::ByteReader;

constexpr std::size_t kSectionCountOffset = 0x14;
constexpr std::size_t kSectionEntrySize = 20;

// A section states the size of its subsection entries in bit 16 of its flags: 16 bytes (an
// area identifier, the record count, the offset and the length) or 20 (one more identifier);
// the offset and the length are always the last 8 bytes.
std::size_t SubsectionEntrySize(std::uint32_t flags) {
    // 0x40000 >> 14 is 16, and bit 16 adds 0x10000 >> 14, which is 4, so the size is 16 or 20.
    return ((flags & 0x10000U) | 0x40000U) >> 14;
}

}  // namespace

bool ReadBglHeader(SceneryFile& file, BglHeader& header) {
    if (!file.CopyExact(0, header)) return false;
    std::uint32_t magic = 0;
    return ByteReader(header).u32le(magic) && magic == kBglMagic;
}

AirportAreas::AirportAreas(SceneryFile& file, const BglHeader& header, BglLayout layout)
    : file_(file), layout_(layout) {
    ByteReader h(header);
    // The walk starts already ended if the count cannot be read.
    ended_ = !h.seek(kSectionCountOffset) || !h.u32le(sections_);
}

std::optional<RecordsArea> AirportAreas::Next() {
    while (!ended_) {
        if (subsection_ < subsections_) {
            if (!file_.TakeStep()) break;
            // With table 0x200, entry size 20 and index 2, the entry is read at 0x228.
            auto entry = file_.ReadExact(subsection_table_ + subsection_entry_size_ * subsection_,
                                         subsection_entry_size_);
            ++subsection_;
            RecordsArea area;
            if (entry && entry->skip(subsection_entry_size_ - 8) && entry->u32le(area.offset) &&
                entry->u32le(area.length)) {
                return area;
            }
            // A bad subsection entry drops the rest of its section only, so the next pass moves on
            // to NextSection.
            subsections_ = 0;
        } else if (!NextSection()) {
            break;
        }
    }
    ended_ = true;
    return std::nullopt;
}

bool AirportAreas::NextSection() {
    while (section_ < sections_) {
        if (!file_.TakeStep()) return false;
        auto entry =
            file_.ReadExact(kBglHeaderSize + kSectionEntrySize * section_, kSectionEntrySize);
        ++section_;
        std::uint32_t type = 0;
        std::uint32_t flags = 0;
        std::uint32_t subsections = 0;
        std::uint32_t subsection_table = 0;
        if (!entry || !entry->u32le(type) || !entry->u32le(flags) || !entry->u32le(subsections) ||
            !entry->u32le(subsection_table)) {
            // An unreadable section entry ends the whole walk, not just this section.
            return false;
        }
        // FS2004's flags value of 1 leaves bit 16 clear, so its subsection entries are 16 bytes.
        if (type != kAirportSection || (layout_ == BglLayout::Fs2004 && flags != 1)) continue;
        subsections_ = subsections;
        subsection_ = 0;
        subsection_table_ = subsection_table;
        subsection_entry_size_ = SubsectionEntrySize(flags);
        return true;
    }
    return false;
}

}  // namespace quarnel
