// The alert catalogue's meeting, host-control, sharing and remote-control
// alerts: their words, types, placement and what their buttons do.
#include <gtest/gtest.h>

#include "AlertCatalogueTestSupport.h"
#include "VCommonUI/VMAlertPanel.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMFormatTextField.h"
#include "ui/Screen.h"
#include "ui/Workspace.h"
#include "dialogs/join/VMRegisterWebinarWindowController.h"
#include "business/IQorShareAPI.h"
#include "participants/VMClaimHostWindowController.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimQAComponent.h"
#include "ui/Button.h"

namespace confui::test {
namespace {

using Field = VPAlertManager::AlertField;

// Calls the alert manager's show methods and checks what a user then sees and what the clicks set
// off. Alerts with a field of their own are fetched through shown(), while the sharing error, the
// allow-to-talk error and the request to control the desktop go into the one common alert, whose
// type or identifier tells what it holds at the moment. Closing the sharing error or the control
// request is therefore tried both on its own alert and after another has taken its place. Users,
// attendees and the host role are set up before the alert that reads them.
class VPAlertManagerHostAlertsTest : public AlertCatalogueTest {
protected:
    // What the claim-host window shows under the host key: its hint, or the
    // error it was given.
    std::string claimHostHint() const { return alerts->claimHostAlert()->hostKeyTipLabel()->stringValue(); }
};

TEST_F(VPAlertManagerHostAlertsTest, TheClaimHostWindowShowsTheHostKeyResult)
{
    struct Case {
        int32_t result;
        std::string hint;
    };
    // A fresh entry empties the key and shows the hint again; an error keeps
    // the key for correcting.
    const Case cases[] = {
        { 3036, "The Host Key you entered is invalid." },
        { 5, "Please check your network and try again." },
        { 0, "Host Key is a 6-digit number" },
        { -1, "Host Key is a 6-digit number" },
    };
    // Opened once before the loop so that the key field exists. Each case then starts from a typed
    // key, and what is left of it tells a fresh entry from an error.
    alerts->showClaimHostAlertWithResult(0);
    for (const Case& c : cases) {
        alerts->claimHostAlert()->hostKeyTextField()->setStringValue("123456");
        alerts->showClaimHostAlertWithResult(c.result);
        auto claimHost = alerts->claimHostAlert();
        ASSERT_NE(claimHost, nullptr);
        EXPECT_EQ(claimHostHint(), c.hint) << c.result;
        EXPECT_TRUE(claimHost->window()->isVisible());
        // Positive results are errors, zero and below a fresh entry: 3036 keeps 123456 and shows
        // the OK button, -1 empties the field and hides it.
        const bool error = c.result > 0;
        EXPECT_EQ(claimHost->okButton()->isHidden(), !error) << c.result;
        EXPECT_TRUE(claimHost->hostKeyTextField()->isEnabled()) << c.result;
        EXPECT_EQ(claimHost->hostKeyTextField()->stringValue(), error ? "123456" : "") << c.result;
    }
    // The answer to a submitted key. An error shows in the open window as above, but 0 closes it,
    // where showClaimHostAlertWithResult(0) opens it for a new entry.
    alerts->hostKeyVerifiedWithResult(3036);
    EXPECT_EQ(claimHostHint(), "The Host Key you entered is invalid.");
    alerts->hostKeyVerifiedWithResult(0);
    EXPECT_FALSE(alerts->claimHostAlert()->window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, MakeHostNamesTheUserOnTheGivenScreenAndAnUnknownUserGetsNothing)
{
    useTwoScreens();
    addUser(7, "Ann");
    alerts->showMakeHostAlertWithNewHostId(7, ui::Screen::screens()[1]);
    VMAlert* makeHost = shown(Field::MakeHost);
    ASSERT_NE(makeHost, nullptr);
    EXPECT_EQ(makeHost->type(), 1);
    EXPECT_EQ(message(*makeHost), "Do you want to change the host to Ann?");
    EXPECT_EQ(makeHost->userId(), 7);
    EXPECT_EQ(makeHost->okButton()->title(), "OK");
    EXPECT_TRUE(ui::rectContainsRect(kSecondScreenFrame, makeHost->window()->frame())) << "placed on the given screen";

    // User 99 was never added, so there is nobody to name in the question and neither alert
    // appears.
    alerts->showMakeCoHostAlertWithNewCoHostId(99, nullptr);
    alerts->showExpelAlertWithUserId(99, nullptr);
    EXPECT_EQ(shown(Field::MakeCoHost), nullptr);
    EXPECT_EQ(shown(Field::Expel), nullptr);
}

TEST_F(VPAlertManagerHostAlertsTest, ALockedMeetingTellsACoHostAndOffersTheHostToUnlock)
{
    // Without the host role only the one-button notice comes up, and the alert with the unlock
    // button is not even made.
    alerts->showMeetingLockedAlertWhenInvite();
    ASSERT_NE(shown(Field::OneButton), nullptr);
    EXPECT_EQ(message(*shown(Field::OneButton)), "The meeting has been locked by the host");
    EXPECT_EQ(alerts->alert(Field::MeetingLocked), nullptr);

    // The role is looked up on each call, so the same method now takes the other path.
    setHost(true);
    alerts->showMeetingLockedAlertWhenInvite();
    VMAlert* locked = shown(Field::MeetingLocked);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->type(), 13);
    EXPECT_EQ(locked->okButton()->title(), "Unlock Meeting");
    EXPECT_FALSE(locked->cancelButton()->isHidden());
}

TEST_F(VPAlertManagerHostAlertsTest, TheAllowToTalkErrorClosesWhenItsAttendeeLeaves)
{
    alerts->showAllowTempTalkErrorAlert(12, nullptr);
    EXPECT_EQ(alerts->commonAlert(), nullptr) << "no such attendee";
    // The attendee is found by the number 12, so the call that did nothing before now makes the
    // alert.
    auto& attendee = confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    alerts->showAllowTempTalkErrorAlert(12, nullptr);
    // Closing hides the window and keeps the alert, so this reference can still be read
    // afterwards.
    VMAlert& error = *alerts->commonAlert();
    EXPECT_EQ(error.type(), 43);
    EXPECT_EQ(error.userId(), 12);
    EXPECT_EQ(error.okButton()->title(), "Promote to Panelist");
    alerts->closeAllowTempTalkErrorAlertIfNeed();
    EXPECT_TRUE(error.window()->isVisible()) << "the attendee is still there";
    // The attendee is marked as gone, not removed. The close method looks at that mark on each
    // call, which is why the call before left the alert up.
    attendee.setHasLeft(true);
    alerts->closeAllowTempTalkErrorAlertIfNeed();
    EXPECT_FALSE(error.window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, TheRegistrationWindowIsMadeOnceAndShownAgain)
{
    alerts->showRegisterWebinarAlert();
    auto registration = alerts->registerWebinarAlert();
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->window()->isVisible());
    // Closing the window leaves the controller with the manager, so the next call shows the same
    // one. Only cleanUp() drops it, and the local pointer keeps it alive long enough to see that
    // its window was closed as well.
    registration->window()->close();
    alerts->showRegisterWebinarAlert();
    EXPECT_EQ(alerts->registerWebinarAlert(), registration);
    EXPECT_TRUE(registration->window()->isVisible());
    alerts->cleanUp();
    EXPECT_EQ(alerts->registerWebinarAlert(), nullptr);
    EXPECT_FALSE(registration->window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, TheSharingErrorRunsItsOwnBlocksAndClosesOnlyItself)
{
    // A lock question goes up first, so that code 0 has an alert it must not touch.
    alerts->showCommonAlertWithUserId(0, 3, "", "Lock the meeting?", nullptr, "OK", "Cancel");
    alerts->showSharingErrorAlert(0);
    EXPECT_EQ(alerts->commonAlert()->type(), 3) << "code 0 leaves the common alert as it was";
    EXPECT_EQ(message(*alerts->commonAlert()), "Lock the meeting?");

    // Code 2 takes over the common alert. It is marked by an identifier and runs its own blocks,
    // so the click on Continue leads to the share selection and not to the handling by type.
    alerts->showSharingErrorAlert(2);
    VMAlert& error = *alerts->commonAlert();
    EXPECT_EQ(error.identifier(), std::optional<std::string>("kVMComputerAudioError"));
    EXPECT_TRUE(error.useBlockAction());
    EXPECT_EQ(message(error), text("LN_Share_Screen_Error_By_Share_Auido_21795"));
    EXPECT_EQ(error.okButton()->title(), "Continue");
    auto share = managers::shareMgr();
    ASSERT_NE(share, nullptr);
    // Checked before the click, so that the selection seen afterwards can only come from it.
    EXPECT_FALSE(share->isSelectShareWindowShowing());
    clickView(error.okButton());
    EXPECT_TRUE(share->isSelectShareWindowShowing()) << "Continue opens the share selection";

    // Code 1 leaves a single button. The reference still holds, because the common alert is
    // reused.
    alerts->showSharingErrorAlert(1);
    EXPECT_TRUE(error.cancelButton()->isHidden());
    alerts->closeSharingErrorAlert();
    EXPECT_FALSE(error.window()->isVisible());
    // Once the lock question has taken over, the identifier no longer matches and the same close
    // passes it by.
    alerts->showCommonAlertWithUserId(0, 3, "", "Lock the meeting?", nullptr, "OK", "Cancel");
    alerts->closeSharingErrorAlert();
    EXPECT_TRUE(error.window()->isVisible()) << "no longer the sharing error";
}

TEST_F(VPAlertManagerHostAlertsTest, SwitchingToOneSharerAsksWithTheSettingType)
{
    alerts->showMulti2SingleShareAlert(2);
    VMAlert* alert = shown(Field::Multi2SingleShare);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->type(), 35);
    // The alert carries the setting type from the show call to the click on Yes: 2 goes in here
    // and 2 is sent to the sharing interface.
    EXPECT_EQ(alert->iParam(), 2);
    EXPECT_EQ(alert->window()->title(), "Switch to single participant share");
    EXPECT_EQ(alert->okButton()->title(), "Yes");
    EXPECT_EQ(alert->cancelButton()->title(), "No");
    clickView(alert->okButton());
    EXPECT_EQ(calls().last(&IQorShareAPI::SetShareSettingType).arguments, std::tuple(2));
}

TEST_F(VPAlertManagerHostAlertsTest, TheScreenRecordingNoticeOpensThePrivacySettingsAndEscapeCloses)
{
    std::vector<std::string> opened;
    // Collects the requests and reports them as handled, so no real settings window opens. It
    // captures a local vector by reference and therefore has to be taken off before the test
    // returns.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    alerts->showUnableScreenRecordingAlert();
    auto panel = alerts->unableScreenRecordingAlert();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->messageText(), text("LN_Share_Screen_NoAccess_Alert_Title_105449"));
    // The first button opens the settings, and the same click closes the panel.
    clickView(panel->buttons().front());
    EXPECT_EQ(opened, std::vector<std::string> { "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture" });
    EXPECT_FALSE(panel->isVisible());

    alerts->showUnableScreenRecordingAlert();
    EXPECT_EQ(alerts->unableScreenRecordingAlert(), panel) << "one panel, shown again";
    // Sent as key code 53 with the escape character. The count below stays at one, so closing this
    // way opens no settings.
    sendKey(panel, 53, "\x1b");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(opened.size(), 1u);
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
}

TEST_F(VPAlertManagerHostAlertsTest, RemoteSupportRequestsAskByTypeAndCloseOnlyTheirOwn)
{
    addUser(7, "Ann");
    // Type 4 gets no alert even for a known user, and type 1 gets none for an unknown one.
    alerts->showRequestControlAlertWithUserId(7, 4);
    alerts->showRequestControlAlertWithUserId(99, 1);
    EXPECT_EQ(alerts->commonAlert(), nullptr);

    alerts->showRequestControlAlertWithUserId(7, 1);
    VMAlert& request = *alerts->commonAlert();
    EXPECT_EQ(request.type(), 30);
    EXPECT_EQ(request.window()->title(), "Request to control your desktop");
    EXPECT_EQ(message(request), "Ann is asking for permission to remotely control your desktop.");
    EXPECT_EQ(request.okButton()->title(), "Grant Permission");
    EXPECT_EQ(request.cancelButton()->title(), "Deny");
    alerts->closeRequestControlAlert();
    EXPECT_FALSE(request.window()->isVisible());

    // The request was of type 30 and the common alert is now of type 43, so closing the request
    // must leave it alone.
    alerts->showCommonAlertWithUserId(7, 43, "", "Promote Ann?", nullptr, "Promote to Panelist", "Cancel");
    alerts->closeRequestControlAlert();
    EXPECT_TRUE(request.window()->isVisible()) << "the allow-to-talk error stays";
}

TEST_F(VPAlertManagerHostAlertsTest, TheReceivedRequestKeepsItsLookAndTakesEachNewRequester)
{
    addUser(7, "Ann");
    addUser(8, "Bob");
    alerts->showRemoteControlRequestReceiveAlertWithUserId(7);
    VMAlert* received = shown(Field::RemoteControlRequestReceive);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->type(), 49);
    EXPECT_EQ(received->window()->title(), text("LN_Remote_Control_Request_37969"));
    EXPECT_EQ(received->okButton()->title(), text("LN_Approve_37969"));
    EXPECT_EQ(received->cancelButton()->title(), text("LN_Decline_37969"));
    // Marks that the first call did not set; if the second call wrote the title and type again,
    // they would be gone.
    received->window()->setTitle("kept");
    received->setType(0);

    alerts->showRemoteControlRequestReceiveAlertWithUserId(8);
    EXPECT_EQ(received->window()->title(), "kept") << "set once";
    EXPECT_EQ(received->type(), 0) << "set once";
    // The user and the message come from each call, unlike the title and the type, so user 8 takes
    // the place of user 7.
    EXPECT_EQ(received->userId(), 8);
    EXPECT_EQ(message(*received), "Bob is requesting remote control of your shared content\nApprove to let Bob control your screen.");

    // Unlike the request to control the desktop, this alert is not held back by an unknown user.
    alerts->showRemoteControlRequestDeclineAlertWithUserId(99);
    ASSERT_NE(shown(Field::RemoteControlRequestDecline), nullptr);
    EXPECT_EQ(message(*shown(Field::RemoteControlRequestDecline)), "nil declined your request\nSelect Request to try again.")
        << "an unknown sharer reads nil";
}

} // namespace
} // namespace confui::test
