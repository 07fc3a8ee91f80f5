/*
 * Runs generate_input_files end to end against a temporary program folder that holds a zandor
 * subfolder, the two aircraft catalogues and the airport database. The random source is a
 * ScriptedRandom that hands out fixed fractions and records its seeds and draws. The Generation
 * fixture builds that folder and a request for main airport EDDF. The tests compare each written
 * compiler input file line by line with text worked out by hand, check the counts in the result,
 * and check which files a refusal or failure leaves behind. FS2004 names its files after the main
 * airport; FSX uses Temp names and also writes the aircraft types and airport database files.
 */
#include "generator/traffic/generation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "generator/windows/busy_state.h"

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::CheckedList;
using generator::GenerationStatus;
using test_support::ScriptedRandom;
using test_support::slurp;

// Compares a written file with its expected lines, each ending in CR LF.
void expect_file_lines(const std::string& path, const std::vector<std::string>& expected) {
    // The trace puts the path in front of every failure below, since one test compares several
    // files.
    SCOPED_TRACE(path);
    const auto file = platform::read_file(path);  // names matched without regard to case
    ASSERT_TRUE(file);
    const std::string& text = *file;
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits at each CR LF; start ends up just past the last line end found.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // Text left after the last CR LF would be a final line without its line end.
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    // The count is asserted first so the loop below never indexes past either vector.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

// slurp gives back the text <missing> for a file it cannot read, as the install tests also expect,
// so that text stands for absence.
bool exists(const std::string& path) {
    return slurp(path) != "<missing>";
}

// The main airport EDDF is kept in the airports file though unchecked, and unchecked KJFK is
// dropped. The three checked others are the partners, in this order: EGLL, LFPG and EDD. The EDD
// line shows a code shorter than four letters, padded with a blank.
const CheckedList kAirports = {
    {"EDDF,N50* 1.98',E8* 34.22',364", false},  {"EGLL,N51* 28.64',W0* 27.68',83", true},
    {"KJFK,N40* 38.39',W73* 46.71',13", false}, {"LFPG,N49* 0.57',E2* 32.93',392", true},
    {"EDD ,N51* 0.00',E10* 0.00',100", true},
};
// Checked titles found in the catalogue become AC#1 Jet One, AC#2 Airliner 2 Blue and AC#3
// Freighter. Unchecked Prop Two is skipped. Checked Gone Away is absent from both catalogues and
// is reported as missing.
const CheckedList kAircraft = {
    {"Jet One", true},   {"Prop Two", false}, {"Airliner 2 Blue", true},
    {"Gone Away", true}, {"Freighter", true},
};

// The draws of the complete generation: the first slot, then per slot the registration, the
// two flight numbers, the aircraft (of 3) and the partner (of 3).
std::deque<double> day_fractions() {
    // Slot two, for example, takes 0.0, 0.999999, 0.1, 0.5 and 0.5. Here floor(9999 × 0.0) + 1
    // gives FDD1, floor(16383 × 0.999999) + 1 gives 16383, and floor(16383 × 0.1) + 1 gives 1639.
    // The two 0.5 draws of three pick AC#2 and the second partner, LFPG. One draw for the first
    // slot and five for each of twelve slots make the 61 draws the test counts.
    return {0.45,  // 5: first slot 6
            0.4711, 0.5,  0.0,  0.0,    0.0,  0.0,  0.999999, 0.1,  0.5,  0.5,      0.9999,   0.25,
            0.75,   0.99, 0.99, 0.1234, 0.1,  0.5,  0.34,     0.7,  0.5,  0.0,      0.999999, 0.7,
            0.34,   0.1,  0.75, 0.25,   0.0,  0.5,  0.25,     0.5,  0.5,  0.5,      0.0,      0.75,
            0.0,    0.1,  0.99, 0.34,   0.3,  0.25, 0.0,      0.0,  0.99, 0.6,      0.999999, 0.75,
            0.34,   0.0,  0.9,  0.1,    0.25, 0.7,  0.7,      0.05, 0.75, 0.999999, 0.5,      0.5};
}

// Worked out by hand from the fractions above: floor(n x fraction) + 1 for each draw; slots
// 0:06 + 2 hours each, return legs 12 hours later.
const std::vector<std::string> kExpectedPlans = {
    "AC#1,FDD4711,50%,24h,IFR,0:06,0:00,250,F,8192,EDDF,12:06,0:00,260,F,1,EGLL",
    "AC#2,FDD1,50%,24h,IFR,2:06,0:00,250,F,16383,EDDF,14:06,0:00,260,F,1639,LFPG",
    "AC#3,FDD9999,50%,24h,IFR,4:06,0:00,250,F,4096,EDDF,16:06,0:00,260,F,12288,EDD",
    "AC#2,FDD1234,50%,24h,IFR,6:06,0:00,250,F,1639,EDDF,18:06,0:00,260,F,8192,EDD",
    "AC#3,FDD5000,50%,24h,IFR,8:06,0:00,250,F,1,EDDF,20:06,0:00,260,F,16383,LFPG",
    "AC#1,FDD1000,50%,24h,IFR,10:06,0:00,250,F,12288,EDDF,22:06,0:00,260,F,4096,LFPG",
    "AC#2,FDD2500,50%,24h,IFR,12:06,0:00,250,F,8192,EDDF,0:06,0:00,260,F,8192,EGLL",
    "AC#3,FDD7500,50%,24h,IFR,14:06,0:00,250,F,1,EDDF,2:06,0:00,260,F,1639,LFPG",
    "AC#1,FDD3000,50%,24h,IFR,16:06,0:00,250,F,4096,EDDF,4:06,0:00,260,F,1,EDD",
    "AC#2,FDD6000,50%,24h,IFR,18:06,0:00,250,F,16383,EDDF,6:06,0:00,260,F,12288,EGLL",
    "AC#3,FDD9000,50%,24h,IFR,20:06,0:00,250,F,1639,EDDF,8:06,0:00,260,F,4096,EDD",
    "AC#2,FDD500,50%,24h,IFR,22:06,0:00,250,F,12288,EDDF,10:06,0:00,260,F,16383,LFPG",
};

const std::vector<std::string> kExpectedAirports = {
    "EDDF,N50* 1.98',E8* 34.22',364",
    "EGLL,N51* 28.64',W0* 27.68',83",
    "LFPG,N49* 0.57',E2* 32.93',392",
    "EDD ,N51* 0.00',E10* 0.00',100",
};

// Each speed is the catalogue speed times 0.38 with the fraction dropped: 450 gives 171, 480 gives
// 182.4 and so 182, and 520 gives 197.6 and so 197.
const std::vector<std::string> kExpectedAircraft = {
    "AC#1,171,\"Jet One\"",
    "AC#2,182,\"Airliner 2 Blue\"",
    "AC#3,197,\"Freighter\"",
};

class Generation : public ::testing::Test {
  protected:
    Generation() {
        dir.mkdir("zandor");
        dir.write("aircrafts_FS2004.txt",
                  "Jet One,450\r\nProp Two,300\r\nAirliner 2 Blue,480\r\nFreighter,520\r\n");
        // The FSX catalogue adds parking fields after the speed. Airliner 2 Blue has two of them,
        // which parking_types turns into the full list.
        dir.write("aircrafts_FSX.txt",
                  "Jet One,450,GATE\r\nProp Two,300,RAMP\r\nAirliner 2 Blue,480,GATE,RAMP\r\n"
                  "Freighter,520,CARGO\r\n");
        // EGKK and EDDK come before EDDF, so lookups must go by code. EDDK is the first line
        // beginning with EDD, and LFPG and KJFK have no line at all.
        dir.write("airports_tdbb.dat",
                  "EGKK,51.15,-0.19,Gatwick\r\nEDDK,50.87,7.14,Koeln\r\n"
                  "EDDF,50.03,8.57,Frankfurt\r\nEGLL,51.48,-0.46,Heathrow\r\n");
    }

    // The request holds the edition by pointer, so the edition passed in must outlive the request.
    generator::GenerationRequest request(const generator::Edition& edition) const {
        generator::GenerationRequest r;
        r.edition = &edition;
        r.program_folder = dir.path();
        r.main_airport = "EDDF";
        r.airports = kAirports;
        r.aircraft = kAircraft;
        r.time_between_actions = "60";
        r.time_on_ground = "60";
        // The generation seeds the random source with this value, as CompleteDayFs2004 checks.
        r.seconds_since_midnight = 43210;
        return r;
    }

    // dir.path() ends with a separator, so zandor follows it directly.
    std::string zandor(std::string_view name) const {
        return platform::join_path(dir.path() + "zandor", name);
    }

    test_support::TempDir dir;
};

TEST_F(Generation, CompleteDayFs2004) {
    ScriptedRandom random(day_fractions());
    const auto result =
        generator::generate_input_files(request(generator::fs2004_edition()), random);
    ASSERT_EQ(result.status, GenerationStatus::Written) << result.message;
    // There is exactly one seed, the request's seconds since midnight.
    EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{43210});
    // An empty queue shows that every scripted fraction was used.
    EXPECT_TRUE(random.fractions.empty());
    EXPECT_EQ(random.draws, 61);
    EXPECT_EQ(result.flight_plans, 12);
    EXPECT_EQ(result.partners, 3);
    EXPECT_EQ(result.aircraft, 3);
    EXPECT_EQ(result.missing_aircraft, std::vector<std::string>{"Gone Away"});

    expect_file_lines(zandor("Airports_EDDF.txt"), kExpectedAirports);
    expect_file_lines(zandor("Aircraft_EDDF.txt"), kExpectedAircraft);
    expect_file_lines(zandor("Flightplans_EDDF.txt"), kExpectedPlans);
    // The FS2004 edition writes no .dat inputs, and no temporary ones are left.
    EXPECT_FALSE(exists(zandor("Airports_Temp.dat")));
    EXPECT_FALSE(exists(zandor("Aircraft_Temp.dat")));
}

TEST_F(Generation, CompleteDayFsx) {
    ScriptedRandom random(day_fractions());
    const auto result = generator::generate_input_files(request(generator::fsx_edition()), random);
    ASSERT_EQ(result.status, GenerationStatus::Written) << result.message;
    EXPECT_TRUE(random.fractions.empty());

    expect_file_lines(zandor("Airports_Temp.txt"), kExpectedAirports);
    expect_file_lines(zandor("Aircraft_Temp.txt"), kExpectedAircraft);
    expect_file_lines(zandor("Flightplans_Temp.txt"), kExpectedPlans);
    // Aircraft types use AC without #. Jet One's GATE gives RAMP|GATE, Freighter's CARGO gives
    // CARGO|RAMP|GATE, and the two-field GATE,RAMP gives the full list.
    expect_file_lines(zandor("Aircraft_Temp.dat"),
                      {"AC1,Jet One,171,200,260,50,5000,1000,HARD,10,RAMP|GATE,100,no,no",
                       "AC2,Airliner 2 Blue,182,200,260,50,5000,1000,HARD,10,"
                       "RAMP|GATE|CARGO|DOCK|MIL_CARGO|MIL_COMBAT,100,no,no",
                       "AC3,Freighter,197,200,260,50,5000,1000,HARD,10,CARGO|RAMP|GATE,100,no,no"});

    // EDDF, EGLL, no record for LFPG, and for EDD the first line beginning with those letters.
    std::vector<std::string> database;
    // There is one record per airport that the database has a line for, in airports-file order:
    // the main airport first, then the partners.
    for (const char* first :
         {"EDDF,50.03,8.57,Frankfurt", "EGLL,51.48,-0.46,Heathrow", "EDDK,50.87,7.14,Koeln"}) {
        database.emplace_back(first);
        database.emplace_back("{");
        database.emplace_back("    RUNWAY , 13099, 197, HARD");
        // These are the 1001 RAMP and 1001 GATE parking places that airport_record_body makes.
        database.insert(database.end(), 1001, "    PARKING,12.0,RAMP");
        database.insert(database.end(), 1001, "    PARKING,12.0,GATE");
        database.emplace_back("}");
        database.emplace_back("");
    }
    // The name is given in lower case; read_file matches names without regard to case, so this
    // reads Airports_Temp.dat.
    expect_file_lines(zandor("airports_Temp.dat"), database);
}

TEST_F(Generation, MainAirportInTwoLinesIsNoPartner) {
    auto r = request(generator::fs2004_edition());
    // EDDF is listed twice, once checked; the checked EDDF line is no partner, which leaves EGLL
    // alone.
    r.airports = {{"EDDF,first", false}, {"EDDF,second", true}, {"EGLL,partner", true}};
    ScriptedRandom random;
    const auto result = generator::generate_input_files(r, random);
    ASSERT_TRUE(result.written()) << result.message;
    EXPECT_EQ(result.partners, 1);
    expect_file_lines(zandor("Airports_EDDF.txt"), {"EDDF,first", "EDDF,second", "EGLL,partner"});
    const auto plans = platform::read_lines(zandor("Flightplans_EDDF.txt"));
    ASSERT_TRUE(plans);
    ASSERT_EQ(plans->size(), 12u);
    // With a single partner, every plan's second leg ends at EGLL.
    for (const auto& line : *plans) EXPECT_TRUE(line.ends_with(",EGLL")) << line;
}

TEST_F(Generation, RefusalsRemoveTheFilesOfTheGeneration) {
    struct Case {
        const char* name;
        std::string main;
        CheckedList airports;
        CheckedList aircraft;
        std::string_view message;
    } cases[] = {
        {"checked line merely containing the main airport is no partner",
         "EDDF",
         {{"EDDF,main", false}, {"KXYZ,near EDDF", true}, {"EGLL,unchecked", false}},
         kAircraft,
         generator::kTooFewAirports},
        {"empty main airport is contained in every entry",
         "",
         {{"EDDF,a", true}, {"EGLL,b", true}},
         kAircraft,
         generator::kTooFewAirports},
        {"no aircraft checked",
         "EDDF",
         kAirports,
         {{"Jet One", false}},
         generator::kTooFewAircraft},
        {"no checked aircraft left in the catalogue",
         "EDDF",
         kAirports,
         {{"Gone Away", true}},
         generator::kTooFewAircraft},
        {"path in the main airport", "..\\EDDF", kAirports, kAircraft,
         generator::kUnusableMainAirport},
        // A line feed in the main airport wrote a line break into the compiler's settings.
        {"line feed in the main airport",
         "EDDF\n",
         {{"EDDF\n,a", true}, {"EGLL,b", true}},
         kAircraft,
         generator::kUnusableMainAirport},
        {"tab in the main airport",
         "ED\tDF",
         {{"ED\tDF,a", true}, {"EGLL,b", true}},
         kAircraft,
         generator::kUnusableMainAirport},
    };
    // Every refusal is tried for both editions against the same folder.
    for (const auto& edition : {&generator::fs2004_edition(), &generator::fsx_edition()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition->is_fsx() ? " FSX" : " FS2004"));
            auto r = request(*edition);
            r.main_airport = c.main;
            r.airports = c.airports;
            r.aircraft = c.aircraft;
            const auto files = generator::compiler_files(*edition, dir.path(), c.main);
            // For an unusable main airport, the file names made from it are neither written
            // beforehand nor checked afterwards.
            const bool unusable = c.message == generator::kUnusableMainAirport;
            // Files of an earlier generation: the refused pass removes its own, and an airport
            // refusal leaves the aircraft files alone.
            const std::vector<const std::string*> airport_files = {&files.airports,
                                                                   &files.airport_database};
            const std::vector<const std::string*> aircraft_files = {&files.aircraft,
                                                                    &files.aircraft_types};
            for (const auto& group : {airport_files, aircraft_files}) {
                for (const std::string* path : group) {
                    // Empty paths are files the edition does not have, such as the FS2004 airport
                    // database.
                    if (!path->empty() && !unusable) {
                        // dir.write takes a path relative to the folder, so the folder prefix is
                        // cut off. This relies on compiler_files returning paths that begin with
                        // dir.path().
                        dir.write(path->substr(dir.path().size()), "old\r\n");
                    }
                }
            }
            ScriptedRandom random;
            const auto result = generator::generate_input_files(r, random);
            EXPECT_EQ(result.status, GenerationStatus::Refused);
            EXPECT_EQ(result.title, "Break");
            EXPECT_EQ(result.message, c.message);
            if (!unusable) {
                const bool aircraft_refusal = c.message == generator::kTooFewAircraft;
                // Airport files are gone after either kind of refusal.
                for (const std::string* path : airport_files) {
                    if (!path->empty()) {
                        EXPECT_FALSE(exists(*path)) << *path;
                    }
                }
                for (const std::string* path : aircraft_files) {
                    if (path->empty()) continue;
                    // Aircraft files survive only an airport refusal.
                    EXPECT_EQ(exists(*path), !aircraft_refusal) << *path;
                    // All cases share dir, so the aircraft files are removed before the next case
                    // writes its own.
                    platform::remove_file(*path);
                }
                EXPECT_FALSE(exists(files.flight_plans));
            }
            // Refusals happen before the random source is touched.
            EXPECT_EQ(random.draws, 0);
        }
    }
}

TEST_F(Generation, MoreThan30000PartnersRefusedBeforeAnyFileIsWritten) {
    auto r = request(generator::fsx_edition());
    r.airports = {};
    // K0 to K29999 are all checked and none contains EDDF, so each counts as a partner.
    for (int i = 0; i < 30000; ++i) r.airports.push_back("K" + std::to_string(i), true);
    const CheckedList thirty_thousand = r.airports;
    r.airports.push_back("K30000", true);
    ScriptedRandom random;
    auto result = generator::generate_input_files(r, random);
    EXPECT_EQ(result.status, GenerationStatus::Refused);
    EXPECT_EQ(result.message, generator::kTooManyAirports);
    // The limit is checked before the airports file is written.
    EXPECT_FALSE(exists(zandor("Airports_Temp.txt")));

    r.airports = thirty_thousand;  // 30,000 partners are fine
    // The same ScriptedRandom serves again; the refused run drew nothing from it.
    result = generator::generate_input_files(r, random);
    EXPECT_EQ(result.status, GenerationStatus::Written) << result.message;
    EXPECT_EQ(result.partners, 30000);
}

TEST_F(Generation, UnreadableDataFilesFailWithTheirName) {
    ScriptedRandom random;
    std::filesystem::remove(dir.path() + "aircrafts_FS2004.txt");
    auto result = generator::generate_input_files(request(generator::fs2004_edition()), random);
    EXPECT_EQ(result.status, GenerationStatus::Failed);
    // The message names the full path of the catalogue the edition reads, here the FS2004 one.
    EXPECT_EQ(result.message, "Cannot read " + dir.path() + "aircrafts_FS2004.txt");
    // Nothing is written when a catalogue cannot be read.
    EXPECT_FALSE(exists(zandor("Airports_EDDF.txt")));

    std::filesystem::remove(dir.path() + "airports_tdbb.dat");
    // FSX reads its own aircraft catalogue, which is still present, so the failure comes from the
    // airport database.
    result = generator::generate_input_files(request(generator::fsx_edition()), random);
    EXPECT_EQ(result.status, GenerationStatus::Failed);
    EXPECT_EQ(result.message, "Cannot read " + dir.path() + "airports_tdbb.dat");
    EXPECT_FALSE(exists(zandor("Airports_Temp.txt")));
}

TEST_F(Generation, EmptyAirportDatabaseWritesNoRecords) {
    // An empty database has no line for any airport, so the records file exists but is empty.
    dir.write("airports_tdbb.dat", "");
    ScriptedRandom random;
    const auto result = generator::generate_input_files(request(generator::fsx_edition()), random);
    ASSERT_TRUE(result.written()) << result.message;
    EXPECT_EQ(platform::read_file(zandor("Airports_Temp.dat")), "");
}

TEST_F(Generation, MissingCompilerFolderFailsCleanly) {
    // The generation does not make the compiler folder, so its first write, the airports file,
    // fails and is named.
    std::filesystem::remove_all(dir.path() + "zandor");
    ScriptedRandom random;
    const auto result =
        generator::generate_input_files(request(generator::fs2004_edition()), random);
    EXPECT_EQ(result.status, GenerationStatus::Failed);
    EXPECT_EQ(result.message, "Cannot write " + zandor("Airports_EDDF.txt"));
}

// BusyScope calls its first callback when it is built and its second when it leaves scope, also
// while an exception unwinds.
TEST(BusyScope, IdleOnEveryWayOut) {
    std::vector<std::string> calls;
    {
        generator::BusyScope scope([&] { calls.push_back("busy"); },
                                   [&] { calls.push_back("idle"); });
        EXPECT_EQ(calls, std::vector<std::string>{"busy"});
    }
    try {
        generator::BusyScope scope([&] { calls.push_back("busy"); },
                                   [&] { calls.push_back("idle"); });
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"busy", "idle", "busy", "idle"}));
}

}  // namespace
