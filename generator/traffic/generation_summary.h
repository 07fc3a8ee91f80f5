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

// "untimed", "too long", "unreadable", "skipped by the compiler".
std::string_view reason_text(LeftOutReason reason);

struct LeftOutPlan {
    std::size_t line = 0;  // of the flight-plan file as the first compile run left it, from 1
    std::string plan;      // that line
    LeftOutReason reason = LeftOutReason::Untimed;
    std::string why;  // the compiler's own words from its log, when it gave any
    bool operator==(const LeftOutPlan&) const = default;
};

struct GenerationSummary {
    std::string traffic_file;           // the installed traffic file's path
    int flight_plans = 0;               // flight plans in the installed traffic
    int aircraft = 0;                   // distinct aircraft those plans fly
    int partner_airports = 0;           // distinct partner airports those plans fly to
    int plans_written = 0;              // flight plans the schedule wrote, one per arrival slot
    std::vector<LeftOutPlan> left_out;  // in line order
    std::string compiler_log;           // the log that says why the compiler skipped plans

    int left_out_count(LeftOutReason reason) const;
    int left_out_count() const { return static_cast<int>(left_out.size()); }
    bool operator==(const GenerationSummary&) const = default;
};

// "49 flight plans, 1 aircraft, 12 partner airports"
std::string installed_counts_text(const GenerationSummary& summary);
// "95 of 144 flight plans left out: 90 untimed, 5 too long (see /path/zandor.log)"; empty
// text when none was left out. Reasons with no plan are not named.
std::string left_out_text(const GenerationSummary& summary);

}  // namespace generator
