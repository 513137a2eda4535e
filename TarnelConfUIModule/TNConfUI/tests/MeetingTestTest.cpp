// The meeting fixture brings the module up as the host does and takes it
// down without leaving anything of it behind.
#include "confui/test/MeetingTest.h"

#include <gtest/gtest.h>

#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "core/VPConfUILoader.h"

namespace confui::test {
namespace {

class MeetingTestTest : public MeetingTest { };

TEST_F(MeetingTestTest, TheModuleIsUpWithItsSinkHandedToTheBusinessLayer)
{
    ASSERT_NE(client(), nullptr);
    EXPECT_EQ(g_pConfUI, static_cast<CTNConfUI*>(client()));
    EXPECT_EQ(client()->GetConfMgrAPI(), layer().confMgrAPI()) << "bound on notifyAfterInit";
    EXPECT_EQ(confApp().confUISink(), static_cast<IQorConfUIAPI*>(client()));
    EXPECT_TRUE(layer().raiseConfStatus(0, 0)) << "a sink event reaches the module";
}

// No sink slot of the module posts a notification yet; what the fixture must
// guarantee meanwhile is that a test leaves nothing of the module behind.
TEST_F(MeetingTestTest, BringingTheModuleDownLeavesNoModuleGlobalSet)
{
    bringUp().shutDown();

    EXPECT_EQ(g_pConfUI, nullptr);
    EXPECT_EQ(VPConfUILoader::sharedInstance(), nullptr);
    EXPECT_EQ(confApp().confUISink(), nullptr);
    EXPECT_EQ(client(), nullptr);
    EXPECT_EQ(QorMQ_GetService(), nullptr);
    EXPECT_FALSE(log().contains("Assert failed"));
}

} // namespace
} // namespace confui::test
