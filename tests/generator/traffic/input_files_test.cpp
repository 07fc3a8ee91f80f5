/*
 * Tests the helpers that name and fill the compiler's input files: the per-edition file names
 * under the zandor folder, airport codes, parking types, cruise speeds, catalogue fields and the
 * two aircraft line formats. It also tests the lookup tables AircraftCatalogue and
 * AirportDatabase. Each test feeds small literal inputs and compares exact strings, so the cases
 * pin the edge rules for empty, short, non-numeric or differently cased input.
 */
#include "generator/traffic/input_files.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::EditionKind;

TEST(CompilerFiles, NamesPerEdition) {
    const auto fs9 = generator::compiler_files(generator::fs2004_edition(), "/p/", "EDDF");
    // compiler_folder ends with the platform separator, though the program folder given uses a
    // forward slash.
    const std::string z = "/p/zandor" + std::string(1, platform::kSeparator);
    EXPECT_EQ(fs9.compiler_folder, z);
    EXPECT_EQ(fs9.airports, z + "Airports_EDDF.txt");
    EXPECT_EQ(fs9.aircraft, z + "Aircraft_EDDF.txt");
    EXPECT_EQ(fs9.flight_plans, z + "Flightplans_EDDF.txt");
    // FS2004 has no airport database, aircraft types or schedules file, so their paths are empty;
    // callers elsewhere skip empty paths.
    EXPECT_EQ(fs9.airport_database, "");
    EXPECT_EQ(fs9.aircraft_types, "");
    EXPECT_EQ(fs9.schedules, "");
    EXPECT_EQ(fs9.settings, z + "zandor.ini");
    // The scratch file lies in the program folder, beside zandor, not inside it.
    EXPECT_EQ(fs9.scratch, "/p/temp");

    const auto fsx = generator::compiler_files(generator::fsx_edition(), "/p/", "EDDF");
    // Every FSX input uses Temp in place of the airport code.
    EXPECT_EQ(fsx.airports, z + "Airports_Temp.txt");
    EXPECT_EQ(fsx.airport_database, z + "Airports_Temp.dat");
    EXPECT_EQ(fsx.aircraft, z + "Aircraft_Temp.txt");
    EXPECT_EQ(fsx.aircraft_types, z + "Aircraft_Temp.dat");
    EXPECT_EQ(fsx.flight_plans, z + "Flightplans_Temp.txt");
    EXPECT_EQ(fsx.schedules, z + "Flightplans_Temp.dat");
}

TEST(AirportCode, FirstFourCharactersTrimmed) {
    EXPECT_EQ(generator::airport_code("EDDF,N50* 1.98',E8* 34.22',364"), "EDDF");
    // Trailing blanks of the four characters are trimmed, so a three-letter code padded with a
    // blank comes out as EDD.
    EXPECT_EQ(generator::airport_code("EDD ,N50* 1.98',E8* 34.22',364"), "EDD");
    // A line shorter than four characters gives what it has.
    EXPECT_EQ(generator::airport_code("X"), "X");
}

// Only a field that is exactly RAMP, GATE or CARGO gets its short list. Anything else gets all six
// types: several fields, lower case, MIL_COMBAT itself, or an empty field.
TEST(ParkingTypes, WholeFieldComparedCaseSensitive) {
    struct Case {
        const char* field;
        const char* types;
    } cases[] = {
        {"RAMP", "RAMP|GATE"},
        {"GATE", "RAMP|GATE"},
        {"CARGO", "CARGO|RAMP|GATE"},
        {"GATE,RAMP", "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT"},
        {"ramp", "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT"},
        {"MIL_COMBAT", "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT"},
        {"", "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(generator::parking_types(c.field), c.types);
    }
}

// The speed text is multiplied by 0.38 and the fraction dropped: 3 gives 1.14 and so 1, 1 gives
// 0.38 and so 0, 450.9 gives 171.3 and so 171, and 32767 gives 12451.46 and so 12451. Text without
// a number gives 0.
TEST(CruiseSpeed, CatalogueSpeedTimesPoint38FractionDropped) {
    struct Case {
        const char* text;
        long long speed;
    } cases[] = {
        {"450", 171}, {"480", 182}, {"0", 0},       {"abc", 0},     {"", 0},
        {"1", 0},     {"3", 1},     {"450.9", 171}, {"-450", -171}, {"32767", 12451},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(generator::compiler_cruise_speed(c.text), c.speed);
    }
}

TEST(CatalogueFields, SpeedAndParkingFieldPerEdition) {
    // For FSX the second comma field is the speed, and the rest of the line, commas included, is
    // the parking field.
    auto fsx = generator::catalogue_fields(EditionKind::Fsx, "Airliner 2 Blue,480,GATE,RAMP");
    EXPECT_EQ(fsx.compiler_speed, 182);
    EXPECT_EQ(fsx.parking_field, "GATE,RAMP");
    // FS2004 reads the speed from all text behind the first comma.
    auto fs9 = generator::catalogue_fields(EditionKind::Fs2004, "Jet One,450");
    EXPECT_EQ(fs9.compiler_speed, 171);
    // FS2004 lines have no parking field.
    EXPECT_EQ(fs9.parking_field, "");
    // A line without a comma gives speed 0.
    EXPECT_EQ(generator::catalogue_fields(EditionKind::Fsx, "No fields").compiler_speed, 0);
}

TEST(AircraftLines, FileAndTypesFormats) {
    // The aircraft file numbers with AC# and quotes the title. The types line uses AC without #
    // and turns the parking field into types, GATE giving RAMP|GATE.
    EXPECT_EQ(generator::aircraft_line(2, 171, "Airliner 2 Blue"), "AC#2,171,\"Airliner 2 Blue\"");
    EXPECT_EQ(generator::aircraft_type_line(2, "Airliner 2 Blue", 171, "GATE"),
              "AC2,Airliner 2 Blue,171,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no");
}

// find returns the first line holding the title anywhere within it, matched case-sensitively and
// never across a line break. An empty title matches the first non-empty line.
TEST(AircraftCatalogue, FirstLineThatContainsTheTitle) {
    const generator::AircraftCatalogue catalogue({
        "Big Jet One,500,GATE",
        "Jet One,450,GATE",
        "",
        "Prop Two,300,RAMP",
        "Prop Two,310,CARGO",
        "Two Seater,90,RAMP",
    });
    struct Case {
        const char* title;
        const char* line;  // nullptr: not found
    } cases[] = {
        {"Jet One", "Big Jet One,500,GATE"},  // contained in an earlier line
        {"Big Jet One", "Big Jet One,500,GATE"},
        {"Prop Two", "Prop Two,300,RAMP"},  // the first of two equal titles
        {"Two", "Prop Two,300,RAMP"},
        {"Seater", "Two Seater,90,RAMP"},
        {"One,450", "Jet One,450,GATE"},  // a title may hold a comma
        {"jet one", nullptr},             // case-sensitive
        {"GATEProp", nullptr},            // never across two lines
        {"Gone", nullptr},
        {"", "Big Jet One,500,GATE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string* found = catalogue.find(c.title);
        if (c.line == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, c.line);
        }
    }
}

TEST(AircraftCatalogue, EmptyTitleSkipsEmptyLinesAndLoadReadsTheFile) {
    test_support::TempDir dir;
    dir.write("aircrafts_FS2004.txt", "\r\nJet One,450\r\n");
    // The file is asked for with other letter case than it was written with, and load still finds
    // it.
    auto catalogue = generator::AircraftCatalogue::load(dir.path() + "AIRCRAFTS_fs2004.txt");
    ASSERT_TRUE(catalogue);
    // The empty first line is passed over, so an empty title reaches Jet One,450.
    ASSERT_NE(catalogue->find(""), nullptr);
    EXPECT_EQ(*catalogue->find(""), "Jet One,450");
    // A missing file makes load return nothing.
    EXPECT_FALSE(generator::AircraftCatalogue::load(dir.path() + "missing.txt"));
}

// find returns the first line that begins with the code, matched case-sensitively. A code longer
// than the line cannot match, and an empty code matches the first line.
TEST(AirportDatabase, FirstLineThatBeginsWithTheCode) {
    generator::AirportDatabase database({
        "EGKK,51.15,-0.19,Gatwick",
        "EDDK,50.87,7.14,Koeln",
        "EDDF,50.03,8.57,Frankfurt",
        "EDDF,0,0,second Frankfurt",
        "KJ",
    });
    struct Case {
        const char* code;
        const char* line;
    } cases[] = {
        {"EDDF", "EDDF,50.03,8.57,Frankfurt"},
        // Three letters compare three characters: the longer EDDK comes first.
        {"EDD", "EDDK,50.87,7.14,Koeln"},
        {"EG", "EGKK,51.15,-0.19,Gatwick"},
        {"KJ", "KJ"},
        {"KJFK", nullptr},  // a shorter line cannot begin with it
        {"eddf", nullptr},
        {"LFPG", nullptr},
        {"EDDFX", nullptr},
        {"", "EGKK,51.15,-0.19,Gatwick"},
    };
    for (int round = 0; round < 2; ++round) {  // the second round uses the built indexes
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code);
            const std::string* found = database.find(c.code);
            if (c.line == nullptr) {
                EXPECT_EQ(found, nullptr);
            } else {
                ASSERT_NE(found, nullptr);
                EXPECT_EQ(*found, c.line);
            }
        }
    }
    // An empty database finds nothing, even for an empty code.
    generator::AirportDatabase empty({});
    EXPECT_EQ(empty.find("EDDF"), nullptr);
    EXPECT_EQ(empty.find(""), nullptr);
}

TEST(AirportRecordBody, RunwayAnd2002ParkingPlaces) {
    const auto lines = platform::split_lines(generator::airport_record_body());
    ASSERT_EQ(lines.size(), 2006u);
    EXPECT_EQ(lines[0], "{");
    EXPECT_EQ(lines[1], "    RUNWAY , 13099, 197, HARD");
    EXPECT_EQ(lines[2], "    PARKING,12.0,RAMP");
    EXPECT_EQ(lines[1002], "    PARKING,12.0,RAMP");
    EXPECT_EQ(lines[1003], "    PARKING,12.0,GATE");
    EXPECT_EQ(lines[2003], "    PARKING,12.0,GATE");
    EXPECT_EQ(lines[2004], "}");
    EXPECT_EQ(lines[2005], "");
}

}  // namespace
