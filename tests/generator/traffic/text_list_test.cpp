/*
 * Checks that TextList keeps each text as a whole entry of its own, empty ones included. It
 * converts to and from a vector, compares entry by entry, checks bounds in at, and iterates as
 * string views.
 */
#include "generator/traffic/text_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using generator::TextList;

TEST(TextList, KeepsEveryTextWholeIncludingEmptyOnes) {
    TextList list = {"EDDF,N50", "", "A", "Boeing 737-800"};
    list.push_back("last");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], "EDDF,N50");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list[4], "last");
    EXPECT_EQ(list.to_vector(),
              (std::vector<std::string>{"EDDF,N50", "", "A", "Boeing 737-800", "last"}));
    EXPECT_EQ(TextList(list.to_vector()), list);
    EXPECT_NE(list, (TextList{"EDDF,N50", "", "A", "Boeing 737-800"}));
    // The same bytes cut differently are a different list.
    EXPECT_NE((TextList{"AB", "C"}), (TextList{"A", "BC"}));
    EXPECT_EQ(list.at(2), "A");
    EXPECT_THROW(list.at(5), std::out_of_range);
    size_t n = 0;
    for (std::string_view text : list) n += text.size();
    // The total is 8 + 0 + 1 + 14 + 4, so the empty entry adds nothing.
    EXPECT_EQ(n, 8u + 0 + 1 + 14 + 4);
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
