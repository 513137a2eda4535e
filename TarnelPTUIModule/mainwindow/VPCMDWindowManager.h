#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

namespace base {
class Timer;
}

class VPCMDWindowController;
class VPCMDWindowModel;

// The incoming meeting-call windows: one ringing window per meeting, further
// callers of that meeting folded into it, the ring sound and a 60-second ring
// timer, and the answers from the windows and from a headset. The list owns
// the window controllers; nothing else keeps them alive.
class VPCMDWindowManager : public base::Object {
public:
    static constexpr double kRingSeconds = 60.0;
    static constexpr double kStopRingDelay = 0.2;
    // The headset's call states.
    static constexpr uint32_t kDeviceCallRinging = 0;
    static constexpr uint32_t kDeviceCallNone = 2;
    // Each further window opens this far right of and below the previous one.
    static constexpr double kWindowStep = 50;

    using Controllers = std::vector<std::shared_ptr<VPCMDWindowController>>;

    static std::shared_ptr<VPCMDWindowManager> create();
    ~VPCMDWindowManager() override;

    // A new invitation: a repeat from a caller whose window is open is
    // ignored; a further caller of an open meeting is folded into its window.
    virtual void incomeaVideoCall(const std::shared_ptr<VPCMDWindowModel>& model);
    void showWithCMDWindowModel(const std::shared_ptr<VPCMDWindowModel>& model);
    void updateExistCMDWindowController(VPCMDWindowController& controller, const VPCMDWindowModel& model,
                                        const std::string& message);
    virtual VPCMDWindowController* getWindowControllerWithMeetingNumber(int64_t meetingNumber);
    VPCMDWindowController* getWindowControllerWithFriendId(const std::optional<std::string>& friendId);
    bool existsCMDWindow() const;

    // The headset picked up or hung up (a phone call coming in hangs up too).
    void acceptCallFromDevice();
    void denyCallFromDevice();
    virtual void declineControllerWithMeetingNumber(int64_t meetingNumber);
    void callHasBeenAnswered(VPCMDWindowController* controller);
    // Every other window closes as a missed call, the newest first.
    void closeAllUnansweredWindow(VPCMDWindowController* controller);
    void removeCmdItems(VPCMDWindowController* controller);

    // Ringing.
    void stopRinging();
    void stopRingAction();
    void startRingTimer();
    void stopRingTimer();
    void onRingTimer();

    // The headset is told no call rings any more, unless a meeting runs.
    static void endDeviceCallOutsideMeeting();

    void cleanupAllControllers();
    virtual void resetManager();
    virtual void cleanUp();

    const Controllers& controllers() const { return m_controllers; }
    const std::shared_ptr<base::Timer>& ringTimer() const { return m_ringTimer; }
    const std::shared_ptr<VPCMDWindowModel>& incomeModel() const { return m_incomeModel; }

protected:
    VPCMDWindowManager() = default;

private:
    // The description of a call from the business layer's call status; false
    // when the call is folded into `open` (which is then told `message`).
    bool describeCall(VPCMDWindowModel& model, VPCMDWindowController* open);
    void stopRingSound();

    Controllers m_controllers;
    std::shared_ptr<base::Timer> m_ringTimer;
    std::shared_ptr<VPCMDWindowModel> m_incomeModel;
    base::Subscriptions m_subscriptions;
    // The delayed stop of the ring sound.
    base::Subscriptions m_delayed;
};
