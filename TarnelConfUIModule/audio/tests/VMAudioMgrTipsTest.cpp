// What the audio manager tells the user: the host's mute actions, the move
// between computer and telephone audio, device problems (alert or tip), the
// pre-meeting module's device status tips, and the arrow tip at the audio
// device menu.
#include "AudioTipsTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/QorConfRecords.h"
#include "core/ConfTipNotifications.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfEventHandler.h"
#include "sim/SimAudio.h"

namespace confui::test {
namespace {

const char* const kNoMic = "Failed to detect your microphone. Please make sure your microphone is properly connected.";

// The selected flag is an integer in the record, so the bool is turned into 1 or 0.
QorDeviceInfo_s audioDevice(const char* id, const char* name, bool selected)
{
    QorDeviceInfo_s device;
    device.deviceId = id;
    device.deviceName = name;
    device.isSelected = selected ? 1 : 0;
    return device;
}

class AudioMgrTipsTest : public AudioTipsTest {
protected:
    // What the conference's sink posts for a change of the own audio by the host.
    void hostActs(int32_t action) { VPConfEventHandler::notifyObject("Noti_User_MyAudioMutedByOther", base::Value(action)); }
    // Gives each side one selected device, "S" and "M", whose names turn up in the "has changed
    // to" texts. The statuses are set as fixed answers, so the device lists don't influence them.
    void setDevices(int32_t speakerStatus, int32_t micStatus)
    {
        confApp().audio().setSpeakers({ audioDevice("s1", "S", true) });
        confApp().audio().setMics({ audioDevice("m1", "M", true) });
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentSpeakerStatus, speakerStatus);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, micStatus);
    }
    // Takes the same way in as the pre-meeting module, through the shared bridge, so the manager's
    // own event handling is exercised and not a direct call.
    void statusTip(const std::string& text, int32_t type)
    {
        base::Dictionary info { { "Param_ConfPoppingUpTipMessage", base::Value(text) }, { "Param_ConfPoppingUpTipType", base::Value(type) } };
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeAudioEvents, 2, base::Value(info));
    }
    void setViewOnly(bool viewOnly) { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, viewOnly); }
};

TEST_F(AudioMgrTipsTest, TheHostsMuteActionsAreToldByAction)
{
    struct Case {
        int32_t action;
        bool viewOnly;
        const char* text;
        // True just for an unmute by the host (7 or 8) of a view-only user, who then no longer
        // needs the temporary leave to talk.
        bool closesTemporaryTalk;
    };
    const Case cases[] = {
        { 5, false, "You are muted by host", false },
        { 6, false, "The host has muted all participants", false },
        { 7, false, "You are unmuted by host", false },
        { 7, true, "You are unmuted by host", true },
        { 8, true, "The host has unmuted all participants", true },
        { 4, false, nullptr, false },
        { 9, true, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        clearTips();
        dismissAlertsOnScreen();
        // Raised anew in each row, after the old alerts are dismissed, so that its absence at the
        // end can only come from the host's action.
        alerts->showAllowTemporaryTalkAlert();
        headset->log.clear();
        setViewOnly(c.viewOnly);
        // Push-to-talk needs a muted user, so it is started in the rows where the host mutes (5
        // and 6). There the later check shows that the host's action ended it; in the other rows
        // it was never running.
        const bool mutes = c.action == 5 || c.action == 6;
        setAudio(0, mutes);
        if (mutes)
            audio()->onStartPushToTalk();
        hostActs(c.action);
        EXPECT_FALSE(audio()->isUsingPushToTalk());
        // Actions without a text, here 4 and 9, must have no effect at all: no tip and no change
        // at the headset.
        if (!c.text) {
            EXPECT_TRUE(tips().empty());
            EXPECT_TRUE(headset->log.empty());
            continue;
        }
        EXPECT_EQ(tips(), (std::vector<AudioShownTip> { { c.text, "Lucida Grande", 22 } }));
        EXPECT_EQ(!alertShows(kAllowTemporaryTalkAlert), c.closesTemporaryTalk) << "the leave to talk for a moment";
        // The headset's microphone follows the host: 5 and 6 mute it, 7 and 8 unmute it, with
        // exactly one command each.
        EXPECT_EQ(headset->log, AudioLog { c.action <= 6 ? "setDeviceMicMuted:YES" : "setDeviceMicMuted:NO" });
    }
}

TEST_F(AudioMgrTipsTest, MutedByTheHostWithoutAudioShowsNothingAndLeavesTheHeadsetAlone)
{
    // Type 2 means no audio joined, so there is nothing the host's mute could change for this
    // user.
    setAudio(2, true);
    hostActs(5);
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(headset->log.empty());
    EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), 0u);
}

// In gallery view (or while sharing) the text goes to the conference's tip
// pop-up request, not to the toolbar.
TEST_F(AudioMgrTipsTest, InGalleryViewTheTipIsRequestedFromTheConference)
{
    main->enterWallViewMode();
    // Gives the view switch time to finish. The ASSERT after it matters because in another view
    // the text would go to the toolbar and the checks below would fail for the wrong reason.
    advance(1.0);
    ASSERT_TRUE(main->isWallViewMode());
    // Created after the switch, so that a request posted while the view changed is not counted.
    base::test::NotificationRecorder requests({ kNotiConfPoppingUpTipRequest });
    setAudio(0, true);
    hostActs(6);
    EXPECT_TRUE(tips().empty());
    // Kept in a local because info below refers into its first element; a reference into a
    // temporary would dangle.
    const std::vector<base::Notification> posted = requests.notifications();
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_TRUE(posted[0].userInfo().has_value());
    const base::Dictionary& info = *posted[0].userInfo();
    EXPECT_EQ(info[kParamConfPoppingUpTipMessage].stringValue(), "The host has muted all participants");
    EXPECT_EQ(info[kParamConfPoppingUpTipType].intValue(), 0);
}

TEST_F(AudioMgrTipsTest, ASecondAfterTheOwnAudioMovesTheUserIsToldWhere)
{
    struct Case {
        int32_t type;
        const char* text;
    };
    for (const Case& c : { Case { 1, "You are now using your phone for audio in this meeting" }, Case { 0, "You are using the computer audio" } }) {
        SCOPED_TRACE(c.type);
        // The tip of the first row has to go, or the "not before the second" check of the next row
        // would find it.
        clearTips();
        setAudio(c.type, false);
        ASSERT_TRUE(layer().raiseUserEvent(kUserEventAudioTypeChanged, kMyId));
        // The two steps bracket the delay: nothing at 0.9 seconds, the tip at 1.1.
        advance(0.9);
        EXPECT_TRUE(tipTexts().empty()) << "not before the second";
        advance(0.2);
        EXPECT_EQ(tips(), (std::vector<AudioShownTip> { { c.text, "Lucida Grande", 22 } }));
    }
}

TEST_F(AudioMgrTipsTest, DeviceProblemsAreAlertedWhenMissingAndTippedWhenChanged)
{
    struct Case {
        int32_t speaker;
        int32_t mic;
        bool viewOnly;
        bool problem;
        // 0 for a missing device, 1 for a changed one, and -1 when there is no problem.
        int32_t kind;
        std::string text;
        bool alert;
    };
    // When both devices changed, the microphone's line comes first and the speaker's follows after
    // a newline. The last row differs from the first in being view-only: the missing microphone is
    // still reported with kind 0, but as a tip instead of an alert.
    const Case cases[] = {
        { 0, 1, false, true, 0, kNoMic, true },
        { 3, 0, false, true, 1, "Your speaker has changed to S and will now be used.", false },
        { 3, 3, false, true, 1, "Your microphone has changed to M and will now be used.\nYour speaker has changed to S and will now be used.", false },
        { 0, 0, false, false, -1, "", false },
        { 0, 2, true, true, 0, kNoMic, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speaker) + "," + std::to_string(c.mic) + (c.viewOnly ? " view-only" : ""));
        clearTips();
        dismissAlertsOnScreen();
        setViewOnly(c.viewOnly);
        setDevices(c.speaker, c.mic);
        std::string text;
        std::string tip;
        // Starts at a value that no problem uses, so the row without one can tell that no kind was
        // reported.
        int32_t kind = -1;
        EXPECT_EQ(audio()->checkAudioVoipDeviceError(text, tip, kind), c.problem);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(text, c.text);

        // The check above only returns the finding; this call shows it, and chooses between alert
        // and tip.
        audio()->checkAudioDeviceState();
        if (c.alert) {
            EXPECT_EQ(alertsShown(), AudioLog { std::to_string(kDeviceErrorAlert) + ":" + c.text });
            EXPECT_TRUE(tips().empty());
        } else {
            EXPECT_EQ(alertsShown(), AudioLog {}) << "no \"Audio Alert\"";
            const std::vector<AudioShownTip> expected = c.problem ? std::vector<AudioShownTip> { { c.text, "Lucida Grande", 15 } }
                                                                  : std::vector<AudioShownTip> {};
            EXPECT_EQ(tips(), expected);
        }
    }
}

// The pre-meeting module's device status: a failure is alerted unless the
// join-audio window (which shows it) is open; the unmute reminder stops once
// push-to-talk was used.
TEST_F(AudioMgrTipsTest, DeviceStatusTipsOfThePreMeetingModule)
{
    setAudio(0, true);
    audio()->showAudioInfoWindow();
    statusTip("The microphone does not work", 2);
    // The same status is sent again once the window is closed and then does raise the alert, so
    // the silence here is due to the open window.
    EXPECT_EQ(alertsShown(), AudioLog {}) << "the open join-audio window shows it";
    audio()->closeAudioInfoWindow();
    statusTip("The microphone does not work", 2);
    EXPECT_EQ(alertsShown(), AudioLog { "37:The microphone does not work" });

    // A device list update must show nothing: the list checked below holds the reminder alone.
    statusTip("DEVICE_LIST_UPDATED", 3);
    statusTip("Unmute yourself", 9);
    EXPECT_EQ(tipTexts(), std::vector<std::string> { "Unmute yourself" });
    clearTips();
    // One press and release is enough for the manager to remember the feature as used. The user
    // was set muted at the top, without which the start would be refused and the reminder would
    // still appear.
    audio()->onStartPushToTalk();
    audio()->onCancelPushToTalk();
    statusTip("Unmute yourself", 9);
    statusTip("No voice", 7);
    EXPECT_EQ(tipTexts(), std::vector<std::string> { "No voice" }) << "never the reminder after push-to-talk";

    clearTips();
    dismissAlertsOnScreen();
    // On telephone audio the same two statuses that gave an alert and a tip above must give
    // neither.
    setAudio(1, false);
    statusTip("The microphone does not work", 2);
    statusTip("No voice", 7);
    EXPECT_TRUE(alertsShown().empty() && tips().empty()) << "only on computer audio";
}

TEST_F(AudioMgrTipsTest, TheArrowTipPointsAtTheDeviceMenuWhileThereIsAChoiceToMake)
{
    struct Case {
        const char* what;
        int32_t type;
        bool chosen;
        int speakers;
        int mics;
        // Expected when three things hold together: computer audio, no choice made yet, and more
        // than one speaker or more than one microphone. Two speakers and one microphone qualify,
        // one of each doesn't.
        bool shown;
    };
    const Case cases[] = {
        { "computer audio, two speakers", 0, false, 2, 1, true },
        { "computer audio, two microphones", 0, false, 1, 2, true },
        { "one of each", 0, false, 1, 1, false },
        { "the choice made", 0, true, 2, 2, false },
        { "by telephone", 1, false, 2, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries are identical copies, since just their number matters here.
        std::vector<QorDeviceInfo_s> speakers(c.speakers, audioDevice("s", "Speaker", false));
        std::vector<QorDeviceInfo_s> mics(c.mics, audioDevice("m", "Mic", false));
        confApp().audio().setSpeakers(speakers);
        confApp().audio().setMics(mics);
        confApp().answers().set(&IQorConfMgrAPI::IsSelectAudioDeviceDone, c.chosen);
        setAudio(c.type, false);
        audio()->showSelectDeviceIndicatorTip();
        auto tip = managers::tipsMgr()->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kSelectDeviceTipTag);
        // Tips are not cleared between the rows, so the one shown for two microphones must also be
        // gone by the time the "one of each" row is checked.
        EXPECT_EQ(tip != nullptr, c.shown);
    }
}

// Before the conference makes the meeting ready (or with none), the echo
// report opens nothing: there is no computer audio to have lost.
class AudioMgrTipsBeforeReadyTest : public AudioMgrTipsTest {
protected:
    // Keeps the base fixture from making the meeting ready, while the managers exist already.
    bool readyAtStart() const override { return false; }
};

TEST_F(AudioMgrTipsBeforeReadyTest, AnEchoBeforeTheMeetingIsReadyOpensNoWindow)
{
    auto hub = managers::notificationCenter();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(audio()->audioInfoWindowController(), nullptr) << "the window exists: only the meeting's state keeps it shut";
    // The same report that opens the window in a ready meeting, as the next test shows.
    hub->deviceStatusChangedWithCmd(1, 10, 0);
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
}

TEST_F(AudioMgrTipsTest, EchoAndPoorAudioReportTheWayOut)
{
    auto hub = managers::notificationCenter();
    ASSERT_NE(hub, nullptr);
    // The ignored report goes first: once the echo has opened the window, this check could not
    // tell whether 9 opened it too.
    hub->deviceStatusChangedWithCmd(1, 9, 0);
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible()) << "another device report is ignored";
    hub->deviceStatusChangedWithCmd(1, 10, 0);
    EXPECT_TRUE(audio()->isAudioInfoWindowVisible()) << "the echo opens the join-audio window";

    struct Case {
        int32_t param;
        const char* text;
    };
    // The parameter tells the direction: 1 is the user's own sound not reaching the others, 0 is
    // theirs not reaching the user.
    const Case cases[] = {
        { 1, "Other participants may have problem hearing you.\nConsider switching to phone." },
        { 0, "You may have problem hearing the audio from other participants.\nConsider switching to phone." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        // Each report raises its own alert, so the previous one is dismissed to keep the count at
        // exactly one.
        dismissAlertsOnScreen();
        VPConfEventHandler::notifyObject("Noti_Suggest_Using_Telephone", base::Value(c.param));
        const auto shown = alertsOnScreen();
        ASSERT_EQ(shown.size(), 1u);
        const std::string text = c.text;
        // Compares the end of the message only, which leaves room for a text in front of it; on
        // failure the whole message is printed.
        EXPECT_TRUE(shown[0].message.ends_with(text)) << shown[0].message;
    }
}

} // namespace
} // namespace confui::test
