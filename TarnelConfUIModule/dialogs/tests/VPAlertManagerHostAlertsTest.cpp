// The alert catalogue's meeting, host-control, sharing and remote-control
// alerts: their words, types, placement and what their buttons do.
#include <gtest/gtest.h>

#include "AlertCatalogueTestSupport.h"
#include "VCommonUI/VMAlertPanel.h"
#include "ui/Screen.h"
#include "ui/Workspace.h"
#include "dialogs/join/VMRegisterWebinarWindowController.h"
#include "sim/SimQAComponent.h"

namespace confui::test {
namespace {

using Field = VPAlertManager::AlertField;

class VPAlertManagerHostAlertsTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        catalogue.install(journal, *helper);
    }
    void TearDown() override
    {
        catalogue.uninstall();
        MeetingTest::TearDown();
    }

    AlertCatalogue catalogue;
};

TEST_F(VPAlertManagerHostAlertsTest, TheClaimHostWindowShowsTheHostKeyResult)
{
    struct Case {
        int32_t result;
        std::string event;
    };
    const Case cases[] = {
        { 3036, "error: The Host Key you entered is invalid." },
        { 5, "error: Please check your network and try again." },
        { 0, "fresh entry" },
        { -1, "fresh entry" },
    };
    for (const Case& c : cases) {
        catalogue.alerts->claimHost->events.clear();
        catalogue.alerts->showClaimHostAlertWithResult(c.result);
        EXPECT_EQ(catalogue.alerts->claimHost->events, std::vector<std::string> { c.event }) << c.result;
        EXPECT_TRUE(catalogue.alerts->claimHost->window()->isVisible());
    }
    catalogue.alerts->hostKeyVerifiedWithResult(3036);
    EXPECT_EQ(catalogue.alerts->claimHost->events.back(), "error: The Host Key you entered is invalid.");
    catalogue.alerts->hostKeyVerifiedWithResult(0);
    EXPECT_FALSE(catalogue.alerts->claimHost->window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, MakeHostNamesTheUserOnTheGivenScreenAndAnUnknownUserGetsNothing)
{
    useTwoScreens();
    AlertCatalogue::addUser(confApp(), 7, "Ann");
    catalogue.alerts->showMakeHostAlertWithNewHostId(7, ui::Screen::screens()[1]);
    VMAlert* makeHost = catalogue.shown(Field::MakeHost);
    ASSERT_NE(makeHost, nullptr);
    EXPECT_EQ(makeHost->type(), 1);
    EXPECT_EQ(AlertCatalogue::message(*makeHost), "Do you want to change the host to Ann?");
    EXPECT_EQ(makeHost->userId(), 7);
    EXPECT_EQ(makeHost->okButton()->title(), "OK");
    EXPECT_TRUE(ui::rectContainsRect(kSecondScreenFrame, makeHost->window()->frame())) << "placed on the given screen";

    catalogue.alerts->showMakeCoHostAlertWithNewCoHostId(99, nullptr);
    catalogue.alerts->showExpelAlertWithUserId(99, nullptr);
    EXPECT_EQ(catalogue.shown(Field::MakeCoHost), nullptr);
    EXPECT_EQ(catalogue.shown(Field::Expel), nullptr);
}

TEST_F(VPAlertManagerHostAlertsTest, ALockedMeetingTellsACoHostAndOffersTheHostToUnlock)
{
    catalogue.alerts->showMeetingLockedAlertWhenInvite();
    ASSERT_NE(catalogue.shown(Field::OneButton), nullptr);
    EXPECT_EQ(AlertCatalogue::message(*catalogue.shown(Field::OneButton)), "The meeting has been locked by the host");
    EXPECT_EQ(catalogue.alerts->alert(Field::MeetingLocked), nullptr);

    catalogue.users->host = true;
    catalogue.alerts->showMeetingLockedAlertWhenInvite();
    VMAlert* locked = catalogue.shown(Field::MeetingLocked);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->type(), 13);
    EXPECT_EQ(locked->okButton()->title(), "Unlock Meeting");
    EXPECT_FALSE(locked->cancelButton()->isHidden());
}

TEST_F(VPAlertManagerHostAlertsTest, TheAllowToTalkErrorClosesWhenItsAttendeeLeaves)
{
    catalogue.alerts->showAllowTempTalkErrorAlert(12, nullptr);
    EXPECT_EQ(catalogue.alerts->commonAlert(), nullptr) << "no such attendee";
    auto& attendee = confApp().qaComponent().addAttendee(12, "ada@xmpp", "Ada");
    catalogue.alerts->showAllowTempTalkErrorAlert(12, nullptr);
    VMAlert& error = *catalogue.alerts->commonAlert();
    EXPECT_EQ(error.type(), 43);
    EXPECT_EQ(error.userId(), 12);
    EXPECT_EQ(error.okButton()->title(), "Promote to Panelist");
    catalogue.alerts->closeAllowTempTalkErrorAlertIfNeed();
    EXPECT_TRUE(error.window()->isVisible()) << "the attendee is still there";
    attendee.setHasLeft(true);
    catalogue.alerts->closeAllowTempTalkErrorAlertIfNeed();
    EXPECT_FALSE(error.window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, TheRegistrationWindowIsMadeOnceAndShownAgain)
{
    catalogue.alerts->showRegisterWebinarAlert();
    auto registration = catalogue.alerts->registerWebinarAlert();
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->window()->isVisible());
    registration->window()->close();
    catalogue.alerts->showRegisterWebinarAlert();
    EXPECT_EQ(catalogue.alerts->registerWebinarAlert(), registration);
    EXPECT_TRUE(registration->window()->isVisible());
    catalogue.alerts->cleanUp();
    EXPECT_EQ(catalogue.alerts->registerWebinarAlert(), nullptr);
    EXPECT_FALSE(registration->window()->isVisible());
}

TEST_F(VPAlertManagerHostAlertsTest, TheSharingErrorRunsItsOwnBlocksAndClosesOnlyItself)
{
    catalogue.alerts->showCommonAlertWithUserId(0, 3, "", "Lock the meeting?", nullptr, "OK", "Cancel");
    catalogue.alerts->showSharingErrorAlert(0);
    EXPECT_EQ(catalogue.alerts->commonAlert()->type(), 3) << "code 0 leaves the common alert as it was";
    EXPECT_EQ(AlertCatalogue::message(*catalogue.alerts->commonAlert()), "Lock the meeting?");

    catalogue.alerts->showSharingErrorAlert(2);
    VMAlert& error = *catalogue.alerts->commonAlert();
    EXPECT_EQ(error.identifier(), std::optional<std::string>("kVMComputerAudioError"));
    EXPECT_TRUE(error.useBlockAction());
    EXPECT_EQ(AlertCatalogue::message(error), AlertCatalogue::text("LN_Share_Screen_Error_By_Share_Auido_21795"));
    EXPECT_EQ(error.okButton()->title(), "Continue");
    clickView(error.okButton());
    EXPECT_EQ(linesStartingWith("share.showSelections"), Journal { "share.showSelections:0" });

    catalogue.alerts->showSharingErrorAlert(1);
    EXPECT_TRUE(error.cancelButton()->isHidden());
    catalogue.alerts->closeSharingErrorAlert();
    EXPECT_FALSE(error.window()->isVisible());
    catalogue.alerts->showCommonAlertWithUserId(0, 3, "", "Lock the meeting?", nullptr, "OK", "Cancel");
    catalogue.alerts->closeSharingErrorAlert();
    EXPECT_TRUE(error.window()->isVisible()) << "no longer the sharing error";
}

TEST_F(VPAlertManagerHostAlertsTest, SwitchingToOneSharerAsksWithTheSettingType)
{
    catalogue.alerts->showMulti2SingleShareAlert(2);
    VMAlert* alert = catalogue.shown(Field::Multi2SingleShare);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->type(), 35);
    EXPECT_EQ(alert->iParam(), 2);
    EXPECT_EQ(alert->window()->title(), "Switch to single participant share");
    EXPECT_EQ(alert->okButton()->title(), "Yes");
    EXPECT_EQ(alert->cancelButton()->title(), "No");
    clickView(alert->okButton());
    EXPECT_EQ(linesStartingWith("share.setShareSettingType"), Journal { "share.setShareSettingType:2" });
}

TEST_F(VPAlertManagerHostAlertsTest, TheScreenRecordingNoticeOpensThePrivacySettingsAndEscapeCloses)
{
    std::vector<std::string> opened;
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    catalogue.alerts->showUnableScreenRecordingAlert();
    auto panel = catalogue.alerts->unableScreenRecordingAlert();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->messageText(), AlertCatalogue::text("LN_Share_Screen_NoAccess_Alert_Title_105449"));
    clickView(panel->buttons().front());
    EXPECT_EQ(opened, std::vector<std::string> { "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture" });
    EXPECT_FALSE(panel->isVisible());

    catalogue.alerts->showUnableScreenRecordingAlert();
    EXPECT_EQ(catalogue.alerts->unableScreenRecordingAlert(), panel) << "one panel, shown again";
    sendKey(panel, 53, "\x1b");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(opened.size(), 1u);
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
}

TEST_F(VPAlertManagerHostAlertsTest, RemoteSupportRequestsAskByTypeAndCloseOnlyTheirOwn)
{
    AlertCatalogue::addUser(confApp(), 7, "Ann");
    catalogue.alerts->showRequestControlAlertWithUserId(7, 4);
    catalogue.alerts->showRequestControlAlertWithUserId(99, 1);
    EXPECT_EQ(catalogue.alerts->commonAlert(), nullptr);

    catalogue.alerts->showRequestControlAlertWithUserId(7, 1);
    VMAlert& request = *catalogue.alerts->commonAlert();
    EXPECT_EQ(request.type(), 30);
    EXPECT_EQ(request.window()->title(), "Request to control your desktop");
    EXPECT_EQ(AlertCatalogue::message(request), "Ann is asking for permission to remotely control your desktop.");
    EXPECT_EQ(request.okButton()->title(), "Grant Permission");
    EXPECT_EQ(request.cancelButton()->title(), "Deny");
    catalogue.alerts->closeRequestControlAlert();
    EXPECT_FALSE(request.window()->isVisible());

    catalogue.alerts->showCommonAlertWithUserId(7, 43, "", "Promote Ann?", nullptr, "Promote to Panelist", "Cancel");
    catalogue.alerts->closeRequestControlAlert();
    EXPECT_TRUE(request.window()->isVisible()) << "the allow-to-talk error stays";
}

TEST_F(VPAlertManagerHostAlertsTest, TheReceivedRequestKeepsItsLookAndTakesEachNewRequester)
{
    AlertCatalogue::addUser(confApp(), 7, "Ann");
    AlertCatalogue::addUser(confApp(), 8, "Bob");
    catalogue.alerts->showRemoteControlRequestReceiveAlertWithUserId(7);
    VMAlert* received = catalogue.shown(Field::RemoteControlRequestReceive);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->type(), 49);
    EXPECT_EQ(received->window()->title(), AlertCatalogue::text("LN_Remote_Control_Request_37969"));
    EXPECT_EQ(received->okButton()->title(), AlertCatalogue::text("LN_Approve_37969"));
    EXPECT_EQ(received->cancelButton()->title(), AlertCatalogue::text("LN_Decline_37969"));
    received->window()->setTitle("kept");
    received->setType(0);

    catalogue.alerts->showRemoteControlRequestReceiveAlertWithUserId(8);
    EXPECT_EQ(received->window()->title(), "kept") << "set once";
    EXPECT_EQ(received->type(), 0) << "set once";
    EXPECT_EQ(received->userId(), 8);
    EXPECT_EQ(AlertCatalogue::message(*received), "Bob is requesting remote control of your shared content\nApprove to let Bob control your screen.");

    catalogue.alerts->showRemoteControlRequestDeclineAlertWithUserId(99);
    ASSERT_NE(catalogue.shown(Field::RemoteControlRequestDecline), nullptr);
    EXPECT_EQ(AlertCatalogue::message(*catalogue.shown(Field::RemoteControlRequestDecline)), "nil declined your request\nSelect Request to try again.")
        << "an unknown sharer reads nil";
}

} // namespace
} // namespace confui::test
