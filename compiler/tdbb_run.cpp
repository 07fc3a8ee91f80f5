/*
 * Parses the TrafficDatabaseBuilder command line and carries out one run. The run streams the
 * airport database through AirportDatabaseParser and reads the other three inputs whole. It then
 * feeds airports, aircraft types and schedules into a TrafficBuilder in that order, because a plan
 * can only name aircraft and airports already added. Problems go to the RunLog as skipped lines,
 * notes or errors. Every return passes through finish, so the exit code is set and the log is
 * written to /log= on each path.
 */
#include "compiler/tdbb_run.h"

#include <optional>

#include "compiler/tdbb_inputs.h"
#include "compiler/traffic_builder.h"
#include "compiler/traffic_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace compiler {

namespace {
// 4 << 30 is 4,294,967,296 bytes, the cap handed to LineReader::open for the airport database
// only.
constexpr std::uint64_t kMaxAirportDatabaseSize = std::uint64_t{4} << 30;
}  // namespace

TdbbCommand parse_tdbb_arguments(const std::vector<std::string>& args) {
    TdbbCommand cmd;
    // Help is recognised only as the first token; "--help" or "/?" later on falls through to the
    // unknown-argument error.
    if (!args.empty() && (args[0] == "--help" || args[0] == "/?")) {
        cmd.kind = TdbbCommand::Kind::Help;
        return cmd;
    }
    TdbbOptions& o = cmd.options;
    // Each switch name is paired with the field it fills, so one table serves both the matching
    // loop and the missing-value check below.
    const std::pair<std::string_view, std::string*> values[] = {
        {"/Airports=", &o.airports},
        {"/countries=", &o.countries},
        {"/AircraftTypes=", &o.aircraft_types},
        {"/Schedules=", &o.schedules},
        {"/Output=", &o.output},
        {"/log=", &o.log},
    };
    for (const std::string& token : args) {
        bool known = false;
        for (const auto& [name, value] : values) {
            // switch_value ignores letter case, so "/airports=x" fills airports too; a repeated
            // switch overwrites the earlier value.
            if (auto v = switch_value(token, name)) {
                *value = *v;
                known = true;
                break;
            }
        }
        if (known) continue;
        if (auto v = switch_value(token, "/AutoSchedule=")) {
            // Only No, in any letter case and with blanks around it, is accepted and then ignored;
            // any other value ends parsing with an error.
            if (platform::ascii_upper(platform::trim_blanks_and_tabs(*v)) == "NO") continue;
            cmd.error = "only /AutoSchedule=No is supported";
            return cmd;
        }
        cmd.error = "unknown argument '" + token + "'";
        return cmd;
    }
    for (const auto& [name, value] : values) {
        // An empty value counts as missing, so "/Output=" alone fails like leaving the switch out;
        // only /log= may stay empty.
        if (value->empty() && value != &o.log) {
            cmd.error = std::string(name) + " is missing";
            return cmd;
        }
    }
    cmd.kind = TdbbCommand::Kind::Run;
    return cmd;
}

std::string tdbb_usage() {
    return "usage: TrafficDatabaseBuilder /Airports=FILE /countries=FILE /AircraftTypes=FILE\n"
           "         /Schedules=FILE /Output=TRAFFIC_FILE [/AutoSchedule=No] [/log=FILE]\n";
}

RunOutcome run_tdbb(const TdbbOptions& options) {
    RunOutcome out;
    RunLog& log = out.log;
    const auto finish = [&](ExitCode code) {
        out.code = code;
        if (!options.log.empty()) log.write(options.log);
        return std::move(out);
    };
    const auto read = [&](const std::string& path) {
        auto lines = platform::read_lines(path, platform::LineBreaks::CrOrLf);
        if (!lines) log.error("cannot read " + path);
        return lines;
    };

    // The airport database is by far the largest input: it is read line by line. A generation
    // writes about 46 KB of parking lines per airport, up to 30,000 airports: far past the
    // ordinary input limit, and harmless streamed.
    std::optional<AirportDatabase> database;
    if (auto reader = platform::LineReader::open(options.airports, platform::LineBreaks::CrOrLf,
                                                 kMaxAirportDatabaseSize)) {
        AirportDatabaseParser parser;
        for (std::string line; reader->next(line);) parser.line(line);
        database = parser.finish();
    } else {
        log.error("cannot read " + options.airports);
    }
    const auto country_lines = read(options.countries);
    const auto type_lines = read(options.aircraft_types);
    const auto schedule_lines = read(options.schedules);
    // All four inputs are attempted before giving up, so the log names every unreadable file, not
    // just the first.
    if (!database || !country_lines || !type_lines || !schedule_lines) {
        return finish(ExitCode::InputUnreadable);
    }
    const std::string airports_name = platform::file_name_of(options.airports);
    const std::string types_name = platform::file_name_of(options.aircraft_types);
    const std::string schedules_name = platform::file_name_of(options.schedules);

    TrafficBuilder builder(Producer::TrafficDatabaseBuilder);
    // Duplicate airports are only noted, while parse problems and duplicate aircraft are logged as
    // skipped lines and so turn the result into LinesSkipped.
    for (const LineProblem& p : database->problems) log.skipped(airports_name, p.line, p.what);
    for (const Airport& a : database->airports) {
        if (!builder.add_airport(a)) {
            log.note(airports_name + ": airport " + a.code + " listed before; the first is used");
        }
    }
    read_records(*type_lines, types_name, log, parse_aircraft_type,
                 [&](Aircraft aircraft, size_t line) {
                     // The id is copied first because the aircraft is moved into the builder and
                     // the skip message still needs it.
                     const std::string id = aircraft.id;
                     if (!builder.add_aircraft(std::move(aircraft))) {
                         log.skipped(types_name, line, "aircraft " + id + " listed before");
                     }
                 });
    const Schedules schedules = parse_schedules(*schedule_lines);
    for (const LineProblem& p : schedules.problems) log.skipped(schedules_name, p.line, p.what);
    for (const Schedule& s : schedules.schedules) {
        // A refused plan leaves the builder unchanged; its error text becomes the skip reason for
        // the schedule's line.
        auto added = builder.add_plan(s.plan);
        if (!added.error.empty()) log.skipped(schedules_name, s.line, added.error);
    }

    const TrafficFile& file = builder.file();
    // The country lines are only counted here; they reach no other step.
    log.note("Read " + std::to_string(file.airports.size()) + " airports, " +
             std::to_string(country_lines->size()) + " country lines, " +
             std::to_string(file.aircraft.size()) + " aircraft types and " +
             std::to_string(file.plans.size()) + " schedules");
    // With no plan taken, the output file is left as it was rather than replaced by an empty
    // traffic file.
    if (file.plans.empty()) {
        log.error("no schedule to compile; " + options.output + " not written");
        return finish(ExitCode::NothingToCompile);
    }
    if (!write_traffic_file(options.output, file)) {
        log.error("cannot write " + options.output);
        return finish(ExitCode::OutputFailed);
    }
    log.note("Wrote " + options.output + " with " + std::to_string(file.plans.size()) +
             " flight plans");
    // Any skipped line still lets the file be written but returns LinesSkipped instead of Success.
    return finish(log.skipped_count() == 0 ? ExitCode::Success : ExitCode::LinesSkipped);
}

}  // namespace compiler
