// The status bar's indicators: recording (with its blink), mute, live,
// end-to-end encryption and the connected-time clock.
#include "sharing/VMFitStatusView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "VCommonUI/VMImageView.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/Timer.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "ui/TextField.h"

namespace {

// The time between two images. As onTimer alternates between two phases, a full blink takes two
// ticks, 1.0 in the timer's unit.
constexpr double kBlinkInterval = 0.5;

// The image's size, or `fallback` when either side is not positive.
ui::Size imageSizeOr(const ui::ImageRef& image, ui::Size fallback)
{
    // One bad side is enough: a 0 x 16 image gives the fallback just as a missing image does, so
    // the caller can use the result as a frame size unchecked.
    if (!image || image->size().width <= 0 || image->size().height <= 0)
        return fallback;
    return image->size();
}

// A missing manager or any status but 1 counts as not recording to the cloud, which leads callers
// to the local images.
bool isCloudRecording(const std::shared_ptr<VMRecordMgr>& record) { return record && record->getCMRStatus() == 1; }

// "mm:ss" below an hour, "hh:mm:ss" from then on.
std::string clockText(int32_t seconds)
{
    // Even the largest int32_t, which prints as 596523:14:07, fits.
    char text[32];
    // 3599 gives "59:59" and 3600 gives "01:00:00". Hours do not wrap at a day: 90061 gives
    // "25:01:01".
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace

// The tag is the only handle kept on the new view. Callers must look it up with viewWithTag first
// and come here only when nothing is found, or two subviews would carry the same tag.
std::shared_ptr<ui::View> VMFitStatusView::makeIndicator(long tag, const ui::Rect& frame, const std::string& image)
{
    auto indicator = VMImageView::create(frame);
    indicator->setTag(tag);
    indicator->setImage(fitbar::image(image));
    // The left margin is the flexible one, so the indicator keeps its distance from the right edge
    // when the bar is resized.
    indicator->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    addSubview(indicator);
    return indicator;
}

// ---- Recording ----

void VMFitStatusView::updateRecordIndicator()
{
    // A paused recording still counts, so the indicator stays up and onTimer gives it the paused
    // image. This method only shows; hiding goes through hideRecordingIndicator.
    auto record = managers::recordMgr();
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if ((record && record->isRecordingPaused()) || (helper && helper->isMeetingRecording()))
        showRecordingIndicator();
}

void VMFitStatusView::showRecordingIndicator()
{
    if (auto indicator = viewWithTag(kRecordingTag)) {
        indicator->setHidden(false);
        auto image = fitbar::image(isCloudRecording(managers::recordMgr()) ? "fit_recording_cloud1" : "fit_recording_local1");
        // Only the width follows the image; position and height stay. Without an image the old
        // frame is kept.
        if (image) {
            ui::Rect frame = indicator->frame();
            frame.size.width = image->size().width;
            indicator->setFrame(frame);
        }
    } else {
        // The local image is just a starting value, since the fire in startTimer makes onTimer
        // choose by the current state. The y value centres it: a bar 24 high gives (24 - 16) * 0.5
        // = 4.
        makeIndicator(kRecordingTag, ui::Rect(8, (bounds().size.height - 16) * 0.5, 16, 16), "fit_recording_local1");
    }
    startTimer();
    relayout();
}

void VMFitStatusView::hideRecordingIndicator()
{
    auto indicator = viewWithTag(kRecordingTag);
    if (!indicator)
        return;
    // Hidden, not removed, so that the next showRecordingIndicator finds the same view by its tag.
    indicator->setHidden(true);
    stopTimer();
    relayout();
}

// One blink timer at most; asking again restarts the blink at its first image.
void VMFitStatusView::startTimer()
{
    if (!m_blinkTimer) {
        // The view holds the timer, so a strong pointer in the callback would form a cycle and
        // keep the view alive.
        std::weak_ptr<VMFitStatusView> weak = self<VMFitStatusView>();
        m_blinkTimer = base::Timer::scheduled(kBlinkInterval, true, [weak](base::Timer&) {
            if (auto view = weak.lock())
                view->onTimer();
        });
    }
    // The phase is reset before firing so that the tick draws the first image at once instead of
    // after a whole interval.
    m_blinkPhase = 0;
    m_blinkTimer->fire();
}

void VMFitStatusView::stopTimer()
{
    // The member is emptied along with the stop, so a second call does nothing and the next
    // startTimer schedules a new timer.
    if (auto timer = std::exchange(m_blinkTimer, nullptr))
        timer->invalidate();
}

void VMFitStatusView::onTimer()
{
    auto record = managers::recordMgr();
    const bool paused = record && record->isRecordingPaused();
    std::string name;
    // The state is read anew on each tick, so pausing or resuming shows up without a separate
    // notification. Cloud recording is tested before local, and a pause overrules both. If no case
    // applies the name stays empty and the image is cleared below.
    if (isCloudRecording(record) && !paused)
        name = m_blinkPhase == 0 ? "fit_recording_cloud1" : "fit_recording_cloud2";
    else if (!paused && record && record->isMeetingRecording())
        name = m_blinkPhase == 0 ? "fit_recording_local1" : "fit_recording_local2";
    else if (paused)
        name = "fit_recording_paused";
    if (auto indicator = std::dynamic_pointer_cast<ui::ImageView>(viewWithTag(kRecordingTag)))
        indicator->setImage(name.empty() ? nullptr : fitbar::image(name));
    m_blinkPhase = (m_blinkPhase + 1) % 2;
}

// ---- Mute ----

void VMFitStatusView::showMuteIndicator()
{
    if (auto indicator = viewWithTag(kMuteTag)) {
        indicator->setHidden(false);
    } else if (IQorUser* me = VMUserHelper::sharedHelper() ? VMUserHelper::sharedHelper()->getMySelf() : nullptr) {
        // Type 1 selects the telephone image; any other type, or no audio status at all, selects
        // the voip one.
        const QorAudioStatus_s* audio = me->GetAudioStatus();
        const std::string name = audio && audio->audioType == 1 ? "fit_satus_mute_tele" : "fit_satus_mute_voip";
        const ui::Size size = imageSizeOr(fitbar::image(name), ui::Size(13, 16));
        auto created = makeIndicator(kMuteTag, ui::Rect(8, (bounds().size.height - size.height) * 0.5, size.width, size.height), name);
        created->setToolTip(fitbar::localized("muted"));
    }
    relayout();
}

void VMFitStatusView::hideMuteIndicator()
{
    if (auto indicator = viewWithTag(kMuteTag)) {
        indicator->setHidden(true);
        relayout();
    }
}

// ---- Live stream ----

void VMFitStatusView::updateLiveIndicator()
{
    // No stream manager is treated like no running stream, so the indicator goes away.
    auto live = managers::liveStreamMgr();
    if (live && live->hasLiveOnStream())
        showLiveIndicator();
    else
        hideLiveIndicator();
}

void VMFitStatusView::showLiveIndicator()
{
    if (auto indicator = viewWithTag(kLiveTag))
        indicator->setHidden(false);
    else
        makeIndicator(kLiveTag, ui::Rect(8, (bounds().size.height - 13) * 0.5, 23, 13), "fit_status_live");
    relayout();
}

void VMFitStatusView::hideLiveIndicator()
{
    if (auto indicator = viewWithTag(kLiveTag)) {
        indicator->setHidden(true);
        relayout();
    }
}

// ---- End-to-end encryption (the state updates relayout) ----

void VMFitStatusView::updateE2EView()
{
    // Without a context the encryption state is unknown, so the indicator is left as it is.
    IQorConfContext* context = VMConfHelper::getConfContext();
    if (!context)
        return;
    if (context->IsE2EEncrypted() && isSendingShareBar())
        showE2EView();
    else
        hideE2EView();
}

// Neither this nor hideE2EView lays out the bar, and a new indicator starts at the origin, so the
// caller has to run relayout afterwards.
void VMFitStatusView::showE2EView()
{
    if (auto indicator = viewWithTag(kEncryptionTag)) {
        indicator->setHidden(false);
        return;
    }
    const ui::Size size = imageSizeOr(fitbar::image("fit_status_e2e"), ui::Size(9, 16));
    auto created = makeIndicator(kEncryptionTag, ui::Rect(0, 0, size.width, size.height), "fit_status_e2e");
    created->setToolTip(fitbar::localized("Vela is using an end to end encrypted connection"));
}

void VMFitStatusView::hideE2EView()
{
    if (auto indicator = viewWithTag(kEncryptionTag))
        indicator->setHidden(true);
}

// ---- Connected-time clock ----

void VMFitStatusView::updateTimeClockStatus()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (helper && helper->isSendingSharing() && conf && conf->IsShowConnectedTime())
        showTimeClock();
    else
        hideTimeClock();
}

// Creates the field on first use and returns the same one later, with its hidden state untouched;
// callers decide on visibility.
ui::ViewRef VMFitStatusView::clockField()
{
    if (auto clock = viewWithTag(kClockTag))
        return clock;
    const ui::Rect b = bounds();
    // Puts the field 10 from the right edge: for bounds starting at 0 and 300 wide, x is 250.
    auto field = ui::TextField::create(ui::Rect(b.origin.x + b.size.width - 40 - 10, 0, 40, 20));
    field->setTag(kClockTag);
    field->setTextColor(fitbar::calibrated(10, 80, 0));
    field->setDrawsBackground(false);
    field->setBackgroundColor(ui::Color::clearColor());
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setAlignment(ui::TextAlignment::Center);
    field->setFont(fitbar::barFont(12));
    field->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    addSubview(field);
    return field;
}

void VMFitStatusView::showTimeClock()
{
    clockField()->setHidden(false);
    relayout();
    // Fills in the time now, so the clock need not wait for the timer's first call.
    updateTimeClock();
    VMTimer* timer = VMTimer::shareTimer_1_0();
    // The check keeps one registration per view however often updateTimeClockStatus leads here.
    if (timer && !timer->isExistObserver(this, kClockTimerTag)) {
        std::weak_ptr<VMFitStatusView> weak = self<VMFitStatusView>();
        timer->addObserverFor(m_subscriptions, this, kClockTimerTag, 1, 0, [weak](uint64_t, float) {
            if (auto view = weak.lock())
                view->updateTimeClock();
        });
    }
}

void VMFitStatusView::hideVisibleClock()
{
    auto clock = viewWithTag(kClockTag);
    // Lays out only on the change from visible to hidden, because updateTimeClock can come here
    // again on every timer call.
    if (clock && !clock->isHidden()) {
        clock->setHidden(true);
        relayout();
    }
}

void VMFitStatusView::hideTimeClock()
{
    if (VMTimer* timer = VMTimer::shareTimer_1_0())
        timer->removeObserver(this, kClockTimerTag);
    hideVisibleClock();
}

// The clock relayouts the bar only when its width changed by 2 points or more.
void VMFitStatusView::updateTimeClock()
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (!conf)
        return;
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!conf->IsShowConnectedTime() || !status) {
        hideVisibleClock();
        return;
    }
    auto clock = std::dynamic_pointer_cast<ui::TextField>(clockField());
    if (!clock)
        return;
    const ui::Rect old = clock->frame();
    clock->setStringValue(clockText(status->GetElapsedSeconds(1)));
    clock->sizeToFit();
    // sizeToFit may change the whole frame, but only its width is wanted; position and height are
    // put back.
    clock->setFrame(ui::Rect(old.origin.x, old.origin.y, clock->frame().size.width, old.size.height));
    const int width = static_cast<int>(std::ceil(clock->frame().size.width));
    // Compared with the width at the last relayout, not at the last tick, so small steps add up:
    // from 40, a width of 41 changes nothing, but 42 triggers a relayout.
    if (std::abs(width - m_previousClockWidth) >= 2) {
        relayout();
        m_previousClockWidth = width;
    }
}
