// The batch mode: its command line, and set-up and generation run as the window runs them, with
// a scripted user and a traffic compiler that only records what it was given.
#include "generator/batch/batch_mode.h"
#include "platform/directory_native.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include "generator/startup/list_renewal.h"
#include "generator/startup/working_files.h"
#include "generator/traffic/clock_text.h"
#include "generator/traffic/day_file.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"
#include "tools/aircraft_writer.h"

namespace {

using generator::BatchCommand;
using generator::ExitCode;
using Args = std::vector<std::string>;
using test_support::slurp;

// Picks the FSX edition when the flag is set and the FS2004 edition otherwise; the tests loop over
// both values of the flag so that every expectation is checked for both editions.
const generator::Edition& edition(bool fsx) {
    return fsx ? generator::fsx_edition() : generator::fs2004_edition();
}

// A file that cannot be read comes back as the single line "<missing>". A comparison with the
// expected marks then fails and shows that value, instead of failing on an empty optional.
Args lines_of(const std::string& path) {
    return platform::read_lines(path).value_or(Args{"<missing>"});
}

// Each case gives the arguments, the edition and the command the parser must return. The table
// shows the positional order of BatchCommand: kind, folders, airport, time between, time on
// ground, picture, time limit, then the verbose flag. Values stay as typed ("eddf", "5x"), so
// clamping and case happen later. The time limit, however, is checked here as a whole number from
// 1 to 86400. FS2004 set-up takes one folder and FSX two.
TEST(BatchCommandLine, ParsesTheCommandsOfEachEdition) {
    // An expected value of nullopt means the parser must refuse the arguments, which the loop
    // checks through a non-empty error text.
    const struct Case {
        const char* name;
        bool fsx;
        Args args;
        std::optional<BatchCommand> expected;
    } cases[] = {
        {"help", false, {"--help"}, BatchCommand{}},
        {"FS2004 set-up",
         false,
         {"--setup", "/sim"},
         BatchCommand{BatchCommand::Kind::Setup, {"/sim"}, {}, {}, {}, {}, {}}},
        {"FSX set-up",
         true,
         {"--setup", "/sim", "/sim/SimObjects/Airplanes"},
         BatchCommand{
             BatchCommand::Kind::Setup, {"/sim", "/sim/SimObjects/Airplanes"}, {}, {}, {}, {}, {}}},
        {"generation as saved",
         false,
         {"--generate"},
         BatchCommand{BatchCommand::Kind::Generate, {}, {}, {}, {}, {}, {}}},
        {"generation with every value, any order",
         true,
         {"--generate", "--ground", "90", "--airport", "eddf", "--between", "30"},
         BatchCommand{BatchCommand::Kind::Generate, {}, "eddf", "30", "90", {}, {}}},
        {"generation with a picture",
         false,
         {"--generate", "--picture", "day.png"},
         BatchCommand{BatchCommand::Kind::Generate, {}, {}, {}, {}, "day.png", {}}},
        {"generation with a time limit",
         false,
         {"--generate", "--time-limit", "86400"},
         BatchCommand{BatchCommand::Kind::Generate, {}, {}, {}, {}, {}, "86400"}},
        {"generation told plan by plan",
         false,
         {"--generate", "--verbose", "--between", "10"},
         BatchCommand{BatchCommand::Kind::Generate, {}, {}, "10", {}, {}, {}, true}},
        {"verbose given twice", false, {"--generate", "--verbose", "--verbose"}, std::nullopt},
        {"values as typed",
         false,
         {"--generate", "--between", "5x"},
         BatchCommand{BatchCommand::Kind::Generate, {}, {}, "5x", {}, {}, {}}},
        {"FS2004 set-up with two folders", false, {"--setup", "/sim", "/other"}, std::nullopt},
        {"FSX set-up with one folder", true, {"--setup", "/sim"}, std::nullopt},
        {"set-up without a folder", false, {"--setup"}, std::nullopt},
        {"set-up with an empty folder", false, {"--setup", ""}, std::nullopt},
        {"value missing", false, {"--generate", "--airport"}, std::nullopt},
        {"picture without a file", false, {"--generate", "--picture"}, std::nullopt},
        {"value given twice",
         false,
         {"--generate", "--ground", "90", "--ground", "60"},
         std::nullopt},
        {"unknown option", false, {"--generate", "--airports", "EDDF"}, std::nullopt},
        {"time limit of 0", false, {"--generate", "--time-limit", "0"}, std::nullopt},
        {"time limit over a day", false, {"--generate", "--time-limit", "86401"}, std::nullopt},
        {"time limit not whole", false, {"--generate", "--time-limit", "1.5"}, std::nullopt},
        {"time limit negative", false, {"--generate", "--time-limit", "-5"}, std::nullopt},
        {"time limit huge", false, {"--generate", "--time-limit", "99999999999"}, std::nullopt},
        {"refresh",
         true,
         {"--refresh"},
         BatchCommand{BatchCommand::Kind::Refresh, {}, {}, {}, {}, {}, {}}},
        {"refresh with more", false, {"--refresh", "now"}, std::nullopt},
        {"unknown command", false, {"--renew"}, std::nullopt},
        {"help with more", false, {"--help", "me"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = generator::parse_batch_command_line(c.args, edition(c.fsx));
        // Both checks run for every case: the parsed command must equal the expected one, and the
        // error must be empty exactly when a command is expected. The error text is printed when
        // they disagree.
        EXPECT_EQ(parsed.command, c.expected);
        EXPECT_EQ(parsed.error.empty(), c.expected.has_value()) << parsed.error;
    }
    // Only the batch commands make a batch command line. An empty list, or options meant for the
    // window such as "-platform offscreen", do not.
    EXPECT_TRUE(generator::is_batch_command_line({"--generate"}));
    EXPECT_FALSE(generator::is_batch_command_line({}));
    EXPECT_FALSE(generator::is_batch_command_line({"-platform", "offscreen"}));
}

// The console answers choose_folder from its list, in order. Once the list is used up it returns
// an empty string and writes "title: (no answer)". Each message is written as "title: text", one
// per line.
TEST(BatchConsole, AnswersTheQuestionsInTurnAndWritesEveryMessage) {
    std::ostringstream err;
    generator::ConsoleInteraction ui(err, {"/sim", "/planes"});
    EXPECT_EQ(ui.choose_folder("Select FSX-Path"), "/sim");
    EXPECT_EQ(ui.choose_folder("Second"), "/planes");
    EXPECT_EQ(ui.choose_folder("Third"), "");  // as a cancelled chooser
    ui.message("Break", "Airport not found ! ", platform::MessageIcon::None);
    // An answered question is not echoed: the batch output holds the program's own lines.
    EXPECT_EQ(err.str(), "Third: (no answer)\nBreak: Airport not found ! \n");
}

// A program folder after a set-up: fspath.ini, the lists with EGLL and two aircraft checked,
// EDDF stored as the main airport, times 30 and 90.
struct ProgramFolder {
    // The context takes `ui`, so `ui` must be declared before `context`, which the member order
    // keeps. The lock folder is static, so one folder serves every ProgramFolder and the
    // claim_single_instance call in BatchStart within this process, and RUNVALE_LOCK_DIR points
    // there. The files written make the folder look already set up: fspath.ini exists, EGLL is the
    // only checked airport, two of three aircraft are checked, EDDF is the main airport, and the
    // times are 30 and 90.
    explicit ProgramFolder(const generator::Edition& e) : context(e, ui) {
        static const test_support::TempDir locks("runvale batch locks");
        test_support::set_environment("RUNVALE_LOCK_DIR", locks.path());
        // fspath.ini holds the simulator folder and its aircraft folder, both with native
        // separators. The BatchStart and BatchSetup tests remove it to get a folder that is not
        // set up.
        write("fspath.ini", {sim(), sim() + platform::native_separators("SimObjects/Airplanes/")});
        write(std::string(e.airport_list),
              {"EDDF,N50* 2.19',E8* 33.67',364", "EDDM,N48* 21.22',E11* 47.17',1487",
               "EGLL,N51* 28.23',W0* 27.71',83", "LFPG,N49* 0.77',E2* 33.00',392"});
        // One mark per line of the airport list, in the same order: only the third airport, EGLL,
        // is checked, which makes it the single partner airport in the reports.
        write("airports_used.ini", {"0", "0", "1", "0"});
        write("airports_tdbb.dat", {"EDDF,\"Frankfurt\",DE,DE-HE,N50* 2.19',E8* 33.67',364"});
        // FSX catalogue lines carry one field more than FS2004 lines.
        const std::string speeds = e.is_fsx() ? ",GATE" : "";
        write(std::string(e.aircraft_catalogue),
              {"Airliner One,450" + speeds, "Commuter Two,280" + speeds, "Freighter,480" + speeds});
        // Checks the first and the third aircraft, "Airliner One" and "Freighter"; the day-file
        // test expects exactly these two names.
        write("aircrafts_used.ini", {"1", "0", "1"});
        write("airport.ini", {"EDDF"});
        // The first line is the time between actions and the second the time on ground; the
        // reports print them as 30 and 90.
        write("times.ini", {"30", "90"});
        dir.mkdir("zandor");
        write("zandor/zandor.ini", {"[General]", "FS2004Folder=" + sim()});
        // The world scenery folder must exist, because the stub compiler's installing run writes
        // Traffic_EDDF.bgl into it.
        dir.mkdir("sim/Scenery/World/Scenery");
    }

    void write(const std::string& name, const Args& lines) const {
        // An ASSERT inside a void member ends only this call on failure, not the calling test; the
        // file name is printed with the failure.
        ASSERT_TRUE(platform::write_lines(dir.path() + name, lines)) << name;
    }

    // Runs the command; the traffic compiler records the flight plans it is given first and
    // writes nothing unless `install_on_second_run`, so a generation that reaches it ends
    // without an installed file.
    ExitCode run(const Args& args) {
        // Parsing uses the folder's own edition, so FSX folders accept the two-folder set-up.
        const auto parsed = generator::parse_batch_command_line(args, context.edition);
        EXPECT_TRUE(parsed.command.has_value()) << parsed.error;
        generator::BatchServices services;
        services.start.program_folder = dir.path();
        // The first-start set-up runs for real, but its builder run is only recorded in `runs` and
        // reported as successful; no program is started.
        services.start.first_start_setup = [this](generator::ProgramContext& c) {
            return generator::first_start_setup(c, [this](std::string_view line) {
                runs.emplace_back(line);
                return true;
            });
        };
        // Fixed clock values make the output repeatable. The local time string is what the day
        // file's `made` field must hold.
        services.generate.time_of_day = [] { return 3600u; };
        services.generate.local_time = [] { return std::string("2026-12-13 14:02"); };
        // The writer is copied when run is called, so a test must assign write_picture before
        // calling run. Left empty, a --picture command is refused.
        services.write_picture = write_picture;
        // Every program start is recorded, so runs.size() is 1 during the first call and 2 during
        // the second. The first run's flight plans are kept in first_plans. With
        // install_on_second_run, the first run times the plans and leaves an uninstalled traffic
        // file in zandor, then calls after_first_run. The second run records its input in
        // `retimed` and writes the installed file into the world scenery folder. A run without
        // install_on_second_run writes no installed file, so a generation ends as a failure.
        services.generate.run = [this](std::string_view line) {
            runs.emplace_back(line);
            if (write_on_run) write(write_on_run->first, write_on_run->second);
            if (runs.size() == 1) first_plans = read_flight_plans();
            if (install_on_second_run && runs.size() == 1) {
                time_flight_plans();
                // The first run's traffic file is named with "Temp" under FSX and with the main
                // airport under FS2004.
                const std::string suffix = context.edition.is_fsx() ? "Temp" : "EDDF";
                platform::write_file(dir.path() + "zandor/Traffic_" + suffix + ".bgl",
                                     "times only");
                if (after_first_run) after_first_run();
            }
            if (install_on_second_run && runs.size() == 2) {
                // FSX hands the installing run Flightplans_Temp.dat, while FS2004 reuses the
                // flight-plan file found by flight_plans_file.
                retimed = *platform::read_lines(context.edition.is_fsx()
                                                    ? dir.path() + "zandor/Flightplans_Temp.dat"
                                                    : flight_plans_file());
                platform::write_file(world() + "Traffic_EDDF.bgl", "traffic");
            }
            // Every run succeeds. run_status is passed on as given: it is empty unless a test sets
            // a status, such as 7 in the builder failure test.
            return generator::RunResult(true, run_status);
        };
        // The report goes to `out`; messages go to the scripted `ui`. The tests check the two
        // apart.
        return generator::run_batch(*parsed.command, context, services, out);
    }

    // The flight-plan file the compiler gets first, whichever name the edition gives it.
    std::string flight_plans_file() const {
        // Takes the first entry that starts with "Flightplans_". If there is none, the path is
        // empty.
        for (const auto& entry : platform::list_directory(dir.path() + "zandor")) {
            if (entry.name.starts_with("Flightplans_")) return dir.path() + "zandor/" + entry.name;
        }
        return {};
    }
    std::optional<Args> read_flight_plans() const {
        return platform::read_lines(flight_plans_file());
    }
    // Fills in both legs' arrivals as the compiler does: 100 minutes after each departure.
    void time_flight_plans() const {
        // Fields 5 and 11 hold the two legs' departures, and the fields after them hold the
        // arrivals. For example, a departure of 500 minutes gets an arrival clock of 600 minutes.
        // Each line is split and joined again with commas, so every line needs at least 13 fields
        // and clock values that parse, because the optional is dereferenced.
        Args lines = *read_flight_plans();
        for (std::string& line : lines) {
            std::vector<std::string> fields;
            std::istringstream in(line);
            for (std::string value; std::getline(in, value, ',');) fields.push_back(value);
            for (const size_t leg : {5u, 11u}) {
                fields[leg + 1] =
                    generator::minutes_to_clock(*generator::clock_to_minutes(fields[leg]) + 100);
            }
            line = fields[0];
            for (size_t i = 1; i < fields.size(); ++i) line += "," + fields[i];
        }
        platform::write_lines(flight_plans_file(), lines);
    }
    // The simulator folder as the set-up writes it, with the native separators.
    std::string sim() const { return platform::native_separators(dir.path() + "sim/"); }
    // The folder where the installed traffic file goes; reports and day files name it with native
    // separators.
    std::string world() const {
        return sim() + platform::native_separators("Scenery/World/Scenery/");
    }

    test_support::TempDir dir{"runvale batch"};
    test_support::ScriptedInteraction ui;
    // Built after `ui`, which it refers to; the declaration order is what makes that hold.
    generator::ProgramContext context;
    std::ostringstream out;
    bool install_on_second_run = false;
    // Runs after time_flight_plans, so it can overwrite the times the stub compiler gave.
    std::function<void()> after_first_run;  // with install_on_second_run, after the timing
    generator::DayPictureWriter write_picture;
    // The pair is a file name relative to the program folder and the lines to write there. It
    // stands in for a builder that rewrites the airport list.
    std::optional<std::pair<std::string, Args>> write_on_run;  // a file each run writes
    std::optional<int> run_status;  // the status every started program ends with
    Args runs;
    // Empty until a first run starts; a generation refused before compiling leaves it empty.
    std::optional<Args> first_plans;
    Args retimed;  // the installing run's input
};

// Field `index` (from 0) of a comma-separated line.
std::string field(const std::string& line, int index) {
    // Reads index + 1 values; the last one read is returned. For example, index 10 of a plan line
    // gives the main airport of its first leg.
    std::istringstream fields(line);
    std::string value;
    for (int i = 0; i <= index; ++i) std::getline(fields, value, ',');
    return value;
}

// The values are clamped as the window clamps them, and the counts fit one landing every two times
// the time between. With 30, a landing every 60 minutes gives 24 plans in 1440 minutes. 75 is
// clamped to 60, giving 1440 / 120 = 12. 0 and "abc" become 1, giving at most 720 slots, of which
// 715 to 719 are expected. The airport code is trimmed and upper-cased.
TEST(BatchGeneration, AppliesTheWindowsCheckAndClampsBeforeCompiling) {
    const struct Case {
        const char* name;
        Args args;
        const char* main_airport;  // as written into the flight plans' first legs
        size_t min_plans, max_plans;
    } cases[] = {
        {"as saved", {"--generate"}, "EDDF", 24, 24},
        {"main airport in upper case", {"--generate", "--airport", "eddm"}, "EDDM", 24, 24},
        {"main airport with blanks", {"--generate", "--airport", " eddm "}, "EDDM", 24, 24},
        {"time between below 1", {"--generate", "--between", "0"}, "EDDF", 715, 719},
        {"time between above 60", {"--generate", "--between", "75"}, "EDDF", 12, 12},
        {"time between as text", {"--generate", "--between", "abc"}, "EDDF", 715, 719},
    };
    for (bool fsx : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fsx ? "FSX: " : "FS2004: ") + c.name);
            ProgramFolder folder(edition(fsx));
            // The compiler wrote nothing, so nothing is installed: a failure.
            EXPECT_EQ(folder.run(c.args), ExitCode::Failure);
            ASSERT_TRUE(folder.first_plans.has_value());
            const Args& plans = *folder.first_plans;
            EXPECT_GE(plans.size(), c.min_plans);
            EXPECT_LE(plans.size(), c.max_plans);
            // Field 10 is the first leg's main airport, which shows which code the generation used
            // after trimming and upper-casing.
            EXPECT_EQ(field(plans.front(), 10), c.main_airport) << plans.front();
            ASSERT_FALSE(folder.ui.messages.empty());
            // A failed generation reports through the messages only, so the batch output stays
            // empty.
            EXPECT_EQ(folder.out.str(), "");
        }
    }
}

// A time on ground of 800 is reported as 720, the clamped value. There are 24 plans at a time
// between of 30; 2 aircraft and 1 partner airport are the checked marks of the program folder. Two
// runs are expected: the compiler run and the installing run.
TEST(BatchGeneration, ReportsWhatItInstalled) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        ProgramFolder folder(edition(fsx));
        folder.install_on_second_run = true;
        EXPECT_EQ(folder.run({"--generate", "--ground", "800"}), ExitCode::Ok);
        EXPECT_TRUE(folder.ui.messages.empty());
        EXPECT_EQ(folder.runs.size(), 2u);
        EXPECT_EQ(folder.out.str(),
                  "Installed " + folder.world() + "Traffic_EDDF.bgl\n" +
                      "Main airport EDDF: 24 flight plans, 2 aircraft, 1 partner airport, "
                      "time between actions 30, time on ground 720\n");
        // The values of the command are for this run only.
        EXPECT_EQ(slurp(folder.dir.path() + "times.ini"), "30\r\n90\r\n");
    }
}

// Lines of `lines` split at commas.
std::vector<Args> fields_of(const Args& lines) {
    // std::getline keeps empty fields between commas but drops one after a final comma.
    std::vector<Args> out;
    for (const std::string& line : lines) {
        Args fields;
        std::istringstream in(line);
        for (std::string value; std::getline(in, value, ',');) fields.push_back(value);
        out.push_back(fields);
    }
    return out;
}

// The report told every plan left out as a line of raw plan text: hundreds of lines in a large
// day. It tells one line per reason, with the partners it concerns; --verbose adds the plans.
TEST(BatchGeneration, TellsThePlansLeftOutOneLinePerReason) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "plain");
        ProgramFolder folder(generator::fs2004_edition());
        folder.install_on_second_run = true;
        Args untimed;
        folder.after_first_run = [&] {
            // The compiler times all but the first three plans and says why it skipped one.
            Args lines = *folder.read_flight_plans();
            for (size_t i = 0; i < 3; ++i) {
                std::vector<std::string> f = fields_of({lines[i]})[0];
                f[6] = f[12] = "0:00";
                lines[i] = f[0];
                for (size_t k = 1; k < f.size(); ++k) lines[i] += "," + f[k];
                untimed.push_back(lines[i]);
            }
            platform::write_lines(folder.flight_plans_file(), lines);
            folder.write("zandor/zandor.log",
                         {"Flightplans_EDDF.txt line 2: unknown airport EGLL; line skipped"});
        };
        Args command = {"--generate"};
        if (verbose) command.push_back("--verbose");
        // On failure the number of messages is printed, since the messages hold the reason.
        ASSERT_EQ(folder.run(command), ExitCode::Ok) << folder.ui.messages.size();
        std::string expected =
            "21 flight plans, 2 aircraft, 1 partner airport, time between "
            "actions 30, time on ground 90\n"
            "3 of 24 flight plans left out:\n"
            "  2 given no flight time by the compiler - EGLL\n"
            "  1 skipped by the compiler (unknown airport EGLL) - EGLL\n";
        // With --verbose, each left-out plan follows in its file order with its own reason.
        if (verbose) {
            expected += "Left out: " + untimed[0] + " (the compiler gave it no flight time)\n" +
                        "Left out: " + untimed[1] +
                        " (the compiler skipped the line: unknown airport EGLL)\n" +
                        "Left out: " + untimed[2] + " (the compiler gave it no flight time)\n";
        }
        const std::string out = folder.out.str();
        // Only the end of the output is compared; the "Installed" line before it holds the
        // temporary folder path.
        EXPECT_TRUE(out.ends_with(expected)) << out;
    }
}

// The day file and the picture show the plans handed to the installing run, with their times.
TEST(BatchGeneration, WritesTheDayFileAndThePictureOfTheInstalledDay) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        ProgramFolder folder(edition(fsx));
        folder.install_on_second_run = true;
        std::vector<std::pair<generator::TrafficDay, std::string>> drawn;
        // Records each drawing instead of writing a picture, and reports success so the run can
        // end Ok.
        folder.write_picture = [&](const generator::TrafficDay& day, const std::string& path) {
            drawn.emplace_back(day, path);
            return platform::done();
        };
        const std::string picture = folder.dir.path() + "day.png";
        ASSERT_EQ(folder.run({"--generate", "--ground", "800", "--picture", picture}),
                  ExitCode::Ok);
        EXPECT_NE(folder.out.str().find("\nPicture " + picture + "\n"), std::string::npos)
            << folder.out.str();

        // The day file is written beside the program's files, named after the main airport. The
        // drawn day must equal the day read back, so the picture and the file come from the same
        // data.
        const auto read = generator::read_day_file(folder.dir.path() + "Traffic_EDDF.day");
        ASSERT_TRUE(read.ok()) << read.message();
        const generator::TrafficDay& day = *read;
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].first, day);
        EXPECT_EQ(drawn[0].second, picture);
        EXPECT_EQ(day.main_airport, "EDDF");
        EXPECT_EQ(day.traffic_file, "Traffic_EDDF.bgl");
        EXPECT_EQ(day.made, "2026-12-13 14:02");
        // The day names the installed file it belongs to.
        EXPECT_TRUE(generator::day_belongs_to(day, folder.world() + "Traffic_EDDF.bgl"));
        EXPECT_EQ(day.traffic_stamp,
                  generator::traffic_file_stamp(folder.world() + "Traffic_EDDF.bgl"));
        EXPECT_EQ(day.time_between, 30);
        EXPECT_EQ(day.time_on_ground, 720);
        // The aircraft are the checked catalogue entries, in catalogue order.
        EXPECT_EQ(day.aircraft, (Args{"Airliner One", "Freighter"}));

        // FS2004: one re-timed line per plan; FSX: six schedule lines, departures only.
        const auto retimed = fields_of(folder.retimed);
        // Each retimed line is split at its commas; FSX gives six lines per plan and FS2004 one.
        const size_t per_plan = fsx ? 6 : 1;
        ASSERT_EQ(day.plans.size() * per_plan, retimed.size());
        ASSERT_EQ(day.plans.size(), 24u);
        for (size_t i = 0; i < day.plans.size(); ++i) {
            SCOPED_TRACE(i);
            const generator::DayPlan& plan = day.plans[i];
            const auto clock = [](long long m) { return generator::minutes_to_clock(m); };
            // Wraps a difference into 0 to 1439 minutes, also for a leg that crosses midnight. For
            // example, a departure at 1400 and an arrival at 60 give 60 - 1400 = -1340, then -1340
            // % 1440 = -1340, + 1440 = 100, % 1440 = 100.
            const auto of_day = [](long long m) { return ((m % 1440) + 1440) % 1440; };
            EXPECT_EQ(of_day(plan.times.a1 - plan.times.d1), 100);
            // 720 is the clamped time on ground given as 800 in the command.
            EXPECT_EQ(of_day(plan.times.d2 - plan.times.a1), 720);
            if (fsx) {
                const auto& identity = retimed[i * 6];
                EXPECT_EQ(identity[0], "AC" + std::to_string(plan.aircraft));
                EXPECT_EQ(identity[1], plan.registration);
                EXPECT_EQ(retimed[i * 6 + 2][0], generator::four_digit_time(clock(plan.times.d1)));
                EXPECT_EQ(retimed[i * 6 + 3][0], generator::four_digit_time(clock(plan.times.d2)));
                EXPECT_EQ(retimed[i * 6 + 3][1], plan.partner);
            } else {
                // The FS2004 line holds both departures and arrivals. The installing run's
                // arrivals carry "@" before the clock, and field 16 holds the partner airport.
                const auto& f = retimed[i];
                EXPECT_EQ(f[0], "AC#" + std::to_string(plan.aircraft));
                EXPECT_EQ(f[1], plan.registration);
                EXPECT_EQ(f[5], clock(plan.times.d1));
                EXPECT_EQ(f[6], "@" + clock(plan.times.a1));
                EXPECT_EQ(f[11], clock(plan.times.d2));
                EXPECT_EQ(f[12], "@" + clock(plan.times.a2));
                EXPECT_EQ(f[16], plan.partner);
            }
        }
    }
}

// Hidden scratch files of writers that a crash or a kill ended stayed in the world scenery
// folder for ever; those of a running writer must stay.
TEST(BatchGeneration, RemovesTheScratchFilesOfEndedWritersBeforeCompiling) {
    ProgramFolder folder(generator::fs2004_edition());
    // This process stands for a writer that still runs.
    const std::string live = std::to_string(platform::native::process_id());
    const struct Case {
        const char* folder;
        std::string name;
        bool removed;
    } cases[] = {
        {"sim/Scenery/World/Scenery/", ".Traffic_LFPG.bgl.part2147483647_0", true},
        {"sim/Scenery/World/Scenery/", ".Traffic_EDDF.bgl.part" + live + "_3", false},
        {"sim/Scenery/World/Scenery/", ".Traffic_LFPG.bgl.partial", false},
        {"zandor/", ".zandor.log.part2147483647_2", true},
        {"zandor/", ".Traffic_EDDF.bgl.part" + live + "_1", false},
    };
    for (const Case& c : cases) folder.dir.write(std::string(c.folder) + c.name, "x");

    // The exit code does not matter here: the clean-up is checked whether or not the generation
    // installs anything.
    folder.run({"--generate"});

    for (const Case& c : cases) {
        // slurp gives "<missing>" for a removed file.
        EXPECT_EQ(slurp(folder.dir.path() + c.folder + c.name), c.removed ? "<missing>" : "x")
            << c.folder << c.name;
    }
}

TEST(BatchGeneration, APictureThatCannotBeWrittenIsAFailure) {
    ProgramFolder folder(edition(false));
    folder.install_on_second_run = true;
    // A writer that always fails; its failure text must reach the user word for word.
    folder.write_picture = [](const generator::TrafficDay&,
                              const std::string& path) -> platform::Done {
        return platform::Failure{path + " could not be written ! "};
    };
    EXPECT_EQ(folder.run({"--generate", "--picture", "/nowhere/day.png"}), ExitCode::Failure);
    ASSERT_EQ(folder.ui.messages.size(), 1u);
    EXPECT_EQ(folder.ui.messages[0].text, "/nowhere/day.png could not be written ! ");
    // The traffic file is installed before the picture fails, so the report still says "Installed"
    // while the exit code is Failure.
    EXPECT_NE(folder.out.str().find("Installed "), std::string::npos);

    // Without a way to draw, --picture is refused before anything is generated.
    ProgramFolder without(edition(false));
    // A folder whose write_picture is never assigned refuses --picture before any compiler run.
    EXPECT_EQ(without.run({"--generate", "--picture", "day.png"}), ExitCode::Refused);
    EXPECT_TRUE(without.runs.empty());
}

TEST(BatchGeneration, RefusalsEndWithTheWindowsMessageBeforeAnyCompilerRun) {
    const struct Case {
        const char* name;
        Args args;
        Args airports_used, aircrafts_used;
        std::string message;
    } cases[] = {
        {"airport not found", {"--generate", "--airport", "ZZZZ"}, {}, {}, "Airport not found ! "},
        {"part of a code", {"--generate", "--airport", "EDD"}, {}, {}, "Airport not found ! "},
        {"no partner airport",
         {"--generate"},
         {"0", "0", "0", "0"},
         {},
         "You must select minimal 2 airports ! "},
        {"no aircraft",
         {"--generate"},
         {},
         {"0", "0", "0"},
         "You must select minimal 1 aircraft ! "},
    };
    for (bool fsx : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fsx ? "FSX: " : "FS2004: ") + c.name);
            ProgramFolder folder(edition(fsx));
            // An empty list in a case keeps the program folder's own marks.
            if (!c.airports_used.empty()) folder.write("airports_used.ini", c.airports_used);
            if (!c.aircrafts_used.empty()) folder.write("aircrafts_used.ini", c.aircrafts_used);
            EXPECT_EQ(folder.run(c.args), ExitCode::Refused);
            ASSERT_EQ(folder.ui.messages.size(), 1u);
            EXPECT_EQ(folder.ui.messages[0].title, "Break");
            EXPECT_EQ(folder.ui.messages[0].text, c.message);
            EXPECT_TRUE(folder.runs.empty());
            EXPECT_EQ(platform::list_directory(folder.dir.path() + "zandor").size(), 1u);
            EXPECT_EQ(folder.out.str(), "");
        }
    }
}

// The refresh of the window's "Refresh lists", with a builder that rewrites the airport list
// (FS2004 edition) and a rescan that finds one aircraft gone and one new.
TEST(BatchRefresh, RenewsTheListsKeepingEveryUnchangedChoice) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        ProgramFolder folder(edition(fsx));
        // EDDM and EGLL are checked; EDDF, the main airport, is not, so the expected marks show
        // whether the refresh checks it.
        folder.write("airports_used.ini", {"0", "1", "1", "0"});
        const std::string aircraft_folder =
            folder.dir.path() + (fsx ? "sim/SimObjects/Airplanes/" : "sim/aircraft/");
        const tools::CfgStyle style = fsx ? tools::CfgStyle::Fsx : tools::CfgStyle::Fs2004;
        // The scan finds Airliner One and Commuter Two again, New Jet as new, and no Freighter.
        for (const char* title : {"Airliner One", "New Jet", "Commuter Two"}) {
            tools::AircraftModel model{title, "sim", {{title, fsx ? "GATE" : ""}}};
            ASSERT_TRUE(tools::write_aircraft(aircraft_folder, model, style));
        }
        // Compared with the old list, AAAA is new, EDDM is gone, EDDF and EGLL are unchanged, and
        // LFPG's last field changed from 392 to 390.
        const Args renewed = {"AAAA,N1* 0.00',E1* 0.00',1", "EDDF,N50* 2.19',E8* 33.67',364",
                              "EGLL,N51* 28.23',W0* 27.71',83", "LFPG,N49* 0.77',E2* 33.00',390"};
        if (!fsx) {
            folder.write_on_run = {std::string(folder.context.edition.airport_list), renewed};
        }

        EXPECT_EQ(folder.run({"--refresh"}), ExitCode::Ok);

        EXPECT_TRUE(folder.ui.messages.empty());
        EXPECT_EQ(folder.runs.size(), fsx ? 0u : 1u);
        // The airport marks: EDDM's line is gone; EGLL's is unchanged; EDDF, the main airport, is
        // checked; new or changed lines are not.
        const Args airports_used = lines_of(folder.dir.path() + "airports_used.ini");
        // FS2004 marks follow the renewed list: AAAA 0, EDDF 1, EGLL 1, LFPG 0. FSX has no builder
        // run, so its list keeps its four lines, EDDM and EGLL stay checked, and EDDF is checked
        // as the main airport.
        EXPECT_EQ(airports_used, fsx ? Args({"1", "1", "1", "0"}) : Args({"0", "1", "1", "0"}));
        // The aircraft marks follow their titles: the catalogue is in the scan's order.
        const auto catalogue = platform::read_lines(
            folder.dir.path() + std::string(folder.context.edition.aircraft_catalogue));
        ASSERT_TRUE(catalogue.has_value());
        const Args aircrafts_used = lines_of(folder.dir.path() + "aircrafts_used.ini");
        ASSERT_EQ(aircrafts_used.size(), catalogue->size());
        for (size_t i = 0; i < catalogue->size(); ++i) {
            SCOPED_TRACE((*catalogue)[i]);
            // Only Airliner One was checked before and is still found. Freighter is gone, New Jet
            // is new and Commuter Two was unchecked.
            EXPECT_EQ(aircrafts_used[i], (*catalogue)[i].starts_with("Airliner One,") ? "1" : "0");
        }
        EXPECT_NE(folder.out.str().find("Lists renewed: 4 airports"), std::string::npos)
            << folder.out.str();
    }
}

// A builder run that writes no list (cancelled, failed): nothing is renewed or written.
TEST(BatchRefresh, BuilderWithoutANewListKeepsEverything) {
    ProgramFolder folder(generator::fs2004_edition());
    const std::string before_used = slurp(folder.dir.path() + "airports_used.ini");
    const std::string before_catalogue = slurp(folder.dir.path() + "aircrafts_FS2004.txt");

    // Without write_on_run the stub builder writes no list, so the refresh ends as a failure.
    EXPECT_EQ(folder.run({"--refresh"}), ExitCode::Failure);

    ASSERT_EQ(folder.ui.messages.size(), 1u);
    EXPECT_EQ(folder.ui.messages[0].text,
              generator::no_new_airport_list_message(folder.dir.path() + "airports_FS2004.txt"));
    EXPECT_EQ(slurp(folder.dir.path() + "airports_used.ini"), before_used);
    EXPECT_EQ(slurp(folder.dir.path() + "aircrafts_FS2004.txt"), before_catalogue);
    EXPECT_EQ(folder.out.str(), "");
}

// A builder that found no scenery area ended with code 0 before and the refresh said "Lists
// renewed" with no airport; now the list stays, the reason is told and the exit code is 2.
TEST(BatchRefresh, BuilderFailureKeepsTheAirportListAndExitsTwo) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        ProgramFolder folder(edition(fsx));
        // An empty Scenery.cfg gives the builder no area to read, and run_status 7 makes the
        // builder run end with that status.
        folder.dir.write("sim/Scenery.cfg", "");
        folder.run_status = 7;
        const std::string list =
            folder.dir.path() + std::string(folder.context.edition.airport_list);
        const std::string before_list = slurp(list);
        const std::string before_used = slurp(folder.dir.path() + "airports_used.ini");
        const std::string reason = "found no scenery area to read in " + folder.dir.path() +
                                   platform::native_separators("sim/Scenery.cfg");

        EXPECT_EQ(folder.run({"--refresh"}), ExitCode::Failure);

        ASSERT_EQ(folder.runs.size(), 1u);
        ASSERT_EQ(folder.ui.messages.size(), 1u);
        EXPECT_EQ(folder.ui.messages[0].text,
                  fsx ? generator::kept_airport_list_note(reason)
                      : generator::no_new_airport_list_message(list, reason));
        EXPECT_EQ(slurp(list), before_list);
        // FSX renews the aircraft and keeps the airport marks (EDDF, the main airport, checked).
        EXPECT_EQ(slurp(folder.dir.path() + "airports_used.ini"),
                  fsx ? "1\r\n0\r\n1\r\n0\r\n" : before_used);
        EXPECT_EQ(folder.out.str().find("Lists renewed: 4 airports") != std::string::npos, fsx)
            << folder.out.str();
    }
}

TEST(BatchStart, EndsWhenTheCommandDoesNotApply) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        const std::string simulator_not_found = fsx ? "FSX not found ! " : "FS2004 not found ! ";
        {
            // Not set up yet: a generation is refused.
            ProgramFolder folder(edition(fsx));
            // Without fspath.ini the folder counts as not set up, so the generation ends at once
            // with a hint to run --setup.
            platform::remove_file(folder.dir.path() + "fspath.ini");
            EXPECT_EQ(folder.run({"--generate"}), ExitCode::EndedAtOnce);
            ASSERT_EQ(folder.ui.messages.size(), 1u);
            EXPECT_NE(folder.ui.messages[0].text.find("run --setup first"), std::string::npos);
            EXPECT_TRUE(folder.runs.empty());
        }
        {
            // Set up already: the set-up does not run again and nothing changes.
            ProgramFolder folder(edition(fsx));
            const std::string before = slurp(folder.dir.path() + "airports_used.ini");
            const Args args = fsx ? Args{"--setup", "/elsewhere", "/elsewhere/SimObjects"}
                                  : Args{"--setup", "/elsewhere"};
            EXPECT_EQ(folder.run(args), ExitCode::Refused);
            ASSERT_EQ(folder.ui.messages.size(), 1u);
            EXPECT_NE(folder.ui.messages[0].text.find("Already set up"), std::string::npos);
            // No folder chooser is opened, so the given folders are never used.
            EXPECT_TRUE(folder.ui.prompts.empty());
            EXPECT_EQ(slurp(folder.dir.path() + "airports_used.ini"), before);
        }
        {
            // A folder without scenery: the set-up's own refusal, nothing written.
            ProgramFolder folder(edition(fsx));
            platform::remove_file(folder.dir.path() + "fspath.ini");
            // An empty folder is not a simulator, so set-up refuses with the edition's "not found"
            // text and writes no fspath.ini.
            const std::string nowhere = folder.dir.mkdir("empty");
            const Args args = fsx ? Args{"--setup", nowhere, nowhere} : Args{"--setup", nowhere};
            EXPECT_EQ(folder.run(args), ExitCode::EndedAtOnce);
            ASSERT_EQ(folder.ui.messages.size(), 1u);
            EXPECT_EQ(folder.ui.messages[0].text, simulator_not_found);
            EXPECT_FALSE(platform::path_exists(folder.dir.path() + "fspath.ini"));
        }
        {
            // Another copy holds the program's lock.
            ProgramFolder folder(edition(fsx));
            // Holding the lock in this process makes the batch run's own claim fail; the shared
            // lock folder set in ProgramFolder makes both use the same lock.
            auto other = generator::claim_single_instance(edition(fsx));
            ASSERT_TRUE(other.lock.has_value());
            EXPECT_EQ(folder.run({"--generate"}), ExitCode::EndedAtOnce);
            ASSERT_EQ(folder.ui.messages.size(), 1u);
            EXPECT_NE(folder.ui.messages[0].text.find("is running already"), std::string::npos);
            EXPECT_TRUE(folder.runs.empty());
        }
    }
}

// A set-up that could not write a file, or whose builder run wrote no list, said "Set up for"
// and exited 0; it also left fspath.ini, so --setup refused to run again.
TEST(BatchSetup, AFailedSetUpExitsNonZeroAndRunsAgain) {
    for (bool fsx : {false, true}) {
        SCOPED_TRACE(fsx ? "FSX" : "FS2004");
        ProgramFolder folder(edition(fsx));
        platform::remove_file(folder.dir.path() + "fspath.ini");
        if (fsx) {
            // A full disk: the selection file cannot be written.
            platform::remove_file(folder.dir.path() + "aircrafts_used.ini");
            // A folder standing where the selection file goes, with a file inside it, makes
            // writing that file fail.
            folder.dir.write("aircrafts_used.ini/keep", "x");
        }  // FS2004: the builder run writes no airport list.
        const std::string sim = folder.dir.path() + "sim";
        const Args args =
            fsx ? Args{"--setup", sim, sim + "/SimObjects/Airplanes"} : Args{"--setup", sim};
        // Two attempts in a row: a failed set-up must leave no fspath.ini, so the second attempt
        // runs again instead of being refused as already set up. The messages are cleared each
        // time, but the output is not, so it must stay empty over both attempts.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            folder.ui.messages.clear();
            // The scripted chooser answers with the same folders as the command line.
            folder.ui.folder_answers.assign(args.begin() + 1, args.end());
            EXPECT_NE(folder.run(args), ExitCode::Ok);
            EXPECT_EQ(folder.out.str(), "");
            EXPECT_FALSE(platform::path_exists(folder.dir.path() + "fspath.ini"));
            ASSERT_FALSE(folder.ui.messages.empty());
            const std::string cause =
                fsx ? folder.dir.path() + "aircrafts_used.ini could not be written ! "
                    : generator::missing_airport_list_message(folder.dir.path() +
                                                              "airports_FS2004.txt");
            // The cause must be among the messages; other messages may come before it.
            EXPECT_TRUE(std::any_of(folder.ui.messages.begin(), folder.ui.messages.end(),
                                    [&](const auto& m) { return m.text == cause; }))
                << folder.ui.messages[0].text;
        }
    }
}

}  // namespace
