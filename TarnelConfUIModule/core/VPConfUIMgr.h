#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

class VMAnnotationMgr;
class VMAudioMgr;
class VMAuxUIMgr;
class VMBreakoutSessionMgr;
class VMCameraControlHelper;
class VMCastrelMgr;
class VMClosedCaptionMgr;
class VMConfWallViewController;
class VMFitBarMgr;
class VMLiveStreamMgr;
class VMMainUIMgr;
class VMMeetingDisplayStyle;
class VMNotificationCenter;
class VMQAUIMgr;
class VMRecordMgr;
class VMShareMgr;
class VMSilentModeHelper;
class VMUserMeetingPreferences;
class VPAlertManager;
class VPConfChatMgr;
class VPConfLayoutMgr;
class VPConfVideoMgr;
class VPConfVideoThumbnailViewBarController;

// The in-meeting module's central UI manager: it creates every manager of a
// meeting's UI, hands them out, and tears them down when the meeting ends.
//
// Not built yet: only what the meeting window and its geometry ask of it is
// declared. The managers it would own answer null, its flags NO and its
// actions do nothing, except the layout manager, which createLayoutMgr makes. Nothing creates the UI
// manager yet, so sharedUIMgr answers null and every shared accessor below
// answers null with it.
class VPConfUIMgr : public base::Object {
public:
    // Null while no UI manager exists.
    static VPConfUIMgr* sharedUIMgr();
    // Puts `manager` in the shared UI manager's place (null drops it), so
    // that a test can choose the managers it hands out.
    static void setSharedInstance(std::shared_ptr<VPConfUIMgr> manager);
    // Not built yet: makes no manager.
    static void initUIMgr() { }
    // Drops the shared manager.
    static void uninitUIMgr() { setSharedInstance(nullptr); }

    static VMMainUIMgr* sharedMainUIMgr();
    static VMAuxUIMgr* sharedAuxUIMgr();
    static VPConfLayoutMgr* sharedLayoutMgr();
    static VPConfVideoThumbnailViewBarController* sharedThumbnailController();
    // The meeting window (confWindow of the meeting window manager).
    static std::shared_ptr<ui::Window> sharedMainWindow();
    // The second-monitor window (auxWindow of the second-monitor manager).
    static std::shared_ptr<ui::Window> sharedAuxWindow();

    // Makes the meeting's one layout manager.
    void createLayoutMgr();
    const std::shared_ptr<VPConfLayoutMgr>& layoutMgr() const { return m_layoutMgr; }

    virtual std::shared_ptr<VMMainUIMgr> mainUIMgr() const { return nullptr; }
    virtual std::shared_ptr<VMAuxUIMgr> auxUIMgr() const { return nullptr; }
    virtual std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const { return nullptr; }
    virtual std::shared_ptr<VMShareMgr> shareMgr() const { return nullptr; }
    virtual std::shared_ptr<VMFitBarMgr> fitbarMgr() const { return nullptr; }
    virtual bool isDualMode() const { return false; }
    virtual bool isConfReady() const { return false; }
    virtual bool isThumbViewInWindow() const { return false; }
    virtual std::shared_ptr<VMAudioMgr> audioMgr() const { return nullptr; }
    virtual std::shared_ptr<VMRecordMgr> recordMgr() const { return nullptr; }
    virtual std::shared_ptr<VMBreakoutSessionMgr> BOMgr() const { return nullptr; }
    virtual bool isSystemSleep() const { return false; }
    // Has the display style stop the share the user sends.
    virtual void onStopSharing(bool leavingMeeting, bool leaveSharingOnly) { (void)leavingMeeting, (void)leaveSharingOnly; }

    // What the meeting window asks of it.
    virtual std::shared_ptr<VPAlertManager> alertManager() const { return nullptr; }
    virtual std::shared_ptr<VPConfChatMgr> chatMgr() const { return nullptr; }
    virtual std::shared_ptr<VMSilentModeHelper> silentModeHelper() const { return nullptr; }
    virtual std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences() const { return nullptr; }
    virtual std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr() const { return nullptr; }
    virtual std::shared_ptr<VMMeetingDisplayStyle> displayStyle() const { return nullptr; }
    virtual std::shared_ptr<VMAnnotationMgr> getAnnotationMgrWithShareView(const ui::ViewRef& /*shareView*/) const
    {
        return nullptr;
    }
    virtual bool isAble2ShowMeetingWindow() const { return false; }
    // The local user waits in the waiting room.
    virtual bool isInSilentMode() const { return false; }
    // The meeting window reacts to the meeting's events.
    virtual bool respondsMeetingUIEvents() const { return false; }
    virtual uint32_t activeVideoID() const { return 0; }
    virtual void updateVideoOrShareMode() { }
    virtual void relayoutUI() { }
    virtual void windowDidResize(const std::shared_ptr<ui::Window>& /*window*/) { }
    virtual void switchMinimalVideoAction() { }
    virtual std::shared_ptr<VPConfVideoMgr> confVideoMgr() const { return nullptr; }
    virtual bool shouldStartShareDirectly() const { return false; }
    virtual std::shared_ptr<VMCastrelMgr> castrelMgr() const { return nullptr; }
    virtual std::shared_ptr<VMQAUIMgr> qaMgr() const { return nullptr; }
    virtual std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() const { return nullptr; }
    virtual std::shared_ptr<VMConfWallViewController> getWallViewController() const { return nullptr; }
    virtual std::shared_ptr<VMCameraControlHelper> cameraRemoteController() const { return nullptr; }
    virtual std::shared_ptr<VMNotificationCenter> notificationCenter() const { return nullptr; }
    // What the UI loader asks of it while the meeting starts and ends.
    virtual void initUI() { }
    virtual void showUI(bool flag) { (void)flag; }
    virtual void velaMeetingWillLeave() { }
    virtual void destroyAllRenders() { }
    virtual void cleanUp() { }
    virtual bool shouldHideExitingBackgroundWindow() const { return false; }

protected:
    VPConfUIMgr() = default;

private:
    std::shared_ptr<VPConfLayoutMgr> m_layoutMgr;
};
