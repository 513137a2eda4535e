// The strip's recording and live-stream views as the real strip shows them.
#include <gtest/gtest.h>

#include "RecordMeetingTestSupport.h"
#include "toolbar/VPConfToolbarController.h"
#include "VCommonUI/VMButton.h"
#include "audio/VMLiveStreamView.h"
#include "audio/VMRecordingView.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "meetingwindow/VMMenu.h"
#include "meetingwindow/VMMenuItem.h"
#include "sim/SimConfStatus.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusView.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimShare.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Pasteboard.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The menu's items in order.
std::vector<std::shared_ptr<VMMenuItem>> liveMenuItems(const std::shared_ptr<VMMenu>& menu)
{
    // Entries that are not a VMMenuItem are left out, so positions in the result count menu items
    // alone. The menu must not be null, since it is used unchecked.
    std::vector<std::shared_ptr<VMMenuItem>> items;
    for (const auto& view : menu->itemArray())
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view))
            items.push_back(item);
    return items;
}

// Each test sets the meeting's state through the fixture's simulated answers, then reads the
// recording view that the real toolbar strip holds. recordingView() brings the strip up to date on
// the way, so call it after the state is set.
class RecordingIndicatorsTest : public RecordMeetingTest {
protected:
    std::shared_ptr<VPConfButtonContainer> strip()
    {
        auto toolbar = managers::toolbarController();
        return toolbar ? toolbar->buttonContainer() : nullptr;
    }
    std::shared_ptr<VMRecordingView> recordingView()
    {
        auto container = strip();
        if (!container)
            return nullptr;
        // The refresh comes before the lookup, so the view found by its tag is the one the strip
        // has for the present recording state. The cast gives null when no such view is there,
        // which the tests assert on.
        container->updateRecordingView();
        return std::dynamic_pointer_cast<VMRecordingView>(container->viewWithTag(VPConfButtonContainer::kRecordingViewTag));
    }
    static bool shows(const std::shared_ptr<VMRecordingView>& view, long tag)
    {
        // A subview that is missing counts as not shown, just like a hidden one. A hidden ancestor
        // is not looked at, so this still tells the subviews apart when the toolbar around them is
        // hidden.
        auto sub = view->viewWithTag(tag);
        return sub && !sub->isHidden();
    }
    void hideToolbar()
    {
        auto toolbar = managers::toolbarController();
        // A failed ASSERT leaves this helper and not the calling test, which then goes on with the
        // toolbar as it was.
        ASSERT_TRUE(toolbar && toolbar->toolbarView());
        toolbar->toolbarView()->setHidden(true);
    }
};

TEST_F(RecordingIndicatorsTest, PausedWithTheToolbarHiddenShowsOnlyThePausedText)
{
    // The first argument is the state of the local recording, the second that of the cloud
    // recording. Here 2 is the paused local recording, while 1 in the other tests is a running
    // one.
    setRecording(2, 0);
    hideToolbar();
    auto view = recordingView();
    ASSERT_TRUE(view);
    view->updateUI();
    auto label = std::dynamic_pointer_cast<ui::TextField>(view->viewWithTag(VMRecordingView::kLabelTag));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->stringValue(), "Recording Paused");
    EXPECT_FALSE(shows(view, VMRecordingView::kImageTag));
    EXPECT_FALSE(shows(view, VMRecordingView::kPauseButtonTag));
    EXPECT_FALSE(shows(view, VMRecordingView::kStopButtonTag));
    // The width is the inset, the text and its gap, nothing more.
    EXPECT_DOUBLE_EQ(view->frame().size.width, 8 + label->frame().size.width + 8);
}

// With the toolbar shown, the pause and stop buttons show their pictures
// without the pointer over them (a picture each, in the button, no title),
// and again after the meeting window is made smaller.
TEST_F(RecordingIndicatorsTest, WithTheToolbarShownThePauseAndStopButtonsDrawTheirPictures)
{
    setRecording(1, 0);
    // The first pass has a width of 0 and leaves the window at its size; the second makes it 820
    // by 560. The view is fetched again in each pass, so the strip is also refreshed after the
    // resize.
    for (const ui::Size size : { ui::Size {}, ui::Size { 820, 560 } }) {
        SCOPED_TRACE(size.width);
        if (size.width > 0)
            if (auto window = strip()->window())
                window->setContentSize(size);
        auto view = recordingView();
        ASSERT_TRUE(view);
        view->updateUI();
        for (long tag : { VMRecordingView::kPauseButtonTag, VMRecordingView::kStopButtonTag }) {
            ASSERT_TRUE(shows(view, tag)) << tag;
            auto button = std::dynamic_pointer_cast<VMButton>(view->viewWithTag(tag));
            ASSERT_TRUE(button);
            // This rules out that the picture found below is there because the pointer is over the
            // button.
            EXPECT_FALSE(button->hovered()) << tag;
            // The button has to draw before lastDrawing() is read, because the picture is looked
            // for among the operations of that drawing.
            button->display();
            const auto& drawing = button->lastDrawing();
            const auto image = std::find_if(drawing.begin(), drawing.end(),
                                            [](const ui::DrawOperation& op) { return op.kind == ui::DrawOperation::Kind::DrawImage; });
            ASSERT_NE(image, drawing.end()) << tag << " draws no picture";
            // A picture that was drawn but reaches outside the button's bounds fails too.
            EXPECT_TRUE(ui::rectContainsRect(button->bounds(), image->rect)) << tag;
        }
    }
}

TEST_F(RecordingIndicatorsTest, ARecordingThatCannotBePausedShowsOnlyStop)
{
    // The case is a running cloud recording with IsCloudRecordHandsOff true and the local state at
    // 1. Stop must still be offered and the label must read as recording, not as paused.
    setRecording(0, 1);
    recordAnswers(&IQorRecordAPI::CanStartCloudRecord, true);
    confApp().confContext().answers().set(&IQorConfContext::IsCloudRecordHandsOff, true);
    recordAnswers(&IQorRecordAPI::GetMyLocalRecordState, 1);
    auto view = recordingView();
    ASSERT_TRUE(view);
    view->updateUI();
    EXPECT_FALSE(shows(view, VMRecordingView::kPauseButtonTag));
    EXPECT_TRUE(shows(view, VMRecordingView::kStopButtonTag));
    auto label = std::dynamic_pointer_cast<ui::TextField>(view->viewWithTag(VMRecordingView::kLabelTag));
    EXPECT_EQ(label->stringValue(), "Recording...");
}

TEST_F(RecordingIndicatorsTest, StopAsksForACloudRecordingAndStopsALocalOne)
{
    setRecording(0, 1);
    auto view = recordingView();
    ASSERT_TRUE(view);
    // The same view serves both halves of the test without a refresh between them, so the click
    // itself has to look up which kind of recording runs.
    view->onStopButtonClicked();
    EXPECT_EQ(alertsShown(), RecordLog { "46" }) << "the cloud recording's stop question";
    // The click on a cloud recording goes no further than the question: no stop request reaches
    // the record API.
    EXPECT_EQ(calls().count(&IQorRecordAPI::StopRecord), 0u);
    setRecording(1, 0);
    view->onStopButtonClicked();
    // A count of exactly 1 shows that the local click stopped at once and that the cloud click
    // before it added nothing. It is an ASSERT because the next line reads the last call.
    ASSERT_EQ(calls().count(&IQorRecordAPI::StopRecord), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IQorRecordAPI::StopRecord).arguments), true);
}

TEST_F(RecordingIndicatorsTest, PauseResumeGoesToTheManager)
{
    setRecording(1, 0);
    auto view = recordingView();
    ASSERT_TRUE(view);
    // With the local recording running, state 1, the one button for both actions has to pause.
    view->onPauseResumeButtonClicked();
    EXPECT_EQ(calls().count(&IQorRecordAPI::PauseLocalRecord), 1u);
}

TEST_F(RecordingIndicatorsTest, TheLiveViewsMenuOffersStopViewAndCopyToTheHostOnAir)
{
    tagQorLiveChannel onAir;
    onAir.key = "a";
    onAir.name = "Channel A";
    onAir.viewerURL = "https://viewer.test/a";
    onAir.liveOn = 1;
    confApp().confStatus().setLiveStreamChannels({ onAir });
    confApp().confStatus().setLiveStreamOn(true);
    confApp().user(kMyId)->info().host = true;
    auto view = VMLiveStreamView::create(ui::Rect(10, 0, 130, 27));
    // No channel is named here, so the view has to find the one on air by itself, which the key
    // "a" confirms.
    view->updateLiveStreamInfo(std::nullopt);
    EXPECT_EQ(view->liveStreamKey(), std::optional<std::string>("a"));
    auto channelButton = std::dynamic_pointer_cast<VMButton>(view->tipBaseView());
    ASSERT_TRUE(channelButton);
    EXPECT_TRUE(channelButton->isEnabled());
    // The blank at the end belongs to the expected title.
    EXPECT_EQ(channelButton->title(), "on Channel A ");
    auto badge = view->viewWithTag(VMLiveStreamView::kBadgeTag);
    ASSERT_TRUE(badge);
    // The width of 130 given at creation does not count after the update: the view is as wide as
    // its badge and its channel button together.
    EXPECT_DOUBLE_EQ(view->frame().size.width, badge->frame().size.width + channelButton->frame().size.width);

    const auto items = liveMenuItems(view->getLiveStreamMenu());
    std::vector<long> tags;
    for (const auto& item : items)
        tags.push_back(item->tag());
    // The order matters as well as the tags, since the items are used by position below: index 1
    // views the stream, tag 59, and index 2 copies its address, tag 60. The ASSERT keeps a shorter
    // menu from being indexed.
    ASSERT_EQ(tags, (std::vector<long> { 58, 59, 60 }));
    EXPECT_EQ(items[1]->title(), "View Stream on Channel A");

    // The vector shares ownership of the items, so this one outlives the menu, which the view has
    // let go of by the time the action returns.
    view->onMenuAction(*items[2]);
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), std::optional<std::string>("https://viewer.test/a"));
    EXPECT_EQ(view->liveStreamMenu(), nullptr);
    view->cleanUp();
}

TEST_F(RecordingIndicatorsTest, OffAirTheChannelButtonIsDisabledAndTheMenuEmpty)
{
    // The stream is still connecting and no channel is set, so there is nothing yet to stop, view
    // or copy.
    confApp().confStatus().setLiveStreamConnecting(true);
    auto view = VMLiveStreamView::create(ui::Rect(10, 0, 130, 27));
    view->updateLiveStreamInfo(std::nullopt);
    auto channelButton = std::dynamic_pointer_cast<VMButton>(view->tipBaseView());
    ASSERT_TRUE(channelButton);
    EXPECT_FALSE(channelButton->isEnabled());
    EXPECT_EQ(channelButton->title(), "Preparing...");
    // The view must return a menu without items here, not null, because the helper walks through
    // it unchecked.
    EXPECT_TRUE(liveMenuItems(view->getLiveStreamMenu()).empty());
    view->cleanUp();
}

TEST_F(RecordingIndicatorsTest, TheSendingBarFollowsRecordingAndLiveStreaming)
{
    confApp().share().setShareStatus(2);
    // The share status is set first, so that it is in place when the share manager starts sending
    // and brings up the bar.
    managers::shareMgr()->startSendingShare();
    auto bar = managers::shareMgr()->getFitMgr()->fitStatusWindow();
    ASSERT_TRUE(bar && bar->isVisible()) << "sending shows the sending bar";
    // The status view is looked up anew at each call. Unlike shows(), this counts a view inside a
    // hidden parent as hidden, so a whole hidden section of the bar is caught.
    const auto barShows = [&bar](long tag) {
        auto found = bar->statusView() ? bar->statusView()->viewWithTag(tag) : nullptr;
        return found && !found->isHiddenOrHasHiddenAncestor();
    };
    EXPECT_FALSE(barShows(VMFitStatusView::kRecordingTag));
    setRecording(1, 0);
    record()->updateRecordUI();
    EXPECT_TRUE(barShows(VMFitStatusView::kRecordingTag)) << "this user records";
    // This user's own recording ends before the meeting's is reported, so the indicator that stays
    // on can come from the meeting's recording alone.
    setRecording(0, 0);
    recordAnswers(&IQorRecordAPI::IsMeetingRecording, true);
    record()->updateRecordUI();
    EXPECT_TRUE(barShows(VMFitStatusView::kRecordingTag)) << "the meeting records";
    recordAnswers(&IQorRecordAPI::IsMeetingRecording, false);
    record()->updateRecordUI();
    EXPECT_FALSE(barShows(VMFitStatusView::kRecordingTag));
    EXPECT_FALSE(barShows(VMFitStatusView::kLiveTag));
    confApp().confStatus().setLiveStreamOn(true);
    // The flag is what the status object answers; this call then tells the live stream manager
    // that the status changed, before the bar is read.
    live()->liveStreamStatusChanged(1);
    EXPECT_TRUE(barShows(VMFitStatusView::kLiveTag)) << "live on air";
}

} // namespace
} // namespace confui::test
