// The quick-start screen: when it takes the meeting window, its row of
// buttons, its details and the "copied" note after copying the invitation URL.
// The meeting's UI is the module's own; a breakout room is the simulated
// conference's.
#include <gtest/gtest.h>

#include "confui/test/BreakoutRooms.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/IQorUser.h"
#include "meetingwindow/screens/MeetingWindowNotifications.h"
#include "meetingwindow/screens/VMQuickStartButton.h"
#include "meetingwindow/screens/VMQuickStartView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "ui/GraphicsContext.h"
#include "ui/Pasteboard.h"
#include "ui/TextMeasurer.h"
#include "video/VMActiveSpeakerTextView.h"

namespace confui::test {
namespace {

using ui::Point;
using ui::Rect;

// The meeting brought up with the module's own managers; the test makes the
// meeting ready once the conference says what kind of meeting it is.
class VMQuickStartTest : public MeetingTest {
protected:
    // Reads on only when the base fixture came up, then puts shared state into a known condition
    // and makes the local user. The meeting itself is not ready yet; tests set their conference
    // answers first and then call getReady or makeScreen.
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would run on a half-built meeting.
        if (HasFatalFailure())
            return;
        // The measurer is shared by the whole process. A fixed advance per character lets tests
        // work out widths by hand, and TearDown has to put the font-file metric back.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        // Spoken strings are kept statically and outlive a test, while the copy tests compare the
        // whole list.
        VMSpeecher::clearSpokenStrings();
        makeLocalUser(confApp());
    }
    // Lets the screen go before the base takes the meeting down. The pointer may be null, as some
    // tests never call makeScreen. One test also calls this by hand in a loop, so it must leave
    // the fixture ready for another SetUp.
    void TearDown() override
    {
        if (quickStart)
            quickStart->cleanUp();
        quickStart = nullptr;
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
        MeetingTest::TearDown();
    }
    // A failed assertion here returns from this helper only; the calling test goes on.
    void getReady() { ASSERT_TRUE(makeMeetingReady(layer())); }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    static VMMainUIMgr& main() { return *managers::mainUIMgr(); }

    // The screen over the main view of the ready meeting's window, sized `size`.
    VMQuickStartView& makeScreen(ui::Size size = { 1000, 600 })
    {
        // Makes the meeting ready on the first call only, so a test can build several screens in
        // one meeting. Answers that matter while the meeting gets ready must be set before that
        // first call.
        if (!managers::uiMgr()->isConfReady())
            getReady();
        // Replaces the previous manager without cleaning it up; a test that makes more than one
        // screen calls cleanUp itself in between.
        quickStart = VMQuickStartMgr::create(main().mainViewController()->view());
        screen().setFrame(Rect(Point(), size));
        return screen();
    }
    // Valid only after makeScreen, since quickStart is dereferenced unchecked.
    VMQuickStartView& screen() { return *quickStart->quickStartView(); }
    // Gives null for a button that was not made, which differs from one that was made and then
    // hidden.
    std::shared_ptr<VMQuickStartButton> button(long tag) { return screen().buttonWithTag(tag); }
    void setURL(const char* url)
    {
        confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::GetJoinMeetingUrl, Qor::CStringT<char>(url));
    }
    // The two answers live on different objects: the kind of meeting on the conference context,
    // the video state on the conference manager.
    void shareOnlyMeeting(bool shareOnly, bool nobodySendsVideo)
    {
        confApp().confContext().answers().set(&IQorConfContext::IsShareOnlyMeeting, shareOnly);
        confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, nobodySendsVideo);
    }
    // The texts the screen drew, in order.
    std::vector<std::string> drawnTexts()
    {
        // Draws into a fresh context and keeps the screen's own non-empty texts. A label whose
        // value is empty is therefore followed directly by the next label, and indexes into the
        // result count only texts that were really drawn.
        ui::GraphicsContext context;
        screen().displayInContext(context);
        std::vector<std::string> texts;
        for (const auto& operation : context.operationsOf(&screen()))
            if (operation.kind == ui::DrawOperation::Kind::DrawText && !operation.text.empty())
                texts.push_back(operation.text);
        return texts;
    }

    // The manager a test makes for itself, null until makeScreen. The tests of the helper look at
    // the module's own one, main().quickStartMgr(), instead.
    std::shared_ptr<VMQuickStartMgr> quickStart;
};

TEST_F(VMQuickStartTest, TheButtonRowIsCentredWithTheJoinAudioButtonLower)
{
    struct Case {
        const char* name;
        bool shareDisabled;
        bool inBreakoutRoom;
        ui::Size size;
        std::vector<Point> origins; // join audio, then share and invite as present
    };
    // Buttons are 180 wide and start 230 apart. Three take 3 * 180 + 2 * 50 = 640, so in 1000
    // points the row starts at (1000 - 640) / 2 = 180; two take 410 and start at 295; one starts
    // at 410. In 500 points the row would start at -70 and is held at 0. The join-audio button
    // stands 20 lower than the others, also when their y is held at 0, hence its -20.
    const Case cases[] = {
        { "three buttons", false, false, { 1000, 600 }, { { 180, 140 }, { 410, 160 }, { 640, 160 } } },
        { "without share", true, false, { 1000, 600 }, { { 295, 140 }, { 525, 160 } } },
        { "join audio alone", true, true, { 1000, 600 }, { { 410, 140 } } },
        { "narrow and low", false, false, { 500, 250 }, { { 0, -20 }, { 230, 0 }, { 460, 0 } } },
    };
    for (const auto& c : cases) {
        // Both answers are given before makeScreen, because whether a share button exists is
        // settled when the screen is made.
        confApp().confContext().answers().set(&IQorConfContext::IsScreenShareDisabled, c.shareDisabled);
        breakout().setInside(c.inBreakoutRoom);
        makeScreen(c.size);
        screen().updateUI();
        screen().relayoutUI();

        std::vector<Point> origins;
        // Skips missing as well as hidden buttons: in a breakout room the share button is absent,
        // while the invite button exists but is hidden.
        for (long tag : { VMQuickStartView::JoinAudio, VMQuickStartView::Share, VMQuickStartView::Invite })
            if (auto shown = button(tag); shown && !shown->isHidden())
                origins.push_back(shown->frame().origin);
        EXPECT_EQ(origins, c.origins) << c.name;
        EXPECT_EQ(screen().getShowingButtonCount(), static_cast<int>(c.origins.size())) << c.name;
        // Each case's screen goes before the next one is made. After the last case TearDown calls
        // cleanUp once more, so it has to bear a second call.
        quickStart->cleanUp();
    }
}

TEST_F(VMQuickStartTest, TheJoinAudioButtonGrowsWithItsSubtitleUpTo230AndNeverNarrows)
{
    makeScreen();
    auto audio = button(VMQuickStartView::JoinAudio);
    ASSERT_TRUE(audio);
    struct Sizing {
        const char* subtitle;
        double width;
    };
    // 13-point text advances 6.5 points a character.
    const Sizing steps[] = { { nullptr, 180 }, { "Computer Audio Connected and a little more", 230 }, { "Short", 230 } };
    // The steps share one button, so their order matters. The long subtitle has 42 characters, 42
    // * 6.5 = 273 points, and is capped at 230. "Short" needs only 32.5 and would fit in 180, yet
    // the width stays at 230.
    for (const auto& step : steps) {
        audio->setSubTitle(step.subtitle ? std::optional<std::string>(step.subtitle) : std::nullopt);
        audio->setFrameSize(ui::Size(audio->getBtnWidth(), 180));
        EXPECT_EQ(audio->frame().size.width, step.width) << (step.subtitle ? step.subtitle : "none");
    }
}

TEST_F(VMQuickStartTest, TheSubtitleSaysHowTheUserJoinedAudio)
{
    struct Case {
        int32_t audioType;
        std::optional<std::string> subtitle;
    };
    const Case cases[] = { { 0, "Computer Audio Connected" }, { 1, "Phone Connected" }, { 2, std::nullopt } };
    auto& me = confApp().setMyUserId(1);
    makeScreen();
    // Type 2 comes last, after a subtitle has been set, so it also shows that updateUI clears an
    // earlier subtitle and doesn't just leave it unset.
    for (const auto& c : cases) {
        // Changes the user's status in place; the button takes it up at the following updateUI.
        me.info().audioStatus.audioType = c.audioType;
        screen().updateUI();
        EXPECT_EQ(button(VMQuickStartView::JoinAudio)->subTitle(), c.subtitle) << c.audioType;
    }
}

TEST_F(VMQuickStartTest, InABreakoutRoomInviteAndCopyHideAndTheRoomIsNamed)
{
    // Entered before the screen is made, as the share button is left out at creation and not
    // hidden later.
    breakout().setInside(true);
    makeScreen();
    screen().updateUI();
    screen().relayoutUI();

    EXPECT_EQ(button(VMQuickStartView::Share), nullptr) << "no share button is made in a breakout room";
    EXPECT_TRUE(button(VMQuickStartView::Invite)->isHidden());
    EXPECT_TRUE(screen().copyURLButton()->isHidden());
    const auto texts = drawnTexts();
    // Fatal, since the lines below index the vector. Entries 2 and 3 are where an ordinary meeting
    // has the invitation URL's label and address, so the room takes their place.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[2], "Breakout Rooms");
    EXPECT_EQ(texts[3], "Room 1");
}

TEST_F(VMQuickStartTest, TheDetailsStandAboveTheJoinAudioButton)
{
    confApp().setMyUserId(1).answers().set(&IQorUser::GetAttendeeId, 27u);
    setURL("https://vela.us/j/123456789");
    makeScreen();
    screen().relayoutUI();

    const auto texts = drawnTexts();
    // The host and topic labels stand without values because the test gives none and drawnTexts
    // drops empty texts.
    EXPECT_EQ(texts, (std::vector<std::string> { "Participant ID:", "27", "Invitation URL:", "https://vela.us/j/123456789",
                                                 "Host Name:", "Meeting Topic:" }));
    const Rect audio = button(VMQuickStartView::JoinAudio)->frame();
    // The details hang on the join-audio button's frame: 38 to the right of its left edge and 40
    // above its top, y growing upwards. With that button at x 180, the base is at x 218 and the
    // copy button at 218 + 170 = 388.
    const Point base(audio.origin.x + 38, audio.origin.y + audio.size.height + 40);
    EXPECT_EQ(screen().getBaseInfoPoint(), base);
    EXPECT_EQ(screen().copyURLButton()->frame().origin, Point(base.x + 170, base.y + 30));
}

TEST_F(VMQuickStartTest, TheTalkingLineShowsWithTwoUsersUnlessTheAudioIsAnOutsideConference)
{
    makeScreen();
    screen().updateUI();
    EXPECT_TRUE(screen().talkingTextView()->isHidden()) << "the local user alone";
    confApp().addUser(2);
    screen().updateUI();
    EXPECT_FALSE(screen().talkingTextView()->isHidden());

    confApp().confContext().meetingItem()->answers().set(&ITNMeetingItem::IsTspAudio, true); // an outside audio conference
    // Back to one user, which would hide the line in an ordinary meeting. The line has to be
    // visible before this step, or "left as it was" would prove nothing.
    confApp().removeUser(2);
    screen().updateUI();
    EXPECT_FALSE(screen().talkingTextView()->isHidden()) << "left as it was";
}

TEST_F(VMQuickStartTest, CopyingTheURLPutsItAloneOnThePasteboardAndShowsTheNoteFor10Seconds)
{
    setURL("https://vela.us/j/123456789");
    makeScreen();
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    // An entry of another type, so the check of the types below fails if copying only adds the URL
    // beside what was there.
    pasteboard->setString("old", "public.html");

    screen().copyURLButton()->performClick();

    EXPECT_EQ(pasteboard->stringForType(), "https://vela.us/j/123456789");
    EXPECT_EQ(pasteboard->types(), std::vector<std::string> { ui::kPasteboardTypeString });
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { VPBundleHelper::localizedString("LN_Invitation_CopiedToClipboard_21232") });
    // The note comes about 0.3 seconds after the click: not yet at 0.29, there at 0.31. The
    // pasteboard and the speech are already done before any time passes.
    advance(0.29);
    EXPECT_FALSE(screen().isShowingCopyURLTip());
    advance(0.02);
    EXPECT_TRUE(screen().isShowingCopyURLTip());
    EXPECT_TRUE(screen().copyURLButton()->isHidden());

    // The second copy comes 5.31 seconds after the click. At 10.81 the first note's time would
    // have run out, but the note still shows; at 15.81, 10.5 seconds after the second copy, it is
    // gone and the button is back.
    advance(5);
    // Calls the handler directly, as the copy button is hidden while the note shows.
    quickStart->onCopyURL(*screen().copyURLButton());
    advance(5.5);
    EXPECT_TRUE(screen().isShowingCopyURLTip()) << "the second copy restarted the 10 seconds";
    advance(5);
    EXPECT_FALSE(screen().isShowingCopyURLTip());
    EXPECT_FALSE(screen().copyURLButton()->isHidden());
}

TEST_F(VMQuickStartTest, CopyingAnEmptyURLDoesNothing)
{
    makeScreen();
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString("kept");
    screen().copyURLButton()->performClick();
    // Well past the 0.3 seconds after which a note would appear, so the last check is not merely
    // too early.
    advance(1);
    EXPECT_EQ(pasteboard->stringForType(), "kept");
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());
    EXPECT_FALSE(screen().isShowingCopyURLTip());
}

TEST_F(VMQuickStartTest, TheButtonsHideTheTipsAndActThroughTheirManagers)
{
    makeScreen();
    auto toolbar = managers::toolbarController();
    ASSERT_NE(toolbar, nullptr);
    auto tips = toolbar->tipsMgr();
    ASSERT_NE(tips, nullptr);
    // The tip has to be up again before each click, or the check that the click hid it would pass
    // on a tip that was already gone.
    auto showTip = [&] {
        tips->showShareScreenTip(ui::Rect(100, 100, 40, 40), managers::confWindow(), true);
        ASSERT_TRUE(tips->isShareScreenTipShowing());
    };

    showTip();
    button(VMQuickStartView::JoinAudio)->performClick();
    EXPECT_FALSE(tips->isShareScreenTipShowing());
    EXPECT_NE(joinAudioWindowTab(), 0) << "the join-audio window shows";

    showTip();
    button(VMQuickStartView::Share)->performClick();
    EXPECT_FALSE(tips->isShareScreenTipShowing());
    EXPECT_TRUE(managers::shareMgr()->isSelectShareWindowShowing()) << "the share selection shows";

    showTip();
    // Counted just before the click, so earlier invitations don't matter.
    const size_t invites = calls().count(&IQorConfMgrAPI::ShowInviteWindow);
    button(VMQuickStartView::Invite)->performClick();
    EXPECT_FALSE(tips->isShareScreenTipShowing());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), invites + 1) << "the conference shows its invitation";
}

TEST_F(VMQuickStartTest, ShowingTheScreenRefreshesItAndHidesTheUnpinButton)
{
    makeScreen();
    auto container = managers::toolbarController()->buttonContainer();
    ASSERT_NE(container, nullptr) << "the meeting toolbar's buttons";
    // False for a missing button as well as a hidden one; the assertion after showBoth makes sure
    // that both are there to begin with.
    auto shows = [&](long tag) {
        auto element = container->viewWithTag(tag);
        return element && !element->isHidden();
    };
    auto showBoth = [&] {
        container->showUnlockButton();
        container->showCameraButton();
    };
    showBoth();
    ASSERT_TRUE(shows(VPConfButtonContainer::kUnlockTag) && shows(VPConfButtonContainer::kCameraTag));
    quickStart->showQuickStart();
    EXPECT_FALSE(shows(VPConfButtonContainer::kUnlockTag)) << "the unpin button goes";
    EXPECT_FALSE(shows(VPConfButtonContainer::kCameraTag)) << "and the camera button";
    // Brings both buttons back while quick start is still showing. If the second showQuickStart
    // did its work again, they would be hidden again.
    showBoth();
    quickStart->showQuickStart();
    EXPECT_TRUE(shows(VPConfButtonContainer::kUnlockTag) && shows(VPConfButtonContainer::kCameraTag)) << "once: showing again changes nothing";
    EXPECT_FALSE(screen().isHidden());
    EXPECT_TRUE(quickStart->isShowingQuickStart());
    quickStart->hideQuickStart();
    EXPECT_TRUE(screen().isHidden());
}

TEST_F(VMQuickStartTest, TheHelperShowsQuickStartOnlyInAShareOnlyMeetingWithoutVideo)
{
    struct Case {
        const char* name;
        bool shareOnly;
        bool nobodySendsVideo;
        bool viewOnly;
        bool quickStart;
    };
    const Case cases[] = {
        { "share-only without video", true, true, false, true },
        { "normal meeting", false, true, false, false },
        { "share-only with video", true, false, false, false },
        { "view-only user", true, true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A meeting becomes ready once, so each case needs a fresh one. The first pass discards
        // the meeting gtest set up, and the last pass leaves its own for gtest's TearDown.
        TearDown();
        SetUp();
        // Set before getReady, because the window's content is chosen as the meeting becomes
        // ready.
        shareOnlyMeeting(c.shareOnly, c.nobodySendsVideo);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        getReady();

        EXPECT_EQ(main().isWindowShowQuickStart(), c.quickStart);
        EXPECT_EQ(main().quickStartMgr()->isShowingQuickStart(), c.quickStart);
    }
}

TEST_F(VMQuickStartTest, VideoStartingInAShareOnlyMeetingSwitchesToTheSpeaker)
{
    shareOnlyMeeting(true, true);
    getReady();
    auto quickStartHelper = main().quickStartHelper();
    ASSERT_EQ(main().windowContentType(), VMMainUIMgr::QuickStart);

    // The answer changes before the notification goes out, as the post carries no state and the
    // handler has to ask the conference.
    confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, false);
    base::NotificationCenter::defaultCenter()->post(kNotiVideoOnOffInSharingOnly);
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::ActiveVideo);

    // With nobody sending video the meeting is again one that calls for quick start. The content
    // staying at ActiveVideo therefore shows that the notification was not acted on.
    confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, true);
    quickStartHelper->cleanup();
    base::NotificationCenter::defaultCenter()->post(kNotiVideoOnOffInSharingOnly);
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::ActiveVideo) << "no longer observed after cleanup";
}

} // namespace
} // namespace confui::test
