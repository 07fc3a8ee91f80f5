// The airports found by one collection run. A new entry goes to the head of the table; the
// table remembers the entries in the order they were added, so "from the head" means newest
// first. An index keyed on the case-folded identifier finds the newest entry of an identifier
// without walking the table. Owned by the run, on the run's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// One airport: whole degrees truncated toward zero and minutes carrying the same sign, as the
// airport list prints them; elevation in whole metres. The FS2004 and FSX readers also keep the
// position in degrees, and the FSX reader the name, for the FSX airport database file.
struct AirportEntry {
    std::int32_t latitude_degrees = 0;
    float latitude_minutes = 0.0F;
    std::int32_t longitude_degrees = 0;
    float longitude_minutes = 0.0F;
    std::int32_t elevation = 0;
    std::string identifier;  // up to 4 characters (FS2002 layout) or 5 (FS2004, FSX layouts)
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    std::string name;
    bool operator==(const AirportEntry&) const = default;
};

// Sets the entry's position from degrees and its elevation from millimetres.
void SetPosition(AirportEntry& entry, double latitude, double longitude, std::int32_t elevation_mm);

class AirportTable {
  public:
    // Puts a new zero-filled entry with this identifier at the head.
    AirportEntry& Add(std::string_view identifier);

    // The entry nearest the head whose identifier equals this one without regard to letter
    // case, or a new entry at the head; `added` tells which.
    AirportEntry& FindOrAdd(std::string_view identifier, bool& added);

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
    void Sort();
    // Releases every entry.
    void Clear();

  private:
    // Positions in entries_ by identifier key, in an open-addressing table.
    class Index {
      public:
        // The position stored for a key, or nullptr.
        std::uint32_t* Find(std::uint64_t key);
        // Stores (or replaces) the position of a key.
        void Set(std::uint64_t key, std::uint32_t position);
        void Clear();

      private:
        struct Slot {
            std::uint64_t key = 0;
            std::uint32_t position = 0;
            bool used = false;
        };
        std::size_t SlotOf(std::uint64_t key) const;
        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

    void IndexEntry(std::size_t position);
    // Add() with the identifier's index key already worked out.
    AirportEntry& AddKeyed(std::string_view identifier, std::optional<std::uint64_t> key);

    std::vector<AirportEntry> entries_;  // oldest first: the head is the back
    Index index_;
    bool index_stale_ = false;  // entries moved since the index was built
};

// Case-folded ASCII comparison: negative, zero or positive; a shorter text that begins another
// comes first.
int CompareIdentifiers(std::string_view a, std::string_view b);

// Relinks the table in ascending identifier order (the order of the airport list).
void SortAirports(AirportTable& table);
// Releases every entry; the table is empty afterwards.
void FreeAirports(AirportTable& table);

}  // namespace quarnel
