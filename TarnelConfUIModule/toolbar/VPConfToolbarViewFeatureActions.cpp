// The toolbar's clicks that choose between several calls of their manager:
// recording (start, the recording menu, pause/resume or stop), captions and
// the raised hand.
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "audio/ClosedCaptionToggle.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

using namespace toolbar_tag;

void writeRecordLog(const std::string& line)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("RecordUI", line);
}

// Whether the click that runs now pressed the stop half (the right half) of
// the record button. It is read from the event that pressed the button, not
// from where the pointer is now: a press from the keyboard or a screen
// reader has no pointer and counts as the pause/resume half, so it can
// never stop a local recording by accident.
bool pressedStopHalf(const ui::Rect& buttonOnScreen)
{
    auto* application = ui::Application::sharedApplication();
    auto event = application ? application->currentEvent() : nullptr;
    if (!event || !event->isMouseEvent())
        return false;
    auto window = event->window();
    const ui::Point at = window ? window->convertPointToScreen(event->locationInWindow()) : event->locationInWindow();
    ui::Rect leftHalf = buttonOnScreen;
    leftHalf.size.width /= 2;
    return !ui::rectContainsPoint(leftHalf, at);
}

bool captionUserIsHost()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return me && me->IsHost();
}

} // namespace

void VPConfToolbarView::onRecordButtonClicked()
{
    clearOverlays();
    auto record = managers::recordMgr();
    if (!record) {
        writeRecordLog("onRecordButtonClicked, recordMgr is nil");
        return;
    }
    if (record->amIRecording()) {
        onRecordWhileRecording();
        return;
    }
    const bool cloud = record->canStartCMR();
    const bool localOff = record->isLocalRecordDisabled();
    if (cloud && !localOff) {
        writeRecordLog(isShowing(ToolbarMenu::Record) ? "onRecordButtonClicked, close record menu" : "onRecordButtonClicked, open record menu");
        toggleMenu(ToolbarMenu::Record);
    } else if (cloud) {
        writeRecordLog("onRecordButtonClicked, onCMRRecord");
        record->onCMRRecord();
    } else if (!localOff) {
        writeRecordLog("onRecordButtonClicked, onRecord");
        record->onRecord();
    }
}

void VPConfToolbarView::onRecordWhileRecording()
{
    auto record = managers::recordMgr();
    if (!pressedStopHalf(recordButtonFrame())) {
        if (record->canResumeRecording() || record->canPauseRecording())
            record->onPauseResumeRecord();
        return;
    }
    if (!record->canStopRecording())
        return;
    if (record->isCMRInProgress())
        record->showStopRecordingAlert();
    else
        record->stopRecording(true);
}

// Without the user's own participant record the user counts as no host:
// the button then opens or closes the caption windows.
void VPConfToolbarView::onClosedCaptionButtonClicked()
{
    hideTips();
    auto captions = managers::closedCaptionMgr();
    if (!captions)
        return;
    auto* users = VMUserHelper::sharedHelper();
    if (!(users && users->getClosedCaptionEditorUser()) && captionUserIsHost()) {
        if (captions->getCCOptionWindowVisible()) {
            captions->closeCCOptionWindow();
            return;
        }
        captions->showCCOptionWindow(closedCaptionButtonFrame());
        if (auto found = std::dynamic_pointer_cast<VMButton>(button(kClosedCaption)))
            found->setBackgroundColor(ui::Color::colorWithCalibratedWhite(1.0, 0.15));
        return;
    }
    toggleClosedCaptionWindow(*captions);
}

void VPConfToolbarView::onHandButtonClicked()
{
    if (toolbar_state::toggleMyHand())
        updateHandButton();
}
