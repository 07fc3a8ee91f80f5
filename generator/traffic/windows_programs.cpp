/*
 * Checks, before either runs, that a generation's two outside programs can be started. The
 * compiler does the first run; for FSX the database builder does the second, for FS2004 the
 * compiler again. prepare_programs reads each program's header, finds Wine, and builds the path
 * forms and both command lines. It then checks, in order, Wine, the first command line, the
 * compiler's settings keys, the second command line and, for a 32-bit program through Wine, a
 * probe of the 32-bit helper. The first failure ends it with a message closed by kNothingRun.
 */
#include "generator/traffic/windows_programs.h"

#include "generator/traffic/compiler_settings.h"
#include "generator/traffic/input_files.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text_file.h"

namespace generator {

namespace {

constexpr std::string_view kNothingRun = "\nThe generation has stopped; no program was run.";

// Names the compiler when it goes through Wine, else the installer; only messages use it, and
// wine_problem is reached only when one of them goes through Wine.
std::string first_windows_path(const GenerationPrograms& programs) {
    return programs.compiler.through_wine() ? programs.compiler.path : programs.installer.path;
}

// Whether the Windows programs can be started through Wine at all.
platform::Done wine_problem(const GenerationPrograms& programs, std::string_view compiler_folder) {
    const std::string program = first_windows_path(programs);
    const platform::WineSetup& wine = programs.wine;
    // An empty loader means no Wine was found; a set WINE variable is named in the message as
    // well.
    if (wine.loader.empty()) {
        std::string message =
            program + "\nis a Windows program and needs Wine: install wine, or set WINE.";
        if (!wine.wine_variable.empty())
            message += "\nWINE=" + wine.wine_variable + " names no program that can be started.";
        return platform::Failure{std::move(message)};
    }
    if (wine.prefix_problem)
        return platform::Failure{
            program + "\nis a Windows program; Wine cannot be used: " + *wine.prefix_problem};
    // Each program run through Wine needs the start helper for its machine, and one with a window
    // also needs a display. For FS2004 both entries are the same program, checked twice with the
    // same result.
    for (const OutsideProgram* p : {&programs.compiler, &programs.installer}) {
        if (!p->through_wine()) continue;
        const std::string helper = wine_start_helper(compiler_folder, p->header.machine);
        if (!platform::is_regular_file(helper))
            return platform::Failure{p->path +
                                     "\nis a Windows program, and the helper that starts it "
                                     "through Wine is missing:\n" +
                                     helper};
        if (p->header.subsystem == platform::WindowsSubsystem::Gui && !platform::has_x_display())
            return platform::Failure{p->path +
                                     "\nis a Windows program with a window and needs a display; "
                                     "none is set (DISPLAY)."};
    }
    return platform::done();
}

// A path the program's form refuses, in its command line or its settings, as the message names
// it.
platform::Failure refused_path(const OutsideProgram& program, const std::string& why) {
    return {"The Windows program " + program.path + "\ncannot be given this path:\n" + why +
            std::string(kNothingRun)};
}

}  // namespace

OutsideProgram outside_program(std::string_view path) {
    OutsideProgram program;
    // The path is quoted so that a path with blanks is read as one program; a path the parser
    // refuses gives an empty OutsideProgram.
    const auto command = platform::parse_command_line("\"" + std::string(path) + "\"");
    if (!command) return program;
    program.path = command->program;
    program.header = platform::read_program_header(program.path);
    return program;
}

std::string wine_log(std::string_view compiler_folder) {
    return platform::resolve_path(platform::join_path(compiler_folder, "wine.log"));
}

// An I386 header picks the 32-bit helper; any other machine gets the other one.
std::string wine_start_helper(std::string_view compiler_folder, platform::WindowsMachine machine) {
    return platform::resolve_path(platform::join_path(
        compiler_folder, machine == platform::WindowsMachine::I386 ? platform::kWineStartHelper32
                                                                   : platform::kWineStartHelper));
}

platform::Result<GenerationPrograms> prepare_programs(const Edition& edition,
                                                      std::string_view program_folder,
                                                      std::string_view simulator_folder,
                                                      std::string_view installed_file,
                                                      const ProgramRunner& run) {
    const CompilerFiles files = compiler_files(edition, program_folder, {});
    const std::string& compiler_folder = files.compiler_folder;
    GenerationPrograms programs;
    programs.compiler = outside_program(platform::join_path(compiler_folder, kCompilerProgram));
    // For FS2004 the second run uses the compiler itself, so both entries hold the same program.
    programs.installer =
        edition.is_fsx()
            ? outside_program(platform::join_path(compiler_folder, kDatabaseBuilderProgram))
            : programs.compiler;
    // The drive map also turns Windows folder keys back for our own compiler.
    programs.wine = platform::find_wine(simulator_folder);
    programs.compiler_form = PathForm(programs.wine.drives, programs.compiler.windows());
    const PathForm installer_form(programs.wine.drives, programs.installer.windows());

    const std::string world = platform::folder_of(installed_file);
    // Both command lines are built before any check, but their failures are looked at only after
    // the Wine checks, so a Wine problem is reported first.
    auto first_run =
        compiler_command_line(compiler_folder, compiler_folder, false, programs.compiler_form);
    auto second_run = edition.is_fsx()
                          ? database_builder_command_line(program_folder, compiler_folder,
                                                          installed_file, installer_form)
                          : compiler_command_line(compiler_folder, world, true, installer_form);
    // Our own programs' forms take every path: only Windows programs can fail below.
    if (programs.compiler.through_wine() || programs.installer.through_wine()) {
        if (const platform::Done wine = wine_problem(programs, compiler_folder); !wine)
            return platform::Failure{wine.message() + std::string(kNothingRun)};
    }
    if (!first_run) return refused_path(programs.compiler, first_run.message());
    // Only a Windows compiler gets its settings' folder keys checked; a settings file that cannot
    // be read is not checked here.
    if (programs.compiler.windows()) {
        if (const auto lines = platform::read_lines(files.settings, platform::LineBreaks::CrOrLf)) {
            if (const auto keys = with_folder_keys_in(*lines, programs.compiler_form); !keys)
                return refused_path(programs.compiler, keys.message());
        }
    }
    if (!second_run) return refused_path(programs.installer, second_run.message());
    programs.first_run = std::move(first_run).value();
    programs.second_run = std::move(second_run).value();

    // One probe covers both programs, since it runs the same 32-bit helper; the loop stops after
    // the first 32-bit program through Wine.
    for (const OutsideProgram* p : {&programs.compiler, &programs.installer}) {
        if (!p->through_wine() || p->header.machine != platform::WindowsMachine::I386) continue;
        // A Wine without its 32-bit part ends a 32-bit program at once with status 0, having
        // done nothing; the 32-bit helper answers the probe only where it really runs.
        const PathForm probe_form(programs.wine.drives, true);
        const auto helper =
            probe_form.path(wine_start_helper(compiler_folder, platform::WindowsMachine::I386));
        // A helper path the form refuses ends the preparation like any refused path.
        if (!helper) return refused_path(*p, helper.message());
        const RunResult probe = run(*helper + " " + std::string(platform::kWineProbeOption));
        // Any status other than the probe's answer fails, a run that gave no status included.
        if (probe.status != platform::kWineProbeAnswer) {
            return platform::Failure{p->path +
                                     "\nis a 32-bit Windows program, and this Wine cannot run "
                                     "32-bit programs: it needs its 32-bit part (on Debian: dpkg "
                                     "--add-architecture i386, then install wine32:i386)." +
                                     std::string(kNothingRun)};
        }
        break;
    }
    return programs;
}

std::string wine_cause(const OutsideProgram& program, const RunResult& result,
                       std::string_view compiler_folder) {
    // The result is empty for a program run without Wine, so it adds nothing to a message.
    if (!program.through_wine()) return {};
    std::string cause = "\nIt ran through Wine";
    // No status means the run did not end normally; kWineNotStarted means Wine could not start the
    // program.
    if (!result.status) {
        cause += " and did not end normally.";
    } else if (*result.status == platform::kWineNotStarted) {
        cause += ", which could not start it (status " + std::to_string(*result.status) + ").";
    } else {
        cause += " and ended with status " + std::to_string(*result.status) + ".";
    }
    // The text always ends with where Wine's messages are written, the wine.log in the compiler
    // folder.
    return cause + "\nWine's messages: " + wine_log(compiler_folder);
}

}  // namespace generator
