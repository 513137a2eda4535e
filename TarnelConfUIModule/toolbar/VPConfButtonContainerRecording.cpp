// The strip's recording marks: the indicator of someone else's recording and
// the view of my own, both blinking on one half-second timer.
#include "toolbar/VPConfButtonContainer.h"

#include "audio/VMRecordMgr.h"
#include "audio/VMRecordingView.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "ui/ImageView.h"
#include "video/VPConfImageHelper.h"

namespace {

// Shows two recording marks, one for my own recording and one for somebody else's, and makes them
// blink by swapping between two images. Showing either mark starts the shared timer, and hiding
// one stops it only when the other is hidden too. Each tick picks the image from m_ticket, which
// alternates between 0 and 1. For my own recording, a local one takes precedence over a cloud one,
// and a cloud recording that is still connecting yields no image name, so the view keeps the image
// it has.
const char* recordingImageName(const VMRecordMgr& record, int ticket)
{
    if (record.amILocalRecording())
        return ticket == 0 ? "topview_record_local1" : "topview_record_local2";
    if (record.isCMRInProgress() && !record.isCMRConnecting())
        return ticket == 0 ? "topview_record_cloud1" : "topview_record_cloud2";
    return nullptr;
}

} // namespace

void VPConfButtonContainer::showRecordingButton()
{
    // Created on first use with the first of the two blink images, then kept and only hidden.
    if (!viewWithTag(kRecordingIndicatorTag)) {
        auto indicator = ui::ImageView::create(ui::Rect(10, 0, 84, 24));
        indicator->setTag(kRecordingIndicatorTag);
        indicator->setImage(VPConfImageHelper::getConfImage("record_indicator1"));
        addSubview(indicator);
    }
    viewWithTag(kRecordingIndicatorTag)->setHidden(false);
    startTimer();
    relayoutUI();
}

void VPConfButtonContainer::hideRecordingButton()
{
    ui::ViewRef indicator = viewWithTag(kRecordingIndicatorTag);
    if (!indicator)
        return;
    // Must come before shouldStopTimer, which looks at what is visible; asked earlier, it would
    // still count this mark and the timer would run on.
    indicator->setHidden(true);
    relayoutUI();
    if (shouldStopTimer())
        stopTimer();
}

void VPConfButtonContainer::updateRecordingView()
{
    auto record = managers::recordMgr();
    // While a cloud recording is in progress but connecting, the view is left as it is, neither
    // shown nor hidden.
    if (record && record->isCMRConnecting() && record->isCMRInProgress())
        return;
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->amIRecordingNow())
        showRecordingView();
    else
        hideRecordingView();
}

void VPConfButtonContainer::showRecordingView()
{
    auto view = std::dynamic_pointer_cast<VMRecordingView>(viewWithTag(kRecordingViewTag));
    if (!view) {
        view = VMRecordingView::create(ui::Rect(10, frame().origin.y, 130, 27));
        view->setTag(kRecordingViewTag);
        addSubview(view);
    }
    view->setHidden(false);
    view->updateUI();
    startTimer();
    relayoutUI();
}

void VPConfButtonContainer::hideRecordingView()
{
    ui::ViewRef view = viewWithTag(kRecordingViewTag);
    if (!view)
        return;
    // Hidden before the timer check for the same reason as in hideRecordingButton.
    view->setHidden(true);
    relayoutUI();
    if (shouldStopTimer())
        stopTimer();
}

void VPConfButtonContainer::removeRecordingView()
{
    // Takes the view out for good, unlike hideRecordingView; a later showRecordingView builds a
    // new one.
    if (auto view = std::dynamic_pointer_cast<VMRecordingView>(viewWithTag(kRecordingViewTag))) {
        view->cleanUp();
        view->removeFromSuperview();
    }
}

void VPConfButtonContainer::try2ShowRecordingViewActionButtons()
{
    auto view = std::dynamic_pointer_cast<VMRecordingView>(viewWithTag(kRecordingViewTag));
    // A hidden or missing view is left alone, so this never brings the recording view up by
    // itself.
    if (!view || view->isHidden())
        return;
    view->showActionBtn();
    relayoutUI();
}

void VPConfButtonContainer::try2HideRecordingViewActionButtons()
{
    auto view = std::dynamic_pointer_cast<VMRecordingView>(viewWithTag(kRecordingViewTag));
    if (!view || view->isHidden())
        return;
    view->hideActionBtn();
    relayoutUI();
}

void VPConfButtonContainer::startTimer()
{
    // One timer serves both marks, so showing the second does not start another. The callback
    // holds the strip weakly and does nothing once the strip is gone.
    if (!m_timer) {
        std::weak_ptr<VPConfButtonContainer> weak = self<VPConfButtonContainer>();
        m_timer = m_blinkSubscriptions.timer(0.5, true, [weak](base::Timer&) {
            if (auto strip = weak.lock())
                strip->onTimer();
        });
    }
    // Starting from 0 and firing at once shows the first image without waiting half a second. It
    // also restarts the blink each time a mark is shown.
    m_ticket = 0;
    m_timer->fire();
}

void VPConfButtonContainer::stopTimer()
{
    // The member is emptied here, so the next startTimer creates a new timer instead of firing an
    // invalidated one.
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
    m_blinkSubscriptions.cancelAll();
}

bool VPConfButtonContainer::shouldStopTimer() { return !isElementVisible(kRecordingIndicatorTag) && !isElementVisible(kRecordingViewTag); }

void VPConfButtonContainer::onTimer()
{
    auto record = managers::recordMgr();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (record && record->amIRecording()) {
        auto view = std::dynamic_pointer_cast<VMRecordingView>(viewWithTag(kRecordingViewTag));
        const char* name = recordingImageName(*record, m_ticket);
        if (view && name)
            view->setRecordImage(name);
    } else if (helper && helper->isMeetingRecording()) {
        if (auto indicator = std::dynamic_pointer_cast<ui::ImageView>(viewWithTag(kRecordingIndicatorTag)))
            indicator->setImage(VPConfImageHelper::getConfImage(m_ticket == 0 ? "record_indicator1" : "record_indicator2"));
    }
    // Goes 0, 1, 0, 1; at half a second a tick, a full blink takes one second.
    m_ticket = (m_ticket + 1) % 2;
}
