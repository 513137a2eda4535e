#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"

class VMCameraControlHelper;

// The meeting's one video manager: the local user's camera (start, stop,
// auto-start, preview), the active video user, camera queries for the
// toolbar and menus, projector mode, hiding the own video, the host's
// commands that stop a user's video or ask for it, the webinar panelists'
// video privilege, and far-end camera control, which it owns. The meeting
// window's video area makes it; everyone else reaches it through the
// central UI manager.
class VPConfVideoMgr : public base::Object {
public:
    // Host commands of the conference interface.
    static constexpr int32_t kStopUserVideoCmd = 61;
    static constexpr int32_t kAskUserStartVideoCmd = 62;
    static constexpr int32_t kDisallowPanelistVideoCmd = 103;
    static constexpr int32_t kAllowPanelistVideoCmd = 104;

    // Observes the meeting's video notifications; `cameraControl` is the
    // camera-control object to own (a new one when null).
    static std::shared_ptr<VPConfVideoMgr> create(std::shared_ptr<VMCameraControlHelper> cameraControl = nullptr);
    virtual void cleanUp();

    // Preview and the local video.
    void previewVideo(bool preview);
    virtual void onConfReady();
    void stopPreviewingVideo4ShareOnly();
    virtual void confFailedWithError(int32_t error);
    virtual void onMyVideo();
    void muteMyVideo();
    virtual void unmuteMyVideo();
    bool canUnmuteMyVideo() const;
    virtual bool isMyVideoTurnOn() const;
    virtual bool isCameraConnected() const;
    int32_t getCameraCount() const;
    virtual void cameraChangedWithResult(int32_t result);

    // Host actions.
    void onMuteUserVideoWithId(uint32_t userId);
    void onUnmuteUserVideoWithId(uint32_t userId);
    bool isStartVideoDisabled() const;
    void onPanelistSendVideoPrivilege();
    virtual bool isProjectMode() const;
    void enableProjectMode();
    void disableProjectMode();
    virtual void toggleShowOrNotMyVideo();

    // The active video.
    virtual void updateActiveVideo();
    void forceUpdateAllVideos();
    void updateRemoteCameraController(const ui::ViewRef& view, uint32_t userId);
    void hideCameraController();
    // Tells the pre-meeting module which window the meeting shows in.
    void notifyPTConfWindowReady();

    // In click-to-switch mode the active and the own video swap roles.
    int32_t activeVideoID() const;
    int32_t selfUserID() const;
    int32_t originalActiveUserID() const { return m_activeVideoID; }
    int32_t originalSelfUserID() const;
    void setActiveVideoID(int32_t userId) { m_activeVideoID = userId; }
    bool isPreviewing() const { return m_isPreviewing; }
    void setIsPreviewing(bool previewing) { m_isPreviewing = previewing; }
    virtual int32_t ptProcessID() const { return m_ptProcessID; }
    void setPtProcessID(int32_t processId) { m_ptProcessID = processId; }
    const std::shared_ptr<VMCameraControlHelper>& cameraControlHelper() const { return m_cameraControlHelper; }

protected:
    VPConfVideoMgr() = default;

private:
    void initNotifications();
    void onAutoStartVideo(int32_t param);
    bool onAutoStartVideoPSO(bool started);
    void onShowWaiting();
    void setProjectMode(int32_t on);

    int32_t m_activeVideoID { 0 };
    bool m_isPreviewing { false };
    int32_t m_ptProcessID { 0 };
    std::shared_ptr<VMCameraControlHelper> m_cameraControlHelper;
    base::Subscriptions m_subscriptions;
};
