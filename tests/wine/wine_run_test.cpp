// Starting Windows programs through Wine: the exact command line, the exit status, and the
// checks that stop a generation before anything runs.
#include <gtest/gtest.h>

#include "generator/editions/edition.h"
#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/input_files.h"
#include "generator/traffic/windows_programs.h"
#include "tests/support/scripted_interaction.h"
#include "tests/wine/wine_fixture.h"

namespace {

using generator::RunResult;
using wine_tests::cp1252;
using wine_tests::on_z;
using wine_tests::ProgramFolder;

constexpr std::string_view kSpecial = "Über & (x) %a^! ;,=";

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
    EXPECT_EQ(programs->first_run, on_z(f.compiler) + "zandor.exe /sf\"" + on_z(f.compiler) +
                                       "\" /co /tf\"" + on_z(f.compiler) + "\"");
    EXPECT_EQ(programs->second_run, on_z(f.compiler) + "zandor.exe /sf\"" + on_z(f.compiler) +
                                        "\" /co /na /tf\"" + on_z(f.world) + "\"");
    ASSERT_EQ(
        generator::update_compiler_settings(edition, f.program, "EDDF", programs->compiler_form),
        generator::SettingsUpdateStatus::Updated);
    EXPECT_EQ(platform::read_lines(f.compiler + "zandor.ini")->back(),
              "FS2004Folder=" + cp1252(on_z(f.simulator)));

    const RunResult result = run(programs->first_run);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(ui.messages.empty());
    const std::vector<std::string> seen = f.seen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "LINE " + cp1252(programs->first_run));
    EXPECT_EQ(seen[1], "FS2004Folder " + cp1252(on_z(f.simulator)));
    EXPECT_EQ(seen[2], "WORLD found");
    EXPECT_EQ(test_support::slurp(f.compiler + "Traffic_EDDF.bgl").substr(0, 11), "FAKE ZANDOR");
    EXPECT_TRUE(platform::read_file(f.compiler + "wine.log").has_value()) << "Wine's output file";

    // Our own compiler back in its place reads the folder key in its own form again.
    ASSERT_EQ(generator::update_compiler_settings(
                  edition, f.program, "EDDF", generator::PathForm(programs->wine.drives, false)),
              generator::SettingsUpdateStatus::Updated);
    EXPECT_EQ(platform::read_lines(f.compiler + "zandor.ini")->back(),
              "FS2004Folder=" + f.simulator);
}

TEST(WineRun, StatusIsTheLowByteOfTheExitCode) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const ProgramFolder f("Runvale", "Sim");
    f.drop(FAKE_ZANDOR, "zandor.exe");
    test_support::ScriptedInteraction ui;
    const auto run = f.runner(ui);
    for (const auto& [code, status] : {std::pair{0, 0}, {7, 7}, {255, 255}, {300, 44}}) {
        SCOPED_TRACE(code);
        const RunResult result = run(on_z(f.compiler) + "zandor.exe /exit=" + std::to_string(code));
        EXPECT_TRUE(result.started);
        EXPECT_EQ(result.status, status);
    }
    EXPECT_TRUE(ui.messages.empty());

    const RunResult missing = run(on_z(f.compiler) + "nothing.exe /exit=3");
    EXPECT_FALSE(missing.started);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Starten der Anwendung ist fehlgeschlagen!");
}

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
        EXPECT_EQ(cause.substr(0, c.expected.size()), c.expected);
        if (!c.expected.empty())
            EXPECT_TRUE(cause.ends_with("\nWine's messages: /p/zandor/wine.log"));
        else
            EXPECT_EQ(cause, "");
    }
}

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
        wine_tests::use_shared_prefix();
        const std::string saved_path = std::getenv("PATH");
        for (const auto& [name, value] : c.environment) ::setenv(name, value, 1);
        const ProgramFolder f(c.program_folder, c.simulator);
        f.drop(c.program, "zandor.exe");
        test_support::ScriptedInteraction ui;
        std::vector<std::string> lines;
        const auto runner = f.runner(ui);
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
        for (const std::string& line : lines)
            EXPECT_TRUE(line.ends_with("runvale_start32.exe --probe"))
                << "only the probe ran: " << line;
        EXPECT_TRUE(f.seen().empty());
    }
}

}  // namespace
