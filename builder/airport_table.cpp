#include "builder/airport_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "builder/coordinates.h"
#include "platform/text_helpers.h"

namespace quarnel {

namespace {

// The case-folded identifier as one number, first character in the highest byte and zeros
// after the last: numbers compare as the identifiers do without regard to case, a shorter one
// that begins a longer one first. Identifiers of more than 8 characters, or holding a zero
// byte, have none (the scenery layouts give at most 5 characters, cut at the first zero).
std::optional<std::uint64_t> KeyOf(std::string_view identifier) {
    if (identifier.size() > 8) return std::nullopt;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const auto c = static_cast<unsigned char>(platform::ascii_lower(identifier[i]));
        if (c == 0) return std::nullopt;
        key |= static_cast<std::uint64_t>(c) << (8 * (7 - i));
    }
    return key;
}

}  // namespace

void SetPosition(AirportEntry& entry, double latitude, double longitude,
                 std::int32_t elevation_mm) {
    const auto lat = SplitDegrees(latitude);
    const auto lon = SplitDegrees(longitude);
    entry.latitude_degrees = lat.degrees;
    entry.latitude_minutes = lat.minutes;
    entry.longitude_degrees = lon.degrees;
    entry.longitude_minutes = lon.minutes;
    entry.elevation = RoundElevation(static_cast<double>(elevation_mm) / 1000.0);
    entry.latitude = latitude;
    entry.longitude = longitude;
}

std::size_t AirportTable::Index::SlotOf(std::uint64_t key) const {
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & (slots_.size() - 1);
}

std::uint32_t* AirportTable::Index::Find(std::uint64_t key) {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (slots_.size() - 1)) {
        if (!slots_[i].used) return nullptr;
        if (slots_[i].key == key) return &slots_[i].position;
    }
}

void AirportTable::Index::Set(std::uint64_t key, std::uint32_t position) {
    if (std::uint32_t* found = Find(key)) {
        *found = position;
        return;
    }
    // At most half full, so that probe runs stay short and a free slot always exists.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        used_ = 0;
        for (const Slot& slot : old) {
            if (slot.used) Set(slot.key, slot.position);
        }
    }
    std::size_t i = SlotOf(key);
    while (slots_[i].used) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, position, true};
    ++used_;
}

void AirportTable::Index::Clear() {
    std::vector<Slot>().swap(slots_);
    used_ = 0;
}

void AirportTable::IndexEntry(std::size_t position) {
    if (const auto key = KeyOf(entries_[position].identifier)) {
        index_.Set(*key, static_cast<std::uint32_t>(position));
    }
}

AirportEntry& AirportTable::Add(std::string_view identifier) {
    return AddKeyed(identifier, KeyOf(identifier));
}

AirportEntry& AirportTable::AddKeyed(std::string_view identifier,
                                     std::optional<std::uint64_t> key) {
    AirportEntry& entry = entries_.emplace_back();
    entry.identifier.assign(identifier);
    // The newest entry of an identifier is the one nearest the head.
    if (key) index_.Set(*key, static_cast<std::uint32_t>(entries_.size() - 1));
    return entry;
}

AirportEntry& AirportTable::FindOrAdd(std::string_view identifier, bool& added) {
    if (index_stale_) {
        for (std::size_t i = 0; i < entries_.size(); ++i) IndexEntry(i);
        index_stale_ = false;
    }
    const auto key = KeyOf(identifier);
    if (key) {
        if (const std::uint32_t* position = index_.Find(*key)) {
            added = false;
            return entries_[*position];
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (platform::equals_ignore_case(it->identifier, identifier)) {
                added = false;
                return *it;
            }
        }
    }
    added = true;
    return AddKeyed(identifier, key);
}

void AirportTable::Sort() {
    // Sorts (key, position from the head) pairs, then moves the entries once. The position
    // breaks ties, so equal identifiers keep their order from the head.
    const std::size_t n = entries_.size();
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order(n);
    bool all_keyed = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t position = n - 1 - i;
        const auto key = KeyOf(entries_[position].identifier);
        all_keyed = all_keyed && key.has_value();
        order[i] = {key.value_or(0), static_cast<std::uint32_t>(position)};
    }
    const auto from_head = [n](std::uint32_t position) { return n - 1 - position; };
    if (all_keyed) {
        std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first
                                      : from_head(a.second) < from_head(b.second);
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [this](const auto& a, const auto& b) {
            return CompareIdentifiers(entries_[a.second].identifier,
                                      entries_[b.second].identifier) < 0;
        });
    }
    // The first in order becomes the head, the back of the vector.
    std::vector<AirportEntry> sorted;
    sorted.reserve(n);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        sorted.push_back(std::move(entries_[it->second]));
    }
    entries_.swap(sorted);
    // A sorted table is mostly written out and freed: the index is rebuilt only if a look-up
    // follows.
    index_.Clear();
    index_stale_ = true;
}

void AirportTable::Clear() {
    std::vector<AirportEntry>().swap(entries_);
    index_.Clear();
    index_stale_ = false;
}

int CompareIdentifiers(std::string_view a, std::string_view b) {
    return platform::compare_ignore_case(a, b);
}

void SortAirports(AirportTable& table) {
    table.Sort();
}

void FreeAirports(AirportTable& table) {
    table.Clear();
}

}  // namespace quarnel
