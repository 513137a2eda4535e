// The notification hub of a ready meeting: joins and leaves, debounced
// updates, host and meeting state, media and system events, and the bridge's
// in-meeting side. Each event comes from the simulated conference (or from
// whoever posts it in the running client); the tests read what the meeting's
// own neighbours then show or hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMAuthentication.h"
#include "VCommonUI/VMAuthenticationRecorder.h"
#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/VMAnnoToolWindow.h"
#include "annotation/VMRemoteControlUserListWindowController.h"
#include "base/CodeBundle.h"
#include "base/NotificationCenter.h"
#include "base/ProcessTable.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareEventSink.h"
#include "business/IQorVideoAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/LeaveCommands.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfUILoader.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "devices/PowerAssertion.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "participants/VPHCWindowController.h"
#include "participants/VMUser.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimAttentionTrackMgr.h"
#include "sim/SimAudio.h"
#include "sim/SimConfContext.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"
#include "video/VMPinVideoMgr.h"

namespace confui::test {
namespace {

// The conference's events as the simulated layer raises them.
constexpr uint32_t kRosterEvent = 2;
constexpr uint32_t kRosterUpdated = 4;
constexpr uint32_t kHostChangedEvent = 1;
constexpr uint32_t kVideoStatusEvent = 3;
// The conference's status events.
constexpr uint32_t kStatisticWarningEvent = 47;
constexpr uint32_t kMaxPanelistEvent = 100;
// The bridge's event types.
constexpr int32_t kBridgeAudio = 2;
constexpr int32_t kBridgeMeeting = 3;
constexpr int32_t kBridgeDevice = 4;

using Texts = std::vector<std::string>;

// Searches depth first: the view itself, then its subviews in order, and returns the first match.
// A null view gives null, so callers may pass the view of a toolbar that does not exist.
std::shared_ptr<VMButton> findButton(const ui::ViewRef& view, const std::function<bool(const VMButton&)>& wanted)
{
    if (!view)
        return nullptr;
    if (auto button = std::dynamic_pointer_cast<VMButton>(view); button && wanted(*button))
        return button;
    for (const auto& child : view->subviews())
        if (auto found = findButton(child, wanted))
            return found;
    return nullptr;
}

// The meeting the module brought up, the local user in it with the
// computer's audio, made ready (unless a fixture says otherwise), with
// nothing spoken yet.
class VMNotificationCenterTest : public LiveMeetingTest {
protected:
    static constexpr uint32_t kAnn = kMe + 1;
    static constexpr uint32_t kBob = kMe + 2;
    static constexpr uint32_t kCai = kMe + 3;

    // The local user joins before the meeting is made ready, and the spoken texts are cleared
    // last, so that nothing said during the bring-up counts in a test.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 0));
        if (readyAtStart())
            makeReady();
        VMSpeecher::clearSpokenStrings();
    }
    // A fixture that returns false raises the ready event itself or tests what happens before it.
    virtual bool readyAtStart() const { return true; }

    static VMNotificationCenter& hub()
    {
        auto hub = managers::notificationCenter();
        EXPECT_NE(hub, nullptr) << "the meeting has no notification hub";
        return *hub;
    }
    bool joins(uint32_t userId, const std::string& name, bool video = false)
    {
        return sim::SimMeetingRoster::participantJoins(layer(), userId, name, video, false);
    }
    bool leaves(uint32_t userId) { return sim::SimMeetingRoster::participantLeaves(layer(), userId); }
    // The conference tells the meeting that every user's data may have changed.
    bool everyoneUpdated() { return layer().raiseRosterEvent(kRosterEvent, { { 0, kRosterUpdated } }); }
    // A participant the conference holds without having told the meeting yet.
    void arrivesUntold(uint32_t userId, const char* name) { confApp().addUser(userId).info().screenName = Qor::CStringT<char>(name); }
    // Several tests check the effect on the next line without advancing the clock, so they rely on
    // observers being called within post().
    static void post(const std::string& name, base::Dictionary info = {})
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }

    // Whether the participants panel lists the user.
    static bool listed(uint32_t userId)
    {
        // A missing panel counts as not listed, so a false answer alone does not show that there
        // is a panel.
        auto panel = managers::plistMgr();
        return panel && panel->isListedUser(userId);
    }
    // The listed users' ids, in the panel's order.
    static std::vector<uint32_t> listOrder()
    {
        std::vector<uint32_t> ids;
        if (auto panel = managers::plistMgr())
            for (const auto& user : panel->usersArray())
                ids.push_back(user->userId());
        return ids;
    }
    // The meeting toolbar's participants button, by its title.
    static std::shared_ptr<VMButton> participantsButton()
    {
        // The host's button reads "Manage Participants" and everyone else's "Participants", so
        // both titles are accepted. Without a toolbar the search gets a null view and finds
        // nothing.
        auto toolbar = managers::toolbarController();
        return findButton(toolbar ? toolbar->toolbarView() : nullptr, [](const VMButton& button) {
            return button.title() == "Participants" || button.title() == "Manage Participants";
        });
    }
    // The count on the participants button; empty without one.
    static std::string participantsBadge()
    {
        auto button = participantsButton();
        auto badge = button ? button->badgeView() : nullptr;
        // A hidden badge may still hold a text, so it is read as no count.
        return badge && !badge->isHidden() ? badge->text().string() : std::string();
    }
    // The centred tips on screen, and the warnings the user closes.
    static std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> centredTips()
    {
        auto tips = managers::tipsMgr();
        return tips ? tips->runningTipWindowArray() : std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> {};
    }
    static std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> closableTips()
    {
        // The list may be null, which is read as empty. The result is a copy, so what a test holds
        // does not change when tips are closed later.
        auto tips = managers::tipsMgr();
        return tips && tips->manualCloseTipArray() ? *tips->manualCloseTipArray()
                                                  : std::vector<std::shared_ptr<VPConfFullScreenTipWindowController>> {};
    }
    static std::string textOf(const std::shared_ptr<VPConfFullScreenTipWindowController>& tip) { return tip->textField()->stringValue(); }
    static double fontSizeOf(const std::shared_ptr<VPConfFullScreenTipWindowController>& tip)
    {
        // Without a font the answer is 0, which matches neither of the sizes the tests expect, 18
        // and 22.
        auto font = tip->textField()->font();
        return font ? font->pointSize() : 0;
    }

    // The meeting's remote-control manager shows its remote-support picker,
    // as for a pick of whom to ask for desktop control.
    std::shared_ptr<VMRemoteControlUserListWindowController> showRemoteSupportList()
    {
        auto remote = managers::getRemoteControlMgr();
        EXPECT_NE(remote, nullptr) << "the meeting has no remote-control manager";
        if (!remote)
            return nullptr;
        // The picker has to be on screen before users join or leave, as the tests follow how it
        // rebuilds its list from then on.
        remote->showUserListWindowWithType(VMRemoteControlUserListWindowController::kDesktopControl);
        return remote->remoteControlUserListWindowController();
    }
    // The participant's client can be asked for remote support.
    void canBeAskedForSupport(uint32_t userId)
    {
        // The user must already be in the conference. The picker reads these answers at its
        // delayed rebuild, so setting them right after the join is early enough.
        confApp().user(userId)->answers().set(&IQorUser::GetCapabilities, 1u);
        confApp().user(userId)->answers().set(&IQorUser::IsSupportAutoShare, true);
    }
    using SupportIds = std::vector<uint32_t>;

    // How many calls of one operation the meeting made on the conference.
    template <class M>
    size_t callsOf(M operation)
    {
        // The operation is named by its member pointer. The count runs from the last clearing of
        // the log, so a test that needs one step's calls compares before and after.
        return calls().count(operation);
    }
    size_t leaveCommands() { return leaveCommandsIn(calls()); }
};

// Participants -----------------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, AJoinAndALeaveReachThePanelTheToolbarAndTheSupportListAndAreSpoken)
{
    const auto supportList = showRemoteSupportList();
    ASSERT_TRUE(supportList);

    ASSERT_TRUE(joins(kAnn, "Ann"));
    canBeAskedForSupport(kAnn);
    EXPECT_TRUE(listed(kAnn));
    // The local user counts too: with Ann there are two, and after she leaves there is one.
    EXPECT_EQ(participantsBadge(), "2");
    EXPECT_EQ(VMSpeecher::spokenStrings(), Texts { "Ann has joined the meeting" });
    EXPECT_TRUE(supportList->usersIdArray().empty()) << "the picker rebuilds 0.2 s later";
    advance(0.2);
    EXPECT_EQ(supportList->usersIdArray(), SupportIds { kAnn });

    // Lets whatever the join still has pending run out, so that the texts cleared next cannot be
    // followed by a late one about the join.
    advance(1.0);
    VMSpeecher::clearSpokenStrings();
    ASSERT_TRUE(leaves(kAnn));
    EXPECT_FALSE(listed(kAnn));
    EXPECT_EQ(participantsBadge(), "1");
    EXPECT_EQ(VMSpeecher::spokenStrings(), Texts { "Ann has left the meeting" }) << "named from the users who left";
    advance(0.2);
    EXPECT_TRUE(supportList->usersIdArray().empty());
}

TEST_F(VMNotificationCenterTest, ForAViewOnlyAttendeeJoinsAndLeavesChangeNothing)
{
    const auto supportList = showRemoteSupportList();
    ASSERT_TRUE(supportList);
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);

    ASSERT_TRUE(joins(kAnn, "Ann"));
    // Ann could be asked for support, so an empty picker can only mean that it was not rebuilt,
    // not that she was filtered out.
    canBeAskedForSupport(kAnn);
    EXPECT_FALSE(listed(kAnn));
    advance(0.2);
    EXPECT_TRUE(supportList->usersIdArray().empty()) << "the picker was not told";
    ASSERT_TRUE(leaves(kAnn));
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
}

TEST_F(VMNotificationCenterTest, TheUserCountDecidesTheTwoPersonSwitchAndTheUnpinning)
{
    auto pins = managers::pinVideoMgr();
    ASSERT_NE(pins, nullptr);
    ASSERT_TRUE(joins(kAnn, "Ann", true));
    ASSERT_TRUE(joins(kBob, "Bob", true));
    advance(1.0);
    // The local user is pinned while three are present. The pin then stays, so from here on the
    // number of users alone turns the switch on and off: on at two, off at three and at one.
    confApp().video().LockUser(1, kMe);
    ASSERT_FALSE(pins->isInClick2SwitchMode()) << "three in the meeting";

    ASSERT_TRUE(leaves(kBob));
    advance(1.0);
    EXPECT_TRUE(pins->isInClick2SwitchMode()) << "two left, the local user pinned: the two may switch";

    ASSERT_TRUE(joins(kCai, "Cai", true));
    advance(1.0);
    EXPECT_FALSE(pins->isInClick2SwitchMode()) << "three again";
    ASSERT_TRUE(leaves(kCai));
    advance(1.0);
    ASSERT_TRUE(pins->isInClick2SwitchMode());

    // The test's own pin goes through the same operation, so the count is taken just before the
    // last leave to single out the calls which that leave causes.
    const size_t locksBefore = callsOf(&IQorVideoControlAPI::LockUser);
    ASSERT_TRUE(leaves(kAnn));
    EXPECT_FALSE(pins->isInClick2SwitchMode()) << "alone: the switch ends";
    ASSERT_GT(callsOf(&IQorVideoControlAPI::LockUser), locksBefore) << "alone: the pinned video is unpinned";
    // Both arguments are 0, where the pin above passed 1 and the local user's id: the lock is
    // taken off and names no user.
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::LockUser).arguments, std::tuple(0, 0u));
    EXPECT_FALSE(confApp().video().HasLockedUser());
}

TEST_F(VMNotificationCenterTest, BurstsOfUserUpdatesReadEveryoneAgainOnceHalfASecondAfterTheLast)
{
    const auto supportList = showRemoteSupportList();
    ASSERT_TRUE(supportList);
    // Ann is in the conference but the meeting has not heard of her, so she can appear in the
    // panel only if the users are read again.
    arrivesUntold(kAnn, "Ann");
    canBeAskedForSupport(kAnn);
    // Ten updates 0.04 s apart take 0.4 s. The check after the loop comes 0.04 s after the last
    // one, and the next 0.5 s makes it 0.54 s, past the half second of quiet.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(everyoneUpdated());
        advance(0.04);
    }
    EXPECT_FALSE(listed(kAnn)) << "not before half a second without an update";
    EXPECT_TRUE(supportList->usersIdArray().empty());
    advance(0.5);
    EXPECT_TRUE(listed(kAnn)) << "every user read again";
    EXPECT_EQ(supportList->usersIdArray(), SupportIds { kAnn }) << "the picker rebuilt with them";

    arrivesUntold(kBob, "Bob");
    canBeAskedForSupport(kBob);
    ASSERT_TRUE(everyoneUpdated());
    // The update is still waiting for its half second when the hub is cleaned up. The full second
    // afterwards would have been enough for it to run.
    hub().cleanUp();
    advance(1.0);
    EXPECT_FALSE(listed(kBob)) << "the hub's clean-up cancels the pending update";
    EXPECT_EQ(supportList->usersIdArray(), SupportIds { kAnn });
}

TEST_F(VMNotificationCenterTest, AHostChangeIsAnnouncedAndShownOnTheToolbarUnlessHeldBack)
{
    ASSERT_TRUE(joins(kAnn, "Ann", true));
    advance(1.0);
    base::test::NotificationRecorder tips({ "Noti_ConfPoppingUpTipRequest" });
    confApp().confStatus().setHasHostInMeeting(true);
    struct Case {
        bool iAmHost;
        bool suppressed;
        std::optional<std::string> tip;
        const char* title;
    };
    // The order of the rows matters. The second leaves the button at "Manage Participants", so
    // "Participants" in the third shows that a suppressed tip does not hold back the toolbar's
    // update.
    const Case cases[] = {
        { false, false, "Ann is the host now", "Participants" },
        { true, false, "You are the host now", "Manage Participants" },
        { false, true, std::nullopt, "Participants" },
    };
    for (const auto& c : cases) {
        // Who is host is kept in three places, both users' own data and the conference status.
        // They have to agree before the event is raised, as the event itself carries just an id.
        confApp().user(kMe)->info().host = c.iAmHost;
        confApp().user(kAnn)->info().host = !c.iAmHost;
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, c.iAmHost);
        confApp().confStatus().answers().set(&IQorConfStatus::IsHostChangeTipSuppressed, c.suppressed);
        tips.clear();

        ASSERT_TRUE(layer().raiseUserEvent(kHostChangedEvent, c.iAmHost ? kMe : kAnn));

        if (c.tip) {
            ASSERT_EQ(tips.count(), 1u) << *c.tip;
            EXPECT_EQ(tips.last()->userInfo()->find("Param_ConfPoppingUpTipMessage")->stringValue(), *c.tip);
        } else {
            EXPECT_EQ(tips.count(), 0u);
        }
        ASSERT_NE(participantsButton(), nullptr);
        EXPECT_EQ(participantsButton()->title(), c.title) << "the toolbar follows the host";
    }
}

// Meeting state ----------------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, OnlyALeaveWithoutConfirmLeavesAndItAsksNothing)
{
    // 8 goes first, so that the single leave command counted after the second post belongs to 9.
    // The second of waiting gives a delayed leave or alert time to show up.
    post("Noti_ConfLeave", { { "param", 8 } });
    advance(1.0);
    EXPECT_EQ(leaveCommands(), 0u);
    EXPECT_TRUE(alertsOnScreen().empty());

    post("Noti_ConfLeave", { { "param", 9 } });
    advance(1.0);
    EXPECT_EQ(leaveCommands(), 1u) << "the meeting is left";
    EXPECT_TRUE(alertsOnScreen().empty()) << "without asking";
}

TEST_F(VMNotificationCenterTest, TheMaxPanelistAlertNamesTheMeetingsCapacity)
{
    confApp().confContext().answers().set(&IQorConfContext::GetMaxParticipantCount, 50);
    // The same event with the neighbouring result 3034 shows that the alert depends on 3035 and
    // not on the event alone.
    ASSERT_TRUE(layer().raiseConfStatus(kMaxPanelistEvent, 3034));
    EXPECT_TRUE(alertsOnScreen().empty());
    ASSERT_TRUE(layer().raiseConfStatus(kMaxPanelistEvent, 3035));
    const auto alerts = alertsOnScreen();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "You can't add more panelists because this meeting has reached its maximum capacity of 50 panelists.");
}

// One launch of the meeting: why it was started, the breakout assignment status the conference
// answers, and the tip expected, or nullopt when there should be none.
struct ArrivalCase {
    int32_t reason;
    int32_t assigned;
    std::optional<std::string> tip;
};

// The meeting before it is ready, its launch reason and breakout assignment
// set by each case.
class BreakoutArrivalTipTest : public VMNotificationCenterTest, public ::testing::WithParamInterface<ArrivalCase> {
protected:
    bool readyAtStart() const override { return false; }
};

TEST_P(BreakoutArrivalTipTest, TheArrivalTipShowsASecondAfterReady)
{
    const ArrivalCase& c = GetParam();
    // Both values are in place before the ready event, since the tip that follows it is chosen
    // from them.
    confApp().confContext().setLaunchReason(c.reason);
    confApp().confContext().answers().set(&IQorConfContext::GetBOAssignedStatus, c.assigned);

    ASSERT_TRUE(layer().raiseConfStatus(kConfStatusReady, 0));
    // The two steps enclose the delay: nothing at 0.9 s, the tip at 1.1 s.
    advance(0.9);
    EXPECT_TRUE(centredTips().empty());
    advance(0.2);
    const auto shown = centredTips();
    if (!c.tip) {
        EXPECT_TRUE(shown.empty());
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), *c.tip);
    EXPECT_EQ(fontSizeOf(shown[0]), 22);
}

// Reason 10 gives two different texts depending on the assignment status, while reason 3 gives
// none even with status 1, so the assignment alone does not bring up a tip.
INSTANTIATE_TEST_SUITE_P(LaunchReasons, BreakoutArrivalTipTest,
                         ::testing::Values(ArrivalCase { 11, 0, "You are now in the main session" },
                                           ArrivalCase { 10, 1, "You've been assigned to a new breakout room." },
                                           ArrivalCase { 10, 0, "You are now in a Breakout Room" },
                                           ArrivalCase { 3, 1, std::nullopt }));

// The bridge ----------------------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, TheHubIsTheBridgesTargetUntilItsCleanUp)
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    // The bridge holds its target as the protocol type, so the hub is cast to that type before the
    // two pointers are compared.
    EXPECT_EQ(bridge->vmpMTData().get(), std::static_pointer_cast<VMUIInterfaceBridgeDataProtocol>(managers::notificationCenter()));
    hub().cleanUp();
    EXPECT_FALSE(bridge->vmpMTData());
    // The bridge can still be called without a target. The same event sent to a live hub opens the
    // leave confirmation, as ABridgeHardwareLeaveAsksBeforeLeaving shows; here it must open
    // nothing.
    bridge->vmpMTData().eventChangedWithType(kBridgeMeeting, 9, base::Value());
    advance(1.0);
    EXPECT_FALSE(VPConfUILoader::sharedInstance()->isLeaveConfirmWindowVisible()) << "with no meeting target the pre-meeting side reaches nothing";
    EXPECT_EQ(leaveCommands(), 0u);
}

TEST_F(VMNotificationCenterTest, TheFullScreenQueryFollowsTheMeetingWindow)
{
    EXPECT_EQ(hub().getEventValueForType(kBridgeMeeting, 18), base::Value(false));
    enterFullScreen();
    EXPECT_EQ(hub().getEventValueForType(kBridgeMeeting, 18), base::Value(true));
    // An unknown query gives a null value rather than false, so a caller can tell "no answer" from
    // "not full screen".
    EXPECT_TRUE(hub().getEventValueForType(7, 0).isNull()) << "an unknown query";
}

TEST_F(VMNotificationCenterTest, ABridgeHardwareLeaveAsksBeforeLeaving)
{
    // Number 9 arriving through the bridge asks first, whereas 9 in a Noti_ConfLeave notification
    // leaves at once. The two paths must be kept apart.
    hub().eventChangedWithType(kBridgeMeeting, 9, base::Value());
    advance(1.0);
    EXPECT_TRUE(VPConfUILoader::sharedInstance()->isLeaveConfirmWindowVisible()) << "the reminder to confirm is on by default";
    EXPECT_EQ(leaveCommands(), 0u);
}

TEST_F(VMNotificationCenterTest, AFeedbackChangeFromTheBridgeResortsThePanelAndATextIdDoesNot)
{
    ASSERT_TRUE(joins(kAnn, "Ann"));
    ASSERT_TRUE(joins(kBob, "Bob"));
    advance(1.0);
    const auto before = listOrder();
    ASSERT_EQ(before, (std::vector<uint32_t> { kMe, kAnn, kBob }));
    // Changing the user's data tells nobody; the panel keeps its order until an event makes it
    // sort again.
    confApp().user(kBob)->info().handRaised = true;

    // The text holds the digits of Bob's real id, so only its type can make the hub pass it over.
    // The next two events carry no user at all and must not sort the list either.
    hub().eventChangedWithType(kBridgeMeeting, 10, base::Value(std::to_string(kBob)));
    hub().eventChangedWithType(kBridgeMeeting, 5, base::Value());
    hub().eventChangedWithType(6, 21, base::Value());
    advance(1.0);
    EXPECT_EQ(listOrder(), before) << "a text is no user's id";

    // With the id as an integer the panel sorts again: Bob's raised hand moves him ahead of Ann
    // but not ahead of the local user.
    hub().eventChangedWithType(kBridgeMeeting, 10, base::Value(static_cast<int32_t>(kBob)));
    advance(1.0);
    EXPECT_EQ(listOrder(), (std::vector<uint32_t> { kMe, kBob, kAnn }));
}

TEST_F(VMNotificationCenterTest, TheBridgesClockEventShowsOrHidesTheToolbarsMeetingTime)
{
    auto container = managers::toolbarController()->buttonContainer();
    ASSERT_NE(container, nullptr);
    // The clock is looked up on each call, as the container may have none yet. A missing clock and
    // a hidden one both count as not showing.
    const auto clockShows = [&] {
        auto clock = container->viewWithTag(VPConfButtonContainer::kTimeClockTag);
        return clock && !clock->isHidden();
    };
    ASSERT_FALSE(clockShows());
    // The event carries no value. The hub reads this setting when the event arrives, which is why
    // the same event first shows the clock and later hides it.
    confApp().setShowConnectedTime(true);
    EXPECT_FALSE(clockShows()) << "not before it is told";
    hub().eventChangedWithType(kBridgeMeeting, 15, base::Value());
    EXPECT_TRUE(clockShows());
    confApp().setShowConnectedTime(false);
    hub().eventChangedWithType(kBridgeMeeting, 15, base::Value());
    EXPECT_FALSE(clockShows());
}

TEST_F(VMNotificationCenterTest, DirectSharesHoldAndReleaseTheDisplay)
{
    auto ui = managers::uiMgr();
    ASSERT_NE(ui->powerAssertionID(), devices::kPowerAssertionNull) << "the ready meeting keeps the display awake";
    // The release (13) is tried first because the ready meeting already holds the display awake;
    // the hold (12) then has a visible effect.
    hub().eventChangedWithType(kBridgeDevice, 13, base::Value());
    EXPECT_EQ(ui->powerAssertionID(), devices::kPowerAssertionNull);
    hub().eventChangedWithType(kBridgeDevice, 12, base::Value());
    EXPECT_NE(ui->powerAssertionID(), devices::kPowerAssertionNull);
}

// The ready meeting on a machine whose application carries the audio
// device's plug-in, with the system's audio service running and the
// administrator's password prompt played by a recording backend.
class AudioDeviceHubTest : public VMNotificationCenterTest {
protected:
    // The Uid line of the status file and the user name lookup below must both use this number, or
    // the service is not matched to its user.
    static constexpr uint32_t kAudioServiceUser = 202;

    void SetUp() override
    {
        VMNotificationCenterTest::SetUp();
        if (HasFatalFailure())
            return;
        const auto bundle = tempDir() / "Apps" / "Vela.app";
        // An empty directory is enough to stand for the plug-in in the application's bundle.
        std::filesystem::create_directories(bundle / "Contents" / "PlugIns" / "VelaAudioDevice.driver");
        base::CodeBundle::setMainBundlePath(bundle);
        // The layout follows Linux's /proc: a directory named by process id, with the process name
        // in "comm" and its four user ids (real, effective, saved, file system) in "status".
        const auto service = tempDir() / "proc" / "88";
        std::filesystem::create_directories(service);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the process table is pointed at them.
        std::ofstream(service / "comm") << "coreaudiod\n";
        std::ofstream(service / "status") << "Name:\tcoreaudiod\nUid:\t202\t202\t202\t202\n";
        base::ProcessTable::shared()->setRoot(tempDir() / "proc");
        // The one id the service runs under has a name; any other gives nullopt, as for an unknown
        // user.
        base::ProcessTable::shared()->setUserNameLookup([](uint32_t id) -> std::optional<std::string> {
            return id == kAudioServiceUser ? std::optional<std::string>("_coreaudiod") : std::nullopt;
        });
        VMAuthentication::sharedAuthentication()->setBackend(prompt);
        // Fixed so that the result does not depend on the system the tests run on.
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 12, 0 });
    }
    void TearDown() override
    {
        // The bundle path holds for the whole process and points into this test's temporary
        // directory, so it is reset before the base fixture is torn down.
        base::CodeBundle::resetMainBundlePath();
        VMNotificationCenterTest::TearDown();
    }
    // Made with the fixture object, before SetUp hands it to the shared authentication; the test
    // reads its log to see whether a password would have been asked for.
    std::shared_ptr<VMAuthenticationRecorder> prompt { std::make_shared<VMAuthenticationRecorder>() };
};

TEST_F(AudioDeviceHubTest, AMissingAudioDeviceIsInstalledAndTheRestartedAudioServiceIsReported)
{
    confApp().audio().answers().set(&IQorAudioAPI::IsAudioShareDeviceInstalled, true);
    hub().eventChangedWithType(kBridgeDevice, 11, base::Value());
    EXPECT_TRUE(prompt->log.empty()) << "installed already";
    // This false is the baseline: query 30 turns true further down because of the installation,
    // not because it is always so.
    EXPECT_EQ(hub().getEventValueForType(kBridgeAudio, 30), base::Value(false));

    confApp().audio().answers().set(&IQorAudioAPI::IsAudioShareDeviceInstalled, false);
    hub().eventChangedWithType(kBridgeDevice, 11, base::Value());
    EXPECT_FALSE(prompt->log.empty()) << "the device is installed";
    advance(2.0);
    EXPECT_EQ(hub().getEventValueForType(kBridgeAudio, 30), base::Value(true)) << "the audio service was just restarted";
    // Query 30 gives the same answer under the audio type and the meeting type.
    EXPECT_EQ(hub().getEventValueForType(kBridgeMeeting, 30), base::Value(true));
}

TEST_F(VMNotificationCenterTest, WhileReadyAScreenChangeDocksTheSendingStatusBarAgain)
{
    managers::sharingSendingController()->startShareWithWindowID(0, ui::Screen::screens().front()->displayId(), 2, false);
    sendShare();
    confApp().share().eventSink()->OnStartSendShare();
    auto fit = managers::getFitMgr();
    ASSERT_TRUE(fit && fit->statusWindow()) << "the status bar comes with the share";
    const ui::Rect docked = fit->statusWindow()->frame();
    // Moved by 300 along y alone. Since nothing else puts the window back, a frame equal to the
    // docked one shows that the screen change docked it again.
    const ui::Point away { docked.origin.x, docked.origin.y - 300 };

    fit->statusWindow()->setFrameOrigin(away);
    post(ui::ApplicationNotification::DidChangeScreenParameters);
    EXPECT_EQ(fit->statusWindow()->frame(), docked) << "docked at the top of the shared screen again";

    // The share and its status bar are still there; only the leave has begun. The same
    // notification must then leave the window where it was put.
    managers::uiMgr()->velaMeetingWillLeave();
    fit->statusWindow()->setFrameOrigin(away);
    post(ui::ApplicationNotification::DidChangeScreenParameters);
    EXPECT_EQ(fit->statusWindow()->frame().origin, away) << "a leaving meeting follows no screen change";
}

// Media and system events -----------------------------------------------------------------------------

TEST_F(VMNotificationCenterTest, BurstsOfVideoStatusChangesReadEveryoneAgainHalfASecondAfterTheLast)
{
    ASSERT_TRUE(joins(kAnn, "Ann", true));
    advance(1.0);
    arrivesUntold(kBob, "Bob");
    // Twenty changes 0.02 s apart take 0.4 s, and the 0.5 s after the check completes the quiet
    // time. The events name Ann, yet it is Bob who appears, so the reading covers more than the
    // user named.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(layer().raiseUserEvent(kVideoStatusEvent, kAnn));
        advance(0.02);
    }
    EXPECT_FALSE(listed(kBob));
    advance(0.5);
    EXPECT_TRUE(listed(kBob)) << "the panel read every user again";
}

class BeforeReadyHubTest : public VMNotificationCenterTest {
protected:
    bool readyAtStart() const override { return false; }
};

TEST_F(BeforeReadyHubTest, ASecondMonitorIsTakenUpBeforeTheMeetingIsReady)
{
    ASSERT_EQ(managers::auxUIMgr(), nullptr);
    post("Noti_DualMonitor");
    const auto aux = managers::auxUIMgr();
    EXPECT_NE(aux, nullptr);
    // A repeated notification must keep the manager made by the first one, so the pointer is
    // compared and not just tested for null.
    post("Noti_DualMonitor");
    EXPECT_EQ(managers::auxUIMgr(), aux) << "taken up once";
}

TEST_F(VMNotificationCenterTest, ASecondMonitorIsNotTakenUpOnceTheMeetingIsReady)
{
    // The notification that creates the second manager in the test above is ignored here, because
    // the meeting is already ready.
    ASSERT_EQ(managers::auxUIMgr(), nullptr);
    post("Noti_DualMonitor");
    EXPECT_EQ(managers::auxUIMgr(), nullptr);
}

// The meeting holds the module's annotation manager of a share view, whose
// tool window is on screen: a tool change marks the tool on its Draw button,
// an undo change enables Undo and Redo again.
TEST_F(VMNotificationCenterTest, AnnotationChangesReachOnlyTheManagerOfTheNamedShareView)
{
    const auto view = ui::View::create(ui::Rect(0, 0, 10, 10));
    auto annotation = VMAnnotationMgr::initWithShareView(view);
    confApp().annotation(view.get()).setRemoteComposer(1);
    annotation->showAnnoToolWindowBelowStatusWindow(nullptr);
    auto tool = annotation->toolPanel();
    ASSERT_TRUE(tool);
    auto ui = UIMgrStandIn::takeOver();
    // The annotation manager was made by the test and not by the meeting, so the UI manager is
    // made to list it; otherwise the hub would have no manager to match the view against.
    ui->answer(&VPConfUIMgr::annotationMgrArray, std::vector<std::shared_ptr<VMAnnotationMgr>> { annotation });
    const auto otherView = ui::View::create(ui::Rect(0, 0, 10, 10));
    struct Case {
        const char* what;
        std::optional<base::Value> view;
        bool reaches;
    };
    // The first three rows cover a missing entry, a pointer to another view and a value of the
    // wrong type. All of them must be passed over without touching the one manager there is.
    const Case cases[] = {
        { "no view", std::nullopt, false },
        { "a view without a manager", base::Value::pointer(otherView.get()), false },
        { "a text", base::Value("view"), false },
        { "the managed view", base::Value::pointer(view.get()), true },
    };
    const auto draw = tool->buttonWithTag(VMAnnoToolWindow::kDrawTag);
    const auto undo = tool->buttonWithTag(VMAnnoToolWindow::kUndoTag);
    for (const auto& c : cases) {
        // The button is first drawn for tool 1, then the tool is changed to 21 without telling the
        // window, and Undo is disabled. A notification that arrives gives the filled rectangle
        // image and enables Undo; one that is passed over leaves the thin curve and Undo disabled.
        confApp().annotation(view.get()).SetToolType(1);
        tool->updateUI();
        confApp().annotation(view.get()).SetToolType(21);
        undo->setEnabled(false);
        base::Dictionary info;
        if (c.view)
            info.set("param2", *c.view);
        post("Noti_Annotation_Tool_Changed", info);
        post("Noti_Annotation_UndoRedo_Changed", info);
        EXPECT_EQ(draw->normalImage()->name(), c.reaches ? "annotation_fillrect_press" : "annotation_thin_curve_press") << c.what;
        EXPECT_EQ(undo->isEnabled(), c.reaches) << c.what;
    }
    // The test made this manager itself, so it also cleans it up.
    annotation->cleanUp();
}

TEST_F(VMNotificationCenterTest, TheApplicationsActivationUpdatesTheUsersAttention)
{
    // Both settings are switched on because without conference tracking no countdown would start.
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled, true);
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, true);
    auto tracking = managers::attentionTrackMgr();
    ASSERT_NE(tracking, nullptr);
    ui::Application::sharedApplication()->deactivate();

    // Changing the application's state is not enough for the hub; it acts on this notification.
    // The two names posted here have different prefixes, "Noti_" and "kNoti_", and must be spelled
    // as they are observed.
    post("Noti_VelaApplicationDidResignActive");
    EXPECT_TRUE(tracking->isCountingDown()) << "away: the inattentive report is on its way";
    ui::Application::sharedApplication()->activateIgnoringOtherApps(true);
    post("kNoti_VelaApplicationDidBecomeActive");
    // No time has passed since the notification, so it was the hub that ended the countdown and
    // not a later re-check.
    EXPECT_FALSE(tracking->isCountingDown()) << "back before the report: nothing is sent";
}

TEST_F(VMNotificationCenterTest, TheLowResourcesWarningShowsOnlyToSomeoneAloneOnAudio)
{
    const std::string warning = "Low system resources may affect your audio quality. Try closing some applications to improve performance.";
    // Shown for the user to close, or (once closed before) as a passing tip;
    // then closed and faded.
    const auto warned = [&] {
        // Both lists are searched, and the window must be visible too, as a list may still hold a
        // tip that is no longer on screen.
        const auto showing = [&](const auto& tip) { return textOf(tip) == warning && tip->window()->isVisible(); };
        const bool found = std::ranges::any_of(closableTips(), showing) || std::ranges::any_of(centredTips(), showing);
        // Closing the tips and waiting 5 s clears the screen for the next check, so a warning from
        // one step cannot be taken for one from the next.
        managers::tipsMgr()->closeAllManualCloseTip();
        advance(5.0);
        return found;
    };
    // With this event the value picks the warning: 2 is low resources, 1 the unstable connection
    // tested at the end.
    ASSERT_TRUE(layer().raiseConfStatus(kStatisticWarningEvent, 2));
    const auto shown = closableTips();
    ASSERT_EQ(shown.size(), 1u) << "alone on the computer's audio";
    EXPECT_EQ(textOf(shown[0]), warning);
    EXPECT_EQ(fontSizeOf(shown[0]), 18);
    ASSERT_TRUE(warned());

    // Audio type 2 leaves the local user without audio; type 0 is the computer's audio.
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudioType(layer(), kMe, 2));
    advance(1.0);
    ASSERT_TRUE(layer().raiseConfStatus(kStatisticWarningEvent, 2));
    EXPECT_FALSE(warned()) << "alone without audio";

    // The local user's audio is restored first, so the presence of others is the one thing that
    // differs from the first, successful warning.
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudioType(layer(), kMe, 0));
    ASSERT_TRUE(joins(kAnn, "Ann"));
    ASSERT_TRUE(joins(kBob, "Bob"));
    advance(1.0);
    ASSERT_TRUE(layer().raiseConfStatus(kStatisticWarningEvent, 2));
    EXPECT_FALSE(warned()) << "with others on audio";

    // The connection warning still appears with three in the meeting, so being alone matters for
    // the low resources warning and not for this one. The newest centred tip is the last in the
    // list.
    ASSERT_TRUE(layer().raiseConfStatus(kStatisticWarningEvent, 1));
    const auto centred = centredTips();
    ASSERT_FALSE(centred.empty());
    EXPECT_EQ(textOf(centred.back()), "Your internet connection is unstable");
    EXPECT_EQ(fontSizeOf(centred.back()), 18);
}

TEST_F(VMNotificationCenterTest, OnlyTheMicrophonePartOfAHeadsetMutesOrUnmutes)
{
    struct Case {
        const char* part;
        int32_t state;
        std::vector<bool> mutes;
    };
    // For the microphone, state 0 unmutes (false) and 1 mutes (true). The speaker is given state
    // 1, which would mute if the part were not looked at.
    const Case cases[] = {
        { "Speaker", 1, {} },
        { "Microphone", 0, { false } },
        { "Microphone", 1, { true } },
    };
    for (const auto& c : cases) {
        // The log runs on through all the cases, so each one reads only the calls from this index
        // on. If the log was empty at first, the third case starts at 1, after the second case's
        // unmute.
        const size_t before = callsOf(&IQorAudioAPI::MuteMyAudio);
        post("Noti_Logitech_Mic_Status_Changed", { { "param", std::string(c.part) }, { "param2", c.state } });
        std::vector<bool> mutes;
        const auto made = calls().calls(&IQorAudioAPI::MuteMyAudio);
        for (size_t i = before; i < made.size(); ++i)
            mutes.push_back(made[i].arg<0>());
        EXPECT_EQ(mutes, c.mutes) << c.part << " " << c.state;
    }
}

} // namespace
} // namespace confui::test
