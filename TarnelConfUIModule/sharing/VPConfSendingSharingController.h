#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VPConfVideoThumbnailViewBarController;
class VPSharingSendingHelper;

// Notifications of the shared window that the conference sink posts (the
// pause reason is the notification's object).
constexpr const char* kNotiSharedWindowClosed = "Noti_Shared_Window_Closed";
constexpr const char* kNotiSharedWindowPaused = "Noti_Shared_Window_Paused";
constexpr const char* kNotiSharedWindowResumed = "Noti_Shared_Window_Resumed";

// The sender side of sharing: records what the user shares (a window, a
// screen or another source and its type), starts and stops the share through
// its helper, applies the capture target once the business layer reports
// that sending started, keeps the sending state, pauses and resumes, and
// tells the share interface whether the meeting's own windows are captured.
// The UI manager makes one and calls cleanUp at the end of the meeting's UI.
class VPConfSendingSharingController : public base::Object {
public:
    // The sending state.
    static constexpr int32_t kStateIdle = 0;
    static constexpr int32_t kStateStarted = 1;
    static constexpr int32_t kStateTargetChanged = 2;
    static constexpr int32_t kStateStopAsked = 4;
    static constexpr int32_t kStateStopped = 5;

    static std::shared_ptr<VPConfSendingSharingController> create();

    virtual void cleanUp();

    // Starts a share, or changes what a running share captures.
    virtual void startShareWithWindowID(uint32_t windowId, uint32_t screenId, int32_t sharingType, bool isRestartAnnotaiton);
    // Sending started (UI manager): the capture target applies.
    virtual void onStartSharingCapture();
    virtual void stopSharing();
    // The user's own share source stopped (sharing hub).
    virtual void onSharingStopped();
    virtual void onSharingStoppedAction();
    virtual void pauseShare();
    virtual void resumeShare();
    virtual void onSendingSharingPaused(int32_t reason);
    virtual void onSendingSharingResumed();
    virtual void enableVideoShare(bool videoShare, bool audioShare);
    virtual bool isVideoShareEnabled() const;
    // Brings the application of a shared window to the front.
    virtual void bringSharedWindowToFront();
    virtual void resetShareVelaWindowStatus();

    virtual std::shared_ptr<ui::Screen> getSharedScreen() const;
    virtual ui::Rect getSharedScreenFrame() const;
    virtual ui::Rect getSharedWindowFrame() const;
    // Whether a whole screen is shared.
    virtual bool isShareDesktop() const;
    virtual int64_t getShareType() const { return m_sharingType; }
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const;
    bool isAssoaciatedSharingTipWindow(const ui::WindowRef& /*window*/) const { return false; }

    // States 1 to 4 count as sending.
    bool isSendingSharing() const;
    int32_t uiState() const { return m_sendingStatus; }
    void setUIState(int32_t state) { m_sendingStatus = state; }
    const std::shared_ptr<VPSharingSendingHelper>& sharingHelper() const { return m_sharingHelper; }
    bool isSharingPaused() const { return m_isSharingPaused; }
    void setIsSharingPaused(bool paused) { m_isSharingPaused = paused; }
    int64_t sharedWindowId() const { return m_cgWindowID; }
    void setSharedWindowId(int64_t windowId) { m_cgWindowID = windowId; }
    int64_t sharedDisplayId() const { return m_cgDisplayID; }
    void setSharedDisplayId(int64_t displayId) { m_cgDisplayID = displayId; }
    int64_t sharingType() const { return m_sharingType; }
    void setSharingType(int64_t type) { m_sharingType = type; }

protected:
    // Nothing is made or observed here: create() runs init.
    VPConfSendingSharingController() = default;
    void init();

private:
    void initNotifications();
    void uninitNotifications() { m_subscriptions.cancelAll(); }

    std::shared_ptr<VPSharingSendingHelper> m_sharingHelper;
    int64_t m_cgWindowID { 0 };
    int64_t m_cgDisplayID { 0 };
    int64_t m_sharingType { 2 };
    bool m_isSharingPaused { false };
    int32_t m_sendingStatus { kStateIdle };
    base::Subscriptions m_subscriptions;
};
