#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "devices/PowerAssertion.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMAnnotationMgr;
class VMAttentionTrackMgr;
class VMAudioMgr;
class VMAuxUIMgr;
class VMBreakoutSessionMgr;
class VMCameraControlHelper;
class VMCastrelMgr;
class VMEventMonitorMgr;
class VMClosedCaptionMgr;
class VMConfStyleHelper;
class VMConfWallViewController;
class VMFitBarMgr;
class VMLiveStreamMgr;
class VMMainUIMgr;
class VMMeetingDisplayStyle;
class VMMeetingDisplayStyleHelper;
class VMMeetingMenuMgr;
class VMNotificationCenter;
class VMPinVideoMgr;
class VMShortcuts;
class VPConfSendingSharingController;
class VMQAUIMgr;
class VMRecordMgr;
class VMShareMgr;
class VMSilentModeHelper;
class VMStatusBarMenuMgr;
class VMUserMeetingPreferences;
class VPAlertManager;
class VPConfChatMgr;
class VPConfLayoutMgr;
class VPConfSendingSharingController;
class VPConfUIMgrFactory;
class VPConfVideoActiveFrameViewController;
class VPConfVideoMgr;
class VPConfVideoThumbnailViewBarController;
class VPConfUIMgr;

namespace managers {
std::shared_ptr<VPConfUIMgr> uiMgr();
}

// The in-meeting module's central UI manager, one while a meeting's UI
// exists: it creates every manager of the meeting's UI in a fixed order
// through its factory, hands them out, drives the meeting's start, readiness
// and leaving, keeps the display awake while the meeting is ready, shows the
// status-bar item by the setting, routes shares between the meeting window and
// the second window, and tears everything down in a fixed order.
//
// The accessors are virtual so that a test can put a manager of its own in
// the shared place (setSharedInstance) and choose what it hands out.
class VPConfUIMgr : public base::Object {
public:
    // The assertion that keeps the display awake while the meeting is ready.
    static constexpr const char* kDisplayAwakeAssertionName = "Describe Activity Type";

    static std::shared_ptr<VPConfUIMgr> create(std::shared_ptr<VPConfUIMgrFactory> factory = nullptr);
    ~VPConfUIMgr() override;

    // Puts `manager` in the shared UI manager's place (null drops it), so
    // that a test can choose the managers it hands out.
    static void setSharedInstance(std::shared_ptr<VPConfUIMgr> manager);
    // The factory initUIMgr gives the next manager (null: the standard one).
    static void setCreationFactory(std::shared_ptr<VPConfUIMgrFactory> factory);
    // Makes the shared manager unless one exists.
    static void initUIMgr();
    // Drops the shared manager; the owner has called cleanUp first.
    static void uninitUIMgr() { setSharedInstance(nullptr); }

    // The view of the meeting window's main view controller. The shared
    // manager and its managers are reached through core/MeetingManagers.h.
    static ui::ViewRef sharedMainContentView();

    // Creation, in the fixed order; the main and second windows once each.
    virtual void initUI();
    void initMainUI();
    void initAuxUI();
    void createLayoutMgr();
    // Lays the meeting window and the thumbnail strip out again.
    virtual void relayoutUI();
    // Teardown, in the fixed order.
    virtual void cleanUp();
    // The meeting's UI is whole: initUI has made every manager and cleanUp
    // has not begun. Only then is a missing manager a fault (see
    // core/MeetingManagers.h); before and during those two phases managers
    // are asked for while they are still being made or already released.
    bool isLive() const { return m_isLive; }

    const std::shared_ptr<VPConfLayoutMgr>& layoutMgr() const { return m_layoutMgr; }
    virtual std::shared_ptr<VMMainUIMgr> mainUIMgr() const { return m_mainUIMgr; }
    virtual std::shared_ptr<VMAuxUIMgr> auxUIMgr() const { return m_auxUIMgr; }
    virtual std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const { return m_thumbnailController; }
    virtual std::shared_ptr<VMShareMgr> shareMgr() const { return m_shareMgr; }
    virtual std::shared_ptr<VMFitBarMgr> fitbarMgr() const { return m_fitbarMgr; }
    virtual bool isDualMode() const;
    virtual bool isConfReady() const { return m_isConfReady; }
    virtual bool isThumbViewInWindow() const;
    virtual std::shared_ptr<VMAudioMgr> audioMgr() const { return m_audioMgr; }
    virtual std::shared_ptr<VMRecordMgr> recordMgr() const { return m_recordMgr; }
    virtual std::shared_ptr<VMBreakoutSessionMgr> BOMgr() const { return m_BOMgr; }
    virtual bool isSystemSleep() const { return m_isSystemSleep; }
    void setIsSystemSleep(bool sleep) { m_isSystemSleep = sleep; }
    // The meeting style's answers and events, forwarded to its current action.
    virtual void onStopSharing(bool leavingMeeting, bool leaveSharingOnly);
    virtual void onFailed2StartSharing();
    virtual void cancelSelectingSharing();
    virtual void cancelLeavingMeetinAction();
    virtual void onSharingSendingStarted();
    virtual void onAnotherSharingActived();
    virtual void onInitialSharingStopped();
    virtual bool isAble2ShowVideosInMeeting() const;
    const std::shared_ptr<VMConfStyleHelper>& confStyleHelper() const { return m_confStyleHelper; }
    void createConfStyleHelper();
    const std::shared_ptr<VMMeetingMenuMgr>& meetingMenuMgr() const { return m_meetingMenuMgr; }
    void createMeetingMenuMgr();
    // The controller of the share the user sends.
    virtual std::shared_ptr<VPConfSendingSharingController> sharingSendingController() const { return m_sharingSendingController; }

    virtual std::shared_ptr<VPAlertManager> alertManager() const { return m_alertManager; }
    // Not built yet: the chat manager (none is made).
    virtual std::shared_ptr<VPConfChatMgr> chatMgr() const { return m_chatMgr; }
    virtual std::shared_ptr<VMPinVideoMgr> pinVideoMgr() const { return m_pinVideoMgr; }
    virtual std::shared_ptr<VMShortcuts> shortCutsMgr() const { return m_shortCutsMgr; }
    // The local user entered or left the waiting room (or hold): shares stop,
    // the windows switch to or from the waiting-room screen, and the windows
    // the waiting room has no use for close.
    virtual void switchSilentModeUI();
    // A participant changed: every video container refreshes that user's video.
    virtual void updateVideoWithId(uint32_t userId, int32_t type);
    // Re-renders every video: the thumbnail strip's and the windows'.
    virtual void forceUpdateAllVideos();
    // The participant lists changed: the speaker views, the galleries and the strip rebuild.
    virtual void updateVideoList();
    // The accessibility setting that keeps the meeting controls shown
    // changed: the toolbars, the minimal bar and the floating window's bar follow it.
    virtual void toggleMeetingControls();
    // Hides participants without video, or shows them again: the business
    // layer's flag flips and every video list follows.
    virtual void toggleNoVideoUsers();
    // With two participants, the active speaker view shows the other one or
    // (spotlighted) oneself.
    virtual void toggleSpotlightSelf();
    virtual std::shared_ptr<VMSilentModeHelper> silentModeHelper() const { return m_silentModeHelper; }
    virtual std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences() const { return m_userMeetingPreferences; }
    virtual std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr() const { return m_closedCaptionMgr; }
    virtual std::shared_ptr<VMMeetingDisplayStyle> displayStyle() const;
    const std::shared_ptr<VMMeetingDisplayStyleHelper>& displayStyleHelper() const { return m_displayStyleHelper; }
    // The first annotation manager of `shareView`; null when none.
    virtual std::shared_ptr<VMAnnotationMgr> getAnnotationMgrWithShareView(const ui::ViewRef& shareView) const;
    virtual const std::vector<std::shared_ptr<VMAnnotationMgr>>& annotationMgrArray() const { return m_annotationMgrArray; }
    virtual bool isAble2ShowMeetingWindow() const;
    // Made when the meeting becomes ready.
    virtual std::shared_ptr<VMAttentionTrackMgr> attentionTrackMgr() const { return m_attentionTrackMgr; }
    // The local user waits in the waiting room or is on hold, as the
    // waiting-room helper answers; NO without it.
    virtual bool isInSilentMode() const;
    // The meeting window reacts to the meeting's events.
    virtual bool respondsMeetingUIEvents() const;
    // The active video user as the video manager holds it; 0 without one.
    virtual uint32_t activeVideoID() const;
    // The thumbnail list showed (YES) or hid: in the dual style the
    // second window's unlock button follows.
    virtual void thumbnailVideoListVisibleChanged(bool visible);
    // The windows show the share or the videos, whichever the meeting now has.
    virtual void updateVideoOrShareMode();
    // The meeting window (only it) resized: its manager and the strip lay out.
    virtual void windowDidResize(const std::shared_ptr<ui::Window>& window);
    // The windows switch to the share (YES) or back to the videos.
    void switch2Sharing(bool sharing);
    // Escape in the meeting window: out of the minimal view, else out of full screen.
    void escape2ExitMainWindowFullscreen();
    // The top-left corner of the first screen; (0, 0) without a screen.
    static ui::Point getScreenOriginInQuartz();
    // Whether a change of audio type shows a tip: while sharing, or in the
    // gallery or minimal view.
    bool shouldShowTipWhenAudioTypeChanged() const;
    // A recording started: the display style hears of it.
    void onStartRecording();
    // Through the display style to the window managers; the recording's
    // content is cleared after.
    virtual void switchMinimalVideoAction();
    virtual void switchWallViewAction();
    virtual void windowDidEnterFullScreen();
    virtual void windowDidExitFullScreen();
    // The video manager of the meeting window's video area; null before it is made.
    virtual std::shared_ptr<VPConfVideoMgr> confVideoMgr() const;
    // The active-speaker controller of the current display style.
    virtual std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr() const;
    // The user the floating single video shows.
    virtual uint32_t getFloatSingleVideoID() const;
    virtual bool shouldStartShareDirectly() const;
    virtual std::shared_ptr<VMCastrelMgr> castrelMgr() const { return m_castrelMgr; }
    virtual std::shared_ptr<VMQAUIMgr> qaMgr() const { return m_qaMgr; }
    virtual std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() const { return m_liveStreamMgr; }
    // The gallery controller of the meeting window.
    virtual std::shared_ptr<VMConfWallViewController> getWallViewController() const;
    // The video manager's far-end camera control; null before it is made.
    virtual std::shared_ptr<VMCameraControlHelper> cameraRemoteController() const;
    virtual std::shared_ptr<VMNotificationCenter> notificationCenter() const { return m_notificationCenter; }
    const std::shared_ptr<VMStatusBarMenuMgr>& statusBarMenuMgr() const { return m_statusBarMenuMgr; }
    const std::shared_ptr<VMEventMonitorMgr>& eventMonitorMgr() const { return m_eventMonitorMgr; }

    // Milestones.
    void onConfStart();
    void onConfReady();
    virtual void showUI(bool flag);
    virtual void velaMeetingWillLeave();
    void notifyPTConfWindowReady();
    // The strip's renders, then the windows'.
    virtual void destroyAllRenders();
    virtual bool shouldHideExitingBackgroundWindow() const;

    // The display-awake power assertion.
    void disableScreenSaver();
    void enableScreenSaver();
    devices::PowerAssertionID powerAssertionID() const { return m_powerAssertionID; }

    // The status-bar item, by the setting "VelaShowIconInMenuBar".
    void addStatusMenu();
    void removeStatusMenu();
    void updateMenuBar();
    void closeStatusBarMenu();

    // Share routing.
    virtual void startReceivingShareWithUserId(uint32_t userId);
    // The user's own share started or stopped (sharing hub): the windows
    // switch to or from their sending layout (VPConfUIMgrSending.cpp).
    virtual void startSendingShare();
    virtual void stopSendingShare();
    // The attention tracker re-reads the user's own mode (when a share
    // starts or stops); nothing without it.
    void updateMyAttentionMode() const;
    bool isVideoMode() const;

    // Where the breakout broadcast dialog of `size` goes, in screen
    // coordinates: under the sharing status bar while the user shares, else
    // at the top of the meeting window (or of its screen).
    ui::Point getBOBroadCastingDlgPosition(const ui::Size& size) const;

    // The local share ended (meeting window manager): the display style
    // hears of it and the tooltip closes.
    virtual void onSendingSharingStopped();

protected:
    explicit VPConfUIMgr(std::shared_ptr<VPConfUIMgrFactory> factory = nullptr);
    // The meeting's notifications the manager observes (create() starts them).
    void initNotification();

private:
    // The shared manager, for the doorway alone (managers::uiMgr), as a
    // std::shared_ptr: whoever asks holds the manager for as long as it uses
    // it, and no raw pointer into a manager that teardown releases is handed
    // out.
    friend std::shared_ptr<VPConfUIMgr> managers::uiMgr();
    static std::shared_ptr<VPConfUIMgr> sharedUIMgr();

    void pairCodeStatusChanged(int32_t code);
    void createDeclared(std::string_view manager);
    void cleanUpDeclared(std::string_view manager);
    void addAnnotationMgr(const ui::ViewRef& shareView);
    void cleanUpMainManagers();
    void cleanUpSharedManagers();
    void createATMgr();
    void tellManagersConfReady();
    void switchSilentModeTouchBar(bool silent);

    std::shared_ptr<VPConfUIMgrFactory> m_factory;
    base::Subscriptions m_subscriptions;
    std::set<std::string, std::less<>> m_declaredMade;
    std::shared_ptr<VPConfVideoThumbnailViewBarController> m_thumbnailController;
    std::shared_ptr<VPConfLayoutMgr> m_layoutMgr;
    std::shared_ptr<VMUserMeetingPreferences> m_userMeetingPreferences;
    bool m_isConfReady { false };
    bool m_isLive { false };
    std::shared_ptr<VMMeetingDisplayStyleHelper> m_displayStyleHelper;
    std::shared_ptr<VMAuxUIMgr> m_auxUIMgr;
    std::shared_ptr<VMMainUIMgr> m_mainUIMgr;
    std::shared_ptr<VPAlertManager> m_alertManager;
    std::shared_ptr<VMAudioMgr> m_audioMgr;
    std::shared_ptr<VMRecordMgr> m_recordMgr;
    std::shared_ptr<VMSilentModeHelper> m_silentModeHelper;
    std::shared_ptr<VMQAUIMgr> m_qaMgr;
    std::shared_ptr<VMCastrelMgr> m_castrelMgr;
    std::shared_ptr<VPConfChatMgr> m_chatMgr;
    std::shared_ptr<VMNotificationCenter> m_notificationCenter;
    std::shared_ptr<VMShareMgr> m_shareMgr;
    std::shared_ptr<VPConfSendingSharingController> m_sharingSendingController;
    std::shared_ptr<VMBreakoutSessionMgr> m_BOMgr;
    std::shared_ptr<VMClosedCaptionMgr> m_closedCaptionMgr;
    std::shared_ptr<VMPinVideoMgr> m_pinVideoMgr;
    devices::PowerAssertionID m_powerAssertionID { devices::kPowerAssertionNull };
    std::vector<std::shared_ptr<VMAnnotationMgr>> m_annotationMgrArray;
    bool m_hasAnnotationMgrArray { true };
    std::shared_ptr<VMFitBarMgr> m_fitbarMgr;
    std::shared_ptr<VMLiveStreamMgr> m_liveStreamMgr;
    bool m_isSystemSleep { false };
    std::shared_ptr<VMStatusBarMenuMgr> m_statusBarMenuMgr;
    std::shared_ptr<VMEventMonitorMgr> m_eventMonitorMgr;
    std::shared_ptr<VMConfStyleHelper> m_confStyleHelper;
    std::shared_ptr<VMMeetingMenuMgr> m_meetingMenuMgr;
    std::shared_ptr<VMAttentionTrackMgr> m_attentionTrackMgr;

    // The keyboard shortcuts (VPConfUIMgrShortcuts.cpp).
    void createShortcuts();
    void shortcutsConfReady();
    void cleanUpShortcuts();
    std::shared_ptr<VMShortcuts> m_shortCutsMgr;
};
