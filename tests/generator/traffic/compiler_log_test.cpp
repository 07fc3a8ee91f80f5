#include "generator/traffic/compiler_log.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(SkippedLinesInLog, ReadsTheLinesOfOneInputFile) {
    test_support::TempDir dir;
    const std::string log = dir.write(
        "zandor.log",
        "Source folder: /x/\r\n"
        "Aircraft_EDDF.txt line 2: bad cruise speed '-5'; line skipped\r\n"
        "Flightplans_EDDF.txt line 7: unknown aircraft AC#2; line skipped\r\n"
        "flightplans_eddf.TXT line 12: flight KJFK -> EDDF lasts a day or more; line skipped\n"
        "Flightplans_EDDF.txt line 0: nothing; line skipped\r\n"
        "Flightplans_EDDF.txt line x: nothing; line skipped\r\n"
        "Flightplans_EDDF.txt line 9: not skipped\r\n");
    const auto skipped = generator::skipped_lines_in_log(log, "Flightplans_EDDF.txt");
    EXPECT_EQ(skipped,
              (std::map<std::size_t, std::string>{
                  {7, "unknown aircraft AC#2"}, {12, "flight KJFK -> EDDF lasts a day or more"}}));
    EXPECT_TRUE(generator::skipped_lines_in_log(dir.path() + "none.log", "a.txt").empty());
}

}  // namespace
