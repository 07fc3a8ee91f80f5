// The sample simulator maker, run as a process: what the airport list builder and the aircraft
// scan find in the folders it writes, its determinism and its refusals.
#include "tools/sample_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "builder/collection_run.h"
#include "generator/catalogue/aircrafts.h"
#include "platform/text_file.h"
#include "tests/builder/recording_observer.h"
#include "tests/support/shell.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::slurp;

// Quotes paths with blanks, such as the "sample sim" folders, as one shell word.
std::string quoted(const std::string& text) {
    return test_support::shell_quoted(text);
}
using test_support::TempDir;

// kData names the folder whose airports_FSX.txt is the shipped list every test compares against;
// it is also passed to the maker with --data.
const std::string kData = RUNVALE_DATA_DIR;

// Runs make_sample_sim with the arguments (already quoted for the shell); its exit code and
// everything it printed.
std::pair<int, std::string> make_sample(const std::string& arguments) {
    // The program path is quoted as well, and 2>&1 folds error output into the captured text so
    // refusal messages can be matched.
    return test_support::shell(quoted(MAKE_SAMPLE_SIM_PATH) + " " + arguments + " 2>&1");
}

std::vector<std::string> lines_of(const std::string& path) {
    // A file that cannot be read becomes the single line "<missing>", so comparisons fail visibly
    // instead of matching an empty list.
    return platform::read_lines(path).value_or(std::vector<std::string>{"<missing>"});
}

// The shipped airport list, by code.
std::map<std::string, std::string> shipped_airports() {
    std::map<std::string, std::string> airports;
    // The key is the text before the first comma, the airport code; emplace keeps the first line
    // if a code repeats. The map iterates in code order, which EveryShippedAirportKeepsItsPosition
    // relies on.
    for (const auto& line : lines_of(kData + "/airports_FSX.txt"))
        airports.emplace(line.substr(0, line.find(',')), line);
    return airports;
}

// The builder's FS2004 list of the simulator folder.
std::vector<std::string> collect(const std::string& simulator) {
    // The list goes into its own temporary folder, removed when collect returns, so only the lines
    // read back survive.
    TempDir out("sample-list");
    quarnel_test::RecordingObserver observer;
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value; after a failed run the list reads as "<missing>" or whatever was written.
    EXPECT_EQ(quarnel::RunCollection(quarnel::SimVersion::Fs2004, simulator, out.path(), observer),
              quarnel::ResultCode::Success);
    return lines_of(out.path() + "Airports_FS2004.txt");
}

std::string without_elevation(const std::string& line) {
    // Drops the last comma field, the elevation in feet: "EGLL,N51* 28.23',W0* 27.71',82" gives
    // "EGLL,N51* 28.23',W0* 27.71'".
    return line.substr(0, line.rfind(','));
}
int elevation_of(const std::string& line) {
    // atoi of the text after the last comma, so "-12" gives -12.
    return std::atoi(line.c_str() + line.rfind(',') + 1);
}

TEST(SampleSimulator, Fs2004ScenerySetUpAndAircraft) {
    TempDir dir("sample sim");
    // A folder name with a blank checks that the maker and the builder both take quoted paths.
    const std::string sim = dir.path() + "fs9 sample/";
    const auto [code, printed] =
        make_sample("--fs2004 " + quoted(sim) + " --data " + quoted(kData));
    ASSERT_EQ(code, 0) << printed;
    // The whole summary must match, including the folder as given, with its trailing slash.
    EXPECT_EQ(printed, "Wrote the FS2004 sample simulator to " + sim +
                           ": 300 airports in 166 scenery files, 13 aircraft folders\n");

    // What the set-up, the builder's browse and the installation look for, spelled as written.
    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::is_regular_file(sim + "FS9.exe"));
    EXPECT_TRUE(fs::is_regular_file(sim + "Scenery.cfg"));
    EXPECT_TRUE(fs::is_directory(sim + "Scenery/World/Scenery"));
    EXPECT_TRUE(fs::is_directory(sim + "Aircraft"));

    // Every airport written is listed once (EDDF and LSZH lie in two areas), in the shipped
    // list's order, at the shipped list's position; the elevation is the nearest a whole metre
    // gives.
    const auto shipped = shipped_airports();
    const auto listed = collect(sim);
    ASSERT_EQ(listed.size(), 300U);
    std::set<std::string> codes;
    for (const auto& line : listed) {
        const std::string id = line.substr(0, 4);
        codes.insert(id);
        ASSERT_TRUE(shipped.count(id)) << line;
        EXPECT_EQ(without_elevation(line), without_elevation(shipped.at(id)));
        // The scenery holds whole metres, so the shown feet can drift. Example: 83 feet is about
        // 25.3 m, and 25 m shows as trunc(25 * 3.2808 + 0.5) = 82.
        EXPECT_LE(std::abs(elevation_of(line) - elevation_of(shipped.at(id))), 2) << line;
    }
    EXPECT_EQ(codes.size(), 300U);
    for (std::string_view core : tools::kCoreAirports)
        EXPECT_TRUE(codes.count(std::string(core))) << core;
    // Each line begins with its code, so sorting whole lines orders them by code.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    struct Case {
        const char* line;  // as the builder writes it
        const char* note;
    } const cases[] = {
        {"EDDF,N50* 2.19',E8* 33.67',364", "equal to the shipped line"},
        {"EDDK,N50* 51.95',E7* 8.56',302", "equal to the shipped line"},
        {"LOWW,N48* 6.61',E16* 34.18',600", "equal to the shipped line"},
        {"LSZH,N47* 27.48',E8* 32.88',1417", "equal; also in an area that is switched off"},
        {"EGLL,N51* 28.23',W0* 27.71',82", "83 feet shipped: 25 m gives 82, 26 m 85"},
        {"EHAM,N52* 18.51',E4* 45.83',-12", "-11 feet shipped: -4 m gives -12, -3 m -9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // The whole line must match, so position text and elevation are both checked.
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.line), listed.end()) << c.line;
    }

    TempDir program("sample-catalogue");
    const std::string catalogue = program.path() + "aircrafts_FS2004.txt";
    const auto scan =
        generator::scan_aircraft_folder(generator::fs2004_edition(), sim + "Aircraft/", catalogue);
    EXPECT_EQ(scan.error, generator::CatalogueError::None);
    // The user's Cessna has no AI flight model and is left out.
    EXPECT_EQ(lines_of(catalogue), (std::vector<std::string>{
                                       "AI Airbus A319 Alpenair,447",
                                       "AI Airbus A320 Runvale Airways,450",
                                       "AI Airbus A320 Rheinflug,450",
                                       "AI Airbus A340-300 Atlantic Blue,475",
                                       "AI ATR 72-500 Nordic Shuttle,276",
                                       "AI ATR 72-500 Alpenair,276",
                                       "AI Boeing 737-800 Runvale Airways,460",
                                       "AI Boeing 737-800 Solstice Charter,460",
                                       "AI Boeing 747-400 Atlantic Blue,490",
                                       "AI Boeing 757-200 Solstice Charter,458",
                                       "AI Boeing 767-300ER Atlantic Blue,470",
                                       "AI Boeing 777-200ER Atlantic Blue,490",
                                       "AI Bombardier CRJ200 Rheinflug,424",
                                       "AI Bombardier CRJ200 Nordic Shuttle,424",
                                       "AI Dash 8-300 Nordic Shuttle,286",
                                       "AI MD-11F Skyline Cargo,480",
                                   }));
}

TEST(SampleSimulator, FsxSetUpAndAircraft) {
    TempDir dir("sample sim");
    const std::string sim = dir.path() + "fsx sample/";
    // No --data here, so the maker takes its default data folder.
    const auto [code, printed] = make_sample("--fsx " + quoted(sim));
    ASSERT_EQ(code, 0) << printed;
    // Only the airport count in the summary is pinned for the FSX run.
    EXPECT_NE(printed.find(": 300 airports in "), std::string::npos) << printed;

    namespace fs = std::filesystem;
    EXPECT_TRUE(fs::is_regular_file(sim + "fsx.exe"));
    EXPECT_TRUE(fs::is_regular_file(sim + "Scenery.cfg"));
    EXPECT_TRUE(fs::is_directory(sim + "Scenery/World/Scenery"));

    TempDir program("sample-catalogue");
    const std::string catalogue = program.path() + "aircrafts_FSX.txt";
    // The scan result is not checked here; the catalogue's lines are the whole check.
    generator::scan_aircraft_folder(generator::fsx_edition(), sim + "SimObjects/Airplanes/",
                                    catalogue);
    EXPECT_EQ(lines_of(catalogue), (std::vector<std::string>{
                                       "Airbus A319 Alpenair,447,GATE",
                                       "Airbus A320 Runvale Airways,450,GATE",
                                       "Airbus A320 Rheinflug,450,GATE,RAMP",
                                       "Airbus A340-300 Atlantic Blue,475,GATE",
                                       "ATR 72-500 Nordic Shuttle,276,RAMP",
                                       "ATR 72-500 Skyline Cargo,276,CARGO",
                                       "Boeing 737-800 Runvale Airways,460,GATE",
                                       "Boeing 737-800 Solstice Charter,460,GATE,RAMP",
                                       "Boeing 737-800 Runvale Airways Retro,460,RAMP",
                                       "Boeing 747-400 Atlantic Blue,490,GATE",
                                       "Boeing 747-400F Skyline Cargo,490,CARGO",
                                       "Boeing 757-200 Solstice Charter,458,GATE,RAMP",
                                       "Boeing 767-300ER Atlantic Blue,470,GATE",
                                       "Boeing 777-200ER Atlantic Blue,490,GATE",
                                       "Bombardier CRJ200 Rheinflug,424,GATE,RAMP",
                                       "Bombardier CRJ200 Nordic Shuttle,424,RAMP",
                                       "Dash 8-300 Nordic Shuttle,286,RAMP",
                                       "MD-11F Skyline Cargo,480,CARGO",
                                       "MD-11F Atlantic Blue Cargo,480,CARGO,GATE",
                                   }));
}

// Every shipped airport written into scenery comes back with the shipped position; the
// elevation differs only where no whole metre gives the shipped feet.
TEST(SampleSimulator, EveryShippedAirportKeepsItsPosition) {
    const auto shipped = shipped_airports();
    TempDir dir("sample-all");
    const std::string sim = dir.path() + "fs9/";
    const auto [code, printed] =
        make_sample("--fs2004 " + quoted(sim) + " --airports " + std::to_string(shipped.size()) +
                    " --data " + quoted(kData));
    ASSERT_EQ(code, 0) << printed;
    const auto listed = collect(sim);
    ASSERT_EQ(listed.size(), shipped.size());
    // The list shows whole metres m as m * 3.280839895 + 0.5 feet, cut toward zero.
    const auto some_metre_gives = [](int feet) {
        // Start from the metre nearest feet / 3.280839895 and try three on either side. Example:
        // 83 feet gives near 25; 24, 25 and 26 m show 79, 82 and 85, and none shows 83, so the
        // answer is false.
        const long near = std::lround(feet / 3.280839895);
        for (long m = near - 3; m <= near + 3; ++m) {
            if (static_cast<long>(std::trunc(static_cast<double>(m) * 3.280839895 + 0.5)) == feet)
                return true;
        }
        return false;
    };
    std::size_t exact = 0;
    // The shipped map iterates in code order and the builder's list is sorted by code, so the two
    // can be walked in step.
    auto it = shipped.begin();
    for (const auto& line : listed) {
        // ASSERT ends the walk at the first code mismatch, since every later pair would then be
        // misaligned.
        ASSERT_EQ(line.substr(0, line.find(',')), it->first);
        EXPECT_EQ(without_elevation(line), without_elevation(it->second));
        const int off = elevation_of(line) - elevation_of(it->second);
        EXPECT_LE(std::abs(off), 2) << line;
        // An exact elevation must come back exactly when some whole metre can give the shipped
        // feet. This catches both needless drift and an exact match that no metre could produce.
        EXPECT_EQ(off == 0, some_metre_gives(elevation_of(it->second))) << line;
        exact += off == 0 ? 1 : 0;
        ++it;
    }
    // More than a quarter coming back exact guards against every elevation being shifted.
    EXPECT_GT(exact, shipped.size() / 4);
}

// Small counts must still contain the core airports named in each case, so these are written
// before any others.
TEST(SampleSimulator, AirportCountKeepsTheCoreAirportsFirst) {
    struct Case {
        std::size_t airports;
        std::vector<std::string> must_hold;
    } const cases[] = {
        {1, {"EDDF"}},
        {5, {"EDDF", "EDDM", "EDDK", "EDDH", "EDDL"}},
        {40, {"EDDF", "EGLL", "LFPG", "LIRF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.airports);
        TempDir dir("sample-count");
        const auto [code, printed] =
            make_sample("--fs2004 " + quoted(dir.path()) + " --airports " +
                        std::to_string(c.airports) + " --data " + quoted(kData));
        ASSERT_EQ(code, 0) << printed;
        const auto listed = collect(dir.path());
        ASSERT_EQ(listed.size(), c.airports);
        for (const auto& id : c.must_hold) {
            EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                                   [&](const std::string& l) { return l.rfind(id, 0) == 0; }),
                      listed.end())
                << id;
        }
    }
}

// Every file below a folder, by relative path.
std::map<std::string, std::string> tree(const std::string& root) {
    std::map<std::string, std::string> files;
    // Folders are recorded as "<folder>", so an empty folder on one side only also makes the maps
    // differ.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Keys are relative to the root, so trees under two different temporary folders can be
        // compared.
        const std::string relative = std::filesystem::relative(e.path(), root).string();
        files[relative] = e.is_directory() ? "<folder>" : slurp(e.path().string());
    }
    return files;
}

TEST(SampleSimulator, SameArgumentsWriteTheSameBytes) {
    TempDir a("sample-a");
    TempDir b("sample-b");
    // Each run writes both editions, so the comparison also covers the FSX tree.
    for (const auto* dir : {&a, &b}) {
        const auto [code, printed] =
            make_sample("--fs2004 " + quoted(dir->path() + "fs9") + " --fsx " +
                        quoted(dir->path() + "fsx") + " --data " + quoted(kData));
        ASSERT_EQ(code, 0) << printed;
    }
    const auto first = tree(a.path());
    // More than 200 entries keeps two empty or nearly empty trees from matching trivially.
    EXPECT_GT(first.size(), 200U);
    EXPECT_EQ(first, tree(b.path()));
}

TEST(SampleSimulator, RefusalsWriteNothing) {
    TempDir dir("sample-refused");
    // This file makes "taken" a folder with contents; the refusals must leave it as it is.
    dir.write("taken/user file.txt", "keep me");
    // A readable list in CRLF form that holds only EDDF, so the core airports the maker needs are
    // missing.
    dir.write("data/airports_FSX.txt", "EDDF,N50* 2.19',E8* 33.67',364\r\n");
    // SampleExit values are compared as the process's exit code.
    const auto exit = [](tools::SampleExit e) { return static_cast<int>(e); };
    struct Case {
        const char* name;
        std::string arguments;
        int code;
        const char* message;
    } const cases[] = {
        {"folder with files", "--fs2004 " + quoted(dir.path() + "taken"),
         exit(tools::SampleExit::FolderNotEmpty), "exists and is not an empty folder"},
        {"fsx into a file", "--fsx " + quoted(dir.path() + "taken/user file.txt"),
         exit(tools::SampleExit::FolderNotEmpty), "exists and is not an empty folder"},
        {"no airport list",
         "--fs2004 " + quoted(dir.path() + "new") + " --data " + quoted(dir.path() + "none"),
         exit(tools::SampleExit::NoAirportData), "cannot use the airport list"},
        {"list without the core airports",
         "--fs2004 " + quoted(dir.path() + "new") + " --airports 1 --data " +
             quoted(dir.path() + "data"),
         exit(tools::SampleExit::NoAirportData), "cannot use the airport list"},
        {"more airports than listed",
         "--fs2004 " + quoted(dir.path() + "new") + " --airports 4890 --data " + quoted(kData),
         exit(tools::SampleExit::NoAirportData), "holds fewer airports than asked for"},
        {"unknown switch", "--fs2002 " + quoted(dir.path() + "new"),
         exit(tools::SampleExit::BadCommandLine), "unknown argument --fs2002"},
    };
    // Every case aims at "new" or "taken"; the checks after the loop show that no case created or
    // changed anything.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [code, printed] = make_sample(c.arguments);
        EXPECT_EQ(code, c.code);
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    }
    EXPECT_EQ(slurp(dir.path() + "taken/user file.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "new"));
}

TEST(SampleCommand, ArgumentsAndTheirRefusals) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* error;  // empty: accepted
    } const cases[] = {
        {"fs2004 alone", {"--fs2004", "a"}, ""},
        {"both with options",
         {"--fsx", "b", "--fs2004", "a", "--airports", "20", "--data", "d"},
         ""},
        {"nothing to do", {}, "name a folder with --fs2004 or --fsx"},
        {"missing value", {"--fs2004"}, "--fs2004 needs a value"},
        {"empty value", {"--fsx", ""}, "--fsx needs a value"},
        {"twice", {"--fs2004", "a", "--fs2004", "b"}, "--fs2004 given twice"},
        {"airports twice",
         {"--fs2004", "a", "--airports", "2", "--airports", "3"},
         "--airports given twice"},
        {"zero airports",
         {"--fs2004", "a", "--airports", "0"},
         "--airports needs a whole number from 1 to 100000, not 0"},
        {"not a number",
         {"--fs2004", "a", "--airports", "12x"},
         "--airports needs a whole number from 1 to 100000, not 12x"},
        {"airports for the fsx sample", {"--fsx", "b", "--airports", "20"}, ""},
        {"one folder for both",
         {"--fs2004", "x/sim", "--fsx", "x/sim/"},
         "--fs2004 and --fsx need two different folders"},
        {"stray word", {"--fs2004", "a", "extra"}, "unknown argument extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the data folder used when --data is absent; the defaults check
        // below expects "shipped".
        const auto parsed = tools::parse_sample_command(c.arguments, "shipped");
        EXPECT_EQ(parsed.error, c.error);
        // A command comes back exactly when there is no error.
        EXPECT_EQ(parsed.command.has_value(), std::string_view(c.error).empty());
        EXPECT_FALSE(parsed.help);
    }
    const auto both = tools::parse_sample_command(
        {"--fsx", "b", "--fs2004", "a", "--airports", "20", "--data", "d"}, "shipped");
    ASSERT_TRUE(both.command);
    // Folders come back as given, whatever the order of the switches.
    EXPECT_EQ(both.command->fs2004_folder, "a");
    EXPECT_EQ(both.command->fsx_folder, "b");
    EXPECT_EQ(both.command->airports, 20U);
    EXPECT_EQ(both.command->data_folder, "d");
    const auto defaults = tools::parse_sample_command({"--fs2004", "a"}, "shipped");
    ASSERT_TRUE(defaults.command);
    EXPECT_EQ(defaults.command->airports, tools::kDefaultSampleAirports);
    EXPECT_EQ(defaults.command->data_folder, "shipped");
    // --help is reported through the help flag even after valid arguments.
    EXPECT_TRUE(tools::parse_sample_command({"--fs2004", "a", "--help"}, "").help);
}

// Hundredths of a minute stand for the middle of their interval, so 2.19' reads as 2.195'.
TEST(SampleAirportLine, PositionLiesInTheMiddleOfTheShownHundredth) {
    struct Case {
        const char* line;
        double latitude, longitude;  // 0 and 0 with `code` empty: refused
        int feet;
        const char* code;
    } const cases[] = {
        {"EDDF,N50* 2.19',E8* 33.67',364", 50 + 2.195 / 60, 8 + 33.675 / 60, 364, "EDDF"},
        {"EGLL,N51* 28.23',W0* 27.71',83", 51 + 28.235 / 60, -27.715 / 60, 83, "EGLL"},
        {"ABC ,S0* 0.00',E0* 0.00',-9", -0.005 / 60, 0.005 / 60, -9, "ABC"},
        {"NZSP,S90* 0.00',W180* 0.00',9300", -90, -180, 9300, "NZSP"},
        {"EDDF,X50* 2.19',E8* 33.67',364", 0, 0, 0, ""},
        {"EDDF,N50* 2.1',E8* 33.67',364", 0, 0, 0, ""},
        {"EDDF,N50* 60.00',E8* 33.67',364", 0, 0, 0, ""},
        {"EDDF,N91* 0.00',E8* 33.67',364", 0, 0, 0, ""},
        {"EDDF,N90* 0.01',E8* 33.67',364", 0, 0, 0, ""},
        {"EDDF,N50* 2.19',E180* 0.01',364", 0, 0, 0, ""},
        {"EDDF,N50* 2.19',E8* 33.67'", 0, 0, 0, ""},
        {"EDDF,N50* 2.19',E8* 33.67',high", 0, 0, 0, ""},
        {"EDDFX,N50* 2.19',E8* 33.67',364", 0, 0, 0, ""},
    };
    // A blank-padded code such as "ABC " is trimmed. Zero minutes still move half a hundredth,
    // with the sign of the hemisphere. At 90 and 180 degrees the value stays on the limit, and
    // anything past it is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto airport = tools::parse_airport_line(c.line);
        // An empty code in the case means the line must be refused.
        ASSERT_EQ(airport.has_value(), *c.code != '\0');
        if (!airport) continue;
        EXPECT_EQ(airport->code, c.code);
        // The tolerance of 1e-12 degrees leaves room only for rounding in the conversion.
        EXPECT_NEAR(airport->latitude, c.latitude, 1e-12);
        EXPECT_NEAR(airport->longitude, c.longitude, 1e-12);
        EXPECT_EQ(airport->feet, c.feet);
    }
}

}  // namespace
