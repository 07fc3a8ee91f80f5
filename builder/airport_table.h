// The airports found by one collection run. A new entry goes to the head of the table; the
// table remembers the entries in the order they were added, so "from the head" means newest
// first. An index keyed on the case-folded identifier finds the newest entry of an identifier
// without walking the table. Owned by the run, on the run's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarnel {

// One airport: whole degrees truncated toward zero and minutes carrying the same sign, as the
// airport list prints them; elevation in whole metres.
struct AirportEntry {
    std::int32_t latitude_degrees = 0;
    float latitude_minutes = 0.0F;
    std::int32_t longitude_degrees = 0;
    float longitude_minutes = 0.0F;
    std::int32_t elevation = 0;
    std::string identifier;  // up to 4 characters (FS2002 layout) or 5 (FS2004 layout)
    bool operator==(const AirportEntry&) const = default;
};

class AirportTable {
  public:
    // Puts a new zero-filled entry with this identifier at the head.
    AirportEntry& add(std::string_view identifier);

    // The entry nearest the head whose identifier equals this one without regard to letter
    // case, or a new entry at the head; `added` tells which.
    AirportEntry& find_or_add(std::string_view identifier, bool& added);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The entries from the head on.
    struct HeadFirst {
        std::vector<AirportEntry>::const_reverse_iterator first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };
    HeadFirst head_first() const { return {entries_.rbegin(), entries_.rend()}; }

    // Reorders the table so that, from the head, identifiers ascend without regard to letter
    // case; entries with equal identifiers keep their order from the head.
    void sort();
    // Releases every entry.
    void clear();

  private:
    std::vector<AirportEntry> entries_;  // oldest first: the head is the back
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
};

// Case-folded ASCII comparison: negative, zero or positive; a shorter text that begins another
// comes first.
int CompareIdentifiers(std::string_view a, std::string_view b);

// Relinks the table in ascending identifier order (the order of the airport list).
void SortAirports(AirportTable& table);
// Releases every entry; the table is empty afterwards.
void FreeAirports(AirportTable& table);

}  // namespace quarnel
