// The invite window's tabs, title, password line, copy actions and life:
// the window the sign-in window's controller made, over the simulated layer.
#include "InviteWindowTestSupport.h"
#include "VCommonUI/VMPopupTipWindow.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/ITNPTAppUICommandLogAPI.h"

namespace invitewindow::test {
namespace {

// Without further set-up only the Email tab is available; the helpers for the messenger, gateways
// and telephony switch on the others.
class VPHangoutWindow2ControllerTest : public InviteWindowTest { };

TEST_F(VPHangoutWindow2ControllerTest, TheSignInControllerMakesOneThatLoadsItsWindowOnFirstUse)
{
    ASSERT_NE(login().hangoutWindow2Controller(), nullptr);
    // The controller and its script object exist before the window does. Outlets stay null until
    // the window is loaded, so tests must show it before using outlets().
    EXPECT_FALSE(invite().isWindowLoaded());
    EXPECT_EQ(invite().outlets(), nullptr);
    ASSERT_NE(invite().scriptObject(), nullptr);
    show();
    EXPECT_TRUE(invite().window()->isVisible());
    // All five tab items are held although no condition for the optional tabs is met here, so an
    // item missing from the tab bar can be put back by a later show.
    EXPECT_EQ(invite().retainedTabViewItems().size(), 5u);
}

TEST_F(VPHangoutWindow2ControllerTest, EveryConditionTrueGivesAllTabsInOrderWithContactsSelectedAtEveryShow)
{
    everyTabAvailable();
    show();
    EXPECT_EQ(tabs(), (std::vector<std::string> { "google", "facebook", "roomSystem", "email", "meetinginfo" }));
    EXPECT_EQ(selectedTab(), "google");
    // The phone constant selects the item called meetinginfo. Moving away from Contacts first
    // makes the return to it after the close visible.
    invite().showTab(VPHangoutWindow2Controller::kTabPhone);
    EXPECT_EQ(selectedTab(), "meetinginfo");
    invite().close();
    invite().showHangoutWindow();
    EXPECT_EQ(selectedTab(), "google") << "the selection never survives a close";
    EXPECT_EQ(outlets().friendsTabViewItem->label(), "Contacts");
    EXPECT_EQ(outlets().h323TabViewItem->label(), "Room System");
}

TEST_F(VPHangoutWindow2ControllerTest, NoConditionLeavesEmailAloneAndSelected)
{
    show();
    EXPECT_EQ(tabs(), (std::vector<std::string> { "email" }));
    EXPECT_EQ(selectedTab(), "email");
    // Email is the only tab left, and hiding the contacts tabs must not remove it or leave the
    // window without a selection.
    invite().hideFriendsTabView();
    EXPECT_EQ(tabs(), (std::vector<std::string> { "email" })) << "with one tab nothing happens";
}

TEST_F(VPHangoutWindow2ControllerTest, EachTabFollowsItsOwnCondition)
{
    struct Case {
        const char* name;
        // Held as a function so that the condition is applied inside the loop, after the reset,
        // and not while the table is being built.
        std::function<void()> condition;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        { "connected, no room", [this] { messengerConnected(); }, { "google", "email" } },
        { "gateway without H.323", [this] { gateways("10.0.0.1"); }, { "roomSystem", "email" } },
        { "telephony off", [this] { telephony(true, 2); }, { "email" } },
        { "call-out type 0", [this] { telephony(false, 0); }, { "email" } },
        { "call-out type 1", [this] { telephony(false, 1); }, { "email", "meetinginfo" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window and one simulated layer. Without the reset the messenger
        // connected by the first case would still add the google tab to all later ones.
        resetConditions();
        c.condition();
        show();
        EXPECT_EQ(tabs(), c.tabs);
    }
}

TEST_F(VPHangoutWindow2ControllerTest, HidingTheContactsTabsMovesTheSelectionToRoomSystemElseEmail)
{
    everyTabAvailable();
    show();
    invite().hideFriendsTabView();
    EXPECT_EQ(tabs(), (std::vector<std::string> { "roomSystem", "email", "meetinginfo" }));
    EXPECT_EQ(selectedTab(), "roomSystem");
    // Hiding the tabs also gives up the contact view, so callers must expect a null pointer
    // afterwards.
    EXPECT_EQ(invite().inviteContactView(), nullptr);

    // Takes away Room System, the first choice for the new selection, so that the second hiding
    // has to fall back to Email.
    meeting().setAnswer(&ITNMeetingItem::IsH323Enabled, false);
    invite().showHangoutWindow();
    // Hiding lasts only until the next show, which brings the contacts tabs back as long as the
    // messenger is connected. The second half of the test depends on that.
    ASSERT_EQ(selectedTab(), "google");
    invite().hideFriendsTabView();
    EXPECT_EQ(selectedTab(), "email");
}

TEST_F(VPHangoutWindow2ControllerTest, ShowTabOutsideZeroToThreeChangesNothing)
{
    everyTabAvailable();
    show();
    // Starts from a tab other than the default, so that falling back to Contacts would be noticed
    // as well. The values 4 and -1 lie just outside the accepted range.
    invite().showTab(VPHangoutWindow2Controller::kTabEmail);
    for (long tab : { 4L, -1L }) {
        invite().showTab(tab);
        EXPECT_EQ(selectedTab(), "email");
    }
}

TEST_F(VPHangoutWindow2ControllerTest, OpenedAtLevelThreeItStaysThereAndKeepsTheMeetingID)
{
    show("m-7", 3);
    EXPECT_EQ(invite().window()->level(), 3) << "the caller's level replaces the floating level";
    EXPECT_EQ(invite().meetingID(), std::optional<std::string>("m-7"));
}

TEST_F(VPHangoutWindow2ControllerTest, TitleNamesTheMeetingAndThePasswordLineFollowsThePassword)
{
    ptApp().setActiveMeeting(123456789);
    meeting().setAnswer(&ITNMeetingItem::GetConfPassword, QorString("s3cret"));
    show();
    EXPECT_EQ(invite().window()->title(), "Invite people to join meeting 123456789");
    EXPECT_FALSE(outlets().meetingPasswordField->isHidden());
    EXPECT_EQ(outlets().meetingPasswordField->stringValue(), "Meeting Password: s3cret");

    meeting().setAnswer(&ITNMeetingItem::GetConfPassword, QorString(""));
    // The password is read again on this call; the window need not be closed and shown for the
    // line to disappear.
    invite().updateMeetingInfo();
    EXPECT_TRUE(outlets().meetingPasswordField->isHidden());
}

TEST_F(VPHangoutWindow2ControllerTest, CopyURLLogsCopiesAndShowsTheTipCentredAboveTheBottom)
{
    everyTabAvailable();
    inMeeting("m-1", 123456789);
    ptApp().setInvitationTexts("m-1", { "body", "title", "https://vela.example/j/123456789" });
    // Spoken strings are kept by the class and not by a window, so those of earlier tests would
    // otherwise be part of the list compared below.
    VMSpeecher::clearSpokenStrings();
    show();
    clickView(outlets().copyURLButton);
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::StartGroupVideo).arguments, std::tuple(9, 0u, 0u));
    EXPECT_EQ(pasteboardText(), std::optional<std::string>("https://vela.example/j/123456789"));
    const auto& tip = invite().copyWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title(), "The invitation URL has been copied to Clipboard.");
    const ui::Rect window = invite().window()->frame();
    // The tip is 500 wide, so starting 250 left of the middle centres it. For a window at x 100
    // and 800 wide the middle is 500, and the tip reaches from 250 to 750.
    EXPECT_EQ(tip->frame(), ui::Rect(window.midX() - 250, window.origin.y + 65, 500, 30));
    EXPECT_EQ(tip->parentWindow(), invite().window());
    EXPECT_EQ(VMSpeecher::spokenStrings(), (std::vector<std::string> { "The invitation URL has been copied to Clipboard." }));

    invite().showTab(VPHangoutWindow2Controller::kTabEmail);
    EXPECT_FALSE(tip->isVisible()) << "another tab orders the tip out";
}

// Mended: an empty URL copies nothing and says nothing.
TEST_F(VPHangoutWindow2ControllerTest, CopyURLWithAnEmptyURLLeavesThePasteboardAndShowsNoTip)
{
    // A known text is put on the pasteboard first; finding it again shows that the action neither
    // wrote an empty string nor cleared the contents.
    ui::Pasteboard::generalPasteboard()->clearContents();
    ui::Pasteboard::generalPasteboard()->setString("kept");
    show();
    invite().copyMeetingNumber();
    EXPECT_EQ(pasteboardText(), std::optional<std::string>("kept"));
    EXPECT_EQ(invite().copyWindow(), nullptr);
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::StartGroupVideo), 1u) << "the action is still logged";
}

// Two refusals come first, one without a meeting and one with an empty body, then a copy that
// works. The pasteboard is checked after both refusals, so either one writing to it would be
// caught.
TEST_F(VPHangoutWindow2ControllerTest, CopyInvitationNeedsAMeetingAndABody)
{
    ui::Pasteboard::generalPasteboard()->clearContents();
    ui::Pasteboard::generalPasteboard()->setString("kept");
    show();
    invite().clickCopyInvitationButton();
    // The meeting and its texts are set while the window is already open. The action reads them at
    // each click, so no new show is needed.
    inMeeting("m-1", 123456789);
    ptApp().setInvitationTexts("m-1", { "", "title", "url" });
    invite().clickCopyInvitationButton();
    EXPECT_EQ(pasteboardText(), std::optional<std::string>("kept"));
    EXPECT_EQ(invite().copyWindow(), nullptr);

    ptApp().setInvitationTexts("m-1", { "Join my meeting", "title", "url" });
    clickView(outlets().copyInvitationButton);
    EXPECT_EQ(pasteboardText(), std::optional<std::string>("Join my meeting"));
    ASSERT_NE(invite().copyWindow(), nullptr);
    EXPECT_EQ(invite().copyWindow()->title(), "The invitation Email has been copied to Clipboard.");
    // Copying the invitation writes no entry to this log, neither when refused nor when done,
    // whereas copying the URL does.
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::StartGroupVideo), 0u);
}

TEST_F(VPHangoutWindow2ControllerTest, TheBottomBarPutsThePasswordLineBetweenTheCopyButtonsAndInvite)
{
    everyTabAvailable();
    meeting().setAnswer(&ITNMeetingItem::GetConfPassword, QorString("pw"));
    show();
    const auto& o = outlets();
    EXPECT_EQ(o.copyInvitationButton->frame().origin.x, o.copyURLButton->frame().maxX() + 20);
    EXPECT_GE(o.copyURLButton->frame().size.width, 80);
    // The password line ends at the Invite button only while that button is visible, so the
    // following checks make sense only in this state.
    ASSERT_FALSE(o.startHangoutButton->isHidden()) << "Contacts is selected";
    const double contentWidth = invite().window()->contentView()->bounds().size.width;
    EXPECT_EQ(o.startHangoutButton->frame().maxX(), contentWidth - 10);
    EXPECT_EQ(o.meetingPasswordField->frame().origin.x, o.copyInvitationButton->frame().maxX() + 2);
    // The line stretches over what is left between the buttons: it starts 2 after Copy Invitation
    // and ends 8 before Invite.
    EXPECT_EQ(o.meetingPasswordField->frame().maxX(), o.startHangoutButton->frame().origin.x - 8);

    invite().showTab(VPHangoutWindow2Controller::kTabEmail);
    EXPECT_TRUE(o.startHangoutButton->isHidden());
    // With Invite hidden the line grows up to the place where the button's right edge was, less
    // the same gap of 8. In a content view 800 wide it ends at 782.
    EXPECT_EQ(o.meetingPasswordField->frame().maxX(), contentWidth - 10 - 8);
}

TEST_F(VPHangoutWindow2ControllerTest, CleanUpClosesTheWindowStopsObservingAndForgetsTheMeeting)
{
    everyTabAvailable();
    show("m-3");
    invite().showTab(VPHangoutWindow2Controller::kTabPhone);
    // Keeps its own reference, so the window can still be examined after the controller has been
    // cleaned up.
    auto window = invite().window();
    invite().cleanUp();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(invite().meetingID(), std::nullopt);
    EXPECT_EQ(invite().scriptObject(), nullptr);
    EXPECT_TRUE(invite().retainedTabViewItems().empty());
    // Posted after the clean-up: a controller that was still observing would react to this status
    // by writing Calling... into the text field.
    base::NotificationCenter::defaultCenter()->post(
        "Noti_CalloutStatusChanged", {}, base::Dictionary { { "param", base::Value(1) } });
    EXPECT_NE(outlets().calloutStatusTextField->stringValue(), "Calling...") << "no longer observed";
}

} // namespace
} // namespace invitewindow::test
