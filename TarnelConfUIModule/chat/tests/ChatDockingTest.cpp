// The chat docking into the meeting window's side panel as the running
// meeting does it: merging the chat window, and the lock that keeps the
// chat's input at its height while the panel moves it.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMCustomMenu.h"
#include "base/RunLoop.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"

namespace confui::test {
namespace {

// Starts each test with a local user, a ready meeting and the chat's window controller at hand.
class ChatDockingTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be checked here before going on.
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(managers::chatMgr(), nullptr);
        controller = managers::chatMgr()->chatInMeetingWindowController();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override
    {
        // Lets go of the controller before the base class takes the meeting down, so the fixture
        // does not keep it alive through that.
        controller = nullptr;
        MeetingTest::TearDown();
    }
    // Dereferences the manager unchecked, so use it only once SetUp has made the meeting ready.
    static VMMainUIMgr& main() { return *managers::mainUIMgr(); }
    static VMSidePanelMgr& side() { return *managers::sidePanelMgr(); }

    std::shared_ptr<VPChatInMeetingWindowCtrl> controller;
};

TEST_F(ChatDockingTest, MergingTheChatWindowDocksTheChatVisibleBesideTheParticipants)
{
    main().openParticipantPanel();
    // With the pop-up enabled the chat opens in its own window, which gives docktoVideoWindow
    // something to merge. The checks below expect merging to switch this setting off again.
    side().setPopupChatWindowEnable(true);
    main().openChatWithChatId(-1);
    ASSERT_TRUE(controller->isWindowVisible());
    controller->docktoVideoWindow();
    EXPECT_FALSE(controller->isWindowVisible());
    EXPECT_FALSE(side().isPopupChatWindowEnabled());
    EXPECT_TRUE(side().isChatViewInSidePanel());
    EXPECT_FALSE(side().isChatViewCollapsed());
    EXPECT_TRUE(side().isParticipantViewInSidePanel());
    // The two sections are the chat and the participants opened at the start.
    EXPECT_EQ(side().getSessionViewsCount(), 2);
    auto chatView = controller->getChatView();
    EXPECT_EQ(chatView->window(), managers::confWindow());
    EXPECT_FALSE(chatView->isHidden());
    // Either outcome will do: a hidden button, or a menu whose last title is not the merge item.
    // The menu is not read when the button is hidden.
    EXPECT_TRUE(controller->moreButton()->isHidden() || controller->moreMenu()->titles().back() != "Merge to meeting window")
        << "a docked chat offers no merge";
}

TEST_F(ChatDockingTest, EveryLockOnTheChatSplitIsReleasedAHundredthOfASecondLater)
{
    main().openChatWithChatId(-1);
    EXPECT_TRUE(controller->cannotChangeSplitView());
    // Moves the run loop on by 0.011 seconds, just past the hundredth after which the lock is
    // released.
    base::RunLoop::main()->advance(0.011);
    EXPECT_FALSE(controller->cannotChangeSplitView());
    main().openParticipantPanel();
    // The first lock is already gone, so this one must come from opening the participants and
    // needs its own release.
    EXPECT_TRUE(controller->cannotChangeSplitView()) << "the chat is docked while the participants come in";
    base::RunLoop::main()->advance(0.011);
    EXPECT_FALSE(controller->cannotChangeSplitView());
}

} // namespace
} // namespace confui::test
