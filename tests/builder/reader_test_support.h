// Test helpers of the scenery readers: a scenery file over bytes held in a string, and the two
// robustness checks every reader gets (every cut of a valid file; broken fields).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "builder/airport_table.h"
#include "builder/scenery_file.h"
#include "tools/scenery_writer.h"

namespace quarnel_test {

inline quarnel::SceneryFile InMemory(const std::string& bytes) {
    return quarnel::SceneryFile(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

// Runs a reader's header test and, when it passes, its walk: the walk's count, or -1.
using ReadFn = std::function<long long(const std::string& bytes, quarnel::AirportTable& table)>;

// Every cut of a valid file holding `whole` airports: no header below `header_size` bytes,
// else a walk that ends with at most `whole` entries, each counted.
inline void ExpectEveryCutEndsCleanly(const std::string& bytes, std::size_t header_size,
                                      long long whole, const ReadFn& read) {
    quarnel::AirportTable all;
    ASSERT_EQ(read(bytes, all), whole);
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        SCOPED_TRACE(n);
        quarnel::AirportTable table;
        const long long added = read(bytes.substr(0, n), table);
        if (n < header_size) {
            EXPECT_EQ(added, -1);
        } else {
            EXPECT_LE(added, whole);
            EXPECT_EQ(static_cast<std::size_t>(added), table.size());
        }
    }
}

// One 32-bit field of a valid file overwritten, and the entries the walk must still add.
struct BrokenField {
    const char* name;
    std::size_t at;
    std::uint32_t value;
    long long expected;
};

inline void ExpectBrokenFields(const std::string& bytes, std::span<const BrokenField> cases,
                               const ReadFn& read) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string broken = bytes;
        scenery_fixture::PatchU32(broken, c.at, c.value);
        quarnel::AirportTable table;
        EXPECT_EQ(read(broken, table), c.expected);
        EXPECT_EQ(table.size(), static_cast<std::size_t>(c.expected));
    }
}

}  // namespace quarnel_test
