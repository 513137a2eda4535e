// The toolbar controller's chat and participants notices: where a chat
// message is announced, how long the buttons flash, the waiting-room flash
// and the raise-hand tip.
#include "ToolbarTipsTestSupport.h"

#include <algorithm>

#include "VCommonUI/VMBadgeView.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {

namespace {

// The look of a flashing button from a tick on: odd ticks flash, and after
// the last tick its look stays.
std::vector<bool> flashLooks(int32_t lastTick, int32_t from, int32_t count)
{
    // The tick is capped at lastTick, which freezes the look there. With lastTick 3, ticks 0 to 5
    // give off, on, off, on, on, on.
    std::vector<bool> looks;
    for (int32_t tick = from; tick < from + count; ++tick)
        looks.push_back(std::min(tick, lastTick) % 2 != 0);
    return looks;
}

} // namespace

// A ready meeting whose chat holds one unread message.
class ToolbarChatNoticeTest : public ToolbarTipsTest {
protected:
    void SetUp() override
    {
        ToolbarTipsTest::SetUp();
        // A fatal failure in the base SetUp() ends only that function, so it has to be checked
        // before the meeting's objects are used.
        if (HasFatalFailure())
            return;
        chat->unreadCount = 1;
    }
    static std::shared_ptr<VMButton> floatingMore() { return floatingButton(toolbar_tag::kMore); }
    // The unread count on the floating More button ("" without a badge).
    static std::string floatingBadge()
    {
        // Either the button or its badge may be null, for instance before a share has brought up
        // the floating toolbar; both count as no badge.
        auto more = floatingMore();
        auto badge = more ? more->badgeView() : nullptr;
        return badge ? badge->text().string() : std::string();
    }
    // The floating More button's look (the chat is in its menu) now and at
    // each half second after, `count` looks in all.
    std::vector<bool> floatingChatLooks(int32_t count)
    {
        // The first look is taken before any time passes, so the looks span count - 1 half
        // seconds: four looks take 1.5 s.
        std::vector<bool> looks;
        for (int32_t i = 0; i < count; ++i) {
            if (i)
                advance(0.5);
            looks.push_back(flashes(floatingMore()));
        }
        return looks;
    }
};

TEST_F(ToolbarChatNoticeTest, TheFlashLastsByReceiverAndUnreadCountOnHalfSecondTicks)
{
    // lastTick follows from the length, two ticks a second counted from 0: 2 s are ticks 0 to 3, 1
    // s is 0 and 1, 4 s are 0 to 7 and 3 s are 0 to 5. Receiver 0 is everyone; three unread
    // messages instead of one shorten the flash by a second.
    struct Case {
        const char* what;
        uint32_t to;
        int32_t unread;
        int32_t lastTick;
    };
    // Each case ends on an odd tick, so the next one starts from a flashing
    // button: its first tick, at once, puts it back.
    const Case cases[] = {
        { "to everyone, one unread: 2 s", 0, 1, 3 },
        { "to everyone, three unread: 1 s", 0, 3, 1 },
        { "private, one unread: 4 s", 7, 1, 7 },
        { "private, three unread: 3 s", 7, 3, 5 },
    };
    sendShareWithoutMeetingWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is set before the message comes, because the length of the flash depends on it
        // from the first tick.
        chat->unreadCount = c.unread;
        controller().showChatTip("", "From Ann to Everyone", "Hi", 2, c.to);
        std::vector<bool> looks, flashing;
        // The look and the flag are sampled together, as they part at the end: with lastTick 3 the
        // button still looks flashed at tick 4, but isChatFlashing() is already false.
        for (int32_t tick = 0; tick < 10; ++tick) {
            if (tick)
                advance(0.5);
            looks.push_back(flashes(floatingMore()));
            flashing.push_back(controller().isChatFlashing());
        }
        EXPECT_EQ(looks, flashLooks(c.lastTick, 0, 10));
        std::vector<bool> expectedFlashing;
        for (int32_t tick = 0; tick < 10; ++tick)
            expectedFlashing.push_back(tick <= c.lastTick);
        EXPECT_EQ(flashing, expectedFlashing) << "the flash ends at the tick after the last";
    }
}

TEST_F(ToolbarChatNoticeTest, ASecondMessageWhileFlashingStartsNothingAndTheFirstDecidesTheLength)
{
    sendShareWithoutMeetingWindows();
    controller().showChatTip("", "From Ann to Me (Privately)", "psst", 2, kMe);
    ASSERT_TRUE(floatingToolbarShows()) << "the floating toolbar comes for the message";
    // At 3.0 s the first flash has reached tick 6. The four looks that follow are ticks 6 to 9:
    // off, on, on, on. A restart would give off, on, off, on, so the third look tells the two
    // apart.
    advance(3.0);
    // The badge taken off, to see the second message count anew (the unread
    // count stays: it sets the flash's length at each tick).
    floatingToolbar()->hideChatBadge();
    controller().showChatTip("", "From Bob to Everyone", "Hi", 3, 0);
    EXPECT_EQ(floatingChatLooks(4), flashLooks(7, 6, 4)) << "the private message's 4 s, not restarted";
    EXPECT_EQ(floatingBadge(), "1") << "the second message counted on the floating toolbar";
    // The clock stands at 4.5 s here, so this step reaches 6.0 s, 3.0 s after the second message,
    // and the next one 8.0 s, by which time nothing holds the toolbar.
    advance(1.5);
    EXPECT_TRUE(floatingToolbarShows()) << "the second message kept the floating toolbar up";
    advance(2.0);
    EXPECT_FALSE(floatingToolbarShows());
}

TEST_F(ToolbarChatNoticeTest, AMessageIsAnnouncedWhereTheUserLooks)
{
    struct Case {
        const char* what;
        bool projector;
        bool sharingWithoutWindows;
        bool onToolbar;
        bool flashes;
    };
    // The meeting-window cases first: the share, once sent, goes on.
    const Case cases[] = {
        { "in the meeting window: tip, speech, flash", false, false, true, true },
        { "projector alone changes nothing", true, false, true, true },
        { "projector while sharing without the meeting's windows: badges only", true, true, false, false },
        { "sharing without the meeting's windows: the floating toolbar", false, true, false, true },
    };
    int32_t unread = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().options().projectorMode = c.projector ? 1 : 0;
        // The share is sent only once: the third case starts it and the fourth finds it running.
        // The floating toolbar is made to slide away, so that seeing it later is due to the
        // message.
        if (c.sharingWithoutWindows && !floatingToolbar()) {
            sendShareWithoutMeetingWindows();
            letFloatingToolbarSlideAway();
        }
        VMSpeecher::clearSpokenStrings();
        // A new count for each case, 1 to 4, shows that the badge was set by this message and is
        // not left from the one before.
        chat->unreadCount = ++unread;
        controller().showChatTip("", "From Ann to Everyone", "Hi", 2, 0);
        EXPECT_EQ(toolbarShows(), c.onToolbar);
        const auto tips = shownTips();
        ASSERT_EQ(tips.size(), c.onToolbar ? 1u : 0u);
        if (c.onToolbar) {
            EXPECT_EQ(tips.front()->point().x, middleX(toolbar->chatButtonFrame())) << "at the Chat button";
        }
        // Only the tip in the meeting window is read aloud, once, as its title and text joined by
        // a colon.
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.onToolbar ? std::vector<std::string> { "From Ann to Everyone: Hi" } : std::vector<std::string> {});
        EXPECT_EQ(controller().isChatFlashing(), c.flashes);
        if (c.sharingWithoutWindows) {
            EXPECT_EQ(floatingBadge(), std::to_string(unread)) << "the floating toolbar counts it";
            EXPECT_EQ(floatingToolbarShows(), c.flashes);
            // Tick 0 looks the same with or without a flash; half a second later, tick 1 tells
            // them apart.
            advance(0.5);
            EXPECT_EQ(flashes(floatingMore()), c.flashes);
        }
        // The flash, the tip and the toolbar would otherwise carry over and answer for the next
        // case.
        controller().stopChatFlash();
        controller().hideChatTip();
        controller().view()->setHidden(true);
    }
}

TEST_F(ToolbarChatNoticeTest, TheChatButtonsFlashOnOddTicksUntilTheChatOpens)
{
    sendShareWithoutMeetingWindows();
    auto chatButton = button(toolbar_tag::kChat);
    controller().showChatTip("", "From Ann to Everyone", "Hi", 2, 0);
    EXPECT_FALSE(flashes(chatButton));
    advance(0.5);
    EXPECT_TRUE(flashes(chatButton));
    advance(0.5);
    EXPECT_FALSE(flashes(chatButton));
    advance(0.5);
    ASSERT_TRUE(flashes(chatButton));
    ASSERT_TRUE(flashes(floatingMore()));
    // Ticks 1 and 3 are on, and 3 is the last with one unread message, so the look would stay on.
    // Stopping must clear it on both toolbars, not merely end the ticks.
    controller().stopChatFlash();
    EXPECT_FALSE(flashes(chatButton));
    EXPECT_FALSE(flashes(floatingMore())) << "the floating toolbar stops too";
    EXPECT_FALSE(controller().isChatFlashing());
}

// The host of a ready meeting, told someone waits in the waiting room.
using ToolbarWaitingRoomNoticeTest = ToolbarHostTipsTest;

TEST_F(ToolbarWaitingRoomNoticeTest, SomeoneWaitingFlashesParticipantsForTheHostOnly)
{
    struct Case {
        const char* what;
        bool host;
        bool sharingWithoutWindows;
        bool toolbar;
        std::vector<bool> meetingLooks, floatingLooks;
    };
    // The meeting-window cases first: the share, once sent, goes on.
    const std::vector<bool> ticksOneToThree { true, false, true }, none { false, false, false };
    // This flash starts on: the call itself is tick 1, so the looks at 0, 0.5 and 1.0 s are on,
    // off, on. The chat's flash, by contrast, starts at tick 0, which is off. For an attendee
    // neither toolbar reacts.
    const Case cases[] = {
        { "host in the meeting window", true, false, true, ticksOneToThree, none },
        { "attendee", false, false, false, none, none },
        { "host sharing without the meeting's windows", true, true, false, none, ticksOneToThree },
    };
    auto participants = button(toolbar_tag::kParticipants);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        if (c.sharingWithoutWindows) {
            sendShareWithoutMeetingWindows();
            letFloatingToolbarSlideAway();
        }
        // Looked up after the share has begun, since the floating toolbar may not exist before it;
        // the checks below therefore allow for a null button.
        auto floating = floatingButton(toolbar_tag::kParticipants);
        controller().waitListMsgReceived();
        EXPECT_EQ(toolbarShows(), c.toolbar);
        EXPECT_EQ(floating && floatingToolbarShows(), c.sharingWithoutWindows) << "the floating toolbar comes for it";
        EXPECT_EQ(controller().isParticipantFlashing(), c.host);
        std::vector<bool> meeting, floatingLooks;
        for (int32_t i = 0; i < 3; ++i) {
            if (i)
                advance(0.5);
            meeting.push_back(flashes(participants));
            floatingLooks.push_back(flashes(floating));
        }
        EXPECT_EQ(meeting, c.meetingLooks);
        EXPECT_EQ(floatingLooks, c.floatingLooks);
        // The flag falls with the third tick itself, at 1.0 s, while the button goes on looking
        // flashed until stopParticipantFlash() puts it back.
        EXPECT_FALSE(controller().isParticipantFlashing()) << "three ticks over one second";
        controller().stopParticipantFlash();
        EXPECT_FALSE(flashes(participants));
        EXPECT_FALSE(flashes(floating)) << "the floating toolbar stops too";
        controller().view()->setHidden(true);
    }
}

TEST_F(ToolbarWaitingRoomNoticeTest, TheParticipantsButtonFlashesTicksOneToThree)
{
    auto participants = button(toolbar_tag::kParticipants);
    controller().waitListMsgReceived();
    EXPECT_TRUE(flashes(participants)) << "tick 1";
    advance(0.5);
    EXPECT_FALSE(flashes(participants)) << "tick 2";
    advance(0.5);
    EXPECT_TRUE(flashes(participants)) << "tick 3, the last";
    advance(0.5);
    EXPECT_TRUE(flashes(participants)) << "no fourth tick";
    controller().stopParticipantFlash();
    EXPECT_FALSE(flashes(participants));
}

// A host of a ready meeting, told of raised hands.
class ToolbarHandNoticeTest : public ToolbarHostTipsTest {
protected:
    void hideToolbar() { controller().view()->setHidden(true); }
};

TEST_F(ToolbarHandNoticeTest, AHostSeesTheRaisedHandAtTheParticipantsButton)
{
    struct Case {
        const char* what;
        bool host;
        bool coHost;
        bool tip;
    };
    const Case cases[] = {
        { "host", true, false, true },
        { "co-host", false, true, true },
        { "attendee", false, false, false },
    };
    participant(2, { withHandRaised }).info().screenName = "Ann";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        confApp().user(kMe)->info().coHost = c.coHost;
        controller().userHandStatusChangedWithId(2);
        auto tip = shownTip("Ann has raised a hand");
        ASSERT_EQ(tip != nullptr, c.tip);
        EXPECT_EQ(toolbarShows(), c.tip);
        if (tip) {
            EXPECT_EQ(tip->point().x, middleX(toolbar->participantButtonFrame())) << "at the Participants button";
        }
        tips().hideRaiseHandTip();
        hideToolbar();
    }
}

TEST_F(ToolbarHandNoticeTest, WithTheParticipantsListOpenFloatingARaisedHandShowsNoTip)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    openParticipantsFloating();
    hideToolbar();
    controller().userHandStatusChangedWithId(2);
    EXPECT_EQ(shownTip("Ann has raised a hand"), nullptr) << "the list shows the hand";
    EXPECT_FALSE(toolbarShows());
}

TEST_F(ToolbarHandNoticeTest, OwnHandOrAnUnknownUserShowsNothing)
{
    // The user's hand is really up here, so the tip is held back because the hand is the user's
    // own and not for lack of a raised one. No user 99 was added to the meeting.
    confApp().user(kMe)->info().handRaised = true;
    controller().userHandStatusChangedWithId(kMe);
    controller().userHandStatusChangedWithId(99);
    EXPECT_TRUE(shownTips().empty());
}

TEST_F(ToolbarHandNoticeTest, TwoLeavesWithinHalfASecondRefreshTheTipOnceFromTheFirst)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    participant(3);
    controller().userHandStatusChangedWithId(2);
    ASSERT_NE(shownTip("Ann has raised a hand"), nullptr);
    VMTimer* timer = VMTimer::shareTimer_0_1();
    // The user is removed before the controller is told, because the refresh counts the hands of
    // the users still there.
    confApp().removeUser(3);
    controller().userLeftById(3);
    EXPECT_TRUE(timer->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
    advance(0.3);
    EXPECT_FALSE(shownTips().empty()) << "not refreshed yet";
    confApp().removeUser(2);
    controller().userLeftById(2);
    // This step ends 0.5 s after the first leave. Had the second leave, at 0.3 s, restarted the
    // wait, the refresh would come at 0.8 s and the old tip would still be up.
    advance(0.2);
    EXPECT_TRUE(shownTips().empty()) << "refreshed half a second after the first leave: no hand is up";
    EXPECT_FALSE(timer->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
}

TEST_F(ToolbarHandNoticeTest, AfterALeaveTheTipComesBackOnlyWhenItWasShowing)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    participant(3, { withHandRaised }).info().screenName = "Bob";
    // Two hands are up, yet a leave with no tip on screen must not create one; it only refreshes
    // what is showing.
    controller().userLeftById(4);
    advance(0.5);
    EXPECT_TRUE(shownTips().empty()) << "no tip was showing";
    controller().userHandStatusChangedWithId(2);
    confApp().removeUser(3);
    // The toolbar is hidden here so that its return half a second later can be put down to the
    // refresh.
    hideToolbar();
    controller().userLeftById(3);
    advance(0.5);
    EXPECT_NE(shownTip("Ann has raised a hand"), nullptr) << "its text recounted";
    EXPECT_TRUE(toolbarShows());
}

TEST_F(ToolbarHandNoticeTest, AWebinarAttendeesRaisedHandShowsTheToolbarEvenWhenTheTipGoes)
{
    struct Case {
        const char* what;
        const char* name;
        bool handUp;
        bool tip;
        bool toolbar;
    };
    const Case cases[] = {
        { "named attendee, hand up", "Ada", true, true, true },
        { "named attendee, hand down: hidden, toolbar still shown", "Ada", false, false, true },
        { "attendee without a name: nothing", "", true, false, false },
    };
    uint32_t id = 20;
    hideToolbar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The attendee list and the webinar's raised-hand record are separate, so both are set
        // before the controller is told and both are undone after the case.
        confApp().qaComponent().addAttendee(id, QorString("jid" + std::to_string(id)), QorString(c.name)).setHandRaised(c.handUp);
        confApp().raiseHandInWebinar().setAttendeeHandRaised(id, c.handUp);
        controller().webinarAttendeeHandStatusChangedWithId(id);
        // With the hand down the tip goes but the toolbar still comes up; with an empty name
        // neither of them appears, although the hand is up.
        EXPECT_EQ(!shownTips().empty(), c.tip);
        EXPECT_EQ(toolbarShows(), c.toolbar);
        tips().hideRaiseHandTip();
        hideToolbar();
        confApp().raiseHandInWebinar().setAttendeeHandRaised(id, false);
        confApp().qaComponent().removeAttendee(id++);
    }
    controller().webinarAttendeeHandStatusChangedWithId(99);
    EXPECT_FALSE(toolbarShows()) << "nothing for an unknown attendee";
}

} // namespace confui::test
