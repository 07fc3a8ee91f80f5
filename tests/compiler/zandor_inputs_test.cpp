/*
 * Checks the line parsers for the airport list, the aircraft list and the flight-plan files, plus
 * `retimed_line`, which writes worked-out arrivals back into a plan line. Each parser returns an
 * optional value and an error text. The flight-plan parser also records which fields hold arrivals
 * so that `retimed_line` can rewrite them later.
 */
#include "compiler/zandor_inputs.h"

#include <gtest/gtest.h>

namespace {

using namespace compiler;

// Five plan fields (aircraft, registration, percentage, period, rules) come first. Then each leg
// has six fields: departure, arrival, level, a letter, flight number and destination. Two legs
// make 17 fields.
constexpr const char* kPlan =
    "AC#3,FDD4711,50%,24h,IFR,5:00,0:00,250,F,1234,EDDF,17:00,@19:05,260,F,777,EGLL";

TEST(AirportListLine, ReadsCodePositionAndElevation) {
    auto a = parse_airport_list_line("KXYZ,N47* 26.99',W122* 18.61',433");
    ASSERT_TRUE(a.value) << a.error;
    EXPECT_EQ(*a.value, (Airport{"KXYZ", 47'449833, -122'310167, 433}));
    // Spaces after the code are trimmed, and a negative elevation is accepted.
    auto three = parse_airport_list_line("ABC ,S0* 30.00',E0* 0.00',-9");
    ASSERT_TRUE(three.value) << three.error;
    EXPECT_EQ(*three.value, (Airport{"ABC", -500000, 0, -9}));

    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is matched as a substring of the error text.
    const Case bad[] = {
        {"KXYZ,N47* 26.99',W122* 18.61'", "4 fields"},
        {"KXYZ,N47* 26.99',W122* 18.61',433,9", "4 fields"},
        {"    ,N47* 26.99',W122* 18.61',433", "no airport code"},
        {"KXYZ,N97* 26.99',W122* 18.61',433", "latitude"},
        {"KXYZ,N47* 26.99',Q122* 18.61',433", "longitude"},
        {"KXYZ,N47* 26.99',W122* 18.61',high", "elevation"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.line);
        auto r = parse_airport_list_line(c.line);
        EXPECT_FALSE(r.value);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(AircraftLine, ReadsIdSpeedAndQuotedTitle) {
    auto a = parse_aircraft_line("AC#2,171,\"Airliner 2, Blue\"");
    ASSERT_TRUE(a.value) << a.error;
    EXPECT_EQ(*a.value, (Aircraft{"AC#2", 171, "Airliner 2, Blue"}));
    // A speed of 0 passes here, and the title need not be quoted.
    EXPECT_EQ(parse_aircraft_line("AC#9,0,Plain").value, (Aircraft{"AC#9", 0, "Plain"}));
    // Refused: a missing title, a non-numeric speed, a speed of 70000 and an empty id.
    for (const char* bad : {"AC#2,171", "AC#2,fast,\"x\"", "AC#2,70000,\"x\"", ",171,\"x\""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_aircraft_line(bad).value);
    }
}

TEST(FlightPlanLine, ReadsPlanAndLegsWithGivenArrivals) {
    auto p = parse_flight_plan_line(kPlan, false);
    ASSERT_TRUE(p.value) << p.error;
    const PlanInput& plan = p.value->plan;
    EXPECT_EQ(plan.aircraft, "AC#3");
    EXPECT_EQ(plan.registration, "FDD4711");
    EXPECT_EQ(plan.percent, 50);
    EXPECT_EQ(plan.rules, FlightRules::Ifr);
    ASSERT_EQ(plan.legs.size(), 2u);
    EXPECT_EQ(plan.legs[0].departure, 300);
    // Departure 5:00 is 300 minutes.
    EXPECT_EQ(plan.legs[0].arrival, std::nullopt) << "0:00 without @ is worked out";
    EXPECT_EQ(plan.legs[0].flight_level, 250);
    EXPECT_EQ(plan.legs[0].flight_number, 1234u);
    EXPECT_EQ(plan.legs[0].destination, "EDDF");
    // 19 × 60 + 5 = 1145.
    EXPECT_EQ(plan.legs[1].arrival, 1145) << "@19:05 is given";
    EXPECT_EQ(plan.legs[1].destination, "EGLL");
    // Fields 6 and 12 are the arrival field of each leg, counting from zero.
    EXPECT_EQ(p.value->arrival_fields, (std::vector<size_t>{6, 12}));

    auto kept = parse_flight_plan_line(kPlan, true);
    ASSERT_TRUE(kept.value);
    // With the second argument set, "0:00" becomes arrival 0 instead of being left to be worked
    // out.
    EXPECT_EQ(kept.value->plan.legs[0].arrival, 0) << "/na keeps every arrival as written";
}

TEST(FlightPlanLine, RefusesBrokenLines) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Lines of 11 and 17 fields get past the field count, while 5, 16 and 18 are refused. The
    // other cases each break one field of a one-leg line.
    const Case cases[] = {
        {"AC#3,FDD4711,50%,24h,IFR,5:00,0:00,250,F,1234,EDDF,17:00,0:00,260,F,777",
         "number of fields (16)"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,0:00,250,F,1234,EDDF,17:00,0:00,260,F,777,EGLL,X",
         "number of fields (18)"},
        {"AC#3,FDD4711,50%,24h,IFR", "number of fields (5)"},
        {"AC#3,FDD4711,50%,24h,IFR,25:00,0:00,250,F,1234,EDDF", "departure time '25:00'"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,noon,250,F,1234,EDDF", "arrival time 'noon'"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,@,250,F,1234,EDDF", "arrival time '@'"},
        {"AC#3,FDD4711,50%,WEEK,IFR,5:00,0:00,250,F,1234,EDDF", "period"},
        {"AC#3,FDD4711,150%,24h,IFR,5:00,0:00,250,F,1234,EDDF", "percentage"},
        {"AC#3,FDD4711,50%,24h,XFR,5:00,0:00,250,F,1234,EDDF", "flight rules"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,0:00,FL250,F,1234,EDDF", "flight level"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,0:00,250,F,LH12,EDDF", "flight number"},
        {"AC#3,FDD4711,50%,24h,IFR,5:00,0:00,250,F,1234, ", "no destination"},
        {",FDD4711,50%,24h,IFR,5:00,0:00,250,F,1234,EDDF", "no aircraft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = parse_flight_plan_line(c.line, false);
        EXPECT_FALSE(r.value);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(FlightPlanLine, RetimedLineChangesOnlyWorkedOutArrivals) {
    auto p = parse_flight_plan_line(kPlan, false);
    ASSERT_TRUE(p.value);
    // 334 minutes is written as 5:34 in field 6. Field 12 was given with '@' and keeps its text.
    EXPECT_EQ(retimed_line(*p.value, {334, 1145}),
              "AC#3,FDD4711,50%,24h,IFR,5:00,5:34,250,F,1234,EDDF,17:00,@19:05,260,F,777,EGLL");
}

}  // namespace
