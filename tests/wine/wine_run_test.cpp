// Starting Windows programs through Wine: the exact command line, the exit status, and the
// checks that stop a generation before anything runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "generator/editions/edition.h"
#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/input_files.h"
#include "generator/traffic/windows_programs.h"
#include "platform/wine.h"
#include "tests/support/scripted_interaction.h"
#include "tests/wine/wine_fixture.h"

namespace {

using generator::RunResult;
using wine_tests::cp1252;
using wine_tests::on_z;
using wine_tests::ProgramFolder;

// Folder names built from this carry a letter outside ASCII but inside code page 1252, together
// with characters that cmd, a shell or an ini file treat specially, so a run only passes if every
// layer hands the text on unchanged.
constexpr std::string_view kSpecial = "Über & (x) %a^! ;,=";

// The fake compiler writes to seen.log the line it received, the FS2004Folder key it read from
// zandor.ini, and whether the world scenery folder exists, so each step of the handover can be
// checked.
TEST(WineRun, TheCompilerGetsItsLineByteForByteAndFindsTheSimulator) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const ProgramFolder f("Runvale " + std::string(kSpecial), "Sim " + std::string(kSpecial));
    f.drop(FAKE_ZANDOR, "zandor.exe");
    test_support::ScriptedInteraction ui;
    const auto run = f.runner(ui);
    const generator::Edition& edition = generator::fs2004_edition();

    const auto programs = generator::prepare_programs(edition, f.program, f.simulator,
                                                      f.world + "Traffic_EDDF.bgl", run);
    ASSERT_TRUE(programs.ok()) << programs.message();
    // The first run targets the compiler folder itself; the second adds /na and targets the world
    // scenery folder, with every path in Wine's Z: form.
    EXPECT_EQ(programs->first_run, on_z(f.compiler) + "zandor.exe /sf\"" + on_z(f.compiler) +
                                       "\" /co /tf\"" + on_z(f.compiler) + "\"");
    EXPECT_EQ(programs->second_run, on_z(f.compiler) + "zandor.exe /sf\"" + on_z(f.compiler) +
                                        "\" /co /na /tf\"" + on_z(f.world) + "\"");
    ASSERT_EQ(
        generator::update_compiler_settings(edition, f.program, "EDDF", programs->compiler_form),
        generator::SettingsUpdateStatus::Updated);
    // The folder key is the file's last line, and compiler_form makes it the Z: path in code page
    // 1252 bytes, because the compiler is a Windows program.
    EXPECT_EQ(platform::read_lines(f.compiler + "zandor.ini")->back(),
              "FS2004Folder=" + cp1252(on_z(f.simulator)));

    const RunResult result = run(programs->first_run);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(ui.messages.empty());
    const std::vector<std::string> seen = f.seen();
    ASSERT_GE(seen.size(), 3u);
    // The line is compared after conversion to code page 1252, so the Ü of the folder name has to
    // arrive as a single byte.
    EXPECT_EQ(seen[0], "LINE " + cp1252(programs->first_run));
    EXPECT_EQ(seen[1], "FS2004Folder " + cp1252(on_z(f.simulator)));
    EXPECT_EQ(seen[2], "WORLD found");
    EXPECT_EQ(test_support::slurp(f.compiler + "Traffic_EDDF.bgl").substr(0, 11), "FAKE ZANDOR");
    // Wine's own output goes to wine.log in the compiler folder, even for a run that ends with
    // status 0.
    EXPECT_TRUE(platform::read_file(f.compiler + "wine.log").has_value()) << "Wine's output file";

    // Our own compiler back in its place reads the folder key in its own form again.
    ASSERT_EQ(generator::update_compiler_settings(
                  edition, f.program, "EDDF", generator::PathForm(programs->wine.drives, false)),
              generator::SettingsUpdateStatus::Updated);
    // PathForm with false gives the native form, so the key goes back to the plain Unix path in
    // UTF-8, trailing slash included.
    EXPECT_EQ(platform::read_lines(f.compiler + "zandor.ini")->back(),
              "FS2004Folder=" + f.simulator);
}

// The cases run the fake with an /exit= argument; only the low byte of the code survives as the
// status.
TEST(WineRun, StatusIsTheLowByteOfTheExitCode) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const ProgramFolder f("Runvale", "Sim");
    f.drop(FAKE_ZANDOR, "zandor.exe");
    test_support::ScriptedInteraction ui;
    const auto run = f.runner(ui);
    // 300 exceeds one byte, so it wraps to 300 - 256 = 44; 255 is the largest code that comes back
    // unchanged.
    for (const auto& [code, status] : {std::pair{0, 0}, {7, 7}, {255, 255}, {300, 44}}) {
        SCOPED_TRACE(code);
        const RunResult result = run(on_z(f.compiler) + "zandor.exe /exit=" + std::to_string(code));
        EXPECT_TRUE(result.started);
        EXPECT_EQ(result.status, status);
    }
    EXPECT_TRUE(ui.messages.empty());

    // A program that does not exist is reported as not started, with exactly one message through
    // ui, unlike a failing status, which adds none.
    const RunResult missing = run(on_z(f.compiler) + "nothing.exe /exit=3");
    EXPECT_FALSE(missing.started);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Starten der Anwendung ist fehlgeschlagen!");
}

// The processes whose command line holds `part`.
std::vector<int> processes_holding(const std::string& part) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the numeric entries of /proc are processes; the others are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string line = test_support::slurp(entry.path().string() + "/cmdline");
        // cmdline separates the arguments with NUL bytes, so they are joined with spaces, letting
        // a part such as "/hang cancelled" match across two arguments.
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find(part) != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

// A Windows program that never ends: a cancel or the time limit ends it through Wine, and no
// process of it is left.
TEST(WineRun, AProgramThatNeverEndsIsEndedWithItsWindowsProcess) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const ProgramFolder f("Runvale", "Sim");
    f.drop(FAKE_ZANDOR, "zandor.exe");
    test_support::ScriptedInteraction ui;
    using Why = generator::RunStop::Why;
    // Each case gives the fake a distinct second argument, so processes_holding finds only that
    // case's process.
    for (const auto& [why, name] :
         {std::pair{Why::Cancelled, "/hang cancelled"}, std::pair{Why::TimedOut, "/hang timed"}}) {
        SCOPED_TRACE(name);
        const std::string line = on_z(f.compiler) + "zandor.exe " + name;
        const generator::WinePlace place{f.compiler, f.simulator};
        generator::RunControl control;
        bool running = false;
        // The cancel comes once the Windows program runs.
        control.cancel_requested = [&] {
            // running stays true once set, so the check after the run still sees that the program
            // ran, even though it is gone by then.
            running = running || !processes_holding(name).empty();
            return why == Why::Cancelled && running;
        };
        // In the timed-out case the cancel never comes, so only the 5-second limit can end the
        // program.
        if (why == Why::TimedOut) control.time_limit_seconds = 5;
        const RunResult result = generator::run_and_wait(line, ui, "Runvale", {}, &place, &control);
        ASSERT_TRUE(result.stopped);
        EXPECT_EQ(result.stopped->why, why);
        EXPECT_TRUE(running) << "the Windows program never ran";
        bool gone = false;
        // Polls at most 100 times with 50 ms between, about 5 seconds, for the Windows process to
        // disappear after the run returns.
        for (int i = 0; i < 100 && !gone; ++i) {
            gone = processes_holding(name).empty();
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(gone) << "the Windows program outlived its run";
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A Windows program that floods its output adds at most the limit to wine.log, with a line
// where it was cut; the log keeps the run before the current one only.
TEST(WineRun, WineLogStaysWithinItsLimit) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const ProgramFolder f("Runvale", "Sim");
    f.drop(FAKE_ZANDOR, "zandor.exe");
    test_support::ScriptedInteraction ui;
    const generator::WinePlace place{f.compiler, f.simulator};
    const std::string log = f.compiler + "wine.log";
    const std::string header(platform::kWineRunHeader);
    generator::RunControl control;
    // The flood never ends by itself, so the 4-second limit stops it; the same control also bounds
    // the quiet runs below.
    control.time_limit_seconds = 4;
    const std::string flood = on_z(f.compiler) + "zandor.exe /flood";
    const RunResult flooded = generator::run_and_wait(flood, ui, "Runvale", {}, &place, &control);
    ASSERT_TRUE(flooded.stopped);
    const std::string after_flood = test_support::slurp(log);
    // Each run's section of the log opens with the header and then the command line it ran.
    EXPECT_TRUE(after_flood.starts_with(header + flood + "\n")) << after_flood.substr(0, 200);
    // The 200 bytes above the limit leave room for the header, the command line and the cut line.
    EXPECT_LE(after_flood.size(), platform::kWineRunLogLimit + 200);
    EXPECT_NE(after_flood.find(" bytes of output cut here ===\n"), std::string::npos);
    // The word "flood" lies within the last 80 bytes, so the log ends with text from the flooding
    // run, not with the cut line alone.
    EXPECT_NE(after_flood.find("flood", after_flood.size() - 80), std::string::npos);

    const std::string quiet = on_z(f.compiler) + "zandor.exe /exit=0";
    // The log holds the previous run and the current one only: after the first quiet run the flood
    // is still the earlier run, and after the second it has gone.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(generator::run_and_wait(quiet, ui, "Runvale", {}, &place, &control).status, 0);
    }
    // Two quiet runs later the flood is gone.
    EXPECT_EQ(test_support::slurp(log), header + quiet + "\n" + header + quiet + "\n");
    EXPECT_TRUE(ui.messages.empty());
}

// wine_cause explains a failed compiler run; for a Windows program it adds a line for the status
// and the path of wine.log, and for a native program it adds nothing.
TEST(WineRun, WhatWineTellsOfAFailedRun) {
    const generator::OutsideProgram windows{"/p/zandor/zandor.exe",
                                            {platform::ProgramKind::Windows}};
    const generator::OutsideProgram native{"/p/zandor/zandor", {platform::ProgramKind::Native}};
    struct Case {
        const char* name;
        const generator::OutsideProgram& program;
        RunResult result;
        std::string expected;
    } cases[] = {
        {"status", windows, {true, 2}, "\nIt ran through Wine and ended with status 2."},
        {"not started by Wine",
         windows,
         {true, platform::kWineNotStarted},
         "\nIt ran through Wine, which could not start it (status 53)."},
        {"killed",
         windows,
         {true, std::nullopt},
         "\nIt ran through Wine and did not end normally."},
        {"our own program", native, {true, 2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cause =
            generator::wine_cause(c.program, c.result, generator::compiler_folder("/p/"));
        // Only the start is compared here, since every Windows case also ends with the log path,
        // which is checked separately below.
        EXPECT_EQ(cause.substr(0, c.expected.size()), c.expected);
        if (!c.expected.empty())
            EXPECT_TRUE(cause.ends_with("\nWine's messages: /p/zandor/wine.log"));
        else
            EXPECT_EQ(cause, "");
    }
}

// Each case breaks one precondition; prepare_programs must refuse with a message that names it and
// says no program was run.
TEST(WineRun, ChecksBeforeAnythingRuns) {
    const std::string prefix = wine_tests::use_shared_prefix();
    ASSERT_FALSE(prefix.empty());
    struct Case {
        const char* name;
        const char* program;
        std::string simulator;
        std::vector<std::pair<const char*, const char*>> environment;
        std::vector<std::string> expected;
        std::string program_folder = "Runvale";
    } cases[] = {
        {"WINE names nothing",
         FAKE_ZANDOR,
         "Sim",
         {{"WINE", "/nowhere/wine"}},
         {"is a Windows program and needs Wine: install wine, or set WINE.",
          "WINE=/nowhere/wine names no program"}},
        {"no wine on the PATH",
         FAKE_ZANDOR,
         "Sim",
         {{"PATH", "/nowhere"}},
         {"needs Wine: install wine, or set WINE."}},
        {"relative WINEPREFIX",
         FAKE_ZANDOR,
         "Sim",
         {{"WINEPREFIX", "wine"}},
         {"WINEPREFIX must be an absolute path: wine"}},
        {"a window without a display",
         FAKE_ZANDOR_GUI,
         "Sim",
         {},
         {"is a Windows program with a window and needs a display"}},
        {"32-bit without 32-bit Wine",
         FAKE_ZANDOR32,
         "Sim",
         {},
         {"is a 32-bit Windows program, and this Wine cannot run 32-bit programs"}},
        {"a path outside code page 1252",
         FAKE_ZANDOR,
         "Sim Ωmega",
         {},
         {"cannot be given this path:", "Sim Ωmega/", "outside code page 1252"}},
        // Wine started nothing there and the plans were blamed.
        {"a program folder path over 300 characters",
         FAKE_ZANDOR,
         "Sim",
         {},
         {"cannot be given this path:", "a Windows program can open at most 259"},
         std::string(150, 'P') + "/" + std::string(150, 'Q')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the environment at the start of each case, because an earlier case may have set
        // WINE or a relative WINEPREFIX.
        wine_tests::use_shared_prefix();
        // PATH is put back right after prepare_programs and before the first ASSERT, so a failing
        // case cannot leave the broken PATH to the next one.
        const std::string saved_path = std::getenv("PATH");
        for (const auto& [name, value] : c.environment) ::setenv(name, value, 1);
        // The long case's program folder is 150 + 1 + 150 = 301 characters before the temporary
        // folder is even added.
        const ProgramFolder f(c.program_folder, c.simulator);
        f.drop(c.program, "zandor.exe");
        test_support::ScriptedInteraction ui;
        std::vector<std::string> lines;
        const auto runner = f.runner(ui);
        // Records every line handed to the runner before passing it on, so the test can prove that
        // only the probe ran.
        const generator::ProgramRunner run = [&](std::string_view line) {
            lines.emplace_back(line);
            return runner(line);
        };
        const auto programs = generator::prepare_programs(
            generator::fs2004_edition(), f.program, f.simulator, f.world + "Traffic_EDDF.bgl", run);
        ::setenv("PATH", saved_path.c_str(), 1);
        ASSERT_FALSE(programs.ok());
        for (const std::string& part : c.expected)
            EXPECT_NE(programs.message().find(part), std::string::npos) << programs.message();
        EXPECT_NE(programs.message().find("no program was run"), std::string::npos);
        // The probe of the 32-bit helper may run during the checks; seen.log staying empty shows
        // the fake compiler itself never started.
        for (const std::string& line : lines)
            EXPECT_TRUE(line.ends_with("runvale_start32.exe --probe"))
                << "only the probe ran: " << line;
        EXPECT_TRUE(f.seen().empty());
    }
}

}  // namespace
