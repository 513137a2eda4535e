/*
 * Steps an icon frame on a repeating timer. A connecting notification with status 0 sets the
 * tooltip, drops the old timer and frames and starts a new timer; each tick then advances the
 * current frame or, without frames, stops the timer.
 */
#include "chatlists/CNotifyIconMgr.h"

#include <algorithm>


CNotifyIconMgr::~CNotifyIconMgr() = default;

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
    StopAnimationTimer();
    std::vector<uint32_t>().swap(m_frames);
    m_animationTimer = m_subscriptions.timer(kFrameInterval, true, [this](base::Timer&) { OnTimer(); }, { base::kRunLoopCommonModes });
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

uint32_t CNotifyIconMgr::nextFrame() const
{
    // Needs a non-empty list, which OnTimer checks. Frames are found by value: with 3, 5, 9, frame
    // 5 leads to 9 and 9 to 3.
    if (m_currentFrame == 0)
        return m_frames.front();
    const auto current = std::find(m_frames.begin(), m_frames.end(), m_currentFrame);
    if (current == m_frames.end() || current + 1 == m_frames.end())
        return m_frames.front();
    return *(current + 1);
}
