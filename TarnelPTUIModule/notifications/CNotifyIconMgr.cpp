/*
 * Steps an icon animation from a connecting notification: a status of zero restarts a repeating
 * timer on the main run loop, a tick moves on to the frame after the current one, and a tick that
 * finds no frames ends the timer.
 */
#include "notifications/CNotifyIconMgr.h"

#include <algorithm>

#include "base/RunLoop.h"
#include "base/Timer.h"

CNotifyIconMgr::~CNotifyIconMgr() { StopAnimationTimer(); }

void CNotifyIconMgr::OnNotification(uint32_t id, void* data, void*)
{
    if (id == kConnectingNotificationId)
        StartConnectingAnimation(static_cast<const uint32_t*>(data));
}

void CNotifyIconMgr::StartConnectingAnimation(const uint32_t* status)
{
    if (!status || *status != 0)
        return;
    m_tooltip = kConnectingTooltip;
    // A repeated notification replaces the running timer, so two never tick at once.
    StopAnimationTimer();
    std::vector<uint32_t>().swap(m_frames);
    auto* runLoop = base::RunLoop::main();
    if (!runLoop)
        return;
    // The timer is invalidated before this object goes, so it never calls a dead one.
    m_animationTimer = base::Timer::create(kFrameInterval, true, [this](base::Timer&) { OnTimer(); });
    runLoop->addTimer(m_animationTimer, { base::kRunLoopCommonModes });
}

void CNotifyIconMgr::StopAnimationTimer()
{
    if (!m_animationTimer)
        return;
    m_animationTimer->invalidate();
    m_animationTimer.reset();
}

void CNotifyIconMgr::OnTimer()
{
    if (m_frames.empty()) {
        StopAnimationTimer();
        return;
    }
    m_currentFrame = nextFrame();
}

// With frames 5, 6, 7: a current frame of 0 gives 5, 6 gives 7, and 7 or an unlisted value wraps
// to 5. The list must not be empty, which OnTimer checks first.
uint32_t CNotifyIconMgr::nextFrame() const
{
    if (m_currentFrame == 0)
        return m_frames.front();
    const auto current = std::find(m_frames.begin(), m_frames.end(), m_currentFrame);
    if (current == m_frames.end() || current + 1 == m_frames.end())
        return m_frames.front();
    return *(current + 1);
}
