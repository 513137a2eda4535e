// Leaving from inside a breakout room: the alert manager's leave-room window,
// its "Leave Meeting" choices for a participant and for the breakout host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "breakout/VMLeaveBOWindowController.h"
#include "breakout/tests/BreakoutMeetingTest.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "dialogs/VPAlertManager.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Opens the leave-room window through the alert manager while the local user is inside a room,
// presses its buttons, and checks whether the window closes and which commands were recorded. The
// roles part at the Leave Meeting button: a participant's click leads to a delayed conference
// command, while the breakout host first gets a pop-up menu whose choice the test scripts. SetUp
// enters the room before the window is shown, and a menu script must be installed before the click
// that opens the menu.
class VMLeaveBOWindowControllerTest : public BreakoutMeetingTest {
protected:
    void SetUp() override
    {
        BreakoutMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        insideRoom();
    }
    void TearDown() override
    {
        // The script is set on the Menu class and not on one menu, and it captures this fixture,
        // so it must be removed before the fixture is destroyed.
        ui::Menu::setPopUpScript(nullptr);
        BreakoutMeetingTest::TearDown();
    }
    // The user asks to leave while inside the room.
    VMLeaveBOWindowController& showLeaveWindow()
    {
        managers::alertManager()->showLeaveBOAlert();
        auto window = managers::alertManager()->leaveBOAlert();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->window()->isVisible());
        // Each showing starts a fresh record, so calls made before it no longer count.
        layer().calls().clear();
        return *window;
    }
    std::vector<int32_t> confCommands()
    {
        std::vector<int32_t> sent;
        // The first argument is the command; the others are left out of the comparison.
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleConfCmd))
            sent.push_back(std::get<0>(call.arguments));
        return sent;
    }
    // The host's menu opens: its tags are noted and the script's choice made.
    void chooseInLeaveMenu(ui::MenuChoice choice)
    {
        ui::Menu::setPopUpScript([this, choice](const ui::PopUpRequest& request) {
            // Keeps the tags of the latest menu alone, so a repeated pop-up does not append to the
            // earlier list.
            menuTags.clear();
            for (long index = 0; index < request.menu.numberOfItems(); ++index)
                menuTags.push_back(request.menu.itemAtIndex(index)->tag());
            return choice;
        });
    }

    std::vector<long> menuTags;
};

TEST_F(VMLeaveBOWindowControllerTest, ReturnToMainSessionLeavesTheRoomOnce)
{
    VMLeaveBOWindowController& leave = showLeaveWindow();
    EXPECT_EQ(leave.window()->title(), "Leave Breakout Room");
    leave.okButton()->performClick();
    EXPECT_FALSE(leave.window()->isVisible());
    // Showing the window again clears the first click's LeaveBO from the record, so the count of 0
    // below speaks for the second click alone.
    showLeaveWindow().okButton()->performClick();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 0u) << "the room was already left";
}

TEST_F(VMLeaveBOWindowControllerTest, AParticipantsLeaveMeetingLeavesTheMeeting)
{
    VMLeaveBOWindowController& leave = showLeaveWindow();
    leave.leaveMeetingButton()->performClick();
    EXPECT_FALSE(leave.window()->isVisible());
    EXPECT_TRUE(confCommands().empty()) << "the loader leaves a tenth of a second later";
    advance(0.1);
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0 }));
}

TEST_F(VMLeaveBOWindowControllerTest, TheBreakoutHostsLeaveMeetingOpensAMenuThatMayBeDismissed)
{
    bo().setBOHost(true);
    VMLeaveBOWindowController& leave = showLeaveWindow();
    chooseInLeaveMenu(ui::MenuChoice::none());
    leave.leaveMeetingButton()->performClick();
    EXPECT_EQ(menuTags, (std::vector<long> { 29, 0, 34 }));
    EXPECT_TRUE(leave.window()->isVisible()) << "dismissing the menu leaves the window open";
    EXPECT_FALSE(leave.isLeaveMeetingShowing());
    // Half a second is five times the delay of a real leave, so a command that was merely late
    // would have appeared by now.
    advance(0.5);
    EXPECT_TRUE(confCommands().empty());
}

TEST_F(VMLeaveBOWindowControllerTest, EndMeetingForAllEndsTheMeetingForTheBreakoutHost)
{
    bo().setBOHost(true);
    VMLeaveBOWindowController& leave = showLeaveWindow();
    chooseInLeaveMenu(ui::MenuChoice::title("End Meeting for All"));
    leave.leaveMeetingButton()->performClick();
    EXPECT_FALSE(leave.window()->isVisible());
    advance(0.1);
    // The host's choice sends command 52 where a participant's leave sends 0, after the same tenth
    // of a second.
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 52 }));
}

TEST_F(VMLeaveBOWindowControllerTest, AnEmptyLeaveTitleGivesAHundredPointButton)
{
    VMLeaveBOWindowController& leave = showLeaveWindow();
    EXPECT_GT(leave.getLeaveButtonWidth(), 0);
    leave.leaveMeetingButton()->setTitle("");
    // Title and image both have to go, so that the button has no content left to measure and the
    // fallback width of 100 applies.
    leave.leaveMeetingButton()->setImage(nullptr);
    EXPECT_EQ(leave.getLeaveButtonWidth(), 100);
    // Applies the computed width to the button's frame, which the getter by itself is not shown to
    // do.
    leave.resetButtonSizeToFit();
    EXPECT_EQ(leave.leaveMeetingButton()->frame().size.width, 100);
}

} // namespace
} // namespace confui::test
