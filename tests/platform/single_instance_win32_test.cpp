// The single-instance claim on Windows: a named object of the user's session.
#include <gtest/gtest.h>

#include "platform/single_instance.h"

namespace {

using platform::InstanceClaim;
using platform::SingleInstance;

// A held claim blocks only a second claim of the same name, and it is released when the first
// claim leaves its scope.
TEST(SingleInstance, HeldClaimIsToldApartFromAFreeOne) {
    {
        InstanceClaim first = SingleInstance::acquire("RunvaleTest");
        ASSERT_EQ(first.status, InstanceClaim::Status::Taken) << first.reason;
        ASSERT_TRUE(first.lock);
        const InstanceClaim second = SingleInstance::acquire("RunvaleTest");
        EXPECT_EQ(second.status, InstanceClaim::Status::HeldElsewhere);
        EXPECT_FALSE(second.lock);
        EXPECT_EQ(SingleInstance::acquire("QuarnelTest").status, InstanceClaim::Status::Taken);
    }
    // This is taken again only because destroying first released the named object.
    EXPECT_EQ(SingleInstance::acquire("RunvaleTest").status, InstanceClaim::Status::Taken);
}

}  // namespace
