// The indicator strip over the video: its flow layout, the buttons that follow
// the toolbar, the waiting room, the connected-time clock and the watermark.
#include "StripTestSupport.h"

#include "VCommonUI/VMButton.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "business/QorConfRecords.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/buttons/VMActiveTalkingButton.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {

using VPConfButtonContainerTest = StripTest;

TEST_F(VPConfButtonContainerTest, FlowElementsFillRowsAndTheStripGrowsByWholeRows)
{
    struct Case {
        double width;
        ui::Point sharing;
        ui::Point unpin;
        double height;
    };
    // A row is 36 high, so an element of 27 sits at (36 - 27) / 2 = 4.5 within it. At 800 the
    // second element follows the first after a gap of 5: 10 + 160 + 5 = 175. At 200 it would end
    // at 175 + 120 = 295, so it wraps to 36 + 4.5 = 40.5 and the strip becomes two rows, 72, high.
    const Case cases[] = {
        { 800, { 10, 4.5 }, { 175, 4.5 }, 36 },
        { 200, { 10, 4.5 }, { 10, 40.5 }, 72 },
        // Narrower than the first element + 15: row 0 stays empty.
        { 170, { 10, 40.5 }, { 10, 76.5 }, 108 },
    };
    strip().showBacktoSharingButton();
    strip().showUnlockButton();
    // Fixed sizes keep the arithmetic independent of how wide the titles turn out.
    resize(VPConfButtonContainer::kBacktoSharingTag, 160, 27);
    resize(VPConfButtonContainer::kUnlockTag, 120, 27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        strip().layoutInRect(ui::Rect(0, 50, c.width, 36), c.width);
        EXPECT_EQ(element(VPConfButtonContainer::kBacktoSharingTag)->frame().origin, c.sharing);
        EXPECT_EQ(element(VPConfButtonContainer::kUnlockTag)->frame().origin, c.unpin);
        // The strip keeps the origin and width it was given. Only the height departs from the 36
        // passed in, and it is a multiple of it.
        EXPECT_EQ(strip().frame(), ui::Rect(0, 50, c.width, c.height));
    }
}

TEST_F(VPConfButtonContainerTest, TheWatermarkMovesTheFlowGroupButTheClockDoesNot)
{
    // The encryption mark stands for the flow group here: it is the first element, so its x is
    // where the group starts.
    confApp().confContext().flags().e2eEncrypted = true;
    strip().showE2EView();
    struct Case {
        const char* what;
        bool watermark;
        bool clock;
        double flowX;
    };
    // The watermark moves the start of the group from 10 to 5. The clock makes no difference,
    // alone or together with the watermark.
    const Case cases[] = {
        { "nothing on the right", false, false, 10 },
        { "watermark", true, false, 5 },
        { "clock", false, true, 10 },
        { "both", true, true, 5 },
    };
    strip().showTimeClock();
    // The watermark needs both answers: that the meeting supports one, and a text to show.
    confApp().confContext().answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, true);
    confApp().confContext().answers().set(&IQorConfContext::GetConfidentialWaterMarker, Qor::CStringT<char>("Bob"));
    strip().showWatermarkName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both elements were created once above. Hiding them directly leaves the layout as the
        // only code under test.
        element(VPConfButtonContainer::kWatermarkTag)->setHidden(!c.watermark);
        element(VPConfButtonContainer::kTimeClockTag)->setHidden(!c.clock);
        strip().layoutInRect(ui::Rect(0, 0, 800, 36), 800);
        EXPECT_EQ(element(VPConfButtonContainer::kE2ETag)->frame().origin.x, c.flowX);
        if (c.watermark) {
            ui::Rect mark = element(VPConfButtonContainer::kWatermarkTag)->frame();
            // The watermark ends 5 before the strip's right edge, 800 - 5 = 795, and is centred in
            // the row: a mark 20 high would sit at y = 8.
            EXPECT_EQ(mark.origin.x + mark.size.width, 795);
            EXPECT_EQ(mark.origin.y, (36 - mark.size.height) / 2);
        }
    }
}

TEST_F(VPConfButtonContainerTest, ButtonsFollowingTheToolbarHideAndComeBackWithIt)
{
    // The toolbar is hidden before the conditions for the two buttons are set, so it is the
    // toolbar's return that brings them up.
    controller().hideToolbar();
    // Gives the toolbar time to finish hiding; the assertion then makes sure the test starts from
    // the right state.
    advance(1.0);
    ASSERT_FALSE(toolbarShows());
    confApp().confContext().flags().e2eEncrypted = true;
    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, true);
    confApp().video().setLeadMode(true);
    controller().showToolbar(VPConfToolbarController::kNeverHide);
    advance(1.0);
    ASSERT_TRUE(toolbarShows());
    EXPECT_TRUE(shows(VPConfButtonContainer::kLeaderModeTag));
    EXPECT_TRUE(shows(VPConfButtonContainer::kE2ETag));

    controller().hideToolbar();
    advance(1.0);
    ASSERT_FALSE(toolbarShows());
    EXPECT_FALSE(shows(VPConfButtonContainer::kLeaderModeTag));
    EXPECT_FALSE(shows(VPConfButtonContainer::kE2ETag));

    // Nothing but the toolbar changes this time, so the buttons must have kept their reasons to
    // show.
    controller().showToolbar(VPConfToolbarController::kNeverHide);
    advance(1.0);
    EXPECT_TRUE(shows(VPConfButtonContainer::kLeaderModeTag));
    EXPECT_TRUE(shows(VPConfButtonContainer::kE2ETag));
}

TEST_F(VPConfButtonContainerTest, ShowSelfViewNeverShowsWithTwoUsersInGalleryOrForViewOnly)
{
    struct Case {
        const char* what;
        // The number of users counts me. User 2 stays throughout, and user 3 comes and goes to
        // make it three or two.
        uint32_t users;
        bool gallery;
        bool viewOnly;
        bool shown;
    };
    const Case cases[] = {
        { "three users, my video hidden", 3, false, false, true },
        { "exactly two users", 2, false, false, false },
        { "gallery", 3, true, false, false },
        { "view-only attendee", 3, false, true, false },
    };
    // My hidden video is the condition common to all the cases; the cases vary only what can still
    // forbid the button.
    confApp().video().setHideSelfView(true);
    participant(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.users == 3)
            participant(3);
        else
            confApp().removeUser(3);
        // There is only a toggle, so it is used only when the mode differs. The assertion below
        // catches a toggle that did not take effect.
        if (managers::mainUIMgr()->isWallViewMode() != c.gallery)
            managers::mainUIMgr()->toggleWallViewMode();
        ASSERT_EQ(managers::mainUIMgr()->isWallViewMode(), c.gallery);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        strip().updateShowSelfView();
        EXPECT_EQ(shows(VPConfButtonContainer::kShowSelfViewTag), c.shown);
    }
}

TEST_F(VPConfButtonContainerTest, CancellingTheSpotlightEndsItAndHidesTheButton)
{
    strip().showLeaderModeButton();
    // The click itself must do both things: send one call with 0 in both arguments, and hide the
    // button without a further update of the strip.
    button(VPConfButtonContainer::kLeaderModeTag)->performClick();
    ASSERT_EQ(calls().count(&IQorVideoControlAPI::SpotlightVideo), 1u);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::SpotlightVideo).arg<0>(), 0);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::SpotlightVideo).arg<1>(), 0u);
    EXPECT_FALSE(shows(VPConfButtonContainer::kLeaderModeTag));
}

TEST_F(VPConfButtonContainerTest, UnpinningClearsTheThumbnailSelectionExceptInAMeetingOfTwo)
{
    constexpr uint32_t kSelected = 9;
    struct Case {
        uint32_t others;
        int32_t users;
        bool cleared;
    };
    // The number of users is the others plus me. Two users are the exception: the selection
    // survives the click there, while with one or three users it is cleared.
    const Case cases[] = { { 0, 1, true }, { 1, 2, false }, { 2, 3, true } };
    // Kept across the cases, so a case adds only the users still missing: none, then one, then one
    // more.
    uint32_t joined = 0;
    for (const Case& c : cases) {
        auto videos = managers::thumbnailController()->videosMgr();
        // Selected again in each case, since the click of the case before may have cleared it.
        videos->setSelectedByID(kSelected, true);
        for (; joined < c.others; ++joined)
            participant(kMe + 1 + joined, { sendingVideo });
        // The outcome depends on the user count, so a wrong count stops the test here and does not
        // show up as a wrong selection.
        ASSERT_EQ(VPConfHelper::sharedConfHelper()->getUserCount(), c.users);
        strip().showUnlockButton();
        button(VPConfButtonContainer::kUnlockTag)->performClick();
        EXPECT_EQ(videos->getSelectedUserID(), c.cleared ? 0u : kSelected) << c.users << " users";
        EXPECT_FALSE(shows(VPConfButtonContainer::kUnlockTag));
    }
}

TEST_F(VPConfButtonContainerTest, TheWaitingRoomHidesTheWholeStrip)
{
    strip().showUnlockButton();
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    strip().updateUI();
    EXPECT_TRUE(strip().isHidden());
    // The strip is hidden as a whole and the button's own state is left alone, so the button is
    // there again as soon as the strip comes back.
    EXPECT_TRUE(shows(VPConfButtonContainer::kUnlockTag));

    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, false);
    strip().updateUI();
    EXPECT_FALSE(strip().isHidden());
}

TEST_F(VPConfButtonContainerTest, TheClockShowsMyConnectedTime)
{
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Below an hour the clock has two parts, from 3600 seconds on it has three. The last value is
    // ten hours and 61 seconds: the 61 split into one minute and one second, which gives 10:01:01.
    const Case cases[] = { { 59, "00:59" }, { 3599, "59:59" }, { 3600, "01:00:00" }, { 36000 + 61, "10:01:01" } };
    confApp().setShowConnectedTime(true);
    strip().updateTimeClockStatus();
    for (const Case& c : cases) {
        confApp().confStatus().setElapsedSeconds(1, c.seconds);
        // One tick of the clock. The expected text is the number just set with no second added, so
        // the clock reads the status at the tick and does not count by itself.
        advance(1.0);
        EXPECT_EQ(button(VPConfButtonContainer::kTimeClockTag)->title(), c.text);
    }
    EXPECT_FALSE(element(VPConfButtonContainer::kTimeClockTag)->accessibilityDescription().empty());
}

TEST_F(VPConfButtonContainerTest, TheClockRegistersOnceAndHidingEndsIt)
{
    confApp().setShowConnectedTime(true);
    VMTimer* timer = VMTimer::shareTimer_1_0();
    ASSERT_NE(timer, nullptr);
    // The timer is shared and may already hold other entries, so only the difference is checked.
    const size_t before = timer->itemCount();
    strip().updateTimeClockStatus();
    // Shows a clock that is already running. A second entry would make it tick twice.
    strip().showTimeClock();
    EXPECT_EQ(timer->itemCount(), before + 1);
    EXPECT_TRUE(timer->isExistObserver(&strip(), VPConfButtonContainer::kTimeClockTimerTag));

    confApp().setShowConnectedTime(false);
    // Hiding has to take the strip off the shared timer as well as hide the view.
    strip().updateTimeClockStatus();
    EXPECT_FALSE(timer->isExistObserver(&strip(), VPConfButtonContainer::kTimeClockTimerTag));
    EXPECT_FALSE(shows(VPConfButtonContainer::kTimeClockTag));
}

TEST_F(VPConfButtonContainerTest, AClockTickWithTheDisplayTurnedOffHidesTheClock)
{
    confApp().setShowConnectedTime(true);
    strip().updateTimeClockStatus();
    advance(1.0);
    ASSERT_TRUE(shows(VPConfButtonContainer::kTimeClockTag)) << "the clock shows while the display is on";
    // The strip is not told about the change. The clock has to notice it on its next tick and hide
    // itself.
    confApp().setShowConnectedTime(false);
    advance(1.0);
    EXPECT_FALSE(shows(VPConfButtonContainer::kTimeClockTag));
}

TEST_F(VPConfButtonContainerTest, AnEmptyWatermarkShowsNothing)
{
    confApp().confContext().answers().set(&IQorConfContext::IsSupportConfidentialWaterMarker, true);
    // The meeting supports a watermark, but this test supplies no text for it. The element is then
    // not created at all, rather than created and hidden.
    strip().updateWatermarkName();
    EXPECT_EQ(element(VPConfButtonContainer::kWatermarkTag), nullptr);
}

TEST_F(VPConfButtonContainerTest, CleanUpLeavesNoTimerEntryAndNoButtons)
{
    confApp().setShowConnectedTime(true);
    strip().updateTimeClockStatus();
    strip().showUnlockButton();
    // Holds the strip beyond the clean-up, so it can still be examined after the controller has
    // let go of it.
    auto cleaned = managers::toolbarController()->buttonContainer();
    // Clean-up lets the tips manager go with the meeting.
    allowMissingManager("tipsMgr");
    controller().cleanUp();
    // An entry left on the shared timer would go on calling a strip whose meeting is over.
    EXPECT_FALSE(VMTimer::shareTimer_1_0()->isExistObserver(cleaned.get(), VPConfButtonContainer::kTimeClockTimerTag));
    EXPECT_EQ(cleaned->viewWithTag(VPConfButtonContainer::kUnlockTag), nullptr);
    // The link back to the controller is cut too, so a strip that outlives the clean-up does not
    // reach for it.
    EXPECT_EQ(cleaned->toolbarController(), nullptr);
}

TEST_F(VPConfButtonContainerTest, SomeoneElsesRecordingBlinksEveryHalfSecond)
{
    confApp().record().answers().set(&IQorRecordAPI::IsMeetingRecording, true);
    strip().showRecordingButton();
    auto indicator = std::dynamic_pointer_cast<ui::ImageView>(element(VPConfButtonContainer::kRecordingIndicatorTag));
    ASSERT_NE(indicator, nullptr);
    // The image before the first tick is recorded as well, so three ticks give four names, and the
    // two images must alternate from the first one on.
    std::vector<std::string> seen { indicator->image()->name() };
    for (int tick = 0; tick < 3; ++tick) {
        advance(0.5);
        seen.push_back(indicator->image()->name());
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "record_indicator1", "record_indicator2", "record_indicator1", "record_indicator2" }));
}

TEST_F(VPConfButtonContainerTest, TheBlinkTimerStopsOnlyWhenBothRecordingMarksAreHidden)
{
    // My own recording is running, so after the next two calls both marks are on the strip and
    // share one blink timer.
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
    strip().showRecordingButton();
    strip().updateRecordingView();
    ASSERT_TRUE(shows(VPConfButtonContainer::kRecordingViewTag));

    strip().hideRecordingButton();
    // The view of my own recording is still shown and needs the timer.
    EXPECT_NE(strip().timer(), nullptr);

    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 0);
    strip().updateRecordingView();
    EXPECT_FALSE(shows(VPConfButtonContainer::kRecordingViewTag));
    // With the second mark gone nothing blinks, and the timer is dropped and not left running
    // idle.
    EXPECT_EQ(strip().timer(), nullptr);
}

TEST_F(VPConfButtonContainerTest, WhileIRecordOnlyMyRecordingViewBlinks)
{
    confApp().record().answers().set(&IQorRecordAPI::IsMeetingRecording, true);
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
    // Someone records and so do I. In this state the strip shows both marks, but only the view of
    // my recording may blink.
    confApp().record().answers().set(&IQorRecordAPI::GetMyLocalRecordState, 1);
    strip().showRecordingButton();
    strip().updateRecordingView();
    auto indicator = std::dynamic_pointer_cast<ui::ImageView>(element(VPConfButtonContainer::kRecordingIndicatorTag));
    ASSERT_NE(indicator, nullptr);
    // Lets one and a half seconds pass in half-second steps and notes the indicator's image after
    // each of them. The time passes for the whole strip, so a second call goes on from where the
    // first ended.
    auto names = [&] {
        std::vector<std::string> seen;
        for (int tick = 0; tick < 3; ++tick) {
            advance(0.5);
            seen.push_back(indicator->image()->name());
        }
        return seen;
    };
    const std::string still = indicator->image()->name();
    EXPECT_EQ(names(), (std::vector<std::string> { still, still, still })) << "someone else's mark stays still";

    // I stop; the meeting is still recorded, so the other mark blinks.
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 0);
    confApp().record().answers().set(&IQorRecordAPI::GetMyLocalRecordState, 0);
    strip().updateRecordingView();
    const auto seen = names();
    // Which of the two images comes first depends on where the blinking stands, so only the
    // alternation is checked: the second differs from the first, and the third equals it again.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

// A meeting of three in which I, Bob and Carol are without video, with the count button already
// shown. The tests turn it from the count to a talker and back.
class NoVideoUserButtonTest : public StripTest {
protected:
    static constexpr uint32_t kBob = 2;
    static constexpr uint32_t kCarol = 3;
    void SetUp() override
    {
        StripTest::SetUp();
        // A failed base set-up does not stop this one by itself, and the lines below need a ready
        // meeting.
        if (HasFatalFailure())
            return;
        me().info().audioStatus.audioType = 0;
        me().info().videoStatus.isSending = 0;
        // The first call lets Bob join and later calls return the same user, so asking for him
        // again does not raise the count.
        participant(kBob).info().screenName = "Bob";
        participant(kBob).info().audioStatus.audioType = 0;
        participant(kCarol).info().audioStatus.audioType = 0;
        // Comes after the users have joined and their states are set, so the button starts with
        // all three of them counted.
        strip().showNoVideoUserCountButton();
    }
    // Null when the button is missing or is of another type, which the first test asserts before
    // it uses the result.
    std::shared_ptr<VMActiveTalkingButton> talking()
    {
        return std::dynamic_pointer_cast<VMActiveTalkingButton>(element(VPConfButtonContainer::kNoVideoUserTag));
    }
};

TEST_F(NoVideoUserButtonTest, CountStateAndTalkingState)
{
    ASSERT_NE(talking(), nullptr);
    EXPECT_EQ(talking()->title(), "Total non-video participants: 3");
    EXPECT_FALSE(talking()->isTalking());

    strip().updateNoVideoTalkingUserName(std::string("Bob"), kBob);
    EXPECT_EQ(talking()->title(), "Bob");
    EXPECT_TRUE(talking()->isTalking());
    EXPECT_EQ(talking()->talkingUserId(), kBob);
    ASSERT_NE(talking()->normalBackgroundColor(), nullptr);
    EXPECT_DOUBLE_EQ(talking()->normalBackgroundColor()->blueComponent(), 1.0);
    // The red part is 45 of 255, about 0.18, beside a full blue.
    EXPECT_DOUBLE_EQ(talking()->normalBackgroundColor()->redComponent(), 0x2D / 255.0);
    // However long the talker's name is, the button must not grow beyond 300.
    EXPECT_LE(talking()->frame().size.width, 300);
    // The title holds the bare name; the sentence around it exists only in the string made for
    // display.
    auto text = talking()->getAttributeDisplayString();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), "Bob is talking ...");

    // An empty name or no user id is the count again.
    strip().updateNoVideoTalkingUserName(std::string(), kBob);
    EXPECT_FALSE(talking()->isTalking());
    // Bob's id was passed along with the empty name, and still no talker is kept.
    EXPECT_EQ(talking()->talkingUserId(), 0u);
}

TEST_F(NoVideoUserButtonTest, TheTalkerLosingAudioOrStartingVideoReturnsToTheCount)
{
    struct Case {
        const char* what;
        uint32_t changed;
        // Changes one thing about the user of the case. The lambdas capture nothing, so they
        // convert to a plain function pointer.
        void (*change)(sim::SimUser::Info&);
        bool backToCount;
    };
    // Only a change to the talker counts. Carol being muted leaves Bob's name up, and so does a
    // notification about Bob that changes nothing.
    const Case cases[] = {
        { "talker muted", kBob, [](sim::SimUser::Info& i) { i.audioStatus.isMuted = true; }, true },
        { "talker left audio", kBob, [](sim::SimUser::Info& i) { i.audioStatus.audioType = 2; }, true },
        { "talker started video", kBob, [](sim::SimUser::Info& i) { i.videoStatus.isSending = 1; }, true },
        { "talker still talking", kBob, [](sim::SimUser::Info&) { }, false },
        { "another user muted", kCarol, [](sim::SimUser::Info& i) { i.audioStatus.isMuted = true; }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts Bob back to unmuted, in audio and without video, since the case before may have
        // changed any of these.
        participant(kBob).info().audioStatus = {};
        participant(kBob).info().audioStatus.audioType = 0;
        participant(kBob).info().videoStatus.isSending = 0;
        // Brings the talking state back, which the case before may have ended. Otherwise a return
        // to the count would prove nothing.
        strip().updateNoVideoTalkingUserName(std::string("Bob"), kBob);
        c.change(participant(c.changed).info());
        // The same call serves the case where video starts, so it has to look at the talker's
        // video as well as the audio.
        strip().updateNoVideoTalkingUserWhenAudioChanged(c.changed);
        EXPECT_EQ(talking()->isTalking(), !c.backToCount);
    }
}

TEST_F(NoVideoUserButtonTest, ManageParticipantsIsOfferedToHostsOnly)
{
    EXPECT_EQ(strip().getNoVideoUserMenu()->itemArray().size(), 1u);
    confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, true);
    // The menu is asked for again and reflects the role at that moment, so becoming host adds the
    // second item without any update of the strip.
    EXPECT_EQ(strip().getNoVideoUserMenu()->itemArray().size(), 2u);
}

TEST_F(NoVideoUserButtonTest, HidingKeepsTheButtonAndItsFrameReadsZero)
{
    // The frame has to read as empty while the button is hidden, so that nothing is placed by
    // where the button used to be.
    strip().hideNoVideoUserCountButton();
    EXPECT_FALSE(shows(VPConfButtonContainer::kNoVideoUserTag));
    EXPECT_EQ(strip().getNoVideUserButtonFrame(), ui::Rect());
}

TEST_F(NoVideoUserButtonTest, TheTalkingLabelForAttendeesShowsAnUnknownTalkerNot)
{
    strip().try2ShowActiveTalkingViewForAttendee(kBob);
    EXPECT_TRUE(shows(VPConfButtonContainer::kTalkingUserTag));
    // No user has the id 99. The label is up for Bob at this point, so the unknown talker must
    // hide it and not leave the old name standing.
    strip().try2ShowActiveTalkingViewForAttendee(99);
    EXPECT_FALSE(shows(VPConfButtonContainer::kTalkingUserTag));
}

TEST_F(VPConfButtonContainerTest, PickingTheTickedMicrophoneAgainClearsTheOriginalSoundChoice)
{
    QorDeviceInfo_s first;
    first.deviceId = Qor::CStringT<char>("mic-1");
    first.deviceName = Qor::CStringT<char>("Built-in");
    QorDeviceInfo_s second;
    second.deviceId = Qor::CStringT<char>("mic-2");
    second.deviceName = Qor::CStringT<char>("Headset");
    confApp().audio().setMics({ first, second });
    // The second microphone is the current choice, so its menu item is the ticked one.
    confApp().audio().SetOriginalSoundMicId(Qor::CStringT<char>("mic-2"));

    ui::MenuRef menu = strip().getOriginalSoundMenu();
    ASSERT_NE(menu, nullptr);
    // A disabled heading comes first, then the microphones in their order, so item 1 is "mic-1"
    // and item 2 is "mic-2".
    ASSERT_EQ(menu->items().size(), 3u);
    EXPECT_FALSE(menu->items()[0]->isEnabled());
    EXPECT_EQ(menu->items()[2]->title(), "Headset");

    // Picking the ticked item works as a switch: it takes the choice back instead of setting the
    // same microphone again.
    menu->items()[2]->sendAction();
    EXPECT_EQ(confApp().audio().originalSoundMicId(), Qor::CStringT<char>(""));
    // The log line ends with the device id that results from the pick, so nothing follows the
    // colon here.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
              std::tuple(Qor::CStringT<char>("VelaUI"), Qor::CStringT<char>("[VPConfButtonContainer onOriginalSoundMenuAction], deviceId:")));

    // The same menu object is used again. This microphone is not the current choice, so picking it
    // simply sets it.
    menu->items()[1]->sendAction();
    EXPECT_EQ(confApp().audio().originalSoundMicId(), Qor::CStringT<char>("mic-1"));
}

TEST_F(VPConfButtonContainerTest, NoMicrophonesGiveNoOriginalSoundMenu)
{
    confApp().audio().setMics({});
    // Without microphones there is no menu at all, not one with only the heading, so a caller has
    // to be ready for null.
    EXPECT_EQ(strip().getOriginalSoundMenu(), nullptr);
}

} // namespace confui::test
