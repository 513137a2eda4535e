// The audio manager's choice of the join-audio window's first tab, and the
// audio events that reach it from the conference, the hub and the
// pre-meeting module: changes of the own audio type, device events for the
// audio test, and starting the test.
#include "AudioMeetingTestSupport.h"

#include "audio/joinaudio/VMAudioTabItem.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/ITNMeetingItem.h"
#include "core/VMNotificationCenter.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimMeetingItem.h"

namespace confui::test {
namespace {

class AudioEventsTest : public AudioMeetingTest {
protected:
    void offerAudio(bool computer, bool dialIn, bool callMe)
    {
        auto& context = confApp().confContext();
        context.answers().set(&IQorConfContext::IsComputerAudioDisabled, !computer);
        context.answers().set(&IQorConfContext::GetPhoneCallInNumber, IQorConfContext::QorString(dialIn ? "+1 555 0100" : ""));
        context.setHasMeetingItem(true);
        context.meetingItem()->setAnswer(&ITNMeetingItem::GetCallOutType, callMe ? 1 : 0);
    }
    void prefer(bool computer, bool dialIn, bool callMe)
    {
        auto& answers = confApp().audio().answers();
        answers.set(&IQorAudioAPI::PreferComputerAudio, computer);
        answers.set(&IQorAudioAPI::PreferDialIn, dialIn);
        answers.set(&IQorAudioAPI::PreferCallMe, callMe);
    }
    void ownAudioTypeChanged(int32_t type)
    {
        setAudio(type, false);
        ASSERT_TRUE(layer().raiseUserEvent(kUserEventAudioTypeChanged, kMyId));
        run();
    }
    void run() { advance(0.0); }
};

TEST_F(AudioEventsTest, TheFirstShowPicksTheTabThatSuitsTheMeetingAndLaterShowsKeepTheUsers)
{
    struct Case {
        const char* what;
        bool computer, dialIn, callMe;
        bool preferComputer, preferDialIn, preferCallMe;
        bool paid;
        bool telephoneUser;
        long tab;
    };
    const Case cases[] = {
        { "computer audio preferred and offered", true, true, true, true, false, false, true, true, 124 },
        { "paid, no preference, a telephone user, dial-in numbers", true, true, false, false, false, false, true, true, 123 },
        { "paid, no preference, no telephone user", true, true, false, false, false, false, true, false, 124 },
        { "unpaid, a telephone user", true, true, false, false, false, false, false, true, 124 },
        { "no computer audio, no dial-in numbers", false, false, false, false, false, false, false, false, 123 },
        { "no computer audio, call-me preferred and offered", false, false, true, false, false, true, false, false, 125 },
        { "dial-in preferred but not offered", true, false, false, false, true, false, false, false, 124 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        offerAudio(c.computer, c.dialIn, c.callMe);
        prefer(c.preferComputer, c.preferDialIn, c.preferCallMe);
        confApp().confContext().answers().set(&IQorConfContext::IsPaidMeeting, c.paid);
        if (c.telephoneUser)
            setUserAudio(kOtherId, 1, false);

        audio()->showAudioInfoWindow();
        EXPECT_EQ(controller().tabView()->getSelectedTabTag(), c.tab);
        EXPECT_EQ(audio()->getDefaultTab(), 0) << "only the first show of a meeting asks";
    }

    // The user's own choice stays on later shows.
    offerAudio(true, true, true);
    audio()->closeAudioInfoWindow();
    audio()->showAudioInfoWindow();
    ASSERT_NE(controller().tabView()->getTabItemWithTag(125), nullptr) << "the meeting offers call-me";
    controller().tabView()->getTabItemWithTag(125)->performClick();
    audio()->closeAudioInfoWindow();
    audio()->showAudioInfoWindow();
    EXPECT_EQ(controller().tabView()->getSelectedTabTag(), 125);
    EXPECT_EQ(controller().getSelectedTab(), 125);
}

TEST_F(AudioEventsTest, JoiningComputerAudioClosesTheWindowUnlessADeviceHasAProblem)
{
    struct Case {
        const char* what;
        int32_t type;
        int32_t speaker;
        int32_t mic;
        bool stillShown;
    };
    const Case cases[] = {
        { "computer audio, both devices fine", 0, 0, 0, false },
        { "computer audio, the microphone missing", 0, 0, 1, true },
        { "computer audio, the speaker changed", 0, 3, 0, true },
        { "telephone", 1, 2, 2, false },
        { "left audio", 2, 0, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAudio(2, false);
        audio()->showAudioInfoWindow();
        controller().setShouldShowNoAudioWarning(true);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentSpeakerStatus, c.speaker);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, c.mic);
        ownAudioTypeChanged(c.type);
        EXPECT_EQ(audio()->isAudioInfoWindowVisible(), c.stillShown);
        EXPECT_EQ(controller().shouldShowNoAudioWarning(), c.type == 2) << "joining clears the warning before closing";
        EXPECT_EQ(audio()->isJoinedAudioBefore(), true) << "once joined in this meeting";
        audio()->closeAudioInfoWindow();
    }
}

// The real manager with the audio-type tip (a later step of the audio tips)
// counted where it would show.
class TipTimingAudioMgr final : public VMAudioMgr {
public:
    static std::shared_ptr<TipTimingAudioMgr> make()
    {
        std::shared_ptr<TipTimingAudioMgr> mgr(new TipTimingAudioMgr());
        mgr->init();
        return mgr;
    }
    void showMyAudioTypeChangedTipAfterDelay() override { ++shown; }
    int shown { 0 };
};

// The tip after a change waits a second, so that a second change within it
// replaces the first; a conference that suppresses status tips gets none.
TEST_F(AudioEventsTest, TwoOwnTypeChangesHalfASecondApartShowOneTipASecondAfterTheSecond)
{
    for (bool suppressed : { false, true }) {
        SCOPED_TRACE(suppressed ? "status tips suppressed" : "status tips shown");
        auto mgr = TipTimingAudioMgr::make();
        ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>(mgr));
        confApp().confStatus().answers().set(&IQorConfStatus::IsStatusTipSuppressed, suppressed);

        ownAudioTypeChanged(0);
        advance(0.5);
        ownAudioTypeChanged(1);
        advance(0.9);
        EXPECT_EQ(mgr->shown, 0) << "the first change's tip was replaced";
        advance(0.2);
        EXPECT_EQ(mgr->shown, suppressed ? 0 : 1);
        advance(2.0);
        EXPECT_EQ(mgr->shown, suppressed ? 0 : 1);
        mgr->cleanUp();
        ui->restore(&VPConfUIMgr::audioMgr);
    }
}

TEST_F(AudioEventsTest, BridgeDeviceEventsReachTheAudioTestOnlyInItsMatchingState)
{
    struct Case {
        const char* what;
        int32_t subType;
        base::Value param;
        int32_t state;
        bool visible;
        AudioLog expected;
    };
    const Case cases[] = {
        { "24 with 0: nothing", 24, base::Value(0), 2, true, {} },
        { "24 with 2: nothing", 24, base::Value(2), 2, true, {} },
        { "24 with 1 in the microphone test", 24, base::Value(1), 2, true, { "resetMic" } },
        { "24 with 3 in the microphone test", 24, base::Value(3), 2, true, { "resetMic" } },
        { "24 with 3 in the speaker test", 24, base::Value(3), 1, true, {} },
        { "24 with 1 while the test is closed", 24, base::Value(1), 2, false, {} },
        { "24 with text", 24, base::Value("1"), 2, true, {} },
        { "25 with 1 in the speaker test", 25, base::Value(1), 1, true, { "resetSpeakers" } },
        { "26 in the microphone test", 26, base::Value(42), 2, true, { "resetMicLevel:42" } },
        { "26 without a value", 26, base::Value(), 2, true, { "resetMicLevel:0" } },
        { "27 in the speaker test", 27, base::Value(9), 1, true, { "resetVolumLevel:9" } },
        { "28 in the speaker test: nothing", 28, base::Value(9), 1, true, {} },
        { "an unknown sub-type", 99, base::Value(1), 2, true, {} },
    };
    auto wizard = installWizard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wizard->view->log.clear();
        wizard->view->state = c.state;
        wizard->visible = c.visible;
        // From the pre-meeting module, through the bridge and the hub.
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeAudioEvents, c.subType, c.param);
        EXPECT_EQ(wizard->view->log, c.expected);
    }
    wizard->log.clear();
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeAudioEvents, 29, base::Value());
    EXPECT_EQ(wizard->log, AudioLog { "closeAudioWizard" });
}

TEST_F(AudioEventsTest, StartingTheAudioTestClosesTheJoinWindowAndTellsThePreMeetingModule)
{
    auto wizard = installWizard();
    audio()->showAudioInfoWindow();
    wizard->log.clear();
    audio()->startAudioWizard();
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
    EXPECT_EQ(wizard->log, AudioLog { "startAudioWizard" });
    EXPECT_EQ(bridgeData->events, AudioLog { "3,17,nil" });

    // In the waiting room nothing happens.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    wizard->log.clear();
    audio()->showAudioInfoWindow();
    audio()->startAudioWizard();
    EXPECT_TRUE(wizard->log.empty());
    EXPECT_EQ(bridgeData->events.size(), 1u);
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible()) << "nor does the join-audio window open";
}

TEST_F(AudioEventsTest, AudioStatusChangesReachTheParticipantsPanelThroughTheHub)
{
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, true));
    run();
    EXPECT_EQ(panel->updated, std::vector<uint32_t> { kOtherId });
    panel->showing = false;
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, false));
    run();
    EXPECT_EQ(panel->updated.size(), 1u) << "a hidden panel is not refreshed";

    panel->showing = true;
    ownAudioTypeChanged(0);
    EXPECT_EQ(panel->updated.back(), kMyId);
}

TEST_F(AudioEventsTest, OwnAudioChangesReachTheFloatingSharingToolbar)
{
    auto share = std::make_shared<AudioTestShare>();
    ui->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>(share));
    ownAudioTypeChanged(0);
    EXPECT_EQ(share->fit->audioUpdates, 1) << "the own audio type";
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kMyId, true));
    run();
    EXPECT_EQ(share->fit->audioUpdates, 2) << "the own mute state";
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, true));
    run();
    setUserAudio(kOtherId, 1, true);
    ASSERT_TRUE(layer().raiseUserEvent(kUserEventAudioTypeChanged, kOtherId));
    run();
    EXPECT_EQ(share->fit->audioUpdates, 2) << "another participant's changes leave it alone";
}

} // namespace
} // namespace confui::test
