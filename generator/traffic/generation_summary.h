// What a generation installed: the numbers the installed traffic is made of, and the flight
// plans that were left out of it with the reason for each. Counted from the re-timed plans
// handed to the program that installs the traffic file, less the plans that program's log says
// it skipped, so the numbers hold for any compiler. A plain value: the batch report prints it,
// the main window shows it; neither counts anything itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

enum class LeftOutReason : std::uint8_t {
    Untimed,      // the first compile run gave its first leg no arrival time
    TooLong,      // two legs and the time on ground last longer than a day
    Unreadable,   // the compiler gave the line back in a form the re-timing cannot read
    CompilerLog,  // the program that installs the traffic skipped it; its log says why
};

// Why a plan was left out, as a user understands it (left_out.h words it).
enum class LeftOutCause : std::uint8_t {
    NotTimed,         // the compiler gave it no flight time and no reason
    TooFar,           // the flight alone would last a day or more
    NoRoundTrip,      // both legs and the time on ground last more than a day
    NoCruiseSpeed,    // its aircraft has no cruise speed
    CompilerSkipped,  // the first compile run skipped the line; `why` holds its words
    InstallSkipped,   // the installing run skipped it; `why` holds its words
    Unreadable,       // the compiler gave the line back in a form that cannot be read
};

struct LeftOutPlan {
    std::size_t line = 0;  // of the flight-plan file as the first compile run left it, from 1
    std::string plan;      // that line
    LeftOutReason reason = LeftOutReason::Untimed;
    std::string why;  // the compiler's own words from its log, when it gave any
    // Filled in by explain_left_out (left_out.h):
    LeftOutCause cause = LeftOutCause::NotTimed;
    std::string partner;      // the partner airport's code, from the line's last field
    std::string aircraft;     // the aircraft's title, when its number is known
    int flight_minutes = -1;  // the flight's time, the compiler's or worked out; -1 unknown
    std::string explanation;  // in plain words: "the flight from NZAR would take about 26 hours"
    bool operator==(const LeftOutPlan&) const = default;
};

// A plan left out for `reason`, not yet explained.
LeftOutPlan left_out_plan(std::size_t line, std::string plan, LeftOutReason reason,
                          std::string why = {});

struct GenerationSummary {
    std::string traffic_file;           // the installed traffic file's path
    int flight_plans = 0;               // flight plans in the installed traffic
    int aircraft = 0;                   // distinct aircraft those plans fly
    int partner_airports = 0;           // distinct partner airports those plans fly to
    int plans_written = 0;              // flight plans the schedule wrote, one per arrival slot
    std::vector<LeftOutPlan> left_out;  // in line order
    std::string compiler_log;           // the log that says why the compiler skipped plans
    // Chosen partner airports that no installed plan flies to, in list order.
    std::vector<std::string> partners_without_flight;

    int left_out_count(LeftOutReason reason) const;
    int left_out_count() const { return static_cast<int>(left_out.size()); }
    bool operator==(const GenerationSummary&) const = default;
};

// "49 flight plans, 1 aircraft, 12 partner airports"
std::string installed_counts_text(const GenerationSummary& summary);
// "42 of 144 flight plans left out"; empty text when none was left out. Why, in plain words:
// left_out.h.
std::string left_out_text(const GenerationSummary& summary);

}  // namespace generator
