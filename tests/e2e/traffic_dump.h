// The listing of `zandor --dump` read back section by section, and the check that a traffic file
// holds one day of traffic for a main airport: for the end-to-end tests (Qt Test).
#pragma once

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/flight_time.h"

namespace e2e_test {

inline int minutes(const std::string& clock) {
    const size_t colon = clock.find(':');
    return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

inline std::int32_t millionths(const std::string& hemisphere, const std::string& whole,
                               const std::string& fraction) {
    const std::int32_t value = std::stoi(whole) * 1'000'000 + std::stoi(fraction);
    return hemisphere == "S" || hemisphere == "W" ? -value : value;
}

struct DumpLeg {
    std::string from, to;
    int departure = 0, arrival = 0;
};
struct DumpPlan {
    std::string aircraft;
    std::vector<DumpLeg> legs;
};
struct Dump {
    std::map<std::string, int> knots;  // by aircraft id
    std::map<std::string, compiler::Airport> airports;
    std::vector<DumpPlan> plans;
};

inline Dump parse_dump(const std::string& text) {
    static const std::regex aircraft(R"(^  (\S+)  (\d+) kn  ".*"$)");
    static const std::regex airport(
        R"(^  (\S+)  ([NS])(\d+)\.(\d{6}) ([EW])(\d+)\.(\d{6})  -?\d+ ft$)");
    static const std::regex plan(R"(^  (\S+) \S+  \d+%  (IFR|VFR)  ".*"$)");
    static const std::regex leg(R"(^    (\S+) -> (\S+)  .*dep (\d+:\d\d)  arr (\d+:\d\d).*$)");
    Dump dump;
    std::string section;
    std::istringstream lines(text);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != ' ') {
            section = line.substr(0, line.find(':'));
        } else if (section == "Aircraft" && std::regex_match(line, m, aircraft)) {
            dump.knots[m[1]] = std::stoi(m[2]);
        } else if (section == "Airports" && std::regex_match(line, m, airport)) {
            dump.airports[m[1]] = {m[1], millionths(m[2], m[3], m[4]), millionths(m[5], m[6], m[7]),
                                   0};
        } else if (section == "Flight plans" && std::regex_match(line, m, plan)) {
            dump.plans.push_back({m[1], {}});
        } else if (section == "Flight plans" && std::regex_match(line, m, leg) &&
                   !dump.plans.empty()) {
            dump.plans.back().legs.push_back({m[1], m[2], minutes(m[3]), minutes(m[4])});
        }
    }
    return dump;
}

// The listing of a traffic file, or a text beginning with "dump failed".
inline std::string run_dump(const std::string& zandor, const std::string& file) {
    QProcess process;
    process.start(QString::fromStdString(zandor), {"--dump", QString::fromStdString(file)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "dump failed: " + process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

inline int day(int m) {
    return ((m % 1440) + 1440) % 1440;
}

struct ExpectedDay {
    std::string main_airport;
    std::set<std::string> partners;
    size_t aircraft = 0;
    int time_between = 0;
    int time_on_ground = 0;
};

// Every aircraft lands at the main airport at its slot after the flight time worked out from
// distance and speed, stays the time on ground and flies back in the same time; the landings are
// one every two times the time between actions from a first slot between 2 and 12.
inline void check_day_of_traffic(const Dump& dump, const ExpectedDay& expected) {
    const std::string& main = expected.main_airport;
    QVERIFY(!dump.plans.empty());
    QCOMPARE(dump.knots.size(), expected.aircraft);
    std::vector<int> landings;
    std::set<std::string> partners;
    for (const DumpPlan& plan : dump.plans) {
        QCOMPARE(plan.legs.size(), size_t{2});
        const DumpLeg& in = plan.legs[0];
        const DumpLeg& out = plan.legs[1];
        QCOMPARE(in.to, main);
        QCOMPARE(out.from, main);
        QCOMPARE(out.to, in.from);
        partners.insert(in.from);
        QVERIFY(dump.knots.count(plan.aircraft) == 1);
        QVERIFY(dump.airports.count(in.from) == 1 && dump.airports.count(main) == 1);

        const auto flight = compiler::flight_minutes(
            compiler::great_circle_nm(dump.airports.at(in.from), dump.airports.at(main)),
            dump.knots.at(plan.aircraft));
        QVERIFY(flight.has_value());
        QCOMPARE(day(in.arrival - in.departure), *flight);
        QCOMPARE(out.departure, day(in.arrival + expected.time_on_ground));
        QCOMPARE(day(out.arrival - out.departure), *flight);
        landings.push_back(in.arrival);
    }
    QCOMPARE(partners, expected.partners);
    std::sort(landings.begin(), landings.end());
    const int first = landings.front();
    QVERIFY2(first >= 2 && first <= 12, std::to_string(first).c_str());
    const int step = 2 * expected.time_between;
    QCOMPARE(landings.size(), size_t((1440 - first + step - 1) / step));
    for (size_t i = 0; i < landings.size(); ++i)
        QCOMPARE(landings[i], first + static_cast<int>(i) * step);
}

}  // namespace e2e_test
