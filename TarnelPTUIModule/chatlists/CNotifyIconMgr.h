#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Subscriptions.h"
#include "business/INotifcationHandler.h"
#include "qorlib/CTimerProc.h"
#include "qorlib/QorString.h"

// Animates the module's notification icon while the messenger connects:
// on the registry's "connecting" event it sets its tooltip and steps through
// its icon frames on a 0.16-second run-loop timer, wrapping around. Made by
// the module entry beside the sink, which deletes it. It keeps the base
// registry hook, so it never lists itself and no event reaches it; no code
// gives it frames either, so a started animation ends at its first tick.
class CNotifyIconMgr : public Qor::CTimerProc, public INotifcationHandler {
public:
    // The registry id of "connecting"; the status it carries is 0.
    static constexpr uint32_t kConnectingNotificationId = 4;
    static constexpr double kFrameInterval = 0.16;
    static constexpr const char* kConnectingTooltip = "Tarnel - Connecting...";

    CNotifyIconMgr() = default;
    virtual ~CNotifyIconMgr();
    CNotifyIconMgr(const CNotifyIconMgr&) = delete;
    CNotifyIconMgr& operator=(const CNotifyIconMgr&) = delete;

    // Moves to the next frame; without frames it stops the animation.
    void OnTimer() override;
    // Only the connecting event is handled; `data` points at its status.
    void OnNotification(uint32_t id, void* data, void* reserved) override;

    // Nothing unless `status` points at 0.
    void StartConnectingAnimation(const uint32_t* status);
    void StopAnimationTimer();

    const std::vector<uint32_t>& frames() const { return m_frames; }
    void setFrames(std::vector<uint32_t> frames) { m_frames = std::move(frames); }
    uint32_t currentFrame() const { return m_currentFrame; }
    void setCurrentFrame(uint32_t frame) { m_currentFrame = frame; }
    const Qor::CStringT<char>& tooltip() const { return m_tooltip; }
    bool isAnimating() const { return m_animationTimer != nullptr; }

private:
    uint32_t nextFrame() const;

    std::vector<uint32_t> m_frames;
    uint32_t m_currentFrame { 0 };
    Qor::CStringT<char> m_tooltip;
    std::shared_ptr<base::Timer> m_animationTimer;
    base::Subscriptions m_subscriptions;
};
