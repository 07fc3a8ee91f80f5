/*
 * Tests the aircraft catalogue scan. Each test builds an Aircraft folder in a temporary directory,
 * with aircraft.cfg files and flight-model files. It then runs scan_aircraft_folder for the FSX
 * and FS2004 editions and compares the catalogue text written. FSX lines hold title, cruise speed
 * and parking types, while FS2004 lines hold only title and speed. The fixture's add writes one
 * aircraft folder, and scan runs the scan, expects no error and reads the catalogue back; cases
 * that reuse the folder name Plane rely on each add replacing the previous files.
 * cruise_speed_value and passes_flight_model_test are also checked directly.
 */
#include "generator/catalogue/aircrafts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/paths.h"
#include "tests/support/temp_dir.h"
#include "tools/aircraft_writer.h"

namespace {

using generator::CatalogueError;
using generator::Edition;
using generator::fs2004_edition;
using generator::fsx_edition;
using test_support::slurp;
using test_support::TempDir;
using tools::FlightModel;

// Lines joined with CR LF, as aircraft.cfg files are usually written.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    // Every line, the last one included, gets CR LF, so the lines a and b become a CR LF b CR LF.
    for (const auto line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

class CatalogueTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, so dir must come first: aircraft and catalogue are
    // both built from it, and aircraft ends with the separator (Aircraft/) that later tests append
    // to.
    TempDir dir{"runvale-catalogue"};
    std::string aircraft = dir.mkdir("Aircraft");
    std::string catalogue = dir.path() + "aircrafts.txt";

    // An aircraft subfolder with its aircraft.cfg and a passing plane.air.
    void add(const std::string& name, std::string_view cfg,
             FlightModel air = FlightModel::Passing) {
        dir.write("Aircraft/" + name + "/aircraft.cfg", cfg);
        // With Missing no flight-model file is written, so the scan has nothing to test and must
        // drop the aircraft.
        if (air != FlightModel::Missing) {
            dir.write("Aircraft/" + name + "/plane.air", tools::flight_model_bytes(air));
        }
    }

    // The catalogue text after a scan that must succeed.
    std::string scan(const Edition& edition) {
        const auto result = generator::scan_aircraft_folder(edition, aircraft, catalogue);
        // EXPECT rather than ASSERT, so the catalogue is still read and compared even when the
        // scan reports an error.
        EXPECT_EQ(result.error, CatalogueError::None);
        return slurp(catalogue);
    }
};

TEST_F(CatalogueTest, TwoFolderExampleInBothEditions) {
    add("Jet", crlf({"[fltsim.0]", "title=Jet One", "sim=plane", "atc_parking_types=GATE",
                     "cruise_speed=450"}));
    // Glider has a flight model but no aircraft.cfg, so it adds no line and the scan counts 1.
    dir.write("Aircraft/Glider/glider.air", tools::flight_model_bytes(FlightModel::Passing));

    const auto fsx = generator::scan_aircraft_folder(fsx_edition(), aircraft, catalogue);
    EXPECT_EQ(fsx, (generator::CatalogueScan{CatalogueError::None, 1}));
    EXPECT_EQ(slurp(catalogue), "Jet One,450,GATE\r\n");
    // The same folder read for FS2004 loses the parking column: only title and speed.
    EXPECT_EQ(scan(fs2004_edition()), "Jet One,450\r\n");
}

// The sim and cruise_speed lines are placed before any section, so every expected line carries
// 450; a section without atc_parking_types gets RAMP.
TEST_F(CatalogueTest, FsxSectionWalk) {
    struct Case {
        const char* name;
        std::string cfg;
        std::string expected;
    } cases[] = {
        {"ramp default set again per section",
         crlf({"[fltsim.0]", "title=A", "atc_parking_types=CARGO", "[fltsim.1]", "title=B"}),
         "A,450,CARGO\r\nB,450,RAMP\r\n"},
        {"parking list with a comma",
         crlf({"[fltsim.0]", "title=A", "atc_parking_types = GATE,RAMP"}), "A,450,GATE,RAMP\r\n"},
        // The walk stopped at the first other section and offered one livery of many.
        {"sections after other sections are read",
         crlf({"[FLTSIM.0]", "title=A", "[GENERAL]", "atc_type=X", "title=G", "[FLTSIM.1]",
               "title=B", "[WEIGHT_AND_BALANCE]", "max_gross_weight=1", "[FLTSIM.2]", "title=C",
               "atc_parking_types=GATE"}),
         "A,450,RAMP\r\nB,450,RAMP\r\nC,450,GATE\r\n"},
        {"quoted title abandons the rest",
         crlf({"[fltsim.0]", "title=A", "[fltsim.1]", "title=\"B\"", "[fltsim.2]", "title=C"}),
         "A,450,RAMP\r\n"},
        {"quoted parking types abandon the aircraft",
         crlf({"[fltsim.0]", "title=A", "atc_parking_types=\"GATE\"", "[fltsim.1]", "title=B"}),
         ""},
        {"header on the last line gives no line", crlf({"[fltsim.0]", "title=A", "[fltsim.1]"}),
         "A,450,RAMP\r\n"},
        {"header on the last line without a line end", "[fltsim.0]\r\ntitle=A\r\n[fltsim.1]",
         "A,450,RAMP\r\n"},
        {"section without a title takes none from before",
         crlf({"[fltsim.0]", "model=", "[fltsim.1]", "title=B"}), "B,450,RAMP\r\n"},
        {"headers back to back", crlf({"[fltsim.0]", "[fltsim.1]", "title=B"}), "B,450,RAMP\r\n"},
        {"lines before the first section are not read",
         crlf({"title=Z", "[general]", "[fltsim.0]", "title=A"}), "A,450,RAMP\r\n"},
        {"last title of a section wins", crlf({"[fltsim.0]", "title=A", "title=B"}),
         "B,450,RAMP\r\n"},
        {"no fltsim section", crlf({"[general]", "title=A"}), ""},
        {"header case and blanks", crlf({"  [FltSim.0]  ", "title=A", "[fltSIM.1]", "title=B"}),
         "A,450,RAMP\r\nB,450,RAMP\r\n"},
        {"a tab before a header makes it an ordinary line",
         crlf({"[fltsim.0]", "title=A", "\t[fltsim.1]", "title=B"}), "B,450,RAMP\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same Plane folder, so only the current case's liveries can
        // appear.
        add("Plane", crlf({"sim=plane", "cruise_speed=450"}) + c.cfg);
        EXPECT_EQ(scan(fsx_edition()), c.expected);
    }
}

// An AI package as they come: line feeds only, the first livery, then the flight-model
// sections, then the other 114 liveries at the end of the file.
TEST_F(CatalogueTest, FsxReadsEveryLiveryOfAnAiPackage) {
    // Line feeds only, and the cruise speed carries a trailing comment: 477.0 //knots must still
    // read as 477.
    std::string cfg =
        "[fltsim.0]\ntitle=Livery 0\nsim=plane\natc_parking_types=GATE\n\n"
        "[General]\natc_type=AIRBUS\n\n[flight_tuning]\ncruise_lift_scalar=1.0\n\n"
        "[Reference Speeds]\ncruise_speed=477.0 //knots\n\n";
    std::string expected = "Livery 0,477,GATE\r\n";
    // Liveries 1 to 114 follow the flight-model sections and set no parking type, so each expects
    // RAMP.
    for (int i = 1; i <= 114; ++i) {
        const std::string n = std::to_string(i);
        cfg += "[fltsim." + n + "]\ntitle=Livery " + n + "\nsim=plane\n\n";
        expected += "Livery " + n + ",477,RAMP\r\n";
    }
    add("A320", cfg);
    EXPECT_EQ(scan(fsx_edition()), expected);
}

// FS2004 reads title lines in any section, even before the first header; 201 titles are accepted,
// but a 202nd drops the whole aircraft.
TEST_F(CatalogueTest, Fs2004TitleList) {
    std::string titles201;
    // Titles T0 to T200, 201 in all; lines201 holds the matching catalogue lines.
    for (int i = 0; i < 201; ++i) titles201 += "title=T" + std::to_string(i) + "\r\n";
    std::string lines201;
    for (int i = 0; i < 201; ++i) lines201 += "T" + std::to_string(i) + ",300\r\n";

    struct Case {
        const char* name;
        std::string cfg;
        std::string expected;
    } cases[] = {
        {"quoted title dropped alone",
         crlf({"[fltsim.0]", "title=A", "[fltsim.1]", "title=\"B\"", "[fltsim.2]", "title=C"}),
         "A,300\r\nC,300\r\n"},
        {"titles in any section", crlf({"title=A", "[general]", "title=B"}), "A,300\r\nB,300\r\n"},
        {"201 titles", titles201, lines201},
        {"202 titles", titles201 + "title=T201\r\n", ""},
        {"quoted titles do not count towards the limit", titles201 + "title=\"Q\"\r\n", lines201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add("Plane", crlf({"sim=plane", "cruise_speed=300"}) + c.cfg);
        EXPECT_EQ(scan(fs2004_edition()), c.expected);
    }
}

TEST_F(CatalogueTest, KeyCaseSpacingAndValues) {
    // Every line that begins with the key text, in any case, after blanks are stripped; tabs
    // inside the value are removed.
    add("Plane", crlf({
                     "sim=plane",
                     "Title=A",
                     "title =B",
                     "TITLE=C",
                     "   title=D   ",
                     "\ttitle=tab first",
                     "title=\tE\t F \t",
                     "titles=G",
                     "title=H=I",
                     "title",
                     "Cruise_Speed = 451.5 ;knots",
                 }));
    EXPECT_EQ(scan(fs2004_edition()),
              "A,452\r\nB,452\r\nC,452\r\nD,452\r\nE F,452\r\nG,452\r\nH=I,452\r\ntitle,452\r\n");
}

// One cruise speed serves every livery of the aircraft: the last cruise_speed line in the file
// wins, whichever section it is in.
TEST_F(CatalogueTest, CruiseSpeedOfTheAircraft) {
    struct Case {
        const char* name;
        std::string cfg;
        std::string fsx;
        std::string fs2004;
    } cases[] = {
        {"last line wins in any section",
         crlf({"[fltsim.0]", "title=A", "cruise_speed=400", "[fltsim.1]", "title=B",
               "[Reference Speeds]", "cruise_speed=450"}),
         "A,450,RAMP\r\nB,450,RAMP\r\n", "A,450\r\nB,450\r\n"},
        {"half to even down", crlf({"[fltsim.0]", "title=A", "cruise_speed = 450.5 ;knots"}),
         "A,450,RAMP\r\n", "A,450\r\n"},
        {"half to even up", crlf({"[fltsim.0]", "title=A", "cruise_speed = 451.5"}),
         "A,452,RAMP\r\n", "A,452\r\n"},
        {"out of range skips the aircraft", crlf({"[fltsim.0]", "title=A", "cruise_speed=40000"}),
         "", ""},
        {"missing cruise speed is 0", crlf({"[fltsim.0]", "title=A"}), "A,0,RAMP\r\n", "A,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sim=plane line comes first so the lookup finds the plane.air that add wrote.
        add("Plane", "sim=plane\r\n" + c.cfg);
        EXPECT_EQ(scan(fsx_edition()), c.fsx);
        EXPECT_EQ(scan(fs2004_edition()), c.fs2004);
    }
}

// Aircraft B sets no cruise speed and its first section has no title. It must give 0 and only
// Second, not values left over from A.
TEST_F(CatalogueTest, NoValueCarriesOverToTheNextAircraft) {
    add("A", crlf({"sim=plane", "cruise_speed=450", "[fltsim.0]", "title=First"}));
    add("B", crlf({"sim=plane", "[fltsim.0]", "model=", "[fltsim.1]", "title=Second"}));
    EXPECT_EQ(scan(fsx_edition()), "First,450,RAMP\r\nSecond,0,RAMP\r\n");
    EXPECT_EQ(scan(fs2004_edition()), "First,450\r\nSecond,0\r\n");
}

// Spaces inside the number are skipped, and parsing stops at the first character that cannot
// continue it. The result rounds half to even and must fit int16, else nullopt. Examples: 4.5d2 is
// 450; 1e ignores the bare exponent and gives 1; 0x10 stops at x and gives 0. -32768.5 rounds to
// -32768 and fits, while 32767.5 rounds to 32768 and fails. 1e-400 gives 0.
TEST(CruiseSpeedValue, Conversion) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"450", 450},
        {"450.5 ;knots", 450},
        {"451.5", 452},
        {"2.5", 2},
        {"-450.5", -450},
        {"-451.5", -452},
        {"0.5", 0},
        {"-0.4", 0},
        {"4 5 0", 450},
        {"+ 12", 12},
        {"4.5e2", 450},
        {"4.5 E+2", 450},
        {"4.5d2", 450},
        {"45000e-2", 450},
        {"450.", 450},
        {".6", 1},
        {"1e", 1},
        {"1.2.3", 1},
        {"1,5", 1},
        {"0x10", 0},
        {"", 0},
        {"knots", 0},
        {"0000000000000000000000000450", 450},
        {"1e-400", 0},
        {"0.000000000000000000000000000000000000000000000004e50", 400},
        {"32767", 32767},
        {"32767.5", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32769", std::nullopt},
        {"40000", std::nullopt},
        {"1e400", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(generator::cruise_speed_value(c.text), c.expected);
    }
}

TEST(FlightModelTest, Bytes) {
    // A byte 5 followed eight bytes later by a byte 2; the cases place this pair before or after
    // SIM1.
    const std::string tail = "\x05" + std::string(7, '\0') + "\x02";  // byte 5, then 2 at +8
    // SIM1 occupies bytes 16382 to 16385, so it spans the 16384 mark the case name calls a read
    // boundary.
    const std::string late = std::string(16384 - 2, 'x') + "SIM1" + std::string(20000, 'y') + tail;
    struct Case {
        const char* name;
        std::string bytes;
        bool passes;
    } cases[] = {
        {"marker after SIM1", "headSIM1" + tail, true},
        {"sim1 in lower case", "sim1........" + tail + "zz", true},
        {"SIM1 found after a restarted match", tail + "SSIM1\x05" + std::string(7, '\0') + "x",
         false},
        {"SIM1 across a read boundary", late, true},
        {"wrong byte at +8", "SIM1\x05" + std::string(7, '\0') + "\x03", false},
        {"file ends before +8", "SIM1\x05" + std::string(6, '\0'), false},
        {"only a byte 5 before SIM1 has its 2", tail + "SIM1\x05", false},
        {"no SIM1: first byte 5 from the start", "ab" + tail, true},
        {"no byte 5 after SIM1: byte 7 is tested", "abcdefg\x02SIM1", true},
        {"no byte 5 at all: byte 7 is tested", "abcdefg\x02", true},
        {"shorter than 8 bytes without a byte 5", "SIM1\x02\x02", false},
        {"empty", "", false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator::passes_flight_model_test(dir.write("plane.air", c.bytes)), c.passes);
    }
    // A missing file fails the test, and the next line checks that testing it did not create the
    // file.
    EXPECT_FALSE(generator::passes_flight_model_test(dir.path() + "missing.air"));
    EXPECT_FALSE(platform::path_exists(dir.path() + "missing.air"));
}

// The sim value loses its quotes and inner blanks, and the .air name is matched in any case. Any
// key beginning with sim counts, and only the first such line is used.
TEST_F(CatalogueTest, FlightModelLookup) {
    struct Case {
        const char* name;
        std::string sim_lines;
        std::string air_name;
        FlightModel air;
        bool accepted;
    } cases[] = {
        {"quoted value", crlf({"sim=\"B737\""}), "B737.air", FlightModel::Passing, true},
        {"quotes and blanks inside", crlf({"SIM = \" B737 \"  "}), "B737.air", FlightModel::Passing,
         true},
        {"file name in another case", crlf({"sim=b737"}), "B737.AIR", FlightModel::Passing, true},
        {"key that only begins with SIM", crlf({"simulation=B737"}), "B737.air",
         FlightModel::Passing, true},
        {"first SIM line wins", crlf({"sim=other", "sim=B737"}), "B737.air", FlightModel::Passing,
         false},
        {"no SIM line", crlf({"model=B737"}), "B737.air", FlightModel::Passing, false},
        {"failing flight model", crlf({"sim=B737"}), "B737.air", FlightModel::WrongMarker, false},
        {"empty flight model", crlf({"sim=B737"}), "B737.air", FlightModel::Empty, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, since names like B737.AIR and B737.air would otherwise linger
        // and satisfy later cases.
        TempDir sim_dir;
        aircraft = sim_dir.mkdir("Aircraft");
        sim_dir.write("Aircraft/Plane/aircraft.cfg",
                      c.sim_lines + crlf({"[fltsim.0]", "title=A", "cruise_speed=300"}));
        sim_dir.write("Aircraft/Plane/" + c.air_name, tools::flight_model_bytes(c.air));
        EXPECT_EQ(scan(fs2004_edition()), c.accepted ? "A,300\r\n" : "");
    }
}

TEST_F(CatalogueTest, MissingFlightModelSkipsTheAircraftAndIsNotCreated) {
    add("Plane", crlf({"sim=plane", "title=A"}), FlightModel::Missing);
    EXPECT_EQ(scan(fs2004_edition()), "");
    // The failed lookup must leave no plane.air behind.
    EXPECT_FALSE(platform::path_exists(aircraft + "Plane/plane.air"));
}

// A lone LF did not end a line, so an add-on section written with LF line ends collapsed into
// one line and its aircraft was lost.
TEST_F(CatalogueTest, LoneLineFeedEndsAConfigurationLine) {
    const struct {
        const char* name;
        tools::LineEnds ends;
    } cases[] = {{"crlf", tools::LineEnds::CrLf},
                 {"lf", tools::LineEnds::Lf},
                 {"mixed", tools::LineEnds::Mixed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools::AircraftModel model;
        model.folder = "Plane";
        // B's empty parking type falls back to RAMP in the FSX line.
        model.liveries = {{"A", "GATE"}, {"B", ""}};
        model.line_ends = c.ends;
        ASSERT_TRUE(tools::write_aircraft(aircraft, model, tools::CfgStyle::Fsx));
        EXPECT_EQ(scan(fsx_edition()), "A,450,GATE\r\nB,450,RAMP\r\n");
        ASSERT_TRUE(tools::write_aircraft(aircraft, model, tools::CfgStyle::Fs2004));
        EXPECT_EQ(scan(fs2004_edition()), "A,450\r\nB,450\r\n");
    }
    // Lone CRs, and an LF followed by a CR, also end lines here, so all four lines are read.
    add("Plane", "sim=plane\rcruise_speed=450\r[fltsim.0]\n\rtitle=A\r");
    EXPECT_EQ(scan(fsx_edition()), "A,450,RAMP\r\n");
}

// Only aircraft.cfg files directly inside a subfolder count. The nested C2/Nested, the empty cfg
// in D, the cfg that is a directory in E and the cfg in Aircraft itself give no lines. Lines come
// out in folder order A, b, c.
TEST_F(CatalogueTest, FoldersInListingOrderOneLevelDeep) {
    const std::string cfg = crlf({"sim=plane", "cruise_speed=300", "[fltsim.0]"});
    add("b", cfg + "title=B\r\n");
    add("A", cfg + "title=A\r\n");
    add("c", cfg + "title=C\r\n");
    add("C2/Nested", cfg + "title=Nested\r\n");
    add("D", "");
    dir.mkdir("Aircraft/E/aircraft.cfg");
    dir.write("Aircraft/aircraft.cfg", cfg + "title=Top\r\n");
    dir.write("Aircraft/plane.air", tools::flight_model_bytes(FlightModel::Passing));
    EXPECT_EQ(scan(fsx_edition()), "A,300,RAMP\r\nB,300,RAMP\r\nC,300,RAMP\r\n");
}

TEST_F(CatalogueTest, EmptyOrMissingFolderGivesAnEmptyCatalogue) {
    // A stale catalogue must be replaced by an empty one, both for an empty folder and for a
    // missing folder.
    dir.write("aircrafts.txt", "Old,1\r\n");
    EXPECT_EQ(scan(fsx_edition()), "");
    dir.write("aircrafts.txt", "Old,1\r\n");
    aircraft = dir.path() + "NoSuchFolder/";
    EXPECT_EQ(scan(fs2004_edition()), "");
}

TEST_F(CatalogueTest, FolderFromSettingsWithBackslashesAndOtherCase) {
    add("Plane", crlf({"sim=plane", "cruise_speed=300", "[fltsim.0]", "title=A"}));
    std::string settings_path = aircraft;
    for (auto& ch : settings_path) ch = ch == '/' ? '\\' : ch;
    // The path ends with Aircraft/, nine characters, so this rewrites those eight letters as
    // AIRCRAFT and keeps the trailing separator.
    settings_path.replace(settings_path.size() - 9, 8, "AIRCRAFT");
    aircraft = settings_path;
    EXPECT_EQ(scan(fs2004_edition()), "A,300\r\n");
}

TEST_F(CatalogueTest, UnwritableCatalogueIsReported) {
    add("Plane", crlf({"sim=plane", "title=A"}));
    dir.mkdir("blocked");
    const std::string blocked = dir.path() + "blocked";
    // The catalogue path is a directory, so the write fails with NotWritten and the directory is
    // left in place.
    const auto result = generator::scan_aircraft_folder(fsx_edition(), aircraft, blocked);
    EXPECT_EQ(result.error, CatalogueError::NotWritten);
    EXPECT_TRUE(platform::is_directory(blocked));
}

}  // namespace
