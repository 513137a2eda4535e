// The audio manager's choice of the join-audio window's first tab, and the
// audio events that reach it from the conference, the hub and the
// pre-meeting module: changes of the own audio type, device events for the
// audio test, and starting the test.
#include "AudioMeetingTestSupport.h"
#include "confui/test/CentredTipsOnScreen.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "audio/joinaudio/VMAudioTabItem.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "audio/wizard/VMAudiolevelIndicator.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/ITNMeetingItem.h"
#include "core/MeetingManagers.h"
#include "core/VMNotificationCenter.h"
#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimShare.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace confui::test {
namespace {

// The floating sharing toolbar's audio button.
constexpr long kFitToolbarAudioTag = 501;

// Sets up what the meeting offers and prefers, and brings audio changes in as events from the
// conference layer. A change has to be stored in the simulated state first, then raised as an
// event, and then the pending work has to run before a test can see its effect.
class AudioEventsTest : public AudioMeetingTest {
protected:
    void offerAudio(bool computer, bool dialIn, bool callMe)
    {
        auto& context = confApp().confContext();
        // The interface asks whether computer audio is disabled, so the flag is inverted. Dial-in
        // counts as offered when there is a number to call, and call-me when the call-out type is
        // 1.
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
        // The state is set before the event is raised, because the event carries just the user's
        // id and the new type has to be read from the conference.
        setAudio(type, false);
        ASSERT_TRUE(layer().raiseUserEvent(kUserEventAudioTypeChanged, kMyId));
        run();
    }
    // Advancing by no time runs the work that is already due and leaves timers with a delay
    // waiting, which the tip test below relies on.
    void run() { advance(0.0); }
    // The participants panel open in its own floating window, its rows made.
    void openPanelFloating()
    {
        // The option is set before the panel opens, as it decides that the panel gets a window of
        // its own. The reload then fills the rows that audioIconOf searches.
        confApp().options().popupParticipantWindow = true;
        managers::mainUIMgr()->openParticipantPanel();
        managers::plistMgr()->reloadData();
    }
    // The image the audio icon of the user's row shows; "" for none.
    std::string audioIconOf(uint32_t userId) const
    {
        auto panel = managers::plistMgr();
        // A negative index means that the user has no row. Each later step passes a null on, so a
        // missing row, icon or image and a hidden icon all end as an empty text.
        const long index = panel->getUserRowById(userId, panel->displayUserArray());
        auto row = index < 0 ? nullptr : std::dynamic_pointer_cast<VMHCTableItemView>(panel->tableView()->rowViewAtRow(index, false));
        auto icon = row ? std::dynamic_pointer_cast<ui::ImageView>(row->viewWithTag(VMHCTableItemView::kAudioTag)) : nullptr;
        return icon && icon->image() && !icon->isHidden() ? icon->image()->name() : "";
    }
};

// The tags are 124 for computer audio, 123 for dial-in and 125 for call-me. A preference counts
// when the meeting offers that way of joining: in the last case dial-in is preferred without
// numbers and the result is 124. Without a usable preference, dial-in wins over computer audio in
// the second case, which is paid, has a telephone user and has numbers; the next two cases each
// drop one of these conditions and fall back to 124.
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
        // The choice is made once per meeting, so each case needs a new meeting. Without the
        // restart, the later cases would find the tab chosen by the first.
        TearDown();
        SetUp();
        offerAudio(c.computer, c.dialIn, c.callMe);
        prefer(c.preferComputer, c.preferDialIn, c.preferCallMe);
        confApp().confContext().answers().set(&IQorConfContext::IsPaidMeeting, c.paid);
        if (c.telephoneUser)
            setUserAudio(kOtherId, 1, false);

        audio()->showAudioInfoWindow();
        EXPECT_EQ(controller().tabView()->getSelectedTabTag(), c.tab);
        // The show above has used up the choice, so asking again gives 0, which means no tab to
        // switch to.
        EXPECT_EQ(audio()->getDefaultTab(), 0) << "only the first show of a meeting asks";
    }

    // The user's own choice stays on later shows.
    offerAudio(true, true, true);
    // The last case offered no call-me. The window is closed and shown again so that its tabs
    // follow the new offer before tab 125 is looked up.
    audio()->closeAudioInfoWindow();
    audio()->showAudioInfoWindow();
    ASSERT_NE(controller().tabView()->getTabItemWithTag(125), nullptr) << "the meeting offers call-me";
    controller().tabView()->getTabItemWithTag(125)->performClick();
    audio()->closeAudioInfoWindow();
    audio()->showAudioInfoWindow();
    EXPECT_EQ(controller().tabView()->getSelectedTabTag(), 125);
    EXPECT_EQ(controller().getSelectedTab(), 125);
}

// Device states matter for computer audio alone: a nonzero speaker or microphone status keeps the
// window open there, while the telephone case has 2 for both and still closes it. Type 2 means
// that audio was left, so the window stays.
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
        // Each case starts without audio and with the window open and the warning set, so that
        // closing the window and clearing the warning can both be seen as effects of the event.
        setAudio(2, false);
        audio()->showAudioInfoWindow();
        controller().setShouldShowNoAudioWarning(true);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentSpeakerStatus, c.speaker);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, c.mic);
        ownAudioTypeChanged(c.type);
        EXPECT_EQ(audio()->isAudioInfoWindowVisible(), c.stillShown);
        // The warning goes for types 0 and 1, even when a device problem keeps the window open,
        // and stays for type 2.
        EXPECT_EQ(controller().shouldShowNoAudioWarning(), c.type == 2) << "joining clears the warning before closing";
        // The last case does not join by itself; the answer is still true because the earlier
        // cases joined in the same meeting.
        EXPECT_EQ(audio()->isJoinedAudioBefore(), true) << "once joined in this meeting";
        audio()->closeAudioInfoWindow();
    }
}

// The tip after a change waits a second, so that a second change within it
// replaces the first; a conference that suppresses status tips gets none.
TEST_F(AudioEventsTest, TwoOwnTypeChangesHalfASecondApartShowOneTipASecondAfterTheSecond)
{
    for (bool suppressed : { false, true }) {
        SCOPED_TRACE(suppressed ? "status tips suppressed" : "status tips shown");
        clearCentredTips();
        confApp().confStatus().answers().set(&IQorConfStatus::IsStatusTipSuppressed, suppressed);

        // Counted from this change, the second one comes at 0.5 seconds. The first tip would have
        // been due at 1.0, so the empty list at 1.4 shows that it was dropped. The second is due
        // at 1.5 and is seen at 1.6.
        ownAudioTypeChanged(0);
        advance(0.5);
        ownAudioTypeChanged(1);
        advance(0.9);
        EXPECT_EQ(centredTipTexts(), std::vector<std::string> {}) << "the first change's tip was replaced";
        advance(0.2);
        const std::vector<std::string> phone { "You are now using your phone for audio in this meeting" };
        EXPECT_EQ(centredTipTexts(), suppressed ? std::vector<std::string> {} : phone);
        // Two more seconds would bring out a late or repeated tip; the list has to stay as it was.
        advance(2.0);
        EXPECT_EQ(centredTipTexts(), suppressed ? std::vector<std::string> {} : phone) << "shown once";
    }
}

// Sub-types 23 and 25 play the ringtone in the speaker test, 24 with 1 or 3 starts a recording in
// the microphone test, and 26 and 27 set the meter of the microphone and the speaker test.
// Starting the ringtone also puts the meter back to 0. A value of the wrong kind is not converted:
// 24 with the text "1" does nothing, while 26 without a value sets the meter to 0.
TEST_F(AudioEventsTest, BridgeDeviceEventsReachTheAudioTestOnlyInItsMatchingState)
{
    enum class Page { Speaker, Microphone, Closed };
    struct Case {
        const char* what;
        int32_t subType;
        base::Value param;
        Page page;
        double meter; // the level the meter shows after (it showed 5 before)
        size_t rings; // ringtones the event started
        size_t recordings; // microphone recordings the event started
    };
    const Case cases[] = {
        { "24 with 0: nothing", 24, base::Value(0), Page::Microphone, 5, 0, 0 },
        { "24 with 2: nothing", 24, base::Value(2), Page::Microphone, 5, 0, 0 },
        { "24 with 1 in the microphone test", 24, base::Value(1), Page::Microphone, 5, 0, 1 },
        { "24 with 3 in the microphone test", 24, base::Value(3), Page::Microphone, 5, 0, 1 },
        { "24 with 3 in the speaker test", 24, base::Value(3), Page::Speaker, 5, 0, 0 },
        { "24 with 1 while the test is closed", 24, base::Value(1), Page::Closed, 5, 0, 0 },
        { "24 with text", 24, base::Value("1"), Page::Microphone, 5, 0, 0 },
        { "25 with 1 in the speaker test", 25, base::Value(1), Page::Speaker, 0, 1, 0 },
        { "23 in the speaker test: the ringtone again", 23, base::Value(), Page::Speaker, 0, 1, 0 },
        { "26 in the microphone test", 26, base::Value(7), Page::Microphone, 7, 0, 0 },
        { "26 without a value", 26, base::Value(), Page::Microphone, 0, 0, 0 },
        { "26 in the speaker test: nothing", 26, base::Value(7), Page::Speaker, 5, 0, 0 },
        { "27 in the speaker test", 27, base::Value(9), Page::Speaker, 9, 0, 0 },
        { "27 while the test is closed: nothing", 27, base::Value(9), Page::Closed, 5, 0, 0 },
        { "28 in the speaker test: nothing", 28, base::Value(9), Page::Speaker, 5, 0, 0 },
        { "an unknown sub-type", 99, base::Value(1), Page::Microphone, 5, 0, 0 },
    };
    offerTestDevices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test opens on the speaker page, and the Yes button leads on to the microphone page,
        // so the three pages are reached as a user would reach them.
        audio()->startAudioWizard();
        ASSERT_TRUE(wizardShows());
        auto view = wizard()->audioWizardView();
        if (c.page == Page::Microphone)
            std::dynamic_pointer_cast<VMButton>(view->viewWithTag(VMAudioWizardView::kYesTag))->performClick();
        if (c.page == Page::Closed)
            audio()->closeAudioWizard();
        // The level is set after the page change and differs from every new level in the cases, 0,
        // 7 and 9, so a meter still at 5 was not touched. The view is held here, so its meter can
        // be read after the test has closed.
        view->levelIndicator()->setDoubleValue(5);
        // The counts are taken after the test is opened and the page changed, so sounds and
        // recordings started by those steps are not put down to the event.
        const size_t rings = calls().count(&IQorAudioAPI::PlayTestRingtone);
        const size_t recordings = calls().count(&IQorAudioAPI::StartMicTestRecording);
        // From the pre-meeting module, through the bridge and the hub.
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeAudioEvents, c.subType, c.param);
        EXPECT_EQ(view->levelIndicator()->doubleValue(), c.meter);
        EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone) - rings, c.rings);
        EXPECT_EQ(calls().count(&IQorAudioAPI::StartMicTestRecording) - recordings, c.recordings);
    }
    // The last case leaves the test open on the microphone page, so there is something for 29 to
    // close.
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeAudioEvents, 29, base::Value());
    EXPECT_FALSE(wizardShows()) << "29 closes the audio test";
}

TEST_F(AudioEventsTest, StartingTheAudioTestClosesTheJoinWindowAndTellsThePreMeetingModule)
{
    offerTestDevices();
    audio()->showAudioInfoWindow();
    audio()->startAudioWizard();
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
    EXPECT_TRUE(wizardShows());
    // Counting the entries, and not just finding one, also catches a start that is reported twice.
    EXPECT_EQ(std::count(bridgeData->events.begin(), bridgeData->events.end(), "3,17,nil"), 1) << "the audio test started";
    audio()->closeAudioWizard();
    EXPECT_FALSE(wizardShows());

    // In the waiting room nothing happens.
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    // This copy of the log is compared as a whole below, so any event sent from the waiting room
    // would fail the test, not just the start of the audio test.
    const AudioLog told = bridgeData->events;
    audio()->showAudioInfoWindow();
    audio()->startAudioWizard();
    EXPECT_FALSE(wizardShows());
    EXPECT_EQ(bridgeData->events, told);
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible()) << "nor does the join-audio window open";
}

TEST_F(AudioEventsTest, AudioStatusChangesReachTheParticipantsPanelThroughTheHubWhenFloating)
{
    // The other user's audio is set before the panel opens, so the first icon comes from filling
    // the rows and the changed one from the event.
    setUserAudio(kOtherId, 0, false);
    openPanelFloating();
    EXPECT_EQ(audioIconOf(kOtherId), "audio_normal");
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, true));
    run();
    EXPECT_EQ(audioIconOf(kOtherId), "mute_audio_normal");

    // The user is unmuted while the panel is closed. The icon of the old row still shows muted,
    // which proves that the event did not reach the rows.
    managers::mainUIMgr()->closeParticipantPanel();
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, false));
    run();
    EXPECT_EQ(audioIconOf(kOtherId), "mute_audio_normal") << "a hidden panel is not refreshed";

    // Opening the panel again reloads the rows. The own user has not joined audio yet and so has
    // no icon until the type changes to 0.
    openPanelFloating();
    EXPECT_EQ(audioIconOf(kMyId), "");
    ownAudioTypeChanged(0);
    EXPECT_EQ(audioIconOf(kMyId), "audio_normal") << "the own row shows computer audio";
}

TEST_F(AudioEventsTest, OwnAudioChangesReachTheFloatingSharingToolbar)
{
    confApp().share().setShareStatus(2);
    // The share status is set before sending starts, and the toolbar's button exists once it has,
    // so the button is looked up after this call.
    managers::shareMgr()->startSendingShare();
    auto fit = managers::shareMgr()->getFitMgr();
    ASSERT_TRUE(fit && fit->fitToolbarWindow()) << "sending shows the floating toolbar";
    auto audioButton = std::dynamic_pointer_cast<VMButton>(fit->fitToolbarWindow()->contentView()->viewWithTag(kFitToolbarAudioTag));
    ASSERT_NE(audioButton, nullptr);
    // The title follows the own audio state: "Join Audio" before joining, then "Mute" while
    // unmuted and "Unmute" while muted.
    EXPECT_EQ(audioButton->title(), "Join Audio");
    ownAudioTypeChanged(0);
    EXPECT_EQ(audioButton->title(), "Mute") << "the own audio type";
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kMyId, true));
    run();
    EXPECT_EQ(audioButton->title(), "Unmute") << "the own mute state";

    // The other user first gets a mute event and then a change to telephone audio, so both kinds
    // of event that moved the own title above are tried for somebody else.
    ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kOtherId, true));
    run();
    setUserAudio(kOtherId, 1, true);
    ASSERT_TRUE(layer().raiseUserEvent(kUserEventAudioTypeChanged, kOtherId));
    run();
    EXPECT_EQ(audioButton->title(), "Unmute") << "another participant's changes leave it alone";
}

} // namespace
} // namespace confui::test
