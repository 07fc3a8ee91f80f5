#include "builder/airport_table.h"

#include <algorithm>

#include "platform/paths.h"

namespace quarnel {

namespace {

// Identifiers longer than this are never looked up by the index (the FS2004 layout holds five
// characters at most).
constexpr std::size_t kIndexedLength = 7;

bool indexable(std::string_view identifier) {
    return identifier.size() <= kIndexedLength;
}

// The case-folded identifier packed into one number: up to seven bytes and the length.
std::uint64_t index_key(std::string_view identifier) {
    std::uint64_t key = identifier.size();
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const auto c = static_cast<unsigned char>(platform::fold_case(identifier[i]));
        key |= static_cast<std::uint64_t>(c) << (8 * (i + 1));
    }
    return key;
}

}  // namespace

AirportEntry& AirportTable::add(std::string_view identifier) {
    entries_.emplace_back().identifier = std::string(identifier);
    if (indexable(identifier)) {
        index_[index_key(identifier)] = static_cast<std::uint32_t>(entries_.size() - 1);
    }
    return entries_.back();
}

AirportEntry& AirportTable::find_or_add(std::string_view identifier, bool& added) {
    if (indexable(identifier)) {
        const auto it = index_.find(index_key(identifier));
        if (it != index_.end()) {
            added = false;
            return entries_[it->second];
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
    return add(identifier);
}

void AirportTable::sort() {
    // Sorting the reversed vector keeps, among equal identifiers, their order from the head.
    std::stable_sort(entries_.rbegin(), entries_.rend(),
                     [](const AirportEntry& a, const AirportEntry& b) {
                         return CompareIdentifiers(a.identifier, b.identifier) < 0;
                     });
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (indexable(entries_[i].identifier)) {
            index_[index_key(entries_[i].identifier)] = static_cast<std::uint32_t>(i);
        }
    }
}

void AirportTable::clear() {
    std::vector<AirportEntry>().swap(entries_);
    std::unordered_map<std::uint64_t, std::uint32_t>().swap(index_);
}

int CompareIdentifiers(std::string_view a, std::string_view b) {
    return platform::compare_ignore_case(a, b);
}

void SortAirports(AirportTable& table) {
    table.sort();
}

void FreeAirports(AirportTable& table) {
    table.clear();
}

}  // namespace quarnel
