/*
 * Checks what the status bars say and show as the meeting's state changes. A test sets answers or
 * flags on the simulated meeting, has the bar refresh itself, and then reads the label, tooltip,
 * button title, image or spoken strings. The order matters: state comes first and the refresh
 * second, because the expectations describe what the refresh made of that state. The click tests
 * clear the spoken strings beforehand, so that earlier announcements are not counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FitBarTestSupport.h"
#include "VCommonUI/VMImageBackgroundButton.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorShareAPI.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimUser.h"
#include "ui/Font.h"

namespace confui::test {
namespace {

using VMFitStatusViewStatesTest = FitBarTest;

// The same id goes into the roster and into the remote-control record, which is how the bar can
// get from the record to the participant's name.
constexpr uint32_t kViewer = 9;
// 25 characters: shown as its first 17 and "...".
constexpr const char* kLongName = "Maximilian Alexander Long";
// "Maximilian", a space and "Alexan" are 10 + 1 + 6 = 17 characters; the three dots bring the
// shown name to 20.
constexpr const char* kShortened = "Maximilian Alexan...";

// The share's remote-control record names the viewer, controlling or not.
void viewerControls(sim::SimBusinessLayer& layer, ShareRemoteControlStatus_s& record, bool controlling)
{
    // The answer set below is a pointer to this record, not a copy. The caller owns the record and
    // must keep it alive for as long as a bar may ask for the status.
    record = { kViewer, controlling };
    layer.confApp().share().answers().set(&IQorShareAPI::GetMyShareRemoteControlStatus,
                                          static_cast<const ShareRemoteControlStatus_s*>(&record));
}

// The view must have its label, since the lookup's result is used directly.
std::string toolTip(const std::shared_ptr<VMFitStatusView>& view) { return view->viewWithTag(VMFitStatusView::kLabelTag)->toolTip(); }

// Gives null when the view has no action button or when the button is of another class.
std::shared_ptr<VMImageBackgroundButton> actionButton(const std::shared_ptr<VMFitStatusView>& view)
{
    return std::dynamic_pointer_cast<VMImageBackgroundButton>(view->viewWithTag(VMFitStatusView::kActionButtonTag));
}

TEST_F(VMFitStatusViewStatesTest, APausedShareSaysWhyOnTheSendingBar)
{
    auto sending = sendShare();
    setSharePaused(true);
    struct Case {
        int32_t reason;
        const char* text;
    };
    // Reasons 2 and 3 share one text. Reason 0 comes last, straight after 3, so it also shows that
    // the label returns to the general text and does not keep the previous one.
    for (const Case& c : { Case { 1, "Your screen sharing is paused" },
                           Case { 2, "Sharing is paused. Bring your shared window to the front" },
                           Case { 3, "Sharing is paused. Bring your shared window to the front" },
                           Case { 0, "Your screen sharing is paused" } }) {
        fit()->sendingSharePausedWithReason(c.reason);
        EXPECT_EQ(labelText(sending->statusView()), c.text) << c.reason;
        EXPECT_FALSE(subview(sending->statusView(), VMFitStatusView::kLabelTag)->isHidden());
    }
    // A pause changes the label only; the button still offers to stop the share.
    EXPECT_EQ(actionButton(sending->statusView())->title(), "Stop Share");
}

// The sending bar names the viewer who controls (or may control) the
// screen, shortened; its tooltip stays empty.
TEST_F(VMFitStatusViewStatesTest, TheSendingBarNamesTheControllingViewerShortened)
{
    auto sending = sendShare();
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kViewer, kLongName, true, false));
    // Declared outside the loop because the simulated share keeps pointing at it; each case
    // overwrites the same record.
    ShareRemoteControlStatus_s record;
    struct Case {
        bool controlling;
        std::string text;
    };
    for (const Case& c : { Case { true, std::string(kShortened) + " is controlling your screen" },
                           Case { false, std::string("waiting for ") + kShortened + " to control your screen" } }) {
        viewerControls(layer(), record, c.controlling);
        sending->updateUI();
        EXPECT_EQ(labelText(sending->statusView()), c.text);
        EXPECT_EQ(toolTip(sending->statusView()), "");
    }
}

// Two updates run with a null record, first paused and then not. The second must leave the label
// exactly as the first left it, even though the pause state has changed in between.
TEST_F(VMFitStatusViewStatesTest, WithoutTheRemoteControlStateTheSendingLabelStaysAsItWas)
{
    auto sending = sendShare();
    // The share answers no remote-control record while it sends.
    confApp().share().answers().set(&IQorShareAPI::GetMyShareRemoteControlStatus,
                                    static_cast<const ShareRemoteControlStatus_s*>(nullptr));
    setSharePaused(true);
    sending->updateUI();
    const std::string before = labelText(sending->statusView());
    setSharePaused(false);
    sending->updateUI();
    EXPECT_EQ(labelText(sending->statusView()), before) << "the update stops before the label";
}

// Not broadcasting yet: only a host or co-host of the webinar's practice session is told.
TEST_F(VMFitStatusViewStatesTest, TheMeetingIdTellsAWebinarHostItIsNotBroadcasting)
{
    // The share status, the broadcast feature and the practice session are set once and hold for
    // both cases, so the host flag alone decides whether the suffix appears. The nine digits are
    // shown in groups of three either way.
    auto sending = sendShare();
    confApp().share().setShareStatus(0);
    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, IQorConfContext::QorString("123456789"));
    confApp().confContext().flags().broadcastFeatureOn = true;
    confApp().confStatus().setPracticeSessionOn(true);
    struct Case {
        bool host;
        const char* text;
    };
    for (const Case& c : { Case { true, "ID: 123-456-789 Not broadcasting" }, Case { false, "ID: 123-456-789" } }) {
        confApp().user(kMe)->info().host = c.host;
        sending->updateUI();
        EXPECT_EQ(labelText(sending->statusView()), c.text) << c.host;
    }
}

// The viewing bar shows the short name, the whole one in its tooltip, and
// sizes its label 20 points wider than the text, at most 500.
TEST_F(VMFitStatusViewStatesTest, TheViewingBarNamesTheSharerAndCapsItsLabel)
{
    // The participant joins before the share is shown, so that the bar has a name to look up when
    // it builds its text.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kViewer, kLongName, true, false));
    showShareOf(kViewer);
    auto bar = bars()->getFitBar(meetingWindow);
    // The status window is attached first; fitWindow() is then used without a check.
    bar->attachStatusWnd();
    auto view = bar->fitWindow()->statusView();
    EXPECT_EQ(labelText(view), std::string("You are viewing ") + kShortened + "'s screen");
    EXPECT_EQ(toolTip(view), std::string("You are viewing ") + kLongName + "'s screen");
    EXPECT_EQ(actionButton(view)->title(), "View Options");

    auto label = std::dynamic_pointer_cast<ui::TextField>(subview(view, VMFitStatusView::kLabelTag));
    // Each size is set on the label before updateUI, which has to measure the text in the new
    // font.
    for (double size : { 12.0, 25.0 }) {
        label->setFont(ui::Font::systemFontOfSize(size));
        view->updateUI();
        // A second field measures the text so that the label's own frame stays untouched. It
        // copies the bezel, border, font and text, as each can change the fitted size.
        auto measure = ui::TextField::create();
        measure->setBezeled(label->isBezeled());
        measure->setBordered(label->isBordered());
        measure->setFont(label->font());
        measure->setStringValue(label->stringValue());
        measure->sizeToFit();
        const double fitted = measure->frame().size.width;
        // A fitted width of 300 would give a label of 320, while 490 would give 510 and be held at
        // 500.
        EXPECT_DOUBLE_EQ(label->frame().size.width, std::min(fitted + 20, 500.0)) << size;
    }
    // The label still has the 25-point font from the last pass. Without this check the loop could
    // pass with the cap never reached.
    EXPECT_DOUBLE_EQ(label->frame().size.width, 500) << "the large text reaches the cap";
}

TEST_F(VMFitStatusViewStatesTest, TheSoundBarsTellWhatSoundGoesWhere)
{
    // barView(1) must return the same view on each call, because the update is made through one
    // result and the label is read through another.
    barView(1)->updateUI();
    EXPECT_EQ(labelText(barView(1)), VPBundleHelper::localizedString("LN_Fit_Share_Audio_21795"));
    auto stop = std::dynamic_pointer_cast<VMButton>(subview(barView(1), VMFitStatusView::kActionButtonTag));
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->title(), "Stop Share");
    EXPECT_DOUBLE_EQ(stop->borderWidth(), 1);
    EXPECT_GE(stop->frame().size.width, 100);
    EXPECT_EQ(subview(barView(3), VMFitStatusView::kAudioIconTag)->frame().size, ui::Size(20, 20));
}

TEST_F(VMFitStatusViewStatesTest, TheDockButtonFollowsTheDockStateAndSpeaksItsChange)
{
    auto sending = sendShare();
    auto dock = std::dynamic_pointer_cast<VMImageBackgroundButton>(subview(sending->statusView(), VMFitStatusView::kDockButtonTag));
    ASSERT_TRUE(dock);
    struct Case {
        bool docked;
        const char* image;
        const char* tip;
    };
    // The image and tip name what a click would do, not the present state: a docked bar shows the
    // undock image and "Move to bottom". The undocked case comes last, so the click below starts
    // from there and docks the bar.
    for (const Case& c : { Case { true, "fit_status_undock_normal", "Move to bottom" }, Case { false, "fit_status_dock_normal", "Dock to top" } }) {
        fit()->setIsDocked(c.docked);
        sending->updateDockButton();
        EXPECT_FALSE(dock->isHidden());
        EXPECT_EQ(dock->backgroundImage()->name(), c.image);
        EXPECT_EQ(dock->customTooltip(), c.tip);
        EXPECT_EQ(dock->accessibilityLabel(), c.tip);
    }
    // Cleared after the loop so that exactly one announcement, the one from the click, is
    // expected.
    VMSpeecher::clearSpokenStrings();
    dock->performClick();
    EXPECT_TRUE(fit()->isDocked()) << "the pair docks again";
    // The docked flag is already set right after the click, but the button's image and the
    // announcement are checked only once the animation has finished.
    finishAnimation();
    EXPECT_EQ(dock->backgroundImage()->name(), "fit_status_undock_normal");
    ASSERT_EQ(VMSpeecher::spokenStrings().size(), 1u);
    EXPECT_EQ(VMSpeecher::spokenStrings()[0], VPBundleHelper::localizedString("LN_Accessibility_Dock_Top_40628"));
}

TEST_F(VMFitStatusViewStatesTest, StopShareStopsTheLocalShare)
{
    auto sending = sendShare();
    sending->updateUI();
    VMSpeecher::clearSpokenStrings();
    actionButton(sending->statusView())->performClick();
    // The click may speak other strings too, so the message is searched for anywhere in the list
    // and not expected to be alone.
    const auto spoken = VMSpeecher::spokenStrings();
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "You have stopped screen share"), spoken.end());
}

} // namespace
} // namespace confui::test
