/*
 * Tests compile_and_install, which runs the outside programs that turn a generation's input files
 * into an installed traffic file; a runner callback stands in for real processes. InstallFolder
 * builds the folder layout, the compiler settings and an earlier traffic file with its .bak form.
 * It hands compile_and_install a runner that records each command line and plays the next scripted
 * Step, which writes what the program would write or fails. Every test runs for both editions:
 * FS2004 runs the compiler twice, FSX runs the compiler and then the database builder. The checks
 * cover command lines, the re-timed plans, each failure's status and message, the installed
 * summary, and removal of every intermediate file.
 */
#include "generator/traffic/install.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/traffic/input_files.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_dir.h"

namespace {

using generator::InstallStatus;
using test_support::fraction_for;
using test_support::ScriptedRandom;
using test_support::slurp;

// Turns forward slashes into the platform's separator, so expected paths match the ones the code
// builds.
std::string native(std::string_view path) {
    return platform::native_separators(path);
}

bool exists(const std::string& path) {
    return platform::path_exists(path);
}

// Every line, the last one included, ends in CR LF.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

TEST(CommandLines, QuoteTheProgramAndEveryPath) {
    // Blanks in both folders make the quotes around every path necessary.
    const std::string program = native("/opt/run vale/");
    const std::string world = native("/sim folder/Scenery/World/Scenery/");
    const std::string compiler = generator::compiler_folder(program);
    EXPECT_EQ(compiler, program + native("zandor/"));
    // The compiler gets its folder after /sf, then /co, then the target folder after /tf; each
    // opening quote sits directly against its switch.
    EXPECT_EQ(*generator::compiler_command_line(compiler, world, false),
              "\"" + program + native("zandor/zandor.exe") + "\" /sf\"" + program +
                  native("zandor/") + "\" /co /tf\"" + world + "\"");
    // Passing true adds /na before /tf.
    EXPECT_EQ(*generator::compiler_command_line(compiler, world, true),
              "\"" + program + native("zandor/zandor.exe") + "\" /sf\"" + program +
                  native("zandor/") + "\" /co /na /tf\"" + world + "\"");

    const std::string installed = world + "Traffic_EDDF.bgl";
    // The database builder reads the FSX inputs from zandor but reads countries_regions.csv and
    // logs to logfile.txt in the program folder itself. It writes its output straight to the
    // installed traffic file, with /AutoSchedule=No.
    EXPECT_EQ(*generator::database_builder_command_line(program, compiler, installed),
              "\"" + program + native("zandor/TrafficDatabaseBuilder.exe") + "\"" +
                  " /Airports=\"" + program + native("zandor/airports_Temp.dat") + "\"" +
                  " /countries=\"" + program + "countries_regions.csv\"" + " /AircraftTypes=\"" +
                  program + native("zandor/aircraft_Temp.dat") + "\"" + " /Schedules=\"" + program +
                  native("zandor/Flightplans_Temp.dat") + "\"" + " /Output=\"" + installed +
                  "\" /AutoSchedule=No" + " /log=\"" + program + "logfile.txt\"");

    // The installed file is Traffic_ plus the code plus .bgl, inside the simulator's world scenery
    // folder.
    EXPECT_EQ(generator::installed_traffic_file(native("/sim folder/"), "EDDF"), installed);
    // A simulator folder without a trailing separator still gets one between its parts and one at
    // the end.
    EXPECT_EQ(generator::world_scenery_folder(native("/sim folder")), world);
}

// One flight plan as the schedule writes it, slot 5:00.
const std::string kPlan =
    "AC#1,FDD1,50%,24h,IFR,5:00,0:00,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL";
// The same after a compile run that worked out a flight of 100 minutes.
const std::string kCompiledPlan =
    "AC#1,FDD1,50%,24h,IFR,5:00,6:40,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL";

// One outside program's run: whether it started, and the status it ended with.
using Step = std::function<generator::RunResult(std::string_view)>;

// A program folder with a blank in its path, the compiler's settings, a world scenery folder
// holding an earlier traffic file and its inactive form, and the input files of a generation
// for EDDF. The runner plays the outside programs: each call runs the next scripted step.
struct InstallFolder {
    // Each InstallFolder makes its own temporary folder. The flight plans start out as kPlan,
    // whose 0:00 arrival is not yet worked out.
    explicit InstallFolder(const generator::Edition& edition_in)
        : edition(edition_in),
          program(dir.mkdir("program folder")),
          simulator(dir.mkdir("sim")),
          world(dir.mkdir("sim/Scenery/World/Scenery")),
          files(generator::compiler_files(edition, program, "EDDF")) {
        // The Selected*File entries point elsewhere. compile_and_install rewrites them before the
        // first run, as the first test checks.
        dir.write("program folder/zandor/zandor.ini",
                  crlf({"[General]", "SelectedAirportsFile = a.txt", "SelectedAircraftFile = b.txt",
                        "SelectedFlightPlansFile = c.txt", "FS2004Folder=" + simulator}));
        dir.write("sim/Scenery/World/Scenery/Traffic_EDDF.bgl", "earlier");
        dir.write("sim/Scenery/World/Scenery/Traffic_EDDF.bgl.bak", "switched off");
        // Empty paths are the files the FS2004 edition does not have.
        for (const std::string* path :
             {&files.airports, &files.airport_database, &files.aircraft, &files.aircraft_types}) {
            if (!path->empty()) platform::write_lines(*path, {"input"});
        }
        platform::write_lines(files.flight_plans, {kPlan});
    }

    std::string installed() const { return world + "Traffic_EDDF.bgl"; }
    // The traffic file of the first run, beside the inputs in both editions.
    std::string compiled_temp() const {
        // The first run targets the compiler folder itself; FSX writes Traffic_Temp.bgl there, and
        // FS2004 writes Traffic_EDDF.bgl.
        return files.compiler_folder + (edition.is_fsx() ? "Traffic_Temp.bgl" : "Traffic_EDDF.bgl");
    }
    std::string retimed() const {
        // The re-timed plans go to the schedules file in FSX and back into the flight plans file
        // in FS2004.
        return slurp(edition.is_fsx() ? files.schedules : files.flight_plans);
    }

    // The re-timing of kCompiledPlan, time on ground 60: lands at 5:00 after 100 minutes.
    std::string expected_retimed() const {
        // FSX writes a six-line block per plan and numbers each leg by a draw, here the scripted
        // 9120 and 311. FS2004 keeps the plan's own 1234 and 777 and marks arrivals with @. Either
        // way the first leg leaves at 3:20, and the second leaves at 6:00 and lands at 7:40.
        if (edition.is_fsx()) {
            return crlf({"AC1,FDD1,50,ONE_DAY,IFR", "{", "0320,EDDF,250,9120", "0600,EGLL,260,311",
                         "}", ""});
        }
        return crlf({"AC#1,FDD1,50%,24h,IFR,3:20,@5:00,250,F,1234,EDDF,6:00,@7:40,260,F,777,EGLL"});
    }

    // The first compile run as the compiler does it: arrivals filled in, a traffic file
    // written into the target folder.
    bool compile(const std::vector<std::string>& plans = {kCompiledPlan}) const {
        // The plans are overwritten with their timed form, as the compiler fills in arrival times.
        platform::write_lines(files.flight_plans, plans);
        platform::write_file(compiled_temp(), "first run");
        // The bool converts to a RunResult for a run that started; steps that return a plain bool
        // rely on the same conversion.
        return true;
    }
    bool install() const {
        platform::write_file(installed(), "second run");
        return true;
    }

    // Each runner call records the command line and plays the next step. Past the last step, the
    // runner reports a program that did not start.
    generator::InstallOutcome run(std::vector<Step> steps) {
        generator::InstallRequest request;
        request.edition = &edition;
        request.program_folder = program;
        request.simulator_folder = simulator;
        request.main_airport = "EDDF";
        request.time_on_ground = "60";
        request.facts = facts;
        size_t next = 0;
        // steps and next are captured by reference, which holds because compile_and_install
        // returns before run does.
        return generator::compile_and_install(request, random, [&](std::string_view line) {
            command_lines.emplace_back(line);
            return next < steps.size() ? steps[next++](line) : generator::RunResult(false);
        });
    }

    // None of the generation's files is left, nor the scratch file.
    void expect_generation_files_gone() const {
        // The list includes the schedules and scratch files; the first run's traffic file is
        // checked after it.
        for (const std::string* path :
             {&files.airports, &files.airport_database, &files.aircraft, &files.aircraft_types,
              &files.flight_plans, &files.schedules, &files.scratch}) {
            if (!path->empty()) {
                EXPECT_FALSE(exists(*path)) << *path;
            }
        }
        EXPECT_FALSE(exists(compiled_temp()));
    }

    const generator::Edition& edition;
    // dir is declared before program, simulator and world, so it is already built when their
    // initialisers call dir.mkdir. Its folder name holds a blank.
    test_support::TempDir dir{"runvale install"};
    std::string program;
    std::string simulator;
    std::string world;
    generator::CompilerFiles files;
    // These two fractions give the FSX leg numbers 9120 and 311 in expected_retimed.
    ScriptedRandom random{{fraction_for(9120, 16383), fraction_for(311, 16383)}};
    std::vector<std::string> command_lines;
    generator::PlanFacts facts;  // what the generation knows of the plans
};

class CompileAndInstall : public ::testing::TestWithParam<const generator::Edition*> {
  protected:
    // Each test gets its own folder for the edition under test.
    InstallFolder f{*GetParam()};
};

TEST_P(CompileAndInstall, RunsBothStepsAndLeavesOnlyTheInstalledFile) {
    std::string retimed_at_second_run;
    const auto outcome =
        f.run({[&](std::string_view) {
                   // The switched-off form stays until the new file is installed.
                   EXPECT_TRUE(exists(f.installed() + ".bak"));
                   // The settings were rewritten before the first run started.
                   EXPECT_EQ(slurp(f.files.settings).find("c.txt"), std::string::npos);
                   return f.compile();
               },
               [&](std::string_view) {
                   // The re-timed plans are taken during the second run, since their file is
                   // removed afterwards.
                   retimed_at_second_run = f.retimed();
                   // The scratch file is gone by the time the second run starts.
                   EXPECT_FALSE(exists(f.files.scratch));
                   // The installed file is still the earlier generation's.
                   EXPECT_EQ(slurp(f.installed()), "earlier");
                   return f.install();
               }});

    EXPECT_EQ(outcome.status, InstallStatus::Installed);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.installed_file, f.installed());
    EXPECT_EQ(slurp(f.installed()), "second run");
    // The .bak form goes once a new file is installed.
    EXPECT_FALSE(exists(f.installed() + ".bak"));
    f.expect_generation_files_gone();

    const bool fsx = f.edition.is_fsx();
    ASSERT_EQ(f.command_lines.size(), 2u);
    // The first run compiles into the compiler folder, without /na.
    EXPECT_EQ(f.command_lines[0], *generator::compiler_command_line(
                                      f.files.compiler_folder, f.files.compiler_folder, false));
    // The second run is the database builder for FSX, and for FS2004 the compiler with /na into
    // the world scenery folder.
    EXPECT_EQ(f.command_lines[1],
              fsx ? *generator::database_builder_command_line(f.program, f.files.compiler_folder,
                                                              f.installed())
                  : *generator::compiler_command_line(f.files.compiler_folder, f.world, true));
    EXPECT_EQ(retimed_at_second_run, f.expected_retimed());
    // Afterwards the settings name the generation's flight plans file.
    EXPECT_NE(slurp(f.files.settings).find("SelectedFlightPlansFile=Flightplans_"),
              std::string::npos);
}

TEST_P(CompileAndInstall, ReplacesAScratchFileLeftByAnInterruptedGeneration) {
    const auto outcome =
        f.run({[&](std::string_view) {
                   // The scratch file appears while the first run is going, holding two lines.
                   f.dir.write("program folder/temp", "left behind\r\nby a crash\r\n");
                   return f.compile();
               },
               [&](std::string_view) {
                   // The left-behind lines do not reach the re-timed plans.
                   EXPECT_EQ(f.retimed(), f.expected_retimed());
                   return f.install();
               }});
    EXPECT_EQ(outcome.status, InstallStatus::Installed);
    EXPECT_EQ(slurp(f.installed()), "second run");
    EXPECT_FALSE(exists(f.files.scratch));
}

// Failures of the outside programs: the generation stops with a message, the input files are
// removed, and the traffic file of the earlier generation stays, with its switched-off form.
// A run that ended without writing the installed file anew was reported as installed: the
// earlier file passed for the new one.
TEST_P(CompileAndInstall, StopsCleanlyWhenAProgramFails) {
    // This marker tells the loop to check for a directory instead of file text.
    const std::string kAFolder = "<a folder>";  // in place of the traffic file
    struct Case {
        const char* name;
        std::function<std::vector<Step>(InstallFolder&)> steps;
        InstallStatus status;
        size_t runs;
        std::string installed_after;
        std::string message_part;
    };
    // This converts to a run that did not start.
    const Step not_started = [](std::string_view) { return false; };
    // This run starts and ends but writes no file.
    const Step nothing_written = [](std::string_view) { return true; };
    // Builds steps whose first run compiles and whose second is the given step.
    const auto compile_then = [](Step second) {
        return [second](InstallFolder& folder) {
            // folder is captured by reference; it lives through the loop body, which outlasts the
            // run.
            return std::vector<Step>{[&folder](std::string_view) { return folder.compile(); },
                                     second};
        };
    };
    const std::vector<Case> cases = {
        // The program is named as it is on this system (on Linux without the ".exe" of the
        // command line).
        {"compiler missing", [&](InstallFolder&) { return std::vector<Step>{not_started}; },
         InstallStatus::CompilerNotStarted, 1, "earlier",
         platform::program_as_named_here(platform::native_separators("/zandor/zandor.exe")) + "\n"},
        {"no flight plans left",
         [](InstallFolder& folder) {
             return std::vector<Step>{[&folder](std::string_view) {
                 // The compiler run removes the flight plans, so nothing is left to read back.
                 return platform::remove_file(folder.files.flight_plans);
             }};
         },
         InstallStatus::FlightPlansMissing, 1, "earlier", "left no flight plans"},
        // A compiler that timed nothing and said nothing failed; the plans are not blamed.
        {"no plan timed, status 7",
         [](InstallFolder& folder) {
             return std::vector<Step>{[&folder](std::string_view) {
                 // kPlan keeps its 0:00 arrival, so no plan was timed.
                 folder.compile({kPlan});
                 return generator::RunResult(true, 7);
             }};
         },
         InstallStatus::CompilerFailed, 1, "earlier",
         "It ended with status 7.\nThe traffic file was not changed."},
        {"no plan timed, crashed",
         [](InstallFolder& folder) {
             return std::vector<Step>{[&folder](std::string_view) {
                 folder.compile({kPlan});
                 // No status means the program did not end normally.
                 return generator::RunResult(true, std::nullopt);
             }};
         },
         InstallStatus::CompilerFailed, 1, "earlier",
         platform::native_separators("/zandor/" + platform::program_as_named_here("zandor.exe") +
                                     "\nIt did not end normally.")},
        // A partner too far for a day explains its own plans, not the untimed near ones.
        {"no plan timed, one too far",
         [](InstallFolder& folder) {
             // The facts give positions for EDDF, EGLL and NZAR and one aircraft at speed 171,
             // enough to judge NZAR. kPlan to EGLL stays unexplained, so the run is still blamed.
             folder.facts.main_airport = "EDDF";
             folder.facts.aircraft_titles = {"Airliner One"};
             folder.facts.aircraft_speeds = {171};
             folder.facts.positions = {
                 {"EDDF", {50, 8.5}}, {"EGLL", {51.5, -0.5}}, {"NZAR", {-37, 175}}};
             return std::vector<Step>{[&folder](std::string_view) {
                 folder.compile(
                     {kPlan,
                      "AC#1,FDD2,50%,24h,IFR,6:00,0:00,250,F,1,EDDF,18:00,0:00,260,F,2,NZAR"});
                 return generator::RunResult(true, 0);
             }};
         },
         InstallStatus::CompilerFailed, 1, "earlier", "It ended with status 0."},
        // An earlier run's log tells nothing of this one.
        {"no plan timed, an earlier log",
         [](InstallFolder& folder) {
             platform::write_file(folder.files.compiler_folder + "zandor.log",
                                  platform::file_name_of(folder.files.flight_plans) +
                                      " line 1: unknown airport EGLL; line skipped\r\n");
             return std::vector<Step>{[&folder](std::string_view) {
                 folder.compile({kPlan});
                 return generator::RunResult(true, 0);
             }};
         },
         InstallStatus::CompilerFailed, 1, "earlier",
         "The traffic compiler run failed: it gave none of the flight plans a flight time.\n"},
        // This run's log names why: the plans are what failed.
        {"no plan timed, the log says why",
         [](InstallFolder& folder) {
             return std::vector<Step>{[&folder](std::string_view) {
                 folder.compile({kPlan});
                 // Written during the run, this log belongs to it, and its skipped line explains
                 // the untimed plan.
                 platform::write_file(folder.files.compiler_folder + "zandor.log",
                                      platform::file_name_of(folder.files.flight_plans) +
                                          " line 1: unknown airport EGLL; line skipped\r\n");
                 return generator::RunResult(true, 2);
             }};
         },
         InstallStatus::NothingToInstall, 1, "earlier",
         "No flight plan can be installed. 1 of 1 flight plan left out:\n1 skipped by the "
         "compiler (unknown airport EGLL) - EGLL\nThe traffic file was not changed."},
        {"second program missing", compile_then(not_started), InstallStatus::InstallNotStarted, 2,
         "earlier", "could not be started"},
        {"earlier file not written again", compile_then(nothing_written),
         InstallStatus::NotInstalled, 2, "earlier", "is the earlier one"},
        {"earlier file missing, none written",
         [&](InstallFolder& folder) {
             // With no earlier file and nothing written, the installed path is still missing
             // afterwards.
             platform::remove_file(folder.installed());
             return compile_then(nothing_written)(folder);
         },
         InstallStatus::NotInstalled, 2, "<missing>", "was not installed"},
        {"a folder in place of the traffic file",
         [&](InstallFolder& folder) {
             platform::remove_file(folder.installed());
             // A folder at the installed path must not pass for a written file.
             platform::make_directories(folder.installed());
             return compile_then(nothing_written)(folder);
         },
         InstallStatus::NotInstalled, 2, kAFolder, "other than a file"},
    };
    // Where programs have no ".exe" ending, no message names one.
    const bool exe_named = platform::program_as_named_here("x.exe") != "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh folder; f only supplies the edition.
        InstallFolder folder(f.edition);
        const auto outcome = folder.run(c.steps(folder));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_FALSE(outcome.installed());
        EXPECT_EQ(outcome.title, "Break");
        EXPECT_NE(outcome.message.find(c.message_part), std::string::npos)
            << c.message_part << " in " << outcome.message;
        if (!exe_named) {
            EXPECT_EQ(outcome.message.find(".exe"), std::string::npos) << outcome.message;
        }
        // runs shows how far the script got: one run for a compiler failure, two for an install
        // failure.
        EXPECT_EQ(folder.command_lines.size(), c.runs);
        if (c.installed_after == kAFolder) {
            EXPECT_TRUE(platform::is_directory(folder.installed()));
        } else {
            EXPECT_EQ(slurp(folder.installed()), c.installed_after);
        }
        // The user's switched-off traffic stays while no new file is installed.
        EXPECT_EQ(slurp(folder.installed() + ".bak"), "switched off");
        // The input files are removed on every failure.
        folder.expect_generation_files_gone();
    }
}

// The same file written again in place (same identity, new time) counts as new.
TEST_P(CompileAndInstall, AFileWrittenAgainInPlaceCountsAsInstalled) {
    const auto outcome = f.run({[&](std::string_view) { return f.compile(); },
                                [&](std::string_view) {
                                    // wb truncates the existing file in place, so only its content
                                    // and time change.
                                    std::FILE* file = std::fopen(f.installed().c_str(), "wb");
                                    std::fputs("in place", file);
                                    // The result of fclose decides whether the step reports
                                    // success.
                                    return std::fclose(file) == 0;
                                }});
    EXPECT_EQ(outcome.status, InstallStatus::Installed);
    EXPECT_EQ(slurp(f.installed()), "in place");
}

// The summary counts what the installed traffic is made of: the plans the compiler timed, less
// those the installing run's log says it skipped, with every plan left out and its reason.
TEST_P(CompileAndInstall, SummaryCountsWhatWasInstalled) {
    const bool fsx = f.edition.is_fsx();
    const std::string far = "AC#2,FDD2,50%,24h,IFR,5:10,0:00,250,F,1,EDDF,17:10,0:00,260,F,2,KJFK";
    const std::string slow =
        "AC#1,FDD3,50%,24h,IFR,5:20,1:00,250,F,3,EDDF,17:20,13:00,260,F,4,LFPG";
    const std::string other =
        "AC#3,FDD4,50%,24h,IFR,5:30,6:30,250,F,5,EDDF,17:30,18:30,260,F,6,EDDM";
    const std::string dropped =
        "AC#1,FDD5,50%,24h,IFR,5:40,6:20,250,F,7,EDDF,17:40,18:20,260,F,8,LOWW";
    // The FSX installing run is the database builder, which logs to logfile.txt in the program
    // folder; the FS2004 one is the compiler, which logs to zandor.log.
    const std::string log =
        fsx ? f.program + "logfile.txt" : f.files.compiler_folder + "zandor.log";
    const std::string plans_name = fsx ? "Flightplans_Temp.txt" : "Flightplans_EDDF.txt";
    const auto outcome =
        f.run({[&](std::string_view) {
                   f.dir.write("program folder/zandor/zandor.log",
                               plans_name +
                                   " line 2: flight KJFK -> EDDF lasts a day or more; line "
                                   "skipped\r\n");
                   // Of the five plans, kCompiledPlan and other are timed within a day, far is
                   // untimed, slow is timed too long, and dropped will be skipped by the second
                   // run.
                   return f.compile({kCompiledPlan, far, slow, other, dropped});
               },
               [&](std::string_view) {
                   // Neither the untimed nor the too long plan reaches the installing run.
                   EXPECT_EQ(f.retimed().find("KJFK"), std::string::npos);
                   EXPECT_EQ(f.retimed().find("LFPG"), std::string::npos);
                   // It skips the third plan it is given (the fifth read back).
                   const std::string retimed_name = fsx ? "Flightplans_Temp.dat" : plans_name;
                   const size_t line = fsx ? 2 * 6 + 1 : 3;
                   platform::write_file(log, retimed_name + " line " + std::to_string(line) +
                                                 ": unknown airport LOWW; line skipped\r\n");
                   return f.install();
               }});
    ASSERT_EQ(outcome.status, InstallStatus::Installed) << outcome.message;
    const generator::GenerationSummary& summary = outcome.summary;
    EXPECT_EQ(summary.traffic_file, f.installed());
    // The counts cover only what was installed: kCompiledPlan and other.
    EXPECT_EQ(summary.plans_written, 5);
    EXPECT_EQ(summary.flight_plans, 2);
    EXPECT_EQ(summary.aircraft, 2);          // AC#1 and AC#3
    EXPECT_EQ(summary.partner_airports, 2);  // EGLL and EDDM
    EXPECT_EQ(summary.compiler_log, log);
    // slow leaves at 5:20 and lands at 1:00, 19 hours 40 minutes later, so about 20 hours. Twice
    // that plus 60 minutes on the ground passes 24 hours.
    const struct {
        size_t line;
        std::string plan;
        generator::LeftOutReason reason;
        std::string why;
        std::string explanation;
    } left_out[] = {
        {2, far, generator::LeftOutReason::Untimed, "flight KJFK -> EDDF lasts a day or more",
         "the compiler skipped the line: flight KJFK -> EDDF lasts a day or more"},
        // The compiler's own time: 5:20 to 1:00.
        {3, slow, generator::LeftOutReason::TooLong, "",
         "the flight from LFPG would take about 20 hours: there and back with 60 minutes on "
         "the ground is more than a day"},
        {5, dropped, generator::LeftOutReason::CompilerLog, "unknown airport LOWW",
         std::string(fsx ? "the traffic database builder skipped it: "
                         : "the compiler's second run skipped it: ") +
             "unknown airport LOWW"}};
    // Left-out plans are listed in the order of their lines in the written plans file: 2, 3 and 5.
    ASSERT_EQ(summary.left_out.size(), std::size(left_out));
    for (size_t i = 0; i < std::size(left_out); ++i) {
        const generator::LeftOutPlan& plan = summary.left_out[i];
        SCOPED_TRACE(plan.plan);
        EXPECT_EQ(plan.line, left_out[i].line);
        EXPECT_EQ(plan.plan, left_out[i].plan);
        EXPECT_EQ(plan.reason, left_out[i].reason);
        EXPECT_EQ(plan.why, left_out[i].why);
        EXPECT_EQ(plan.explanation, left_out[i].explanation);
    }
    EXPECT_EQ(generator::left_out_text(summary), "3 of 5 flight plans left out");
    EXPECT_EQ(generator::installed_counts_text(summary),
              "2 flight plans, 2 aircraft, 2 partner airports");
    EXPECT_EQ(f.command_lines.size(), 2u);
}

TEST_P(CompileAndInstall, NamesIntermediateFilesThatWereMissing) {
    const auto outcome = f.run({[&](std::string_view) {
                                    f.compile();
                                    // The first run removes the airports input; its absence is
                                    // reported but does not stop the install.
                                    return platform::remove_file(f.files.airports);
                                },
                                [&](std::string_view) { return f.install(); }});
    EXPECT_EQ(outcome.status, InstallStatus::Installed);
    // The status is Installed, yet the outcome has a Break title and a message naming the missing
    // file.
    EXPECT_EQ(outcome.missing_intermediates, std::vector<std::string>{f.files.airports});
    EXPECT_EQ(outcome.title, "Break");
    EXPECT_NE(outcome.message.find(f.files.airports), std::string::npos);
    EXPECT_EQ(slurp(f.installed()), "second run");
    f.expect_generation_files_gone();
}

TEST_P(CompileAndInstall, StopsBeforeRunningWithoutTheCompilerSettings) {
    platform::remove_file(f.files.settings);
    const auto outcome = f.run({[&](std::string_view) { return f.compile(); }});
    EXPECT_EQ(outcome.status, InstallStatus::SettingsFailed);
    EXPECT_NE(outcome.message.find("zandor.ini"), std::string::npos);
    // No program runs without the settings.
    EXPECT_TRUE(f.command_lines.empty());
    EXPECT_EQ(slurp(f.installed()), "earlier");
    // The earlier traffic file and its .bak form both stay.
    EXPECT_TRUE(exists(f.installed() + ".bak"));
    f.expect_generation_files_gone();
}

// Runs every CompileAndInstall test for both editions and names each instance after its edition.
INSTANTIATE_TEST_SUITE_P(Editions, CompileAndInstall,
                         ::testing::Values(&generator::fsx_edition(), &generator::fs2004_edition()),
                         [](const auto& info) {
                             return std::string(info.param->is_fsx() ? "Fsx" : "Fs2004");
                         });

}  // namespace
