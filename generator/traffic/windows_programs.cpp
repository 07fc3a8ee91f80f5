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

std::string first_windows_path(const GenerationPrograms& programs) {
    return programs.compiler.windows() ? programs.compiler.path : programs.installer.path;
}

// Why the Windows programs cannot be started through Wine at all; empty when they can.
std::string wine_problem(const GenerationPrograms& programs, std::string_view program_folder) {
    const std::string program = first_windows_path(programs);
    const platform::WineSetup& wine = programs.wine;
    if (wine.loader.empty()) {
        std::string message =
            program + "\nis a Windows program and needs Wine: install wine, or set WINE.";
        if (!wine.wine_variable.empty())
            message += "\nWINE=" + wine.wine_variable + " names no program that can be started.";
        return message;
    }
    if (wine.prefix_problem)
        return program + "\nis a Windows program; Wine cannot be used: " + *wine.prefix_problem;
    for (const OutsideProgram* p : {&programs.compiler, &programs.installer}) {
        if (!p->windows()) continue;
        const bool is32 = p->header.machine == platform::WindowsMachine::I386;
        const std::string helper = platform::resolve_path(in_program_folder(
            program_folder, "zandor\\" + std::string(is32 ? platform::kWineStartHelper32
                                                          : platform::kWineStartHelper)));
        if (!platform::is_regular_file(helper))
            return p->path +
                   "\nis a Windows program, and the helper that starts it through Wine "
                   "is missing:\n" +
                   helper;
        if (p->header.subsystem == platform::WindowsSubsystem::Gui && !platform::has_x_display())
            return p->path +
                   "\nis a Windows program with a window and needs a display; "
                   "none is set (DISPLAY).";
    }
    return {};
}

// A form failure of the program's command line or settings, as the message names it.
std::string form_problem(const OutsideProgram& program, const PathForm& form) {
    if (!form.failed()) return {};
    return "The Windows program " + program.path + "\ncannot be given this path:\n" +
           form.failure();
}

}  // namespace

OutsideProgram outside_program(std::string_view program_folder, std::string_view relative) {
    OutsideProgram program;
    const auto command =
        platform::parse_command_line("\"" + in_program_folder(program_folder, relative) + "\"");
    if (!command) return program;
    program.path = command->program;
    program.header = platform::read_program_header(program.path);
    return program;
}

std::string wine_log(std::string_view program_folder) {
    return platform::resolve_path(in_program_folder(program_folder, "zandor\\wine.log"));
}

GenerationPrograms prepare_programs(const Edition& edition, std::string_view program_folder,
                                    std::string_view simulator_folder,
                                    std::string_view installed_file, const ProgramRunner& run) {
    GenerationPrograms programs;
    programs.compiler = outside_program(program_folder, "zandor\\zandor.exe");
    programs.installer = edition.is_fsx()
                             ? outside_program(program_folder, "zandor\\TrafficDatabaseBuilder.exe")
                             : programs.compiler;
    // The drive map also turns Windows folder keys back for our own compiler.
    programs.wine = platform::find_wine(simulator_folder);
    programs.compiler_form = PathForm(programs.wine.drives, programs.compiler.windows());
    const PathForm installer_form(programs.wine.drives, programs.installer.windows());

    const std::string compiler_folder = in_program_folder(program_folder, "zandor\\");
    const std::string world = platform::folder_of(installed_file);
    programs.first_run =
        compiler_command_line(program_folder, compiler_folder, false, programs.compiler_form);
    programs.second_run =
        edition.is_fsx()
            ? database_builder_command_line(program_folder, installed_file, installer_form)
            : compiler_command_line(program_folder, world, true, installer_form);
    if (!programs.compiler.windows() && !programs.installer.windows()) return programs;

    if (const std::string problem = wine_problem(programs, program_folder); !problem.empty()) {
        programs.message = problem + std::string(kNothingRun);
        return programs;
    }
    if (programs.compiler.windows()) {
        const CompilerFiles files = compiler_files(edition, program_folder, {});
        if (const auto lines = platform::read_lines(files.settings, platform::LineBreaks::CrOrLf))
            with_folder_keys_in(*lines, programs.compiler_form);
    }
    std::string problem = form_problem(programs.compiler, programs.compiler_form);
    if (problem.empty()) problem = form_problem(programs.installer, installer_form);
    if (!problem.empty()) {
        programs.message = problem + std::string(kNothingRun);
        return programs;
    }
    for (const OutsideProgram* p : {&programs.compiler, &programs.installer}) {
        if (!p->windows() || p->header.machine != platform::WindowsMachine::I386) continue;
        // A Wine without its 32-bit part ends a 32-bit program at once with status 0, having
        // done nothing; the 32-bit helper answers the probe only where it really runs.
        const PathForm probe_form(programs.wine.drives, true);
        const RunResult probe =
            run(probe_form.path(platform::resolve_path(in_program_folder(
                    program_folder, "zandor\\" + std::string(platform::kWineStartHelper32)))) +
                " " + std::string(platform::kWineProbeOption));
        if (probe.status != platform::kWineProbeAnswer) {
            programs.message = p->path +
                               "\nis a 32-bit Windows program, and this Wine cannot run 32-bit "
                               "programs: it needs its 32-bit part (on Debian: dpkg "
                               "--add-architecture i386, then install wine32:i386)." +
                               std::string(kNothingRun);
            return programs;
        }
        break;
    }
    return programs;
}

std::string wine_cause(const OutsideProgram& program, const RunResult& result,
                       std::string_view program_folder) {
    if (!program.windows()) return {};
    std::string cause = "\nIt ran through Wine";
    if (!result.status) {
        cause += " and did not end normally.";
    } else if (*result.status == platform::kWineNotStarted) {
        cause += ", which could not start it (status " + std::to_string(*result.status) + ").";
    } else {
        cause += " and ended with status " + std::to_string(*result.status) + ".";
    }
    return cause + "\nWine's messages: " + wine_log(program_folder);
}

}  // namespace generator
