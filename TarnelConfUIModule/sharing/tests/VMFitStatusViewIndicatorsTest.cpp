/*
 * These tests set a simulated meeting's state, then call the status view or advance the clock, and
 * read the result back from the view's tagged subviews. The clock and the recording blink are
 * driven by timers, so several checks follow an advance of time with no call on the view in
 * between. The other marks change on explicit show, hide and update calls. A missing subview means
 * the mark was never made for that bar, while a hidden one was made and then put away, and the
 * tests keep the two apart.
 */
#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "core/VMTimer.h"
#include "sim/SimConfStatus.h"
#include "sim/SimRecord.h"
#include "ui/Font.h"
#include "ui/ImageView.h"

namespace confui::test {
namespace {

using VMFitStatusViewIndicatorsTest = FitBarTest;

// Gives null when the view has no clock yet or the tagged subview is not a text field, so callers
// assert on it before reading the text.
std::shared_ptr<ui::TextField> clockOf(const std::shared_ptr<VMFitStatusView>& view)
{
    return std::dynamic_pointer_cast<ui::TextField>(view->viewWithTag(VMFitStatusView::kClockTag));
}

std::string recordingImage(const std::shared_ptr<VMFitStatusView>& view)
{
    auto indicator = std::dynamic_pointer_cast<ui::ImageView>(view->viewWithTag(VMFitStatusView::kRecordingTag));
    return indicator && indicator->image() ? indicator->image()->name() : std::string("<none>");
}

TEST_F(VMFitStatusViewIndicatorsTest, TheClockShowsMinutesThenHoursOnTheSharedSecondTimer)
{
    auto sending = sendShare();
    auto view = sending->statusView();
    confApp().setShowConnectedTime(true);
    confApp().confStatus().setElapsedSeconds(1, 3599);
    view->updateTimeClockStatus();
    ASSERT_TRUE(clockOf(view));
    EXPECT_EQ(clockOf(view)->stringValue(), "59:59");
    EXPECT_TRUE(VMTimer::shareTimer_1_0()->isExistObserver(view.get(), VMFitStatusView::kClockTimerTag));

    confApp().confStatus().setElapsedSeconds(1, 3600);
    // No update is called on the view here, so the new text can only come from the timer: 3599 s
    // reads 59:59, and one second more brings in the hours field.
    advance(1.0);
    EXPECT_EQ(clockOf(view)->stringValue(), "01:00:00") << "the tag-9 tick updates it";

    confApp().setShowConnectedTime(false);
    view->updateTimeClockStatus();
    EXPECT_TRUE(clockOf(view)->isHidden());
    EXPECT_FALSE(VMTimer::shareTimer_1_0()->isExistObserver(view.get(), VMFitStatusView::kClockTimerTag));
}

// A clock one point wider leaves the layout alone; two points relayout
// (which puts the clock back at its place in the right run).
TEST_F(VMFitStatusViewIndicatorsTest, OnlyAClockWidthChangeOfTwoPointsRelayouts)
{
    auto view = sendShare()->statusView();
    confApp().setShowConnectedTime(true);
    confApp().confStatus().setElapsedSeconds(1, 61);
    view->showTimeClock();
    auto field = clockOf(view);
    const double placed = field->frame().origin.x;
    const double size = field->font()->pointSize();
    struct Case {
        double widen;
        bool relayouts;
    };
    // Five characters of the fixed metric: each point of font size widens the
    // text by 2.5; the whole width (rounded up) grows by 1 and by 2.
    for (const Case& c : { Case { 0.9, false }, Case { 1.9, true } }) {
        field->setFont(ui::Font::systemFontOfSize(size + c.widen / 2.5));
        // 777 is a marker position: a relayout overwrites it, and a skipped relayout leaves it
        // standing.
        field->setFrameOrigin(ui::Point(777, field->frame().origin.y));
        view->updateTimeClock();
        if (c.relayouts)
            EXPECT_NE(field->frame().origin.x, 777) << c.widen;
        else
            EXPECT_DOUBLE_EQ(field->frame().origin.x, 777) << c.widen;
        // Puts back the font and the place, then updates once more, so that the next case widens
        // from the original width and not from the previous case's.
        field->setFont(ui::Font::systemFontOfSize(size));
        field->setFrameOrigin(ui::Point(placed, field->frame().origin.y));
        view->updateTimeClock();
    }
}

TEST_F(VMFitStatusViewIndicatorsTest, TheRecordingIndicatorBlinksWhileCloudRecordingAndRestsWhilePaused)
{
    auto view = barView(2);
    setCloudRecording(1);
    view->showRecordingIndicator();
    EXPECT_EQ(recordingImage(view), "fit_recording_cloud1");
    const std::vector<std::string> blink { "fit_recording_cloud2", "fit_recording_cloud1", "fit_recording_cloud2" };
    for (const auto& expected : blink) {
        advance(0.5);
        EXPECT_EQ(recordingImage(view), expected);
    }
    // Asked again: no second timer, the blink starts over.
    view->showRecordingIndicator();
    // The last tick left cloud2 showing, so cloud1 here proves the restart.
    EXPECT_EQ(recordingImage(view), "fit_recording_cloud1");
    advance(0.5);
    // A second timer would take two steps in this half second and land on cloud1 again.
    EXPECT_EQ(recordingImage(view), "fit_recording_cloud2") << "one timer: one step per half second";

    setCloudRecording(2);
    // The view is not told of the pause; the next tick picks it up. Three ticks show that the
    // image no longer alternates.
    for (int tick = 0; tick < 3; ++tick) {
        advance(0.5);
        EXPECT_EQ(recordingImage(view), "fit_recording_paused");
    }
    view->hideRecordingIndicator();
    EXPECT_TRUE(subview(view, VMFitStatusView::kRecordingTag)->isHidden());
}

TEST_F(VMFitStatusViewIndicatorsTest, TheBarManagerShowsRecordingOnlyOnViewingShareBars)
{
    bars()->showRecordingIndicator();
    EXPECT_TRUE(subview(barView(2), VMFitStatusView::kRecordingTag));
    EXPECT_FALSE(subview(barView(3), VMFitStatusView::kRecordingTag));
    bars()->hideRecordingIndicator();
    EXPECT_TRUE(subview(barView(2), VMFitStatusView::kRecordingTag)->isHidden());
}

// The mute mark is the telephone's or the computer's, with its tooltip; the
// live and encryption marks follow the meeting.
TEST_F(VMFitStatusViewIndicatorsTest, MuteLiveAndEncryptionMarks)
{
    confApp().user(kMe)->info().audioStatus.audioType = 1;
    auto view = barView(2);
    view->showMuteIndicator();
    auto mute = std::dynamic_pointer_cast<ui::ImageView>(subview(view, VMFitStatusView::kMuteTag));
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->image()->name(), "fit_satus_mute_tele");
    EXPECT_EQ(mute->toolTip(), "muted");
    view->hideMuteIndicator();
    // This is the pointer taken while the mark was showing, so hiding has to act on that same view
    // and not replace it.
    EXPECT_TRUE(mute->isHidden());

    auto sending = sendShare()->statusView();
    confApp().confContext().flags().e2eEncrypted = true;
    sending->updateE2EView();
    ASSERT_TRUE(subview(sending, VMFitStatusView::kEncryptionTag));
    EXPECT_FALSE(subview(sending, VMFitStatusView::kEncryptionTag)->isHidden());
    // The encryption flag is still on, so the missing mark comes from the kind of bar and not from
    // the meeting's state.
    view->updateE2EView();
    EXPECT_FALSE(subview(view, VMFitStatusView::kEncryptionTag)) << "only the sending bar shows it";

    sending->showLiveIndicator();
    EXPECT_EQ(subview(sending, VMFitStatusView::kLiveTag)->frame().size, ui::Size(23, 13));
    // Showing made the mark although no stream runs; the update is what checks the meeting and
    // hides it.
    sending->updateLiveIndicator();
    EXPECT_TRUE(subview(sending, VMFitStatusView::kLiveTag)->isHidden()) << "no live stream runs";
}

} // namespace
} // namespace confui::test
