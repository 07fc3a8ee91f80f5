/*
 * Runs the generator from the command line without its window. run_batch starts the program as the
 * window would, then generates and installs a day, renews the lists, or reports a fresh set-up.
 * Results go to out, and messages go through ConsoleInteraction to the error stream. batch_main
 * parses the command line and turns its folders into answers for the set-up's folder questions.
 * The start services are copied so the first-start set-up can be wrapped, to record that it ran,
 * or replaced, to refuse, depending on the command.
 */
#include "generator/batch/batch_mode.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "generator/editions/texts.h"
#include "generator/startup/choices.h"
#include "generator/startup/list_renewal.h"
#include "generator/startup/shellw.h"
#include "generator/startup/working_files.h"
#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// Takes only the main airport, the two lists and the two times from the start values, moving them.
MainWindowChoices choices_from(StartValues values) {
    MainWindowChoices choices;
    choices.main_airport = std::move(values.main_airport);
    choices.airports = std::move(values.airports);
    choices.aircraft = std::move(values.aircraft);
    choices.time_between = std::move(values.times.between);
    choices.time_on_ground = std::move(values.times.on_ground);
    return choices;
}

// The command's values over the working files' ones, with the window's check of the main
// airport and its clamps of both times. False when the main airport is not found.
bool apply_command(const BatchCommand& command, ProgramContext& context,
                   MainWindowChoices& choices) {
    // The main airport is looked up among the list entries; when found, its entry is checked and
    // the code the check found becomes the main airport.
    if (command.airport) {
        const MainAirportCheck check =
            check_main_airport_text(choices.airports.entries, *command.airport);
        if (!check.found()) {
            context.ui.message(kBreakTitle, kAirportNotFound);
            return false;
        }
        choices.airports.set_checked(static_cast<size_t>(check.entry), true);
        choices.main_airport = check.code;
    }
    if (command.time_between) choices.time_between = *command.time_between;
    if (command.time_on_ground) choices.time_on_ground = *command.time_on_ground;
    // Both clamps apply whatever the source, so out-of-range times from the working files are
    // clamped too.
    choices.time_between = clamp_time_between(choices.time_between);
    choices.time_on_ground = clamp_time_on_ground(choices.time_on_ground);
    return true;
}

// The picture of the installed day, when the command asks for one.
ExitCode write_picture(const BatchCommand& command, ProgramContext& context,
                       const GenerationRun& run, const BatchServices& services, std::ostream& out) {
    // A missing day is a Failure even though the day was already installed; the picture path is
    // printed only after a successful write.
    if (!command.picture) return ExitCode::Ok;
    if (!run.day) {
        context.ui.message(kBreakTitle, "No day to draw: the generation left no flight plans ! ");
        return ExitCode::Failure;
    }
    const platform::Done written = services.write_picture(*run.day, *command.picture);
    if (!written) {
        context.ui.message(kBreakTitle, written.message());
        return ExitCode::Failure;
    }
    out << "Picture " << *command.picture << "\n";
    return ExitCode::Ok;
}

ExitCode generate_day(const BatchCommand& command, ProgramContext& context, StartValues values,
                      const BatchServices& services, std::ostream& out) {
    const GenerationServices& tools = services.generate;
    // Checked before generating, so nothing is installed when a picture is asked for but cannot be
    // written.
    if (command.picture && !services.write_picture) {
        context.ui.message(kBreakTitle, "This program cannot write pictures ! ");
        return ExitCode::Refused;
    }
    MainWindowChoices choices = choices_from(std::move(values));
    if (!apply_command(command, context, choices)) return ExitCode::Refused;
    const GenerationRun run = run_generation(choices, context, tools);
    // The run's message is shown whether or not the day was installed.
    if (!run.message().empty()) context.ui.message(run.title(), run.message());
    if (!run.installed()) return run.refused() ? ExitCode::Refused : ExitCode::Failure;

    // The numbers of the installed traffic, not of the lines written for the compiler.
    const GenerationSummary& summary = run.summary();
    out << "Installed " << summary.traffic_file << "\n"
        << "Main airport " << platform::trim_blanks(choices.main_airport) << ": "
        << installed_counts_text(summary) << ", time between actions " << choices.time_between
        << ", time on ground " << choices.time_on_ground << "\n";
    // One summary line is followed by one line for each left-out plan and each missing aircraft
    // title.
    if (!summary.left_out.empty()) out << left_out_text(summary) << "\n";
    for (const LeftOutPlan& plan : summary.left_out) {
        out << "Left out, " << reason_text(plan.reason) << ": " << plan.plan;
        if (!plan.why.empty()) out << " (" << plan.why << ")";
        out << "\n";
    }
    for (const auto& title : run.input.missing_aircraft) {
        out << "Left out, not in the aircraft catalogue: " << title << "\n";
    }
    // The picture comes last, so its failure changes the exit code after the install has happened.
    return write_picture(command, context, run, services, out);
}

// The list refresh of the window's "Refresh lists" over the working files' lists and marks.
ExitCode refresh_lists(ProgramContext& context, StartValues values, const ProgramRunner& run,
                       std::ostream& out) {
    const ShownLists shown{std::move(values.airports.entries), std::move(values.airports.checked),
                           std::move(values.aircraft.entries), std::move(values.aircraft.checked),
                           std::move(values.main_airport)};
    // An empty runner falls back to program_runner for this context.
    const RenewedLists lists = renew_lists(context, run ? run : program_runner(context), &shown);
    for (const std::string& problem : lists.problems) context.ui.message(kBreakTitle, problem);
    // A working file missing after renewal ends at once, before the Failure check below.
    if (const auto missing = first_missing_working_file(context)) {
        context.ui.message(kBreakTitle, missing_working_file_message(context, *missing));
        return ExitCode::EndedAtOnce;
    }
    if (lists.kept_as_shown || !lists.problems.empty()) return ExitCode::Failure;
    // Counts marks that equal 1.
    const auto checked = [](const std::vector<char>& marks) {
        return std::count(marks.begin(), marks.end(), 1);
    };
    out << "Lists renewed: " << lists.airports.size() << " airports in "
        << context.edition.airport_list << " (" << checked(lists.airport_checked) << " checked), "
        << lists.aircraft.size() << " aircraft in " << context.edition.aircraft_catalogue << " ("
        << checked(lists.aircraft_checked) << " checked)\n";
    return ExitCode::Ok;
}

ExitCode report_setup(ProgramContext& context, const StartValues& values, std::ostream& out) {
    // Any missing list makes the set-up report a Failure.
    report_missing_lists(context, values);
    if (!values.missing_lists.empty()) return ExitCode::Failure;
    out << "Set up for " << context.simulator_folder << "\n"
        << values.airports.entries.size() << " airports in " << context.edition.airport_list << ", "
        << values.aircraft.entries.size() << " aircraft in " << context.edition.aircraft_catalogue
        << ", none selected\n";
    if (!context.airport_note.empty()) out << context.airport_note << "\n";
    return ExitCode::Ok;
}

}  // namespace

// The folder answers are consumed front first by choose_folder.
ConsoleInteraction::ConsoleInteraction(std::ostream& err, std::vector<std::string> folder_answers)
    : err_(err), answers_(folder_answers.begin(), folder_answers.end()) {}

// The icon is ignored; endl flushes each message as it is written.
void ConsoleInteraction::message(std::string_view title, std::string_view text,
                                 platform::MessageIcon /*icon*/) {
    err_ << title << ": " << text << std::endl;
}

std::string ConsoleInteraction::choose_folder(std::string_view prompt,
                                              std::string_view /*start_folder*/) {
    // The command line's folders answer the questions in turn; a question left without one is
    // said, since the set-up then stops.
    if (answers_.empty()) {
        err_ << prompt << ": (no answer)" << std::endl;
        return {};
    }
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

ExitCode run_batch(const BatchCommand& command, ProgramContext& context,
                   const BatchServices& services, std::ostream& out) {
    bool setup_ran = false;
    // The copy lets the first-start set-up be changed for this run without altering services.
    StartServices start = services.start;
    if (command.kind == BatchCommand::Kind::Setup) {
        if (services.start.first_start_setup) {
            // Wrapped only when a set-up exists; setup_ran tells below whether a fresh set-up
            // happened.
            start.first_start_setup = [&](ProgramContext& c) {
                setup_ran = true;
                return services.start.first_start_setup(c);
            };
        }
    } else {
        // For commands other than Setup, a first start means the settings file is missing, so the
        // run ends with a message.
        start.first_start_setup = [](ProgramContext& c) {
            c.ui.message(kBreakTitle, c.file(kFspathIni) + " not found: run --setup first ! ");
            return Flow::EndNow;
        };
    }

    StartUp started = start_up(context, start, {});
    // Only SecondCopy gets a message here; the other early outcomes end without one.
    switch (started.outcome) {
        case StartOutcome::Ready:
            break;
        case StartOutcome::SecondCopy:
            context.ui.message(kBreakTitle,
                               std::string(context.edition.app_title) +
                                   " is running already; try again when it has ended ! ");
            return ExitCode::EndedAtOnce;
        case StartOutcome::SimulatorRunning:
        case StartOutcome::EndedInSetup:
        case StartOutcome::CannotRun:
            return ExitCode::EndedAtOnce;
    }
    StartValues values = load_start_values(context, std::move(started.main_airport));
    if (command.kind == BatchCommand::Kind::Generate) {
        report_missing_lists(context, values);
        return generate_day(command, context, std::move(values), services, out);
    }
    if (command.kind == BatchCommand::Kind::Refresh) {
        return refresh_lists(context, std::move(values), services.generate.run, out);
    }
    // A Setup command whose set-up did not run means the settings file already existed.
    if (!setup_ran) {
        context.ui.message(kBreakTitle, "Already set up: " + context.file(kFspathIni) +
                                            " exists; delete it to run the set-up again ! ");
        return ExitCode::Refused;
    }
    return report_setup(context, values, out);
}

int batch_main(const std::vector<std::string>& arguments, std::string_view program_name,
               const Edition& edition, const BatchServices& services) {
    ParsedBatchCommand parsed = parse_batch_command_line(arguments, edition);
    // A parse error prints usage to stderr, while Help prints it to stdout.
    if (!parsed.command) {
        std::cerr << program_name << ": " << parsed.error << "\n"
                  << batch_usage(edition, program_name);
        return code(ExitCode::BadCommandLine);
    }
    if (parsed.command->kind == BatchCommand::Kind::Help) {
        std::cout << batch_usage(edition, program_name);
        return code(ExitCode::Ok);
    }
    std::vector<std::string> answers;
    // The folder questions of the set-up expect a full path without a closing separator, as a
    // folder chooser gives it.
    for (const auto& folder : parsed.command->folders)
        answers.push_back(platform::full_path(folder));
    ConsoleInteraction ui(std::cerr, std::move(answers));
    // ui is declared before context and so outlives it.
    ProgramContext context(edition, ui);
    return code(run_batch(*parsed.command, context, services, std::cout));
}

}  // namespace generator
