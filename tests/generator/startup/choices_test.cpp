/*
 * Checks the text helpers behind the start-up choices, which work on strings and mark vectors
 * without touching the disk. Time fields are clamped as text, keeping what was typed when its
 * leading number is in range, and the planes-on-ground count is computed from two such texts. The
 * search helpers find entries in a TextList by substring or prefix. mark_matching and
 * check_only_main_airport set marks from a filter or from the main airport. carry_marks_counted
 * moves marks onto a renewed list while counting what was added and lost, and lists_renewed_text
 * turns those counts into the message.
 */
#include "generator/startup/choices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace generator;

// The time between is kept in 1 to 60 and the time on the ground in 60 to 720, and the leading
// number decides. "5x", "2.5" and " 7 " stay as typed, while "75" becomes "60" and "0.5" becomes
// "1". Text with no number, such as "abc" or "", and negative text get the lower bound. The same
// "100x" is too large for the time between (it becomes "60") but stays as typed for the time on
// the ground.
TEST(TimeClamps, KeepTextInsideTheRangeAndCorrectTheRest) {
    struct Case {
        std::string text;
        std::string between;
        std::string on_ground;
    } cases[] = {
        {"0", "1", "60"},     {"75", "60", "75"},   {"abc", "1", "60"},   {"30", "30", "60"},
        {"45", "45", "60"},   {"800", "60", "720"}, {"720", "60", "720"}, {"60", "60", "60"},
        {"5x", "5x", "60"},   {"2.5", "2.5", "60"}, {"0.5", "1", "60"},   {"60.5", "60", "60.5"},
        {" 7 ", " 7 ", "60"}, {"-5", "1", "60"},    {"", "1", "60"},      {"100x", "60", "100x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(clamp_time_between(c.text), c.between);
        EXPECT_EQ(clamp_time_on_ground(c.text), c.on_ground);
    }
}

// The result is the whole part of on_ground / between / 2: 60/7/2 is about 4.29, which gives "4",
// and 60/2.5/2 gives "12". Leading numbers are read past blanks and before trailing letters, so
// "5x" counts as 5. Each of these gives "0": a zero, negative or unreadable time between; an
// unreadable time on the ground; a quotient below one, as in 10/60/2; and a 400-digit time on the
// ground, beyond what a double holds.
TEST(PlanesOnGround, WholePartOfGroundOverBetweenOverTwo) {
    struct Case {
        std::string on_ground;
        std::string between;
        std::string planes;
    } cases[] = {
        {"60", "5", "6"},
        {"60", "7", "4"},
        {"720", "60", "6"},
        {"60", "1", "30"},
        {"120", "5", "12"},
        {"100", "3", "16"},
        {"720", "7", "51"},
        {"60", "2.5", "12"},
        {"60", "5x", "6"},
        {"60 ", " 5", "6"},
        {"60", "0", "0"},
        {"60", "", "0"},
        {"60", "abc", "0"},
        {"60", "-5", "0"},
        {"abc", "5", "0"},
        {"10", "60", "0"},
        {std::string(400, '9'), "1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on_ground + " / " + c.between);
        EXPECT_EQ(planes_on_ground(c.on_ground, c.between), c.planes);
    }
}

// contains is case-sensitive and finds the empty text anywhere. first_entry_beginning_with answers
// the first index whose entry starts with the text. It gives 0 for the empty text on a non-empty
// list, and kNoEntry when nothing matches or the list is empty. "DDF" begins no entry, but it is
// contained first in "EDDF,2".
TEST(TextSearch, Contains) {
    EXPECT_TRUE(contains("EDDF,N50", ""));
    EXPECT_FALSE(contains("EDDF,N50", "eddf"));
    EXPECT_TRUE(contains_ignore_case("Boeing 737-800", "boe"));
    EXPECT_TRUE(contains_ignore_case("M\xFCnchen", "M\xDCN"));  // Latin-1 letters too

    const TextList entries = {"EDDK,1", "EDDF,2", "XEDDF", "EDDF,3"};
    EXPECT_EQ(first_entry_beginning_with(entries, "EDDF"), 1);
    EXPECT_EQ(first_entry_beginning_with(entries, ""), 0);
    EXPECT_EQ(first_entry_beginning_with(entries, "DDF"), kNoEntry);
    EXPECT_EQ(first_entry_containing(entries, "DDF"), 1);
    EXPECT_EQ(first_entry_beginning_with({}, ""), kNoEntry);
}

// Case is ignored, but the filter is not trimmed: " boe" matches only "My Boeing", the one entry
// with a blank before "Boe". A filter of blanks alone leaves every mark as it was, whether marking
// or unmarking. Entries that match get the given mark, while the others keep theirs, as the "a320"
// case shows.
TEST(MarkMatching, CaseIgnoredTextAsTypedBlanksOnlyChangeNothing) {
    const TextList entries = {"Boeing 737-800", "BOEING 747", "Airbus A320", "My Boeing"};
    struct Case {
        std::string filter;
        bool mark;
        std::vector<char> before;
        std::vector<char> after;
    } cases[] = {
        {"boe", true, {0, 0, 0, 0}, {1, 1, 0, 1}},  {"boe", false, {1, 1, 1, 1}, {0, 0, 1, 0}},
        {"   ", true, {0, 1, 0, 0}, {0, 1, 0, 0}},  {"   ", false, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {" boe", true, {0, 0, 0, 0}, {0, 0, 0, 1}}, {"a320", true, {1, 0, 0, 0}, {1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.filter + "'");
        auto checked = c.before;
        mark_matching(entries, checked, c.filter, c.mark);
        EXPECT_EQ(checked, c.after);
    }
}

// Every entry containing the main airport is checked and every other entry is unchecked; case
// counts, so "eddf" checks nothing. The answer is the last checked index: 3 for "EDDF", because
// "XEDDF,4" contains it too, and 0 when nothing matched. The empty text is in every entry, so all
// five are checked and 4 comes back.
TEST(CheckOnlyMainAirport, ChecksEveryEntryHoldingItAndAnswersTheLast) {
    const TextList entries = {"EDDK,1", "EDDF,2", "EDDM,3", "XEDDF,4", "EDDH"};
    struct Case {
        std::string main;
        std::vector<char> checked;
        int last;
    } cases[] = {
        {"EDDF", {0, 1, 0, 1, 0}, 3},
        {"eddf", {0, 0, 0, 0, 0}, 0},
        {"ZZZZ", {0, 0, 0, 0, 0}, 0},
        {"", {1, 1, 1, 1, 1}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main);
        std::vector<char> checked = {1, 1, 1};  // shorter than the list, reset anyway
        EXPECT_EQ(check_only_main_airport(entries, checked, c.main), c.last);
        EXPECT_EQ(checked, c.checked);
    }
}

// Marks follow their text: "N" and "M" added around "A" and "B" come in unchecked, and B's check
// moves to index 2. ListChanges holds added, gone and checked-gone counts. An edited line counts
// as one added and one gone, and it loses its check. With "X" twice, only one X survives, and the
// count shows the checked one as gone.
TEST(CarryMarks, CountsEntriesAddedAndGoneAndTheChecksLostWithThem) {
    struct Case {
        const char* name;
        TextList before;
        std::vector<char> marks;
        TextList now;
        std::vector<char> carried;
        ListChanges changes;
    } cases[] = {
        {"unchanged", {"A", "B"}, {1, 0}, {"A", "B"}, {1, 0}, {0, 0, 0}},
        {"two added in between", {"A", "B"}, {0, 1}, {"A", "N", "B", "M"}, {0, 0, 1, 0}, {2, 0, 0}},
        {"a checked one gone", {"A", "B", "C"}, {1, 1, 0}, {"A", "C"}, {1, 0}, {0, 1, 1}},
        {"a changed line", {"EDDF,1", "EDDK,2"}, {0, 1}, {"EDDF,1", "EDDK,3"}, {0, 0}, {1, 1, 1}},
        {"a repeated text", {"X", "X", "Y"}, {0, 1, 0}, {"X", "Y"}, {0, 0}, {0, 1, 1}},
        {"from empty", {}, {}, {"A"}, {0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CarriedMarks carried = carry_marks_counted(c.before, c.marks, c.now);
        EXPECT_EQ(carried.marks, c.carried);
        EXPECT_EQ(carried.changes, c.changes);
    }
}

// Aircraft come before airports, and added comes before gone. Zero counts are left out, "airport"
// takes an s above one while "aircraft" never does, and all zeros give "nothing changed". The
// third count of either list adds a "but ... are gone" part, aircraft first, with the two joined
// by "and".
TEST(ListsRenewedText, SaysWhatChangedAndWhichChoicesWentWithIt) {
    struct Case {
        ListChanges airports;
        ListChanges aircraft;
        std::string text;
    } cases[] = {
        {{0, 1, 0},
         {2, 0, 0},
         "Lists renewed: 2 aircraft added, 1 airport gone; your choices kept"},
        {{}, {}, "Lists renewed: nothing changed; your choices kept"},
        {{3, 2, 0},
         {0, 1, 0},
         "Lists renewed: 1 aircraft gone, 3 airports added, 2 airports gone; your choices kept"},
        {{0, 2, 2},
         {0, 0, 0},
         "Lists renewed: 2 airports gone; your choices kept, but 2 checked airports are gone"},
        {{0, 1, 1},
         {0, 1, 1},
         "Lists renewed: 1 aircraft gone, 1 airport gone; your choices kept, but 1 checked "
         "aircraft and 1 checked airport are gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lists_renewed_text(c.airports, c.aircraft), c.text);
    }
}

}  // namespace
