/*
 * Builds left-out plan records and turns a GenerationSummary into the short count texts that the
 * batch report and the main window show. Nothing here counts plans; every number is read from
 * fields the summary already holds.
 */
#include "generator/traffic/generation_summary.h"

#include <algorithm>

namespace generator {

namespace {

// Only a count of exactly 1 takes the singular, so 0 and 2 both give plurals: "0 flight plans", "2
// flight plans".
std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

LeftOutPlan left_out_plan(std::size_t line, std::string plan, LeftOutReason reason,
                          std::string why) {
    LeftOutPlan out;
    out.line = line;
    out.plan = std::move(plan);
    out.reason = reason;
    out.why = std::move(why);
    return out;
}

int GenerationSummary::left_out_count(LeftOutReason reason) const {
    return static_cast<int>(
        std::count_if(left_out.begin(), left_out.end(),
                      [&](const LeftOutPlan& p) { return p.reason == reason; }));
}

std::string installed_counts_text(const GenerationSummary& summary) {
    // "aircraft" is the same in singular and plural, so it skips counted().
    return counted(summary.flight_plans, "flight plan", "flight plans") + ", " +
           std::to_string(summary.aircraft) + " aircraft, " +
           counted(summary.partner_airports, "partner airport", "partner airports");
}

std::string left_out_text(const GenerationSummary& summary) {
    if (summary.left_out.empty()) return {};
    // The count covers plans left out for any reason, set against every plan the schedule wrote,
    // e.g. 42 left out of 144 written.
    return std::to_string(summary.left_out_count()) + " of " +
           counted(summary.plans_written, "flight plan", "flight plans") + " left out";
}

}  // namespace generator
