/*
 * Turns repeated checks of the user's attention into few reports. A difference from the last
 * report starts either a single delayed call or a countdown in one-second ticks; both end in
 * changeAttentionTrackState, which looks at the attention again before it reports. The stored
 * state flips only when the business layer answers with nonzero, so after a failed report the next
 * check finds the difference again and starts over.
 */
#include "core/attention/VMAttentionTrackMgr.h"

#include <algorithm>

#include "base/RandomSource.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "ui/Application.h"

namespace {

// Delays are drawn in tenths of a second: 25.0 to 39.9 s before an
// inattentive report, 0.0 to 4.9 s before an attentive one.
constexpr float kInattentiveBaseDelay = 25.0f;
constexpr uint32_t kInattentiveSpreadTenths = 150;
constexpr uint32_t kAttentiveSpreadTenths = 50;

bool isMeetingReady()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isConfReady();
}

} // namespace

std::shared_ptr<VMAttentionTrackMgr> VMAttentionTrackMgr::create()
{
    return std::shared_ptr<VMAttentionTrackMgr>(new VMAttentionTrackMgr());
}

VMAttentionTrackMgr::~VMAttentionTrackMgr() { cleanUp(); }

void VMAttentionTrackMgr::cleanUp()
{
    // The delayed calls and the timer capture a bare this, so they must be cancelled before the
    // object goes; the destructor relies on that.
    m_pendingReport.cancelAll();
    m_pendingRecheck.cancelAll();
    stopTimer();
    m_isInSilentMode = true;
}

bool VMAttentionTrackMgr::isCurrentAttentMode() const
{
    if (!isMeetingReady())
        return true;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSendingSharing())
        return true;
    auto* app = ui::Application::sharedApplication();
    // A key window counts as attention even when the application is not active. Without an
    // application object the user counts as inattentive.
    return app && (app->isActive() || app->keyWindow());
}

void VMAttentionTrackMgr::updateMyAttentionMode()
{
    // Returns before the next check is scheduled, so once tracking is off the cycle ends until
    // someone calls this again.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isEnableConfAttentionTrack())
        return;
    const bool attentive = isCurrentAttentMode();
    if (attentive != m_isInSilentMode) {
        if (attentive)
            enterAttentionMode();
        else
            exitAttentionMode(kInattentiveBaseDelay
                              + static_cast<float>(base::RandomSource::shared().next() % kInattentiveSpreadTenths) / 10.0f);
    } else if (attentive) {
        // Back before the countdown ended: a later absence must count anew,
        // not finish this countdown after a few seconds.
        stopTimer();
    }
    // Cancelling first keeps one cycle alive: calls from outside restart the 5 seconds and don't
    // add a second chain of checks.
    m_pendingRecheck.cancelAll();
    m_pendingRecheck.afterDelay(kRecheckInterval, [this] { updateMyAttentionMode(); });
}

void VMAttentionTrackMgr::enterAttentionMode()
{
    const uint32_t draw = base::RandomSource::shared().next();
    stopTimer();
    m_pendingReport.cancelAll();
    // A draw of 137 gives 137 % 50 = 37, so 3.7 s. The longest delay, 4.9 s, is below the recheck
    // interval, so the periodic check can't keep cancelling the report before it is sent.
    m_pendingReport.afterDelay(static_cast<double>(draw % kAttentiveSpreadTenths) / 10.0, [this] { changeAttentionTrackState(); });
}

void VMAttentionTrackMgr::exitAttentionMode(float delay)
{
    // Rechecks come here every 5 seconds with a new draw while the user is away. The ticks already
    // counted are kept: with 32.4 running, a draw of 27.1 shortens the wait to 27.1 and one of
    // 38.0 changes nothing.
    if (m_ATtimer) {
        m_delayTime = std::min(m_delayTime, delay);
        return;
    }
    m_delayTime = delay;
    m_clockCnt = 0;
    m_ATtimer = m_countdown.timer(1.0, true, [this](base::Timer&) { onTimer(); });
}

void VMAttentionTrackMgr::onTimer()
{
    m_clockCnt += 1;
    // Ticks are whole seconds, so a delay of 25.3 ends at tick 26 and one of 25.0 at tick 25.
    if (static_cast<float>(m_clockCnt) >= m_delayTime) {
        // Stopped before reporting, so that a failed report leaves no running countdown and the
        // next check can start a new one.
        stopTimer();
        changeAttentionTrackState();
    }
}

void VMAttentionTrackMgr::stopTimer()
{
    // The member is emptied first, while the local pointer keeps the timer alive until it is
    // invalidated.
    if (auto timer = std::exchange(m_ATtimer, nullptr))
        timer->invalidate();
    m_countdown.cancelAll();
    m_clockCnt = 0;
}

void VMAttentionTrackMgr::changeAttentionTrackState()
{
    // The meeting may have ended during the delay. isCurrentAttentMode answers true then, so
    // without this test a false attentive report could go out.
    if (!isMeetingReady())
        return;
    const bool attentive = isCurrentAttentMode();
    auto* api = VMConfHelper::getAttentionTrackApi();
    // Covers a user who changed back during the delay: the attention equals the last report again
    // and nothing is sent.
    if (attentive == m_isInSilentMode || !api)
        return;
    if (api->ReportMyAttention(attentive ? 1 : 0) != 0)
        m_isInSilentMode = !m_isInSilentMode;
}
