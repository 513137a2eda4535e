/*
 * Covers who may type captions and what happens when that role moves. Tests set the users' roles
 * first and then either call the manager directly or announce the change, and the manager answers
 * with windows, notices, tips or commands to the business layer. Two commands matter: 33 assigns a
 * typist and 34 withdraws the role. Typing and viewing exclude each other, so gaining or losing
 * the role also decides which caption window a user gets.
 */
#include "CaptionMeetingTestSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VPCloseCaptionView.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

using CaptionRolesTest = CaptionMeetingTest;

TEST_F(CaptionRolesTest, TheRealBringUpMakesTheCaptionManagerWithBothWindowControllers)
{
    auto manager = captions();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->closedCaptionWindowController(), nullptr);
    EXPECT_NE(manager->ccRecvWndCtrl(), nullptr);
    EXPECT_FALSE(manager->isNeedShowCCButton());
}

TEST_F(CaptionRolesTest, WhoMayTypeAndWhoGetsTheViewer)
{
    struct Case {
        const char* name;
        bool host;
        bool coHost;
        bool meTypist;
        bool otherTypist;
        bool mayType;
    };
    // A user may type when assigned, or as host while nobody is assigned. A co-host gets no such
    // fallback, and a host loses it as soon as another user types.
    const Case cases[] = {
        { "host, nobody assigned", true, false, false, false, true },
        { "co-host, nobody assigned", false, true, false, false, false },
        { "participant, nobody assigned", false, false, false, false, false },
        { "participant assigned", false, false, true, false, true },
        { "host while another types", true, false, false, true, false },
    };
    setCaptionButtonAllowed(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one meeting, so every role flag is written each time, false ones
        // included; a leftover typist would change the next result.
        setHost(kMyId, c.host);
        user(kMyId).info().coHost = c.coHost;
        setTypist(kMyId, c.meTypist);
        setTypist(kOtherId, c.otherTypist);
        EXPECT_EQ(captions()->canOpenCCSendWindow(), c.mayType);
        // The request is refused for a user who may type, so the switch reads back as the opposite
        // of mayType.
        captions()->setIsCCRecvTurnOn(true);
        EXPECT_EQ(captions()->isCCRecvTurnOn(), !c.mayType) << "a user who may type never has the viewer on";
        // One call serves both roles: it opens the typing window for those who may type and the
        // viewer for the others.
        captions()->openCCWindow();
        EXPECT_EQ(captions()->getCCWindowVisible(), c.mayType);
        EXPECT_EQ(captions()->isCCRecvWndVisible(), !c.mayType);
        captions()->closeCCWindow();
        EXPECT_FALSE(captions()->getCCWindowVisible());
        EXPECT_FALSE(captions()->isCCRecvWndVisible());
    }
}

TEST_F(CaptionRolesTest, ChangingTheTypistTogglesBetweenAssignAndWithdraw)
{
    setTypist(kOtherId, true);
    // The chosen user's present state picks the command: the current typist is withdrawn with 34,
    // a user who is not typing is assigned with 33. The unknown id sends nothing, which leaves two
    // commands.
    captions()->onChangeCCEditor(static_cast<int32_t>(kOtherId));
    captions()->onChangeCCEditor(static_cast<int32_t>(kThirdId));
    captions()->onChangeCCEditor(12345); // nobody
    EXPECT_EQ(userCommands(), (std::vector<int32_t> { 34, 33 }));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(33, kThirdId));
}

TEST_F(CaptionRolesTest, TheHostGrabsTheRoleOnlyWhileNobodyTypes)
{
    setHost(kMyId, true);
    setTypist(kOtherId, true);
    captions()->grabCCEditorRole();
    EXPECT_TRUE(userCommands().empty()) << "a typist is assigned";
    setTypist(kOtherId, false);
    captions()->grabCCEditorRole();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(33, kMyId));
    setHost(kMyId, false);
    captions()->grabCCEditorRole();
    // The count is still the 1 from the successful grab, so neither the attempt with a typist
    // assigned nor the one without the host role sent a command.
    EXPECT_EQ(userCommands().size(), 1u) << "only a host grabs";
}

TEST_F(CaptionRolesTest, AnotherUsersChangeOnlyClosesTheOptionWindow)
{
    setHost(kMyId, true);
    captions()->showCCOptionWindow(ui::Rect(100, 100, 40, 40));
    ASSERT_TRUE(captions()->getCCOptionWindowVisible());
    setTypist(kOtherId, true);
    // The change concerns another user, so the open option window goes but this user gets no
    // notice and no typing window, even as host.
    typistChanged(kOtherId);
    EXPECT_FALSE(captions()->getCCOptionWindowVisible());
    // The loaded check comes first so that the typing view is not asked for when its window was
    // never loaded.
    EXPECT_FALSE(typing().isWindowLoaded() && typing().ccView()->isShowNotification());
    EXPECT_FALSE(captions()->getCCWindowVisible());
}

TEST_F(CaptionRolesTest, BeingAssignedShowsTheNoticeAndTheToolbarTip)
{
    setTypist(kMyId, true);
    typistChanged(kMyId);
    // The notice is set in the typing window although that window stays closed; the tip on the
    // meeting window is what the user sees at this point.
    EXPECT_TRUE(typing().ccView()->isShowNotification());
    EXPECT_EQ(typing().notification()->stringValue(),
              VPBundleHelper::localizedString("The host has assigned you to type Closed Caption."));
    EXPECT_TRUE(meetingWindowShowsText(VPBundleHelper::localizedString("The host has assigned you to type Closed Caption.")));
    EXPECT_FALSE(captions()->getCCWindowVisible()) << "an assigned participant opens it from the tip";
    EXPECT_FALSE(captions()->isCCRecvTurnOn());
}

TEST_F(CaptionRolesTest, BeingAssignedWhileSendingAShareTipsOnTheSharingToolbar)
{
    sendShare();
    setTypist(kMyId, true);
    typistChanged(kMyId);
    EXPECT_EQ(sharingToolbarTip(), "The host has assigned you to type Closed Caption.");
}

TEST_F(CaptionRolesTest, AnAssignedHostTypesAtOnce)
{
    setHost(kMyId, true);
    setTypist(kMyId, true);
    // Unlike an assigned participant, a host gets the typing window immediately, so the notice
    // would be superfluous and is not shown.
    typistChanged(kMyId);
    EXPECT_TRUE(captions()->getCCWindowVisible());
    EXPECT_FALSE(typing().ccView()->isShowNotification());
}

TEST_F(CaptionRolesTest, LosingTheRoleShowsTheNoticeClosesTheTypingWindowAndTurnsTheViewerOn)
{
    setTypist(kMyId, true);
    typistChanged(kMyId);
    // An assignment does not open the window for a participant, so it is opened here to give the
    // loss of the role something to close.
    captions()->openCCWindow();
    ASSERT_TRUE(captions()->getCCWindowVisible());
    // Both flags change before the event because the event carries just a user id; the manager has
    // to find the new state already in place.
    setTypist(kMyId, false);
    setTypist(kOtherId, true);
    typistChanged(kMyId);
    EXPECT_FALSE(captions()->getCCWindowVisible());
    EXPECT_EQ(typing().notification()->stringValue(),
              VPBundleHelper::localizedString("The host has selected another participant to type."));
    // Without the typing role the user may have the viewer again, so it is switched on, but the
    // window waits for a line to show.
    EXPECT_TRUE(captions()->isCCRecvTurnOn());
    EXPECT_FALSE(captions()->isCCRecvWndVisible()) << "it opens with the next caption line";
}

TEST_F(CaptionRolesTest, TheHostIsAskedBeforeTheTypistChangesHands)
{
    user(kOtherId).info().screenName = IQorConfMgrAPI::QorString("Ann");
    user(kThirdId).info().screenName = IQorConfMgrAPI::QorString("Bob");
    // No typist means nobody to replace, so there is no question to ask and no alert.
    captions()->onShowChangeCCEditorAlertWithId(kThirdId);
    EXPECT_TRUE(alertsOnScreen().empty()) << "no alert without a typist";
    setTypist(kOtherId, true);
    captions()->onShowChangeCCEditorAlertWithId(kThirdId);
    const auto alerts = alertsOnScreen();
    ASSERT_EQ(alerts.size(), 1u);
    // The current typist is named first and the candidate second. The alert carries the
    // candidate's id, since that is the user to be assigned if the host agrees.
    EXPECT_EQ(alerts[0].message, "Ann is currently assigned to type Closed Caption, do you want to assign Bob to type instead?");
    EXPECT_EQ(alerts[0].userId, static_cast<int32_t>(kThirdId));
    EXPECT_TRUE(userCommands().empty()) << "the alert asks; nothing is assigned yet";
}

} // namespace
} // namespace confui::test
