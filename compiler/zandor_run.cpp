/*
 * Parses zandor's command line and carries out one run. load_settings reads the input file names
 * and folders from the General section of zandor.ini, with /sf and /tf taking precedence.
 * run_zandor then reads the three input files and feeds airports and aircraft to a TrafficBuilder.
 * It parses and adds each flight plan, writes back the plan file when arrivals changed, and with
 * compile writes the traffic file. Every exit goes through finish, which sets the code and writes
 * the log into the program folder.
 */
#include "compiler/zandor_run.h"

#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"
#include "compiler/zandor_inputs.h"
#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace compiler {

namespace {

constexpr std::string_view kSection = "General";
// Maximum value length passed to each ini.get call.
constexpr size_t kValueSize = 4096;

// Folder fields are filled in order of precedence by load_settings; the three file names are never
// empty once loaded.
struct Settings {
    std::string airports_file;
    std::string aircraft_file;
    std::string flight_plans_file;
    std::string source_folder;
    std::string target_folder;  // empty when neither /tf nor the settings give one
};

// The folder a key pair names when its Active key says USER_DEFINED.
std::string user_defined(const platform::ProfileFile& ini, std::string_view active,
                         std::string_view folder) {
    // Returns empty unless the Active key reads USER_DEFINED, in any case and ignoring blanks; the
    // empty result lets callers fall back.
    const std::string value = ini.get(kSection, active, "", kValueSize);
    if (platform::ascii_upper(platform::trim_blanks_and_tabs(value)) != "USER_DEFINED") return {};
    return platform::folder_from_compiler_settings(ini.get(kSection, folder, "", kValueSize));
}

// Returns nullopt after logging an error when zandor.ini is missing or any of the three file keys
// is empty.
std::optional<Settings> load_settings(std::string_view program_folder, const ZandorOptions& options,
                                      RunLog& log) {
    const std::string path = platform::join_path(program_folder, kZandorSettings);
    if (!platform::is_regular_file(path)) {
        log.error("settings file " + path + " not found");
        return std::nullopt;
    }
    const auto ini = platform::ProfileFile::load(path);
    Settings s;
    const std::pair<std::string_view, std::string*> keys[] = {
        {"SelectedAirportsFile", &s.airports_file},
        {"SelectedAircraftFile", &s.aircraft_file},
        {"SelectedFlightPlansFile", &s.flight_plans_file},
    };
    // Stops at the first unset key, so only that key is reported.
    for (const auto& [key, value] : keys) {
        *value = ini.get(kSection, key, "", kValueSize);
        if (value->empty()) {
            log.error(std::string(key) + " is not set in " + path);
            return std::nullopt;
        }
    }
    // value_or evaluates its argument whether or not /sf was given; the folder falls back from /sf
    // to the user-defined folder and then to the program folder.
    s.source_folder = options.source_folder.value_or(
        user_defined(ini, "ActiveSourceFolder", "UserDefinedSourceFolder"));
    if (s.source_folder.empty()) s.source_folder = std::string(program_folder);
    // Order: /tf, then the user-defined traffic folder, then FS2004Folder joined with
    // Scenery/World/Scenery/. Empty remains possible, and that matters only when compiling.
    if (options.target_folder) {
        s.target_folder = *options.target_folder;
    } else {
        s.target_folder = user_defined(ini, "ActiveTrafficFolder", "UserDefinedTrafficFolder");
        const std::string simulator = platform::folder_from_compiler_settings(
            ini.get(kSection, "FS2004Folder", "", kValueSize));
        if (s.target_folder.empty() && !simulator.empty()) {
            s.target_folder = platform::join_path(simulator, "Scenery/World/Scenery/");
        }
    }
    return s;
}

// Lines are split at CR or at LF; a read failure is logged and returned as nullopt.
std::optional<std::vector<std::string>> read_input(const std::string& folder,
                                                   const std::string& name, RunLog& log) {
    auto lines =
        platform::read_lines(platform::join_path(folder, name), platform::LineBreaks::CrOrLf);
    if (!lines) log.error("cannot read " + platform::join_path(folder, name));
    return lines;
}

bool blank(std::string_view line) {
    return platform::trim_blanks_and_tabs(line).empty();
}

}  // namespace

ZandorCommand parse_zandor_arguments(const std::vector<std::string>& args) {
    ZandorCommand cmd;
    // The default kind is Invalid, so each early return carrying an error is an invalid command.
    if (args.empty()) {
        cmd.error = "no arguments";
        return cmd;
    }
    // Help and --dump are recognised only as the first token.
    if (args[0] == "--help" || args[0] == "/?") {
        cmd.kind = ZandorCommand::Kind::Help;
        return cmd;
    }
    if (args[0] == "--dump") {
        if (args.size() != 2) {
            cmd.error = "--dump takes one traffic file";
            return cmd;
        }
        cmd.kind = ZandorCommand::Kind::Dump;
        cmd.dump_path = strip_quotes(args[1]);
        return cmd;
    }
    // Every token must be a known switch. A later /sf or /tf replaces an earlier one, and /co and
    // /na match in any case.
    for (const std::string& token : args) {
        if (auto v = switch_value(token, "/sf")) {
            cmd.options.source_folder = *v;
        } else if (auto t = switch_value(token, "/tf")) {
            cmd.options.target_folder = *t;
        } else if (platform::ascii_upper(token) == "/CO") {
            cmd.options.compile = true;
        } else if (platform::ascii_upper(token) == "/NA") {
            cmd.options.keep_arrivals = true;
        } else {
            cmd.error = "unknown argument '" + token + "'";
            return cmd;
        }
    }
    // A switch given with an empty value, such as /sf"", is rejected.
    if ((cmd.options.source_folder && cmd.options.source_folder->empty()) ||
        (cmd.options.target_folder && cmd.options.target_folder->empty())) {
        cmd.error = "/sf and /tf need a folder";
        return cmd;
    }
    cmd.kind = ZandorCommand::Kind::Run;
    return cmd;
}

std::string zandor_usage() {
    return "usage: zandor [/sf\"SOURCE\\\"] [/co] [/na] [/tf\"TARGET\\\"]\n"
           "       zandor --dump TRAFFIC_FILE\n"
           "  /sf  folder of the airports, aircraft and flight-plan files named in zandor.ini\n"
           "  /co  compile: write Traffic_<suffix>.bgl into the target folder\n"
           "  /na  keep the arrival times as given (do not work them out)\n"
           "  /tf  folder the traffic file is written to\n";
}

// Flightplans_EDDF.txt gives EDDF and so Traffic_EDDF.bgl, while plans.txt, with no underscore,
// gives Traffic_plans.bgl. A dot at position 0 is not treated as an extension.
std::string traffic_file_name(std::string_view flight_plans_file) {
    std::string name = platform::file_name_of(platform::native_separators(flight_plans_file));
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) name.erase(dot);
    const size_t underscore = name.find('_');
    if (underscore != std::string::npos) name.erase(0, underscore + 1);
    return "Traffic_" + name + ".bgl";
}

RunOutcome run_zandor(std::string_view program_folder, const ZandorOptions& options) {
    RunOutcome out;
    RunLog& log = out.log;
    // out is moved out, so finish must be the last use of out and log; the log is written on every
    // path.
    const auto finish = [&](ExitCode code) {
        out.code = code;
        log.write(platform::join_path(program_folder, kZandorLog));
        return std::move(out);
    };

    const auto settings = load_settings(program_folder, options, log);
    if (!settings) return finish(ExitCode::BadSettings);
    log.note("Source folder: " + settings->source_folder);
    // Checked before any input is read, so a compile with no target fails without touching the
    // files.
    if (options.compile && settings->target_folder.empty()) {
        log.error("no target folder: give /tf or set the traffic folder in zandor.ini");
        return finish(ExitCode::BadSettings);
    }

    // All three files are read before the check, so each unreadable one is logged.
    const auto airport_lines = read_input(settings->source_folder, settings->airports_file, log);
    const auto aircraft_lines = read_input(settings->source_folder, settings->aircraft_file, log);
    auto plan_lines = read_input(settings->source_folder, settings->flight_plans_file, log);
    if (!airport_lines || !aircraft_lines || !plan_lines) {
        return finish(ExitCode::InputUnreadable);
    }

    TrafficBuilder builder(Producer::Zandor);
    // A repeated airport is only noted and does not count as skipped, while a repeated aircraft is
    // skipped and so leads to LinesSkipped.
    read_records(*airport_lines, settings->airports_file, log, parse_airport_list_line,
                 [&](Airport airport, size_t line) {
                     const std::string code = airport.code;
                     if (!builder.add_airport(std::move(airport))) {
                         log.note(settings->airports_file + " line " + std::to_string(line) +
                                  ": airport " + code + " listed before; the first line is used");
                     }
                 });
    read_records(*aircraft_lines, settings->aircraft_file, log, parse_aircraft_line,
                 [&](Aircraft aircraft, size_t line) {
                     const std::string id = aircraft.id;
                     if (!builder.add_aircraft(std::move(aircraft))) {
                         log.skipped(settings->aircraft_file, line,
                                     "aircraft " + id + " listed before");
                     }
                 });

    bool retimed = false;
    size_t plan_count = 0;
    // i + 1 gives one-based line numbers. Blank lines are not counted in plan_count, but they stay
    // in plan_lines.
    for (size_t i = 0; i < plan_lines->size(); ++i) {
        std::string& line = (*plan_lines)[i];
        if (blank(line)) continue;
        ++plan_count;
        auto parsed = parse_flight_plan_line(line, options.keep_arrivals);
        if (!parsed.value) {
            log.skipped(settings->flight_plans_file, i + 1, parsed.error);
            continue;
        }
        auto added = builder.add_plan(parsed.value->plan);
        if (!added.error.empty()) {
            log.skipped(settings->flight_plans_file, i + 1, added.error);
            continue;
        }
        std::string updated = retimed_line(*parsed.value, added.arrivals);
        // The line is replaced in place, so write_lines later writes back every line, blank or
        // skipped ones included, with only retimed lines changed.
        if (updated != line) {
            line = std::move(updated);
            retimed = true;
        }
    }
    const TrafficFile& file = builder.file();
    log.note("Read " + std::to_string(file.airports.size()) + " airports, " +
             std::to_string(file.aircraft.size()) + " aircraft and " +
             std::to_string(file.plans.size()) + " of " + std::to_string(plan_count) +
             " flight plans");

    const std::string plans_path =
        platform::join_path(settings->source_folder, settings->flight_plans_file);
    // The plan file is rewritten only when at least one line changed.
    if (retimed) {
        if (!platform::write_lines(plans_path, *plan_lines)) {
            log.error("cannot write " + plans_path);
            return finish(ExitCode::OutputFailed);
        }
        log.note("Arrival times written to " + plans_path);
    }

    if (options.compile) {
        const std::string target = platform::join_path(
            settings->target_folder, traffic_file_name(settings->flight_plans_file));
        // A compile with no accepted plan writes no traffic file and ends with NothingToCompile.
        if (file.plans.empty()) {
            log.error("no flight plan to compile; " + target + " not written");
            return finish(ExitCode::NothingToCompile);
        }
        if (!write_traffic_file(target, file)) {
            log.error("cannot write " + target);
            return finish(ExitCode::OutputFailed);
        }
        log.note("Wrote " + target + " with " + std::to_string(file.plans.size()) +
                 " flight plans");
    }
    // Any skipped line turns an otherwise finished run into LinesSkipped.
    return finish(log.skipped_count() == 0 ? ExitCode::Success : ExitCode::LinesSkipped);
}

}  // namespace compiler
