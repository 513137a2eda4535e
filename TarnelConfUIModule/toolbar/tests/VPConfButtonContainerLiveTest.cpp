// The indicator strip's live-stream mark with its "streaming live" tip, and
// the webinar broadcast bar.
#include "StripTestSupport.h"

#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMTipWindow.h"
#include "audio/VMBroadcastView.h"
#include "audio/VMLiveStreamView.h"
#include "base/RunLoop.h"
#include "business/IQorConfMgrAPI.h"
#include "business/QorConfRecords.h"
#include "confui/test/ModuleFactory.h"
#include "sim/SimConfStatus.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"
#include "toolbar/VPConfButtonContainer.h"
#include "ui/TextField.h"

namespace confui::test {

// A ready meeting's strip with the meeting window in front.
class StripLiveTest : public StripTest {
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        // A fatal failure in the base set-up only returns from that function. Without this check
        // the code below would go on with a meeting that is not ready.
        if (HasFatalFailure())
            return;
        window->makeKeyAndOrderFront();
    }

    // Null when the strip has no such mark, since casting a null pointer gives null again. A mark
    // that is merely hidden is still found.
    std::shared_ptr<VMLiveStreamView> liveView()
    {
        return std::dynamic_pointer_cast<VMLiveStreamView>(strip().viewWithTag(VPConfButtonContainer::kLiveStreamTag));
    }
    // Needs the mark to exist; a test calls it only after seeing the mark shown.
    std::string channelTitle() { return std::dynamic_pointer_cast<VMButton>(liveView()->tipBaseView())->title(); }
    // Null while no tip is up, which is how the tests check that a tip is absent.
    std::shared_ptr<VMTipWindow> liveTip() { return tips().getIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag); }
    // The tip must be up, so a test asserts that first. A tip with another kind of content reads
    // as an empty text and fails the comparison instead of crashing.
    std::string liveTipText()
    {
        auto content = std::dynamic_pointer_cast<VMDialogTipView>(liveTip()->view());
        return content ? content->attributedString().string() : std::string();
    }
    void goOnAir(const std::string& name)
    {
        stream(true, false, name);
    }
    // The meeting's stream as the business layer reports it: on air or
    // starting, on the channel "k1" of that name.
    void stream(bool onAir, bool connecting, const std::string& name)
    {
        // The state is set twice, as flags of the status and inside the channel record, and the
        // two are kept in step here. The list is replaced by this one channel. The strip is not
        // told: a test calls updateLiveStreamView, or onConfReady for a new meeting, to bring the
        // change in.
        confApp().confStatus().setLiveStreamOn(onAir);
        confApp().confStatus().setLiveStreamConnecting(connecting);
        QorLiveStreamChannel_s channel;
        channel.key = Qor::CStringT<char>("k1");
        channel.name = Qor::CStringT<char>(name.c_str());
        channel.connecting = connecting ? 1 : 0;
        channel.liveOn = onAir ? 1 : 0;
        confApp().confStatus().setLiveStreamChannels({ channel });
    }
    // Null until the strip has made the bar, so a test can tell a bar that was not created from
    // one that is hidden.
    std::shared_ptr<VMBroadcastView> bar()
    {
        return std::dynamic_pointer_cast<VMBroadcastView>(strip().viewWithTag(VPConfButtonContainer::kBroadcastTag));
    }
    // The session is part of the conference status, the feature a flag of the conference context.
    // The bar needs both.
    void practise(bool practice, bool feature)
    {
        confApp().confStatus().setPracticeSessionOn(practice);
        confApp().confContext().flags().broadcastFeatureOn = feature;
    }
};

TEST_F(StripLiveTest, TheLiveStreamMarkShowsTheStreamOnAirAndTheHostsStreamWhileItStarts)
{
    struct Case {
        const char* what;
        bool onAir;
        bool connecting;
        bool host;
        bool shown;
        // Null where the mark is hidden, because the title is then not compared.
        const char* title;
    };
    // A stream on air is shown to everybody, a starting one to the host alone. The third case
    // follows a shown mark, so it also proves that the mark is hidden again. The blank at the end
    // of the first title is part of the text.
    const Case cases[] = {
        { "on air", true, false, false, true, "on Channel One " },
        { "host's stream starting", false, true, true, true, "Preparing..." },
        { "someone's stream starting", false, true, false, false, nullptr },
        { "no stream", false, false, true, false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().user(kMe)->info().host = c.host;
        stream(c.onAir, c.connecting, "Channel One");
        strip().updateLiveStreamView();
        EXPECT_EQ(shows(VPConfButtonContainer::kLiveStreamTag), c.shown);
        if (c.shown) {
            EXPECT_EQ(channelTitle(), c.title);
        }
    }
}

TEST_F(StripLiveTest, TheLiveStreamTipShowsOncePerMeetingAndWaitsForAChannelName)
{
    confApp().confContext().flags().webinar = true;
    // An empty channel name is enough for the mark but not for the tip, and the attempt does not
    // use up the one tip of the meeting.
    goOnAir("");
    strip().updateLiveStreamView();
    ASSERT_TRUE(shows(VPConfButtonContainer::kLiveStreamTag));
    EXPECT_EQ(liveTip(), nullptr) << "no tip without the channel's name";

    goOnAir("Channel One");
    strip().updateLiveStreamView();
    ASSERT_NE(liveTip(), nullptr) << "a later show tries again";
    EXPECT_NE(liveTipText().find("Channel One"), std::string::npos);
    EXPECT_EQ(liveTip()->attachedWindow(), window);
    EXPECT_EQ(liveTip()->side(), 11);
    const ui::Rect anchor = strip().liveStreamTipRect();
    // The tip points at the middle of the anchor's width and at its origin's y. An anchor at x =
    // 300 that is 100 wide gives x = 350.
    EXPECT_EQ(liveTip()->point(), ui::Point(anchor.origin.x + anchor.size.width / 2, anchor.origin.y));

    // The tip is taken away by hand, so a tip found after the update would have to be a new one.
    tips().removeIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
    strip().updateLiveStreamView();
    EXPECT_EQ(liveTip(), nullptr) << "once per meeting";

    // A new meeting resets the once-only rule and shows the tip by itself, as the stream is still
    // on air; no separate update is needed.
    strip().onConfReady();
    EXPECT_NE(liveTip(), nullptr) << "the next meeting shows it again";
}

TEST_F(StripLiveTest, TheTipReadsAsTheWebinarOrTheMeetingSaysIt)
{
    goOnAir("Channel One");
    strip().updateLiveStreamView();
    ASSERT_NE(liveTip(), nullptr);
    EXPECT_EQ(liveTipText(), "Meeting is now streaming live on Channel One");

    // The old tip goes first, so the text read below comes from a tip built after the webinar flag
    // was set.
    tips().removeIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
    confApp().confContext().flags().webinar = true;
    strip().onConfReady();
    ASSERT_NE(liveTip(), nullptr);
    EXPECT_EQ(liveTipText(), "Webinar is now streaming live on Channel One");
}

TEST_F(StripLiveTest, TheTipsAnchorIsTheChannelButtonOnScreen)
{
    EXPECT_EQ(strip().liveStreamTipRect(), ui::Rect()) << "no live-stream mark";
    goOnAir("Channel One");
    strip().updateLiveStreamView();
    auto anchor = liveView()->tipBaseView();
    const ui::Rect expected = anchor->convertRectToScreen(anchor->bounds());
    EXPECT_EQ(strip().liveStreamTipRect(), expected);
    // Guards the comparison above, which two empty rectangles would also pass.
    EXPECT_GT(expected.size.width, 0);

    liveView()->removeFromSuperview();
    EXPECT_EQ(strip().liveStreamTipRect(), ui::Rect()) << "a mark in no window";
}

TEST_F(StripLiveTest, HidingTheMarkOrClickingTheTipClosesTheTip)
{
    goOnAir("Channel One");
    strip().updateLiveStreamView();
    ASSERT_NE(liveTip(), nullptr);
    strip().onLiveStreamTipClicked();
    EXPECT_EQ(liveTip(), nullptr);

    // The tip shows once per meeting, so a second one needs the meeting to become ready again.
    strip().onConfReady();
    ASSERT_NE(liveTip(), nullptr);
    auto menu = VMMenu::create();
    liveView()->setLiveStreamMenu(menu);
    stream(false, false, "Channel One");
    strip().updateLiveStreamView();
    EXPECT_FALSE(shows(VPConfButtonContainer::kLiveStreamTag));
    EXPECT_EQ(liveTip(), nullptr);
    // The mark is only hidden and can still be asked here, but it has let go of its menu.
    EXPECT_EQ(liveView()->liveStreamMenu(), nullptr);
}

TEST_F(StripLiveTest, AClickAwayFromTheLiveStreamMenuClosesIt)
{
    goOnAir("Channel One");
    strip().updateLiveStreamView();
    auto menu = VMMenu::create();
    menu->addItem(VMMenuItem::initWithTitle("Copy Streaming Link"));
    menu->popUpMenuAtLocation({ 700, 300 });
    liveView()->setLiveStreamMenu(menu);
    ASSERT_TRUE(menu->isShowing());
    const ui::Rect menuFrame = menu->window()->frame();
    // Moves the pointer as the application sees it, through an event meant for another
    // application. The clicks below are all sent at (0, 0), so the strip has to take the place of
    // the click from the pointer and not from the event.
    auto mouseAt = [](ui::Point onScreen) {
        ui::Application::sharedApplication()->receiveEventForOtherApplication(
            ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
    };

    // Two points inside the menu's corner, so the click counts as one on the menu.
    mouseAt({ menuFrame.origin.x + 2, menuFrame.origin.y + 2 });
    strip().receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 0, 0 }));
    EXPECT_NE(liveView()->liveStreamMenu(), nullptr) << "a click on the menu";

    // Now the pointer is away from the menu. A mere move leaves the menu open; the right click
    // that follows closes it, so the rule is not limited to the left button.
    mouseAt({ 5, 5 });
    strip().receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, { 0, 0 }));
    EXPECT_NE(liveView()->liveStreamMenu(), nullptr) << "not a click";
    strip().receiveCGEvent(*ui::Event::mouseEvent(ui::EventType::RightMouseDown, { 0, 0 }));
    EXPECT_EQ(liveView()->liveStreamMenu(), nullptr);
    EXPECT_FALSE(menu->isShowing());
}

TEST_F(StripLiveTest, CleanUpRemovesTheLiveStreamMarkAndItsMenu)
{
    goOnAir("Channel One");
    strip().updateLiveStreamView();
    auto menu = VMMenu::create();
    menu->popUpMenuAtLocation({ 700, 300 });
    liveView()->setLiveStreamMenu(menu);
    // Cleaning up takes the mark out of the strip altogether, unlike hiding it, and closes the
    // menu that is still open on the screen.
    strip().cleanUp();
    EXPECT_EQ(strip().viewWithTag(VPConfButtonContainer::kLiveStreamTag), nullptr);
    EXPECT_FALSE(menu->isShowing());
}

TEST_F(StripLiveTest, TheBroadcastBarShowsTheHostThePracticeSession)
{
    struct Case {
        const char* what;
        bool practice;
        bool feature;
        // Gives my user the role of the case. Null leaves a plain attendee.
        void (*role)(sim::SimUser::Info&);
        bool shown;
    };
    const Case cases[] = {
        { "host practising", true, true, asHost, true },
        { "co-host practising", true, true, asCoHost, true },
        { "attendee", true, true, nullptr, false },
        { "no practice session", false, true, asHost, false },
        { "broadcast feature off", true, false, asHost, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same user serves all the cases, so both roles are cleared before the next one is
        // given.
        confApp().user(kMe)->info().host = false;
        confApp().user(kMe)->info().coHost = false;
        if (c.role)
            c.role(confApp().user(kMe)->info());
        practise(c.practice, c.feature);
        strip().updateBroadcastView();
        EXPECT_EQ(shows(VPConfButtonContainer::kBroadcastTag), c.shown);
        if (c.shown) {
            EXPECT_FALSE(bar()->broadcastButton()->isHidden());
            EXPECT_EQ(bar()->label()->stringValue(), "Practice Mode Only: Attendees cannot join until you broadcast");
        }
    }
}

TEST_F(StripLiveTest, TheBroadcastButtonAsksTheConferenceToBroadcast)
{
    confApp().user(kMe)->info().host = true;
    practise(true, true);
    strip().updateBroadcastView();
    // The bar gets its place from the layout, so this has to come before its frame is read and its
    // button clicked.
    strip().layoutInRect(ui::Rect(0, 0, 800, 36), 800);
    const ui::Rect frame = bar()->frame();
    // A bar 300 wide, for example, would start at (800 - 300) / 2 = 250.
    EXPECT_EQ(frame.origin.x, (800 - frame.size.width) / 2) << "centred in the strip";
    clickView(bar()->broadcastButton());
    // Counting first makes sure that one click sends one command and that there is a last call to
    // look at.
    ASSERT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 1u);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(102));
}

TEST_F(StripLiveTest, OnceBroadcastingTheBarSaysSoAndGoesAfterThreeSeconds)
{
    confApp().user(kMe)->info().host = true;
    practise(true, true);
    strip().updateBroadcastView();
    // The practice session is over before the strip hears of the broadcast, so the bar now stays
    // up for the notice alone.
    practise(false, true);
    strip().webinarBroadcasted();
    ASSERT_TRUE(shows(VPConfButtonContainer::kBroadcastTag));
    EXPECT_TRUE(bar()->broadcastButton()->isHidden());
    EXPECT_EQ(bar()->label()->stringValue(), "The webinar is now broadcasting to all attendees");
    // The two steps lie on either side of the three seconds: 2.9 is still too early, 2.9 + 0.2 =
    // 3.1 is past.
    advance(2.9);
    EXPECT_TRUE(shows(VPConfButtonContainer::kBroadcastTag));
    advance(0.2);
    EXPECT_FALSE(shows(VPConfButtonContainer::kBroadcastTag));
}

TEST_F(StripLiveTest, AttendeesWhoOnlyViewGetNoBroadcastNoticeAndCleanUpEndsThePendingHide)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    strip().webinarBroadcasted();
    // For a view-only attendee the bar is not even created.
    EXPECT_EQ(bar(), nullptr);

    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
    strip().webinarBroadcasted();
    ASSERT_TRUE(shows(VPConfButtonContainer::kBroadcastTag));
    // The hide waits on the main run loop with the strip as its target, and exactly one is
    // pending.
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(&strip()), 1u);
    // Cleaning up has to cancel that call, or it would still run on a strip that is already
    // cleaned.
    strip().cleanUp();
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(&strip()), 0u);
}

} // namespace confui::test
