// Whole generations with Windows compilers (our fakes) dropped into the compiler folder of an
// installed program folder: through the batch mode as processes, and through the generation
// run that the main window's generate button calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "generator/editions/edition.h"
#include "generator/startup/program_context.h"
#include "generator/startup/shellw.h"
#include "generator/traffic/generation_run.h"
#include "platform/paths.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/shell.h"
#include "tests/wine/wine_fixture.h"
#include "tools/sample_sim.h"

namespace {

namespace fs = std::filesystem;
using test_support::shell;
using test_support::shell_quoted;
using test_support::slurp;
using wine_tests::cp1252;
using Lines = std::vector<std::string>;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

bool any_line_has(const Lines& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return contains(l, part); });
}

// A selection file for a list: 1 on the lines whose first field is one of `codes` or whose
// position is below `first`.
Lines selection(const Lines& list, const std::set<std::string>& codes, size_t first) {
    Lines used;
    for (size_t i = 0; i < list.size(); ++i)
        used.emplace_back(
            codes.count(list[i].substr(0, list[i].find(','))) == 1 || i < first ? "1" : "0");
    return used;
}

// The program folder installed by `cmake --install` below `parent` (the temporary folder when
// empty), a sample simulator beside it, set up and with a first selection, the generator run
// as a process without a display and, unless `keep_prefix`, without WINEPREFIX.
struct Installed {
    Installed(bool fsx_in, const std::string& parent, bool keep_prefix_in)
        : fsx(fsx_in),
          keep_prefix(keep_prefix_in),
          dir(parent.empty() ? std::string("runvale wine batch") : parent + "/runvale wine batch"),
          program(dir.path() + "Runvale Program/"),
          simulator(dir.path() + "Sample Sim/"),
          locks(dir.mkdir("locks")) {
        const auto [installed, log] = shell(
            std::string(CMAKE_COMMAND) + " --install " + shell_quoted(BUILD_DIR) + " --component " +
            (fsx ? "fsx" : "fs2004") + " --prefix " + shell_quoted(program) + " 2>&1");
        EXPECT_EQ(installed, 0) << log;
        EXPECT_TRUE(fs::exists(program + "zandor/runvale_start.exe")) << "the helper is installed";
        EXPECT_TRUE(fs::exists(program + "zandor/runvale_start32.exe"));
        const tools::SampleResult made =
            fsx ? tools::make_fsx_sample(simulator, RUNVALE_DATA_DIR, 40)
                : tools::make_fs2004_sample(simulator, RUNVALE_DATA_DIR, 40);
        EXPECT_EQ(made.error, tools::SampleError::None) << made.detail;

        const auto [set_up, out] =
            generator({"--setup", simulator, fsx ? simulator + "SimObjects/Airplanes/" : ""});
        EXPECT_EQ(set_up, 0) << out;
        const Lines airports = lines(fsx ? "airports_FSX.txt" : "Airports_FS2004.txt");
        const Lines catalogue = lines(fsx ? "aircrafts_FSX.txt" : "aircrafts_FS2004.txt");
        EXPECT_TRUE(platform::write_lines(program + "airports_used.ini",
                                          selection(airports, {"EGLL", "LFPG", "LEMD"}, 0)));
        EXPECT_TRUE(
            platform::write_lines(program + "aircrafts_used.ini", selection(catalogue, {}, 3)));
    }

    Lines lines(const std::string& name) const {
        return platform::read_lines(platform::resolve_path(program + name)).value_or(Lines{});
    }
    // `environment`: further "NAME=value " settings for this run.
    std::pair<int, std::string> generator(const Lines& arguments,
                                          const std::string& environment = "") const {
        std::string command = "cd " + shell_quoted(dir.path()) +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WINE" +
                              (keep_prefix ? "" : " -u WINEPREFIX") +
                              " RUNVALE_LOCK_DIR=" + shell_quoted(locks) + " " + environment +
                              shell_quoted(program + (fsx ? "runvale_x" : "Runvale"));
        for (const std::string& a : arguments)
            if (!a.empty()) command += " " + shell_quoted(a);
        return shell(command + " 2>&1");
    }
    std::pair<int, std::string> generate(const std::string& environment = "") const {
        return generator({"--generate", "--airport", "EDDF", "--between", "30", "--ground", "90"},
                         environment);
    }
    void drop(const char* built, const std::string& name) const {
        fs::copy_file(built, program + "zandor/" + name, fs::copy_options::overwrite_existing);
    }
    Lines seen() const { return lines("zandor/seen.log"); }
    std::string traffic() const { return simulator + "Scenery/World/Scenery/Traffic_EDDF.bgl"; }

    bool fsx;
    bool keep_prefix;
    test_support::TempDir dir;
    std::string program, simulator, locks;
};

TEST(WineGeneration, Fs2004BatchWithTheSimulatorInsideThePrefix) {
    const std::string prefix = wine_tests::use_shared_prefix();
    ASSERT_FALSE(prefix.empty());
    // No WINEPREFIX: the prefix is the one whose drive_c holds the simulator.
    const Installed in(false, prefix + "/drive_c", false);
    const std::string sim_on_c =
        "C:\\" + in.simulator.substr(prefix.size() + std::string("/drive_c/").size());
    std::string sim_windows = sim_on_c;
    for (char& c : sim_windows) c = c == '/' ? '\\' : c;

    in.drop(FAKE_ZANDOR, "zandor.exe");
    const auto [code, out] = in.generate();
    ASSERT_EQ(code, 0) << out;
    EXPECT_TRUE(contains(out, "Installed " + in.traffic() + "\n")) << out;
    EXPECT_EQ(slurp(in.traffic()).substr(0, 11), "FAKE ZANDOR") << "the Windows compiler's file";
    const Lines seen = in.seen();
    EXPECT_TRUE(any_line_has(seen, "/tf\"" + sim_windows + "Scenery\\World\\Scenery\\\""))
        << "the target folder on C:";
    EXPECT_TRUE(any_line_has(seen, "/co /na /tf")) << "the second run";
    EXPECT_TRUE(any_line_has(seen, "FS2004Folder " + sim_windows));
    EXPECT_TRUE(any_line_has(seen, "WORLD found"));
    EXPECT_FALSE(any_line_has(seen, "WORLD missing"));
    EXPECT_TRUE(any_line_has(in.lines("zandor/zandor.ini"), "FS2004Folder=" + sim_windows));

    // Taken out: our own compiler runs again, with the folder key in its own form.
    fs::remove(in.program + "zandor/zandor.exe");
    const auto [native_code, native_out] = in.generate();
    ASSERT_EQ(native_code, 0) << native_out;
    const std::string ours = slurp(in.traffic());
    EXPECT_NE(ours.substr(0, 11), "FAKE ZANDOR");
    EXPECT_TRUE(any_line_has(in.lines("zandor/zandor.ini"), "FS2004Folder=" + in.simulator));

    // A 32-bit compiler without 32-bit Wine: a clear message, no "Installed", the file kept.
    in.drop(FAKE_ZANDOR32, "zandor.exe");
    const auto [code32, out32] = in.generate();
    EXPECT_NE(code32, 0);
    EXPECT_FALSE(contains(out32, "Installed")) << out32;
    EXPECT_TRUE(contains(out32, "is a 32-bit Windows program, and this Wine cannot run 32-bit"))
        << out32;
    EXPECT_EQ(slurp(in.traffic()), ours) << "the earlier traffic file is kept";

    // A Wine that runs nothing: the compiler run failed, with its status and Wine's log; the
    // plans were blamed ("144 of 144 flight plans left out: 144 untimed").
    in.drop(FAKE_ZANDOR, "zandor.exe");
    const auto [failed_code, failed_out] = in.generate("WINE=/bin/false ");
    EXPECT_EQ(failed_code, 2) << failed_out;
    EXPECT_TRUE(contains(failed_out, "The traffic compiler run failed")) << failed_out;
    EXPECT_TRUE(contains(failed_out, "It ran through Wine and ended with status 1.")) << failed_out;
    EXPECT_TRUE(contains(failed_out, "Wine's messages: " + in.program + "zandor/wine.log"))
        << failed_out;
    EXPECT_FALSE(contains(failed_out, "left out")) << failed_out;
    EXPECT_EQ(slurp(in.traffic()), ours) << "the earlier traffic file is kept";
}

TEST(WineGeneration, FsxBatchWithBothWindowsPrograms) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const Installed in(true, {}, true);
    in.drop(FAKE_ZANDOR, "zandor.exe");
    in.drop(FAKE_TDBB, "TrafficDatabaseBuilder.exe");
    const auto [code, out] = in.generate();
    ASSERT_EQ(code, 0) << out;
    EXPECT_TRUE(contains(out, "Installed " + in.traffic() + "\n")) << out;
    EXPECT_EQ(slurp(in.traffic()).substr(0, 9), "FAKE TDBB");
    const Lines seen = in.seen();
    const std::string program = wine_tests::on_z(in.program);
    EXPECT_TRUE(any_line_has(seen, "LINE \"" + program +
                                       "zandor\\TrafficDatabaseBuilder.exe\" /Airports=\"" +
                                       program + "zandor\\airports_Temp.dat\""));
    EXPECT_TRUE(any_line_has(seen, "/Output=\"" + wine_tests::on_z(in.traffic()) + "\""));
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& l) {
                                return l.starts_with("OPEN ") && l.ends_with(" yes");
                            }),
              4)
        << "the builder opened its four inputs";
    // The FSX compiler reads its folders from its settings, on Windows drives.
    const Lines ini = in.lines("zandor/zandor.ini");
    EXPECT_TRUE(any_line_has(ini, "UserDefinedSourceFolder=" + program + "Zandor\\"));
    EXPECT_TRUE(any_line_has(seen, "WORLD found"));
}

// The generation run that the generate button calls, with the runner bound as the program binds
// it, and both folders named with characters that a command line and a settings file must
// carry unchanged.
TEST(WineGeneration, TheWindowsCoreWithSpecialCharactersInBothFolders) {
    ASSERT_FALSE(wine_tests::use_shared_prefix().empty());
    const std::string special = "Über & (x) %a^! ;,=";
    const wine_tests::ProgramFolder f("Runvale " + special, "Sim " + special);
    f.drop(FAKE_ZANDOR, "zandor.exe");
    const generator::Edition& edition = generator::fs2004_edition();
    ASSERT_TRUE(platform::write_lines(f.program + std::string(edition.aircraft_catalogue),
                                      {"Airliner One,450", "Commuter Two,280"}));
    f.dir.write("Sim " + special + "/Scenery/World/Scenery/Traffic_EDDF.bgl", "earlier traffic");

    generator::GenerationRequest request;
    request.edition = &edition;
    request.program_folder = f.program;
    request.main_airport = "EDDF";
    request.airports = {{"EDDF,N50* 2.19',E8* 33.67',364", true},
                        {"EGLL,N51* 28.23',W0* 27.71',83", true},
                        {"LFPG,N49* 0.77',E2* 33.00',392", true}};
    request.aircraft = {{"Airliner One", true}, {"Commuter Two", true}};
    request.time_between_actions = "30";
    request.time_on_ground = "90";
    test_support::ScriptedInteraction ui;
    generator::ProgramContext context(edition, ui);
    context.program_folder = f.program;
    context.simulator_folder = f.simulator;
    generator::GenerationServices services;
    services.time_of_day = [] { return 8u * 3600u; };
    services.run = generator::program_runner(context);

    const generator::GenerationRun run = generator::run_generation(request, f.simulator, services);
    ASSERT_TRUE(run.installed()) << run.message();
    EXPECT_TRUE(ui.messages.empty());
    const std::string compiler = wine_tests::on_z(f.compiler);
    const std::string installed = slurp(f.world + "Traffic_EDDF.bgl");
    const std::string second_line = compiler + "zandor.exe /sf\"" + compiler + "\" /co /na /tf\"" +
                                    wine_tests::on_z(f.world) + "\"";
    EXPECT_EQ(installed, "FAKE ZANDOR\r\n" + cp1252(second_line) + "\r\n");
    const Lines seen = f.seen();
    EXPECT_TRUE(any_line_has(seen, "LINE " + cp1252(second_line)));
    EXPECT_TRUE(any_line_has(seen, "FS2004Folder " + cp1252(wine_tests::on_z(f.simulator))));
    EXPECT_FALSE(any_line_has(seen, "WORLD missing"));
    EXPECT_TRUE(any_line_has(seen, "PLANS " + cp1252(compiler) + "Flightplans_EDDF.txt opened"));
}

}  // namespace
