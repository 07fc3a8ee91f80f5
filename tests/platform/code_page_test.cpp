/*
 * Checks conversion between UTF-8 and code page 1252 both ways, the euro sign included, and that
 * unmappable, cut-short or overlong UTF-8 gives no result.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage1252, BothWays) {
    EXPECT_EQ(platform::utf8_to_cp1252("Über € x"),
              "\xDC"
              "ber \x80 x");
    EXPECT_EQ(platform::cp1252_to_utf8("\xDC"
                                       "ber \x80 \x9F"),
              "Über € Ÿ");
    EXPECT_EQ(platform::utf8_to_cp1252("Ω"), std::nullopt);
    EXPECT_EQ(platform::utf8_to_cp1252("\xC3"), std::nullopt) << "cut short";
    EXPECT_EQ(platform::utf8_to_cp1252("\xC0\xAF"), std::nullopt) << "overlong";
    // 0x81, which code page 1252 leaves unassigned, still comes back as U+0081.
    EXPECT_EQ(platform::cp1252_to_utf8("\x81"), "\xC2\x81");
}

}  // namespace
