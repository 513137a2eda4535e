// The meeting fixture brings the module up as the host does and takes it
// down without leaving anything of it behind.
#include "confui/test/MeetingTest.h"

#include <gtest/gtest.h>

#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "core/MeetingManagers.h"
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

// A meeting the module ends without a leave goes with the module, while its
// managers can still reach the sink they ask on their way out.
TEST_F(MeetingTestTest, BringingTheModuleDownInAMeetingTakesTheMeetingUIWithIt)
{
    ASSERT_TRUE(layer().raiseConfStatus(8, 0));
    advance(1.0);
    ASSERT_NE(managers::uiMgr(), nullptr);

    bringUp().shutDown();

    EXPECT_EQ(managers::uiMgr(), nullptr);
    EXPECT_EQ(g_pConfUI, nullptr);
    EXPECT_FALSE(log().contains("Assert failed"));
}

} // namespace
} // namespace confui::test
