// The pre-meeting fixture brings the module up as the host does and takes it
// down without leaving anything of it behind.
#include "core/PTManagers.h"
#include "ptui/test/PreMeetingTest.h"

#include <gtest/gtest.h>

#include "TNPTUI/CTNPTUIModuleClient.h"
#include "core/VPLoader.h"

namespace ptui::test {
namespace {

class PreMeetingTestTest : public PreMeetingTest { };

TEST_F(PreMeetingTestTest, TheModuleIsUpWithItsSinksRegisteredWithTheBusinessLayer)
{
    ASSERT_NE(client(), nullptr);
    EXPECT_EQ(g_pPTUI, static_cast<CTNPTUI*>(client()));
    EXPECT_EQ(ptApp().sink(), static_cast<ITNPTAppSink*>(client()));
    EXPECT_EQ(confApp().deviceUISink(), static_cast<IQorDeviceUIAPI*>(client()));
    EXPECT_EQ(confApp().confUISink(), nullptr) << "the pre-meeting module answers no in-meeting sink";
    EXPECT_TRUE(layer().raisePTAppEvent(0, 0)) << "a sink event reaches the module";
}

// No sink slot of the module posts a notification yet; what the fixture must
// guarantee meanwhile is that a test leaves nothing of the module behind.
TEST_F(PreMeetingTestTest, BringingTheModuleDownLeavesNoModuleGlobalSet)
{
    bringUp().shutDown();

    EXPECT_EQ(g_pPTUI, nullptr);
    EXPECT_EQ(ptmanagers::loader(), nullptr);
    EXPECT_EQ(client(), nullptr);
    EXPECT_EQ(QorMQ_GetService(), nullptr);
    EXPECT_FALSE(log().contains("Assert failed"));
    // The business layer outlives the module here: it must hold none of the
    // module's sinks any more.
    EXPECT_EQ(ptApp().sink(), nullptr);
    EXPECT_EQ(ptApp().userServiceSink(), nullptr);
    EXPECT_EQ(confApp().deviceUISink(), nullptr);
    EXPECT_FALSE(layer().raisePTAppEvent(0, 0));
}

} // namespace
} // namespace ptui::test
