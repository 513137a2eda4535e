#include "sim/test/BusinessTest.h"

#include <gtest/gtest.h>

namespace sim::test {
namespace {

// Each test starts with a fresh layer on a fresh service: what one test
// leaves behind (sinks, state, calls) is gone in the next.
class BusinessTestTest : public BusinessTest { };

class RecordingSink : public ITNPTAppSink { };

TEST_F(BusinessTestTest, TheLayerIsRegisteredAndStartsEmpty)
{
    RecordingSink sink;
    EXPECT_EQ(calls().size(), 0u);
    EXPECT_EQ(ptApp().sink(), nullptr);
    EXPECT_FALSE(ptApp().isSignedIn());
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.PTApp")->QueryInterface("velaus.class.ITNPTAppAPI"),
              layer().ptAppAPI());
    // Leave state behind for the next test to not see.
    layer().ptAppAPI()->RegisterSink(&sink);
    ptApp().setSignedInUser("Ann", "ann@example.com");
}

TEST_F(BusinessTestTest, NothingCarriesOverFromAnEarlierTest)
{
    EXPECT_EQ(calls().size(), 0u);
    EXPECT_EQ(ptApp().sink(), nullptr);
    EXPECT_FALSE(ptApp().isSignedIn());
}

class WithoutPTAppTest : public BusinessTest {
protected:
    SimBusinessLayer::Options layerOptions() const override { return { .withPTApp = false }; }
};

TEST_F(WithoutPTAppTest, AFixtureCanLeaveAModuleOut)
{
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.PTApp"), nullptr);
    EXPECT_NE(QorMQ_GetService()->GetModule("com.velaus.module.ConfApp"), nullptr);
}

} // namespace
} // namespace sim::test
