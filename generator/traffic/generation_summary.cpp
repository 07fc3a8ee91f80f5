#include "generator/traffic/generation_summary.h"

#include <algorithm>

namespace generator {

namespace {

constexpr LeftOutReason kReasons[] = {LeftOutReason::Untimed, LeftOutReason::TooLong,
                                      LeftOutReason::Unreadable, LeftOutReason::CompilerLog};

std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string_view reason_text(LeftOutReason reason) {
    switch (reason) {
        case LeftOutReason::Untimed:
            return "untimed";
        case LeftOutReason::TooLong:
            return "too long";
        case LeftOutReason::Unreadable:
            return "unreadable";
        case LeftOutReason::CompilerLog:
            return "skipped by the compiler";
    }
    return "";
}

int GenerationSummary::left_out_count(LeftOutReason reason) const {
    return static_cast<int>(
        std::count_if(left_out.begin(), left_out.end(),
                      [&](const LeftOutPlan& p) { return p.reason == reason; }));
}

std::string installed_counts_text(const GenerationSummary& summary) {
    return counted(summary.flight_plans, "flight plan", "flight plans") + ", " +
           std::to_string(summary.aircraft) + " aircraft, " +
           counted(summary.partner_airports, "partner airport", "partner airports");
}

std::string left_out_text(const GenerationSummary& summary) {
    if (summary.left_out.empty()) return {};
    std::string text = std::to_string(summary.left_out_count()) + " of " +
                       counted(summary.plans_written, "flight plan", "flight plans") + " left out:";
    const char* separator = " ";
    for (const LeftOutReason reason : kReasons) {
        const int count = summary.left_out_count(reason);
        if (count == 0) continue;
        text += separator + std::to_string(count) + " " + std::string(reason_text(reason));
        separator = ", ";
    }
    if (!summary.compiler_log.empty()) text += " (see " + summary.compiler_log + ")";
    return text;
}

}  // namespace generator
