/*
 * Checks that a traffic day written to its day file reads back equal, and that damaged or missing
 * day files are refused with an exact reason. The day file's path comes from the traffic file's
 * name, either given in full or as the shown name without an ending. write_day_file and
 * read_day_file go through the disk. parse_day_file works on text alone, so the damage cases edit
 * the text that day_file_text makes from sample_day. The messages name the 1-based line that is
 * bad.
 */
#include "generator/traffic/day_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/generator/traffic/sample_day.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::TrafficDay;
using traffic_tests::sample_day;

TEST(DayFile, KeepsTheDayAndIsNamedAfterTheTrafficFile) {
    test_support::TempDir dir;
    const std::string path = generator::day_file_path(dir.path(), "Traffic_EDDF.bgl");
    // dir.path() ends with a separator, so the day file lies in the same folder as the traffic
    // file and only the .bgl ending becomes .day.
    EXPECT_EQ(path, dir.path() + "Traffic_EDDF.day");
    // The shown name carries no ending; both ways must reach the same path.
    EXPECT_EQ(generator::day_file_path_for_shown(dir.path(), "Traffic_EDDF"), path);

    TrafficDay day = sample_day();
    day.aircraft[1] = "Tab\tin a title";  // a tab would split the line; it becomes a blank
    day.traffic_stamp = "11 00112233aabbccdd";
    // Why the other plans are not in the day, read again after a restart.
    day.left_out = {{"NZAR", "Airliner One", "the flight from NZAR would take about 26 hours", 21},
                    {"YSSY", "", "no flight plan was drawn for it", 0}};
    ASSERT_TRUE(generator::write_day_file(path, day));
    const auto read = generator::read_day_file(path);
    ASSERT_TRUE(read.ok()) << read.message();
    // The expected day is changed only after writing, so the written text really held the tab.
    day.aircraft[1] = "Tab in a title";
    EXPECT_EQ(*read, day);
}

TEST(DayFile, ADamagedOrMissingFileGivesItsReason) {
    const std::string good = generator::day_file_text(sample_day());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // If a from text were absent, find would return npos and replace would throw
        // std::out_of_range, so every from must occur in the good text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "not a traffic day file"},
        {"other header", replaced("day 1", "day 2"), "not a traffic day file"},
        {"time past two days", replaced("\t200\t", "\t2880\t"), "line 8 is damaged"},
        {"field missing", replaced("\tEGLL\t200", "\t200"), "line 8 is damaged"},
        {"aircraft out of order", replaced("aircraft\t2", "aircraft\t3"), "line 7 is damaged"},
        {"unknown key", good + "weather\tfine\r\n", "line 12 is damaged"},
        {"times out of range", replaced("times\t15", "times\t0"), "line 5 is damaged"},
        {"left out, no count", good + "left\tNZAR\tAirliner One\tmany\ttoo far\r\n",
         "line 12 is damaged"},
        {"left out, no reason", good + "left\tNZAR\tAirliner One\t3\r\n", "line 12 is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = generator::parse_day_file(c.text);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), c.error);
    }

    test_support::TempDir dir;
    // A missing file fails with a message that names the file.
    const auto missing = generator::read_day_file(dir.path() + "Traffic_X.day");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("Traffic_X.day"), std::string::npos);
}

}  // namespace
