// The meeting window's side panel as the running meeting makes it: the
// participants list and the chat docked one above the other, collapsing,
// the manage menu, popping a section out and the divider's limits.
#include <gtest/gtest.h>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "base/RunLoop.h"
#include "business/IQorConfMgrAPI.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/SplitView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using Panel = VMSidePanelViewController;

// Drives the side panel that a running meeting makes for itself. SetUp adds a local user and Ann
// and makes the meeting ready. Tests then open sections through main(), act on them through title
// clicks, the manage menu or direct calls, and read the outcome back from the panel. The helpers
// look objects up on each call, because sections come and go during a test.
class VMSidePanelViewControllerTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so this check
        // keeps the rest from running without a conference.
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        confApp().addUser(17).info().screenName = "Ann";
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(managers::sidePanelMgr(), nullptr);
        ASSERT_NE(panel(), nullptr) << "the running meeting makes the side panel's content";
    }
    void TearDown() override
    {
        // The pop-up script is static and would outlive the test, so it is emptied before the
        // meeting goes down.
        ui::Menu::setPopUpScript({});
        MeetingTest::TearDown();
    }
    // A bare pointer that owns nothing: the side panel manager keeps the controller, so use it
    // within the test and do not store it.
    static Panel* panel() { return managers::sidePanelMgr()->sidePanelViewController().get(); }
    static VMMainUIMgr& main() { return *managers::mainUIMgr(); }
    // Null when the panel holds no section with that tag, as after a pop out.
    static std::shared_ptr<VMSidePanelSessionView> section(long tag) { return panel()->sessionViewWithTag(tag); }
    void openBoth()
    {
        main().openParticipantPanel();
        main().openChatWithChatId(-1);
        ASSERT_EQ(panel()->getSessionViewsCount(), 2);
    }
    // A mouse-up on a section's title at a moment of the manual clock.
    void clickTitle(long tag, double at)
    {
        auto container = section(tag)->getTitleView()->container();
        // The event goes straight to the title's container, with no window hit test in between.
        // Its timestamp, in seconds, lets a test choose the gap between two clicks without waiting
        // for it.
        container->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5))->withTimestamp(at));
    }
    // The titles of the section's manage menu, read while it is up; the
    // script then chooses `choose` (nothing when empty).
    std::vector<std::string> manageMenu(long tag, const std::string& choose = {})
    {
        std::vector<std::string> titles;
        // The script holds `titles` and `choose` by reference, so it must not stay installed after
        // this function returns. It is emptied again below, right after the click.
        ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
            for (const auto& item : request.menu.items())
                titles.push_back(item->title());
            return choose.empty() ? ui::MenuChoice::none() : ui::MenuChoice::title(choose);
        });
        section(tag)->getTitleView()->arrowButton()->performClick();
        ui::Menu::setPopUpScript({});
        return titles;
    }
};

TEST_F(VMSidePanelViewControllerTest, TheParticipantsListDocksBesideTheVideoByDefault)
{
    main().openParticipantPanel();
    auto root = managers::sidePanelMgr()->getSidePanelView();
    ASSERT_NE(root->window(), nullptr);
    EXPECT_EQ(root->window(), managers::confWindow());
    EXPECT_FALSE(root->isHidden());
    ASSERT_NE(section(Panel::kParticipantsTag), nullptr);
    EXPECT_TRUE(panel()->isParticipantViewInSidePanel());
    auto container = managers::plistMgr()->containerViewAsView();
    // The view comes from the participants list's own manager, so this shows that the section
    // holds the meeting's one list and not another view.
    EXPECT_TRUE(container->isDescendantOf(section(Panel::kParticipantsTag)->getContentView().get()));
    EXPECT_FALSE(section(Panel::kParticipantsTag)->getContentView()->isHidden());
    const ui::Rect content = managers::confWindow()->contentView()->bounds();
    // Left edge plus width has to reach the content's width, whatever width the panel itself has.
    EXPECT_DOUBLE_EQ(root->frame().origin.x + root->frame().size.width, content.size.width) << "at the right edge";
}

TEST_F(VMSidePanelViewControllerTest, ALoneSectionHasNoMinimizeAndItsTitleDoesNotCollapseIt)
{
    main().openChatWithChatId(-1);
    ASSERT_EQ(panel()->getSessionViewsCount(), 1);
    EXPECT_EQ(manageMenu(Panel::kChatTag), (std::vector<std::string> { "Close", "Pop Out" }));
    // This is the first click of the test, so the guard against quick second clicks cannot be why
    // the section stays open.
    clickTitle(Panel::kChatTag, 10);
    EXPECT_FALSE(panel()->isChatViewCollapsed());
}

TEST_F(VMSidePanelViewControllerTest, BothSectionsAreNeverCollapsedAtOnce)
{
    openBoth();
    // Position in the split view decides the stacking: index 0 is the upper section.
    const auto& subviews = panel()->getSplitView()->subviews();
    EXPECT_EQ(subviews[0]->tag(), Panel::kParticipantsTag) << "participants on top";
    EXPECT_EQ(subviews[1]->tag(), Panel::kChatTag);
    EXPECT_EQ(manageMenu(Panel::kChatTag), (std::vector<std::string> { "Close", "Minimize", "Pop Out" }));
    panel()->collapseParticipantView();
    EXPECT_TRUE(panel()->isParticipantViewCollapsed());
    EXPECT_EQ(manageMenu(Panel::kParticipantsTag), (std::vector<std::string> { "Close", "Expand", "Pop Out" }));
    // Only the choice matters here. The participants are still collapsed at this point, so
    // minimizing the chat is the step that would leave both closed.
    manageMenu(Panel::kChatTag, "Minimize");
    EXPECT_TRUE(panel()->isChatViewCollapsed());
    EXPECT_FALSE(panel()->isParticipantViewCollapsed()) << "collapsing chat opened the participants";
    EXPECT_FALSE(panel()->isChatViewInSidePanel()) << "a collapsed chat gives its view up";

    // The chat is still collapsed when the participants go. The section that is left has to open
    // by itself, since a lone section's title does not toggle it.
    managers::sidePanelMgr()->removeParticipantView();
    EXPECT_EQ(panel()->getSessionViewsCount(), 1);
    EXPECT_FALSE(panel()->isChatViewCollapsed()) << "the lone chat section opens";
    EXPECT_TRUE(panel()->isChatViewInSidePanel());
}

TEST_F(VMSidePanelViewControllerTest, TwoTitleClicksWithinFourTenthsOfASecondToggleOnce)
{
    openBoth();
    clickTitle(Panel::kParticipantsTag, 10);
    // 0.3 seconds after the first click, so it is ignored. Had it counted, the section would be
    // open again on the next line.
    clickTitle(Panel::kParticipantsTag, 10.3);
    EXPECT_TRUE(panel()->isParticipantViewCollapsed());
    // 0.8 seconds after the first click and 0.5 after the ignored one, past the limit of 0.4 by
    // either count, so it toggles.
    clickTitle(Panel::kParticipantsTag, 10.8);
    EXPECT_FALSE(panel()->isParticipantViewCollapsed());
}

TEST_F(VMSidePanelViewControllerTest, ACollapsedSectionPinsTheDividerAndALimitAtOrBelowZeroBecomes44)
{
    openBoth();
    auto& split = *panel()->getSplitView();
    // With both sections open, a proposed maximum of 600 comes back 200 lower, as 400.
    EXPECT_DOUBLE_EQ(panel()->constrainMaxCoordinate(split, 600, 0), 400);
    EXPECT_DOUBLE_EQ(panel()->constrainMinCoordinate(split, 0, 0), 400);
    panel()->collapseChatView();
    // A collapsed chat keeps 44 points at the bottom. Both limits return this same coordinate,
    // which leaves the divider nowhere to move.
    const double pinned = split.frame().size.height - 44;
    EXPECT_DOUBLE_EQ(panel()->constrainMaxCoordinate(split, 600, 0), pinned);
    EXPECT_DOUBLE_EQ(panel()->constrainMinCoordinate(split, 0, 0), pinned);
    // The second call toggles the chat open again. Without it the next line would get the pinned
    // coordinate and not the limit worked out from 150.
    panel()->collapseChatView();
    EXPECT_DOUBLE_EQ(panel()->constrainMaxCoordinate(split, 150, 0), 44) << "150 - 200 is below zero";
}

TEST_F(VMSidePanelViewControllerTest, PoppingTheChatOutOpensItInItsOwnWindowAndRemembersIt)
{
    openBoth();
    // Dropping the earlier calls makes sure that the one read below was made by the pop out.
    calls().clear();
    manageMenu(Panel::kChatTag, "Pop Out");
    EXPECT_TRUE(calls().last(&IQorConfMgrAPI::SetPopupChatWindowEnable).arg<0>());
    EXPECT_TRUE(managers::sidePanelMgr()->isPopupChatWindowEnabled());
    EXPECT_EQ(section(Panel::kChatTag), nullptr);
    EXPECT_TRUE(managers::chatMgr()->isChatWindowOpening());
}

TEST_F(VMSidePanelViewControllerTest, TheParticipantsTitleCountsAsTheRoleSees)
{
    main().openParticipantPanel();
    panel()->updateParticipantTitle();
    const auto title = section(Panel::kParticipantsTag)->getTitleView()->title();
    // The two are the local user and Ann, both added in SetUp.
    EXPECT_EQ(title, "Participants (2)");
}

} // namespace
} // namespace confui::test
