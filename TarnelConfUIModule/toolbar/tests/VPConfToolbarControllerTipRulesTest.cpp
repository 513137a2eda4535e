// The toolbar controller's tips with rules of their own (invitation and the
// copied link, spotlight pop-ups, breakout rooms, captions, tips shown once
// per meeting window), the host state and the waiting room.
#include "ToolbarTipsTestSupport.h"

#include <algorithm>

#include "base/Subscriptions.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorRecordAPI.h"
#include "business/ITNMeetingItem.h"
#include "confui/test/FloatingToolbarShown.h"
#include "confui/test/MeetingWindowsShown.h"
#include "core/VMTimer.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "ui/Pasteboard.h"

namespace confui::test {

namespace {

// The two texts tell the outcomes of readyToShowInvitationTip apart: the plain invitation, or the
// notice that takes its place once the join link has been copied.
constexpr const char* kInviteTip = "Click to invite participants";
constexpr const char* kLinkCopiedTip = "The invitation URL has been copied to the clipboard";
// The spotlight test records posts under this name and then reads the text and type out of their
// userInfo.
constexpr const char* kPopUp = "Noti_ConfPoppingUpTipRequest";

} // namespace

// A host of a ready meeting who may see the invitation tip: the meeting
// offers it and nothing keeps it away.
class ToolbarInvitationTipTest : public ToolbarTipsTest {
protected:
    // A fatal assertion in the base SetUp returns from that function alone, so each derived SetUp
    // asks HasFatalFailure before it touches the controller or the window.
    void SetUp() override
    {
        ToolbarTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        allowInviteTip();
    }

public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;
    using ToolbarActionTest::breakout;
    using ToolbarActionTest::window;
    using ToolbarTipsTest::tips;
    // Brings back the one state in which the tip may show, by undoing every arrange step of
    // WhatKeepsTheInviteTipAway. It runs after each case there, so a new case needs its undo step
    // here; otherwise its obstacle stays in place and the later cases fail.
    void allowInviteTip()
    {
        auto& context = confApp().confContext();
        // Starting from default flags also clears inviteTipSuppressed and secondHost, so whatever
        // a test set before is gone before the two wanted flags go on.
        context.flags() = {};
        context.flags().inviteInformationOn = true;
        context.flags().originalHost = true;
        context.answers().set(&IQorConfContext::IsShareOnlyMeeting, 0);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        // User 2 is the participant the video case adds; removing the user takes the sent video
        // away with it.
        confApp().removeUser(2);
        breakout().setInside(false);
        tips().removeIndicatorTipWithTag(VPConfToolbarTipsMgr::kSelectDeviceTipTag);
        window->orderFront();
    }
};

// The meeting's start and end, for a user offered the invitation tip.
using ToolbarMeetingStartTest = ToolbarInvitationTipTest;

// The clock is moved by hand: 0.9 seconds after onConfReady there must be no tip, and a further
// 0.1 makes the full second at which it has to be there. Together the two checks catch a delay
// that is too short as well as one that is too long.
TEST_F(ToolbarInvitationTipTest, TheInviteTipComesOneSecondAfterTheMeetingIsReady)
{
    controller().onConfReady();
    advance(0.9);
    EXPECT_EQ(shownTip(kInviteTip), nullptr);
    advance(0.1);
    auto tip = shownTip(kInviteTip);
    ASSERT_NE(tip, nullptr);
    const ui::Rect invite = toolbar->inviteButtonFrame();
    // The width is asserted before the position, because an empty frame would still have a middle
    // and the comparison below would say nothing about the button.
    ASSERT_GT(invite.size.width, 0) << "the Invite button shows";
    EXPECT_EQ(tip->point().x, middleX(invite)) << "at the Invite button";
    // Read with the tip already up, so the toolbar's interval must still be the one for a meeting
    // that has just become ready.
    EXPECT_EQ(controller().timeInterval(), VPConfToolbarController::kReadyHideDelay);
}

// Each case spoils one condition, expects no tip, restores everything and expects the tip. The
// second half shows that the spoiled condition was the reason, and not something else left wrong
// in the fixture.
TEST_F(ToolbarInvitationTipTest, WhatKeepsTheInviteTipAway)
{
    struct Case {
        const char* what;
        // A plain function pointer takes lambdas without captures, so the steps get the fixture as
        // an argument. They are not members of it, which is why the fixture makes the inherited
        // accessors public.
        void (*arrange)(ToolbarInvitationTipTest&);
    };
    const Case cases[] = {
        { "the audio-device indicator tip is open",
          [](ToolbarInvitationTipTest& t) {
              // What matters about this window is the tag set next: it marks the tip as the
              // audio-device one, and allowInviteTip removes it by the same tag.
              auto window = VMTipWindow::create(ui::View::create(ui::Rect(0, 0, 40, 20)), ui::Point(), nullptr, 3, 5);
              window->setTag(VPConfToolbarTipsMgr::kSelectDeviceTipTag);
              t.tips().showIndicatorTip(window, t.window, 0);
          } },
        { "in a breakout room", [](ToolbarInvitationTipTest& t) { t.breakout().setInside(true); } },
        { "share-only meeting", [](ToolbarInvitationTipTest& t) { t.confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, 1); } },
        { "view-only user", [](ToolbarInvitationTipTest& t) { t.confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); } },
        { "another participant sends video", [](ToolbarInvitationTipTest& t) { t.participant(2, { sendingVideo }); } },
        { "the meeting suppresses it", [](ToolbarInvitationTipTest& t) { t.confApp().confContext().flags().inviteTipSuppressed = true; } },
        { "the meeting does not offer it", [](ToolbarInvitationTipTest& t) { t.confApp().confContext().flags().inviteInformationOn = false; } },
        { "not a host of the meeting", [](ToolbarInvitationTipTest& t) { t.confApp().confContext().flags().originalHost = false; } },
        { "the meeting window is not showing", [](ToolbarInvitationTipTest& t) { t.window->orderOut(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        // Called directly, past the one-second wait of onConfReady, so that no case has to move
        // the clock.
        controller().readyToShowInvitationTip();
        EXPECT_EQ(shownTip(kInviteTip), nullptr);
        allowInviteTip();
        controller().readyToShowInvitationTip();
        EXPECT_NE(shownTip(kInviteTip), nullptr) << "shown once nothing keeps it away";
        // The tip must be gone before the next case, whose first check is that no invitation tip
        // shows.
        controller().hideInviteTip();
    }
}

// The table above shows that a user without originalHost gets no tip. Here that flag is off as
// well, so it is secondHost that lets the tip through.
TEST_F(ToolbarInvitationTipTest, ASecondHostSeesItToo)
{
    confApp().confContext().flags().originalHost = false;
    confApp().confContext().flags().secondHost = true;
    controller().readyToShowInvitationTip();
    EXPECT_NE(shownTip(kInviteTip), nullptr);
}

TEST_F(ToolbarInvitationTipTest, AutoCopyPutsTheJoinLinkOnThePasteboardAndSaysSo)
{
    helper().setSettingBoolValueForKey("VelaAutoCopyInvitationURL", true);
    confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetJoinMeetingUrl, QorString("https://vela.test/j/123"));
    // Emptied first, so that a link found afterwards can have come from this call alone.
    ui::Pasteboard::generalPasteboard()->clearContents();
    controller().readyToShowInvitationTip();
    // The pasteboard's answer is compared as an optional, so a pasteboard holding no string fails
    // the check instead of being read as empty text.
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), std::optional<std::string>("https://vela.test/j/123"));
    EXPECT_NE(shownTip(kLinkCopiedTip), nullptr);
    EXPECT_EQ(shownTip(kInviteTip), nullptr);
}

// Auto-copy is on but there is nothing to copy. The pasteboard must be neither overwritten with an
// empty string nor cleared on the way.
TEST_F(ToolbarInvitationTipTest, AnEmptyJoinLinkLeavesThePasteboardAlone)
{
    helper().setSettingBoolValueForKey("VelaAutoCopyInvitationURL", true);
    confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetJoinMeetingUrl, QorString(""));
    ui::Pasteboard::generalPasteboard()->clearContents();
    // A known text makes both mistakes visible: clearing would leave no string, and copying the
    // empty link would leave one that differs from this.
    ui::Pasteboard::generalPasteboard()->setString("kept");
    controller().readyToShowInvitationTip();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), std::optional<std::string>("kept"));
}

// The call count is cumulative: the first invite brings it to 1, and after the lock it must still
// be 1, which shows that the second invite stopped at the alert.
TEST_F(ToolbarInvitationTipTest, InviteOpensTheInvitationWindowUnlessTheMeetingIsLocked)
{
    controller().onShowInvite();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 1u);
    EXPECT_EQ(shownNotice(*alerts), "") << "no alert while the meeting is open";
    confApp().confStatus().setMeetingLocked(true);
    controller().onShowInvite();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 1u);
    EXPECT_EQ(shownNotice(*alerts), "The meeting has been locked by the host");
}

// The host of a ready meeting with the toolbar up.
class ToolbarPopUpTest : public ToolbarHostTipsTest {
protected:
    void SetUp() override
    {
        ToolbarHostTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        // With kNeverHide the toolbar is not due to slide away while a test looks at the strip and
        // the tips.
        controller().showToolbar(VPConfToolbarController::kNeverHide);
    }
    // A missing strip, a missing button and a hidden button all count as not showing, so the test
    // need not know which way the strip takes the button away.
    static bool leaderModeButtonShows()
    {
        auto strip = managers::toolbarController()->buttonContainer();
        auto button = strip ? strip->viewWithTag(VPConfButtonContainer::kLeaderModeTag) : nullptr;
        return button && !button->isHidden();
    }
};

// The notification's param and the video state are set separately. In the second case param is 1
// while lead mode is off: the pop-up is still raised, but without text, and the strip's button
// stays away. The button therefore follows the video state and not the param.
TEST_F(ToolbarPopUpTest, SpotlightChangesRaiseThePopUpWithTheirTextAndFollowTheStrip)
{
    struct Case {
        const char* what;
        int32_t on;
        bool spotlighted;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        { "on with Bob", 1, true, "Your microphone is muted to focus on Bob as the spotlight video" },
        { "on without a spotlighted user: no text", 1, false, std::nullopt },
        { "off", 0, false, "Your microphone is unmuted. Spotlight video has stopped." },
    };
    // The name goes into the expected text of the first case, where user 3 is the one spotlighted.
    participant(3).info().screenName = "Bob";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The video state has to be in place before the handler runs, since the text and the
        // button are both derived from it. Setting it in every case also ends the spotlight left
        // by the first one.
        confApp().video().setLeadMode(c.spotlighted);
        if (c.spotlighted)
            confApp().video().SpotlightVideo(1, 3);
        // A new recorder for each case keeps the expected count at exactly 1, whatever earlier
        // cases posted.
        base::test::NotificationRecorder popUps({ kPopUp });
        controller().leadModeStatusChangedNotification(base::Notification("Noti_Lead_Mode_Status_Change", {},
                                                                          base::Dictionary { { "param", base::Value(c.on) } }));
        // Fatal, because the next line reads the last recorded notification and needs one to
        // exist.
        ASSERT_EQ(popUps.count(), 1u);
        const base::Dictionary info = popUps.last()->userInfo().value_or(base::Dictionary {});
        EXPECT_EQ(info["Param_ConfPoppingUpTipType"].intValue(), 0);
        // Presence is checked apart from the value: without a spotlighted user the key must be
        // absent, which the string comparison below could not tell from an empty message.
        EXPECT_EQ(info.contains("Param_ConfPoppingUpTipMessage"), c.message.has_value());
        EXPECT_EQ(info["Param_ConfPoppingUpTipMessage"].stringValue(), c.message.value_or(""));
        EXPECT_EQ(leaderModeButtonShows(), c.spotlighted) << "the strip offers the host to end the spotlight";
    }
}

// A tip needs both a count above zero and a user who may assign, which the meeting's host and a
// breakout room's host each are. A count of 1 gives the singular text and 3 the plural; 0 shows
// nothing even to a host, and 3 shows nothing to an attendee.
TEST_F(ToolbarPopUpTest, UnassignedParticipantsAreCountedForThoseWhoAssign)
{
    struct Case {
        const char* what;
        int32_t count;
        bool host;
        bool roomHost;
        // Null means that no tip at all may show, and the expected number of tips is derived from
        // it.
        const char* text;
    };
    const Case cases[] = {
        { "one", 1, true, false, "1 unassigned participant" },
        { "three", 3, true, false, "3 unassigned participants" },
        { "breakout host", 2, false, true, "2 unassigned participants" },
        { "none left", 0, true, false, nullptr },
        { "attendee", 3, false, false, nullptr },
    };
    // The rooms must be open and the button refreshed before its frame is taken, because the tip's
    // position is compared with that frame.
    breakout().openWithMeAssigned();
    toolbar->updateBOButton();
    const ui::Rect breakoutButton = toolbar->boButtonFrame();
    ASSERT_GT(breakoutButton.size.width, 0) << "the Breakout Rooms button shows";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        breakout().setRoomHost(c.roomHost);
        controller().showBOUnassignUserTipWithCount(c.count);
        const auto tips = shownTips();
        // All shown tips are counted instead of looking one up by text, so a tip with an
        // unexpected wording fails too. It is fatal because front() needs an element.
        ASSERT_EQ(tips.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(textOf(tips.front()), c.text);
            EXPECT_EQ(tips.front()->point().x, middleX(breakoutButton)) << "at the Breakout Rooms button";
        }
        // Without this, the tip for two participants would still be up when the next case expects
        // none.
        controller().hideBOUnassignUserTip();
    }
}

using ToolbarPopUpWhileSharingTest = ToolbarHostTipsTest;

// The same call raises a tip for a host who is not sharing, as the test above shows. While sharing
// without the meeting windows, its visible effect has to be the floating toolbar alone.
TEST_F(ToolbarPopUpWhileSharingTest, WhileSharingTheUnassignedCountOnlyBringsUpTheFloatingToolbar)
{
    breakout().openWithMeAssigned();
    toolbar->updateBOButton();
    ASSERT_GT(toolbar->boButtonFrame().size.width, 0) << "the Breakout Rooms button shows";
    sendShareWithoutMeetingWindows();
    // The floating toolbar is sent away first, so that finding it at the end is the work of the
    // call under test.
    letFloatingToolbarSlideAway();
    // The state before the call is kept and compared, so the test holds whether or not the meeting
    // window's toolbar happened to be up.
    const bool toolbarShowed = toolbarShows();
    controller().showBOUnassignUserTipWithCount(2);
    EXPECT_TRUE(shownTips().empty());
    EXPECT_EQ(toolbarShows(), toolbarShowed) << "the meeting window's toolbar is not brought up for a tip";
    EXPECT_TRUE(floatingToolbarShows());
}

// A ready meeting the local user joined without audio, as an attendee until
// a test makes them host: the tips shown once per meeting window.
class ToolbarOnceTipTest : public ToolbarTipsTest {
protected:
    // Being without audio is what makes the join-audio tip due; a later test asserts
    // needShowJoinAudioTip for just such an attendee.
    bool joinsWithAudio() const override { return false; }
    void SetUp() override
    {
        ToolbarTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        beHost(false);
    }
};

// Each tip is shown, hidden and asked for again. The hide in between matters: with the first tip
// still up, the last check could not tell a refused second showing from a leftover.
TEST_F(ToolbarOnceTipTest, ShareScreenBreakoutAndJoinAudioTipsShowOncePerMeetingWindow)
{
    struct Case {
        const char* what;
        const char* key;
        // The role each tip needs: join audio is for an attendee, while the share-screen tip is
        // for a host.
        bool host;
        void (*show)(VPConfToolbarController&);
        void (*hide)(VPConfToolbarController&);
    };
    const Case cases[] = {
        { "join audio, to an attendee without audio", "Click to join audio", false, [](VPConfToolbarController& c) { c.showAudioTip(true); },
          [](VPConfToolbarController& c) { c.hideAudioTip(); } },
        { "share screen", "Click to Share Screen", true, [](VPConfToolbarController& c) { c.showShareScreenTip(); },
          [](VPConfToolbarController& c) { c.hideShareScreenTip(); } },
        { "breakout rooms", "You can join Breakout Rooms from here.", true,
          [](VPConfToolbarController& c) { c.showBOTip("You can join Breakout Rooms from here."); },
          [](VPConfToolbarController& c) { c.hideBOTip(); } },
    };
    // Needed by the share-screen tip, which is refused in other meetings; the other two tips show
    // with it set as well.
    confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        c.show(controller());
        EXPECT_NE(shownTip(c.key), nullptr);
        // Asking for a tip also brings up the toolbar it points at.
        EXPECT_TRUE(toolbarShows());
        c.hide(controller());
        c.show(controller());
        EXPECT_EQ(shownTip(c.key), nullptr) << "not a second time";
    }
}

// Each refused case differs from the last one in a single field, so every condition is shown to be
// enough on its own to keep the tip away. The trigger is another user joining, not a direct call
// to showShareScreenTip.
TEST_F(ToolbarOnceTipTest, TheShareScreenTipNeedsAHostInAShareOnlyMeetingNotJustMoved)
{
    struct Case {
        const char* what;
        bool host;
        int32_t shareOnly;
        int32_t joinReason;
        bool shown;
    };
    // The tip shows once per meeting window: the case that shows it comes last.
    const Case cases[] = {
        { "attendee", false, 1, 0, false },
        { "not share-only", true, 0, 0, false },
        { "moved into a breakout room", true, 1, 10, false },
        { "back in the main meeting", true, 1, 11, false },
        { "a host of a share-only meeting", true, 1, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, c.shareOnly);
        // The launch reason must be set before the join is reported, since that is when the
        // controller decides about the tip.
        confApp().confContext().setLaunchReason(c.joinReason);
        controller().userJoinById(2);
        EXPECT_EQ(shownTip("Click to Share Screen") != nullptr, c.shown);
    }
}

// Three refusals are made in a row: join audio to a host, join audio with false passed although it
// is due, and the breakout tip to a view-only user. One check then covers them all, and the last
// call shows that a refused tip can still have its one showing.
TEST_F(ToolbarOnceTipTest, ViewOnlyUsersGetNoBreakoutTipAndNoJoinAudioTipWhenNotDue)
{
    beHost(true);
    ASSERT_FALSE(audio().needShowJoinAudioTip()) << "a host is not asked to join audio";
    controller().showAudioTip(true);
    beHost(false);
    ASSERT_TRUE(audio().needShowJoinAudioTip());
    controller().showAudioTip(false);
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    controller().showBOTip("You can join Breakout Rooms from here.");
    EXPECT_TRUE(shownTips().empty());
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
    controller().showAudioTip(true);
    EXPECT_NE(shownTip("Click to join audio"), nullptr) << "the earlier refusals did not use up the once";
}

// A ready meeting whose conference has sent a caption line: the toolbar
// offers its Closed Caption button.
class ToolbarCaptionTipTest : public ToolbarOnceTipTest {
protected:
    static constexpr const char* kCaptionsAvailable = "Closed Caption is available";
    void SetUp() override
    {
        ToolbarOnceTipTest::SetUp();
        if (HasFatalFailure())
            return;
        // A received line makes the toolbar offer the caption button. Any caption tip that comes
        // with it is hidden next, so that each test starts without one.
        captions().ccMessageReceivedWithString("Hello", std::nullopt);
        controller().hideCCTip();
        ASSERT_GT(captionButton().size.width, 0) << "the Closed Caption button shows";
    }
    ui::Rect captionButton() const { return toolbar->closedCaptionButtonFrame(); }
};

// The tip depends on the user's part in captioning. An open caption window keeps it from a
// participant but not from a view-only attendee, as the second and third cases show. It is not
// limited to one showing per window: the first two cases both expect it.
TEST_F(ToolbarCaptionTipTest, TheFirstCaptionAnnouncesCaptionsToThoseWhoDoNotWriteThem)
{
    struct Case {
        const char* what;
        bool viewOnly;
        bool captionWindow;
        bool host;
        bool typist;
        bool sharing;
        bool tip;
    };
    const Case cases[] = {
        { "participant", false, false, false, false, false, true },
        { "view-only attendee, caption window open", true, true, false, false, false, true },
        { "caption window open", false, true, false, false, false, false },
        { "host", false, false, true, false, false, false },
        { "caption typist", false, false, false, true, false, false },
        { "sending a share", false, false, false, false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.captionWindow) {
            // The host opens the typing window, then hands the host role on.
            beHost(true);
            captions().openCCWindow();
            // Confirms that the window really opened, so that a missing tip in that case has the
            // reason the case names.
            ASSERT_TRUE(captions().getCCWindowVisible());
        }
        // The role and the view-only answer are set after the window is opened, because opening it
        // was done as host and the case's own values must be the ones in force when the caption
        // arrives.
        beHost(c.host);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        confApp().user(kMe)->info().ccEditor = c.typist;
        confApp().share().setShareStatus(c.sharing ? 2 : 0);
        controller().onCCFirstMsgReceived();
        auto tip = shownTip(kCaptionsAvailable);
        EXPECT_EQ(tip != nullptr, c.tip);
        if (tip) {
            EXPECT_EQ(tip->point().x, middleX(captionButton())) << "at the Closed Caption button";
        }
        // From here everything a case changed is put back, except the host role, which the next
        // case sets for itself.
        controller().hideCCTip();
        captions().closeCCWindow();
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        confApp().user(kMe)->info().ccEditor = false;
        confApp().share().setShareStatus(0);
    }
}

// updateCCOptionWindow moves an open window and must not open a closed one, so it is called first
// with the window hidden and then with it visible.
TEST_F(ToolbarCaptionTipTest, TheOptionWindowFollowsTheCaptionButtonOnlyWhileVisible)
{
    controller().updateCCOptionWindow();
    EXPECT_FALSE(captions().getCCOptionWindowVisible()) << "a hidden option window stays hidden";

    // Opened away from the toolbar, so that standing at the button afterwards proves a move.
    captions().showCCOptionWindow(anchorAwayFromTheToolbar());
    const auto away = captionOptionsFrame();
    ASSERT_TRUE(away.has_value());
    controller().updateCCOptionWindow();
    const ui::Rect button = captionButton();
    const auto followed = captionOptionsFrame();
    ASSERT_TRUE(followed.has_value());
    // Both middles must coincide. With a button at x 100 that is 40 wide and a window 200 wide, x
    // is 100 - (200 - 40) / 2 = 20, and 120 is the middle of both. The vertical origin is the
    // button's top edge plus 5, as y grows upwards here.
    EXPECT_EQ(followed->origin, ui::Point(button.origin.x - (away->size.width - button.size.width) / 2, button.origin.y + button.size.height + 5))
        << "centred 5 points above the Closed Caption button";
    captions().closeCCOptionWindow();
}

// The host of a ready meeting in the practice session before a broadcast,
// sharing the screen without the meeting's windows: the strip's broadcast bar
// and the floating toolbar's Broadcast button are for hosts only.
class ToolbarHostStateTest : public ToolbarHostTipsTest {
protected:
    void SetUp() override
    {
        ToolbarHostTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        // The practice session and the broadcast feature are both set before updateHost, which
        // then works out the broadcast controls on the strip and on the floating toolbar.
        confApp().confStatus().setPracticeSessionOn(true);
        confApp().confContext().flags().broadcastFeatureOn = true;
        sendShareWithoutMeetingWindows();
        controller().updateHost();
        // Both controls must show at the start, so that finding one hidden later is a change made
        // by the test's own updateHost.
        ASSERT_TRUE(stripBroadcastShows() && floatingBroadcastShows()) << "the host's broadcast controls show";
        // Set-up leaves traces in the journal and the role notes; clearing them last lets the
        // tests compare against exactly what they caused.
        journal.clear();
        qa->roles.clear();
    }
    // A view that does not exist counts as not showing, which lets the callers pass the result of
    // a lookup straight in.
    static bool shows(const ui::ViewRef& view) { return view && !view->isHidden(); }
    static bool stripBroadcastShows() { return shows(controller().buttonContainer()->viewWithTag(VPConfButtonContainer::kBroadcastTag)); }
    static bool floatingBroadcastShows() { return floatingToolbarBroadcastShows(); }
    static bool claimHostShows() { return shows(managers::plistMgr()->claimHostButton()); }
    // The participants list's title, which counts those in the waiting room
    // for hosts only.
    static std::string participantsTitle() { return managers::plistMgr()->window()->title(); }
    // The role changes the Q&A manager was told (not built yet: a stand-in
    // notes them).
    std::vector<std::string> qaLines() const { return qa->roles; }
};

// Without any host, updateHost goes a shorter way: the participants list and the floating toolbar
// change, while the strip and the Q&A manager keep what they had. The strip check therefore
// expects the broadcast bar to be still there although the user is no longer host.
TEST_F(ToolbarHostStateTest, WithTheParticipantsListFloatingAMeetingWithoutHostOffersClaimHost)
{
    openParticipantsFloating();
    ASSERT_FALSE(claimHostShows());
    beHost(false);
    confApp().confStatus().setHasHostInMeeting(false);
    controller().updateHost();
    EXPECT_TRUE(claimHostShows()) << "the participants list offers to claim the host role";
    EXPECT_FALSE(floatingBroadcastShows()) << "the floating toolbar dropped the host's Broadcast button";
    EXPECT_TRUE(stripBroadcastShows()) << "the strip is left as it was";
    EXPECT_TRUE(qaLines().empty()) << "the Q&A manager is not told";
}

// With a host in the meeting, one updateHost call carries the role to the list, the strip, the
// floating toolbar and the Q&A manager. The attendee case runs first because the fixture starts as
// host: the controls must go away and then come back.
TEST_F(ToolbarHostStateTest, WithTheParticipantsListFloatingTheHostRoleReachesThePanelTheFloatingToolbarAndQA)
{
    struct Case {
        const char* what;
        bool host;
        bool broadcastControls;
        const char* title;
        std::vector<std::string> qa;
    };
    // Ann waits in the waiting room: the list counts her for hosts only.
    const Case cases[] = {
        { "attendee", false, false, "Participants (1)", { "loseHost" } },
        { "host", true, true, "Participants (2)", { "becomeHost" } },
    };
    // This state puts user 2 in the waiting room. The title counts 1 for an attendee, who sees the
    // local user alone, and 2 for a host, who also sees the one waiting.
    participant(2).info().silentModeState = 1;
    openParticipantsFloating();
    // The claim-host button is brought up first, so that its absence in the cases shows that a
    // present host takes it away again.
    confApp().confStatus().setHasHostInMeeting(false);
    controller().updateHost();
    ASSERT_TRUE(claimHostShows());
    confApp().confStatus().setHasHostInMeeting(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        // Cleared after the role has been switched, so that the lines compared below come from
        // updateHost itself.
        qa->roles.clear();
        controller().updateHost();
        EXPECT_FALSE(claimHostShows());
        EXPECT_EQ(participantsTitle(), c.title) << "the list follows the role";
        EXPECT_EQ(stripBroadcastShows(), c.broadcastControls) << "the strip's broadcast bar";
        EXPECT_EQ(floatingBroadcastShows(), c.broadcastControls) << "the floating toolbar's Broadcast button";
        EXPECT_EQ(qaLines(), c.qa);
    }
}

// The role and the host state are changed before unbinding, so there is something to act on: with
// the conference bound, updateHost would drop the floating Broadcast button, as an earlier test
// shows. Unbound, all four calls must leave every view, journal and count as it was.
TEST_F(ToolbarHostStateTest, WithoutTheConferenceNothingChanges)
{
    beHost(false);
    confApp().confStatus().setHasHostInMeeting(false);
    unbind();
    controller().updateHost();
    controller().onShowInvite();
    controller().showShareScreenTip();
    controller().showSettingTip();
    EXPECT_TRUE(stripBroadcastShows());
    EXPECT_TRUE(floatingBroadcastShows());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(qaLines().empty());
    EXPECT_TRUE(shownTips().empty());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 0u);
}

// A ready meeting whose local user sent a share without the meeting's
// windows: the floating toolbar carries the meeting.
class ToolbarUserUpdateTest : public ToolbarTipsTest {
protected:
    // A missing button gives an empty title, which matches neither expected text, so the
    // comparison fails instead of a null being followed.
    static std::string floatingAudioTitle()
    {
        auto audio = floatingButton(toolbar_tag::kAudio);
        return audio ? audio->title() : std::string();
    }
};

// Both cases mute the user, and the share status alone differs. With status 0 the button keeps the
// old "Mute"; with status 2 the same update turns it into "Unmute". The title and the chat are
// refreshed either way.
TEST_F(ToolbarUserUpdateTest, AParticipantUpdateRefreshesTheFloatingToolbarOnlyWhileSharing)
{
    struct Case {
        const char* what;
        int32_t shareStatus;
        bool muted;
        const char* floatingAudio;
    };
    // Each case mutes or unmutes the user behind the meeting's back: only
    // the update shows it.
    const Case cases[] = {
        { "no share", 0, true, "Mute" },
        { "sending a share", 2, true, "Unmute" },
    };
    sendShareWithoutMeetingWindows();
    // Starts from an unmuted user with the floating toolbar brought up to date, which gives the
    // known title "Mute" that the first case must find unchanged.
    setMyAudio(me().info().audioStatus.audioType, false);
    managers::getFitMgr()->updateUI();
    ASSERT_EQ(floatingAudioTitle(), "Mute");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        confApp().share().setShareStatus(c.shareStatus);
        me().info().audioStatus.isMuted = c.muted;
        controller().view()->setHidden(true);
        // Blanked so that the refreshed title can be told from the old one; the toolbar is hidden
        // too, and the title has to come back all the same.
        window->setTitle("");
        controller().onUserUpdated();
        EXPECT_EQ(floatingAudioTitle(), c.floatingAudio);
        EXPECT_EQ(window->title(), "Vela") << "the meeting window's title is refreshed";
        // The whole journal is compared, so the chat must be told exactly once and nothing else
        // may be noted.
        EXPECT_EQ(journal, (ActionJournal { "chat.onUserUpdated" }));
    }
}

using ToolbarReadyTipTest = ToolbarOnceTipTest;

TEST_F(ToolbarReadyTipTest, TheSettingTipIsForThoseWhoDidNotStartTheMeeting)
{
    controller().showSettingTip();
    EXPECT_NE(shownTip("CONF_BIN_SETTING_TIP"), nullptr);
    // Hidden before the flag changes, so that the last check sees a refusal and not the first tip.
    controller().hideSettingTip();
    confApp().confContext().flags().originalHost = true;
    controller().showSettingTip();
    EXPECT_EQ(shownTip("CONF_BIN_SETTING_TIP"), nullptr);
}

// The tip needs a host and a second user, and comes a full second after onConfReady. The order of
// the cases matters twice: the user added for the second case stays for the third, so the host
// alone must come first, and the case that uses up the one showing comes last.
TEST_F(ToolbarReadyTipTest, AHostOfAShareOnlyMeetingGetsTheShareTipASecondAfterReady)
{
    struct Case {
        const char* what;
        bool host;
        bool secondUser;
        bool tip;
    };
    // The shown case last: the tip shows once per meeting window.
    const Case cases[] = {
        { "host alone", true, false, false },
        { "attendee with two users", false, true, false },
        { "host with two users", true, true, true },
    };
    confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        if (c.secondUser && !confApp().user(2))
            participant(2);
        controller().onConfReady();
        advance(0.9);
        EXPECT_EQ(shownTip("Click to Share Screen"), nullptr);
        advance(0.1);
        EXPECT_EQ(shownTip("Click to Share Screen") != nullptr, c.tip);
    }
}


// The refused case comes first, since a notice already on the strip would hide whether the
// view-only user was refused. The same onConfReady then shows it once the user may see it.
TEST_F(ToolbarReadyTipTest, TheBreakoutNoticeShowsAtStartExceptForViewOnlyUsers)
{
    auto noticeShows = [] {
        auto strip = managers::toolbarController()->buttonContainer();
        auto notice = strip ? strip->viewWithTag(VPConfButtonContainer::kBOUnassignTag) : nullptr;
        return notice && !notice->isHidden();
    };
    breakout().openWithMeUnassigned();
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    controller().onConfReady();
    EXPECT_FALSE(noticeShows()) << "not to a view-only user";
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
    controller().onConfReady();
    EXPECT_TRUE(noticeShows()) << "the strip says the host opened the rooms";
}

// Several things are set going at once: flashing buttons, the hand tip's timer and the invitation
// tip that onConfReady has pending. After cleanUp none of them may fire, at once or later.
TEST_F(ToolbarMeetingStartTest, CleanUpEndsTheFlashesAndThePendingTips)
{
    beHost(true);
    controller().onConfReady();
    controller().showChatTip("", "From Ann to Me (Privately)", "psst", 2, kMe);
    controller().waitListMsgReceived();
    controller().userLeftById(3);
    // Asserted beforehand, because the same question after clean-up would also be answered with no
    // if the timer had not been registered.
    ASSERT_TRUE(VMTimer::shareTimer_0_1()->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
    // Clean-up lets the tips manager go with the meeting.
    allowMissingManager("tipsMgr");
    controller().cleanUp();
    EXPECT_FALSE(controller().isChatFlashing());
    EXPECT_FALSE(controller().isParticipantFlashing());
    EXPECT_FALSE(VMTimer::shareTimer_0_1()->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
    // The look is taken after clean-up and compared every half second. A flash still running would
    // switch it. The four steps make 2 seconds, well past the one second after which the
    // invitation tip would have come.
    auto chatButton = button(toolbar_tag::kChat), participants = button(toolbar_tag::kParticipants);
    const bool chatLook = flashes(chatButton), participantsLook = flashes(participants);
    for (int32_t i = 0; i < 4; ++i) {
        advance(0.5);
        EXPECT_EQ(flashes(chatButton), chatLook) << "no chat tick after clean-up";
        EXPECT_EQ(flashes(participants), participantsLook) << "no participants tick after clean-up";
    }
    EXPECT_EQ(shownTip(kInviteTip), nullptr) << "no invitation tip after clean-up";
    EXPECT_TRUE(shownTips().empty());
}

// A ready meeting with everything the waiting room closes up: the share
// selection, the participants list floating, the join-audio window, the
// invite and audio tips, a recording and the unassigned notice.
class ToolbarSilentModeTest : public ToolbarTipsTest {
protected:
    // Puts up everything that entering the waiting room has to close. The assertions at the end
    // confirm that it is really open, without which the checks for closing would pass on things
    // that had not been there.
    void SetUp() override
    {
        ToolbarTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        controller().showToolbar(VPConfToolbarController::kHideDelay);
        share().showSelectShareWindow();
        openParticipantsFloating();
        audio().showAudioInfoWindow();
        const ui::Rect anchor = anchorAwayFromTheToolbar();
        // The two tips are put up through the tips manager itself, so the controller's conditions
        // for showing them do not have to be met.
        tips().showInviteTip(anchor, window, true);
        tips().showAudioTip(anchor, window, true);
        // The meeting reports a recording under way, which gives the switch to the waiting room
        // something to stop.
        confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
        breakout().openWithMeUnassigned();
        controller().showBOAttendeeUnassignView();
        ASSERT_TRUE(share().isSelectShareWindowShowing());
        ASSERT_TRUE(joinAudioWindowShows());
        ASSERT_EQ(shownTips().size(), 2u);
        ASSERT_TRUE(unassignedNoticeShows());
        // The host lists the local user in a room and invites it.
        breakout().inviteMe();
        ASSERT_TRUE(BreakoutRooms::anyDialogShows());
    }
    static bool unassignedNoticeShows()
    {
        auto notice = controller().buttonContainer()->viewWithTag(VPConfButtonContainer::kBOUnassignTag);
        return notice && !notice->isHidden();
    }
};

TEST_F(ToolbarSilentModeTest, WithTheParticipantsListFloatingEnteringTheWaitingRoomClosesEverything)
{
    // Declared before the subscriptions, whose callback holds a reference to it: locals are
    // destroyed in reverse order, so the vector outlives them.
    std::vector<std::string> invites;
    base::Subscriptions observed;
    observed.observe("Noti_Conf_Close_Invite", nullptr, [&invites](const base::Notification& notification) {
        invites.push_back(notification.userInfo() ? "with userInfo" : "plain");
    });
    // The meeting's own answer is set to agree with the argument passed below, so code that asks
    // the meeting and code that uses the argument see the same state.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    journal.clear();
    // Taken as a starting count, so that calls made during set-up do not matter and exactly one
    // more is expected.
    const size_t stops = calls().count(&IQorRecordAPI::StopRecord);
    controller().onSwitchSilentMode(true);
    EXPECT_FALSE(share().isSelectShareWindowShowing()) << "the share selection closed";
    EXPECT_FALSE(toolbarShows());
    EXPECT_EQ(window->title(), "Vela") << "the meeting window was told the toolbar hid";
    EXPECT_FALSE(managers::plistMgr()->isPlistViewShowing()) << "the participants list closed";
    EXPECT_FALSE(joinAudioWindowShows());
    // One entry is expected, and it must be plain: the request to close is posted once and carries
    // no userInfo.
    EXPECT_EQ(invites, (std::vector<std::string> { "plain" })) << "the invitation window is told to close";
    EXPECT_TRUE(shownTips().empty()) << "the invite tip and the audio tip went";
    // Fatal, because the next line reads the arguments of the last StopRecord call and needs that
    // call to exist.
    ASSERT_EQ(calls().count(&IQorRecordAPI::StopRecord), stops + 1);
    EXPECT_TRUE(std::get<0>(calls().last(&IQorRecordAPI::StopRecord).arguments)) << "the recording stops with the meeting";
    EXPECT_FALSE(unassignedNoticeShows());
    EXPECT_TRUE(journal.empty()) << "the chat is left alone";
    EXPECT_FALSE(BreakoutRooms::anyDialogShows()) << "the breakout invitation went";
    EXPECT_TRUE(controller().buttonContainer()->isHidden()) << "the strip goes in the waiting room";
    // The same call with the same delay brought the toolbar up in set-up, so it is the waiting
    // room that refuses it now.
    controller().showToolbar(VPConfToolbarController::kHideDelay);
    EXPECT_FALSE(toolbarShows()) << "the toolbar stays away in the waiting room";
}

// The host of a ready meeting leaving the waiting room, with the toolbar,
// a tip and the caption options up.
using ToolbarLeaveWaitingRoomTest = ToolbarHostTipsTest;

// The counterpart of entering: with false, the handler may refresh but must close nothing. The
// toolbar, what covers it and the breakout invitation are put up first, so that a clean-up run by
// mistake would be seen.
TEST_F(ToolbarLeaveWaitingRoomTest, LeavingTheWaitingRoomOnlyRefreshes)
{
    controller().showToolbar(VPConfToolbarController::kNeverHide);
    coverToolbar();
    breakout().inviteMe();
    journal.clear();
    // Marks the present end of the monitor's record, so that the check for recording lines looks
    // just at what the switch adds.
    const size_t monitorFrom = monitorCount();
    controller().onSwitchSilentMode(false);
    EXPECT_TRUE(toolbarShows());
    EXPECT_TRUE(toolbarCovered()) << "the tip and the caption options stay";
    EXPECT_TRUE(journal.empty()) << "the chat is left alone";
    EXPECT_TRUE(BreakoutRooms::anyDialogShows()) << "the breakout invitation stays";
    EXPECT_TRUE(monitorLines(VMRecordMgr::kMonitorTag, monitorFrom).empty()) << "the recording is not stopped";
    auto strip = controller().buttonContainer();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isHidden());
}

} // namespace confui::test
