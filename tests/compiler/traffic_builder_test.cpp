/*
 * Checks `TrafficBuilder`, which gathers airports, aircraft and plans into a traffic file.
 * `add_plan` resolves names against what was added before and reports an error text plus each
 * leg's arrival.
 */
#include "compiler/traffic_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace compiler;

TEST(TrafficBuilder, LooksUpWithoutLetterCaseAndKeepsTheFirstOfTwo) {
    TrafficBuilder b(Producer::Zandor);
    EXPECT_TRUE(b.add_airport({"EDDF", 50'000000, 8'000000, 364}));
    // Codes are compared without regard to case, so "eddf" is refused as a second EDDF and the
    // first entry stays.
    EXPECT_FALSE(b.add_airport({"eddf", 0, 0, 0}));
    EXPECT_TRUE(b.add_aircraft({"AC#1", 171, "One"}));
    EXPECT_FALSE(b.add_aircraft({"ac#1", 90, "Other"}));
    // The plan names its aircraft and airport in other letter cases and still resolves. The leg
    // gives arrival 360, which `arrivals` reports unchanged.
    PlanInput plan{"Ac#1", "REG", 50, kEveryDay, FlightRules::Ifr, {{"eddf", 300, 360, 250, 1}}};
    const auto added = b.add_plan(plan);
    EXPECT_EQ(added.error, "");
    EXPECT_EQ(added.arrivals, (std::vector<int>{360}));
    EXPECT_EQ(b.file().airports.size(), 1u);
    EXPECT_EQ(b.file().airports[0].latitude, 50'000000);
    EXPECT_EQ(b.file().aircraft[0].cruise_knots, 171);
}

TEST(TrafficBuilder, RefusesAPlanTheFileCannotHold) {
    // The leg count is stored in 16 bits; a longer plan must not wrap it.
    TrafficBuilder b(Producer::Zandor);
    b.add_airport({"EDDF", 0, 0, 0});
    b.add_aircraft({"AC#1", 171, "One"});
    PlanInput plan{"AC#1", "REG", 50, kEveryDay, FlightRules::Ifr, {}};
    plan.legs.assign(65536, LegInput{"EDDF", 0, 30, 250, 1});
    // A refused plan is not added. The count of one below comes from the 65535-leg plan alone.
    EXPECT_EQ(b.add_plan(plan).error, "more than 65535 legs");
    plan.legs.pop_back();
    EXPECT_EQ(b.add_plan(plan).error, "");
    EXPECT_EQ(b.file().plans.size(), 1u);
}

}  // namespace
