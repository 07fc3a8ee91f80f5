#include "builder/airport_record.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tools/scenery_writer.h"

namespace quarnel {
namespace {

using scenery_fixture::EncodeIdent;

TEST(AirportRecord, DecodeIdentCutRules) {
    struct Case {
        const char* name;
        std::uint32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {"zero is empty", 0, ""},
        {"four letters", 0x0266CF20U >> 5, "KXYZ"},
        {"three letters", (23U * 38 + 24) * 38 + 25, "LMN"},
        {"five characters", EncodeIdent("EDDF1"), "EDDF1"},
        {"digits", EncodeIdent("K0A9"), "K0A9"},
        {"space stays inside", EncodeIdent("K XY"), "K XY"},
        // A 0 digit below the highest non-zero one drops itself and every digit above it.
        {"inner zero cuts the rest", (22U * 38 + 0) * 38 + 37, "Z"},
        {"lowest digit zero gives empty", 22U * 38 * 38 * 38 * 38, ""},
        // Only five digits are read; a 27-bit value beyond 38^5 loses the rest.
        {"beyond five digits", 38U * 38 * 38 * 38 * 38 + EncodeIdent("ABCDE"), "ABCDE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeIdent(c.value), c.expected);
    }
}

}  // namespace
}  // namespace quarnel
