#pragma once

// The one doorway to the meeting's managers. Each accessor asks, at the moment
// of the call, the object that owns the manager: the UI manager, its meeting
// window manager, its share manager or the toolbar controller. Every accessor
// hands out a std::shared_ptr that keeps the manager alive for as long as the
// caller holds it, and null when the owner or the manager does not exist, so
// a caller writes
//
//     if (auto toolbar = managers::toolbarController())
//         toolbar->updateAudioButton();
//
// and never a lookup of its own.
//
// A missing manager is loud. While the meeting's UI is live (the UI manager
// has made everything and is not tearing down: VPConfUIMgr::isLive), an
// accessor marked "held" below whose owner exists but answers null tells the
// missing-manager reporter its name. Outside that phase every accessor
// answers null quietly: the fixed orders of creation and teardown ask for
// managers that are not made yet or already released. Accessors not marked
// "held" answer null in a live meeting too, at times: the second monitor's
// manager (only with a second monitor), the attention tracker
// (made when the meeting becomes ready), the event monitor (only on systems
// that have the local event monitor), the status-bar menu (only by the
// setting), the annotation manager of a share view (only for the share views
// that have one), the active-speaker controller of the display style (in the
// two-screen style it is the second window's). The accessors of managers
// that are declared and not built yet (declaredNullAccessors) answer null in
// every meeting and, that being known, report nothing either.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "ui/Forward.h"

class VMAnnotationMgr;
class VMAttentionTrackMgr;
class VMAudioMgr;
class VMAuxUIMgr;
class VMBreakoutSessionMgr;
class VMCameraControlHelper;
class VMCastrelMgr;
class VMClosedCaptionMgr;
class VMConfMinimalVideoMgr;
class VMConfStyleHelper;
class VMConfWallViewController;
class VMEventMonitorMgr;
class VMFitBarMgr;
class VMFitMgr;
class VMLiveStreamMgr;
class VMMainUIMgr;
class VMMeetingDisplayStyle;
class VMMeetingDisplayStyleHelper;
class VMMeetingMenuMgr;
class VMNotificationCenter;
class VMPinVideoMgr;
class VMQAUIMgr;
class VMQuickStartHelper;
class VMQuickStartMgr;
class VMRecordMgr;
class VMRemoteControlMgr;
class VMShareMgr;
class VMShareAudioMgr;
class VMShortcuts;
class VMSidePanelMgr;
class VMSilentModeHelper;
class VMSplitViewOnMainViewController;
class VMStatusBarMenuMgr;
class VMUserMeetingPreferences;
class VPAlertManager;
class VPConfChatMgr;
class VPConfFullscreenWindowMgr;
class VPConfInfoViewController;
class VPConfLayoutMgr;
class VPConfMainWindow;
class VPConfSendingSharingController;
class VPConfSharingMainViewController;
class VPConfToolbarController;
class VPConfToolbarTipsMgr;
class VPConfUIMgr;
class VPConfVideoActiveFrameViewController;
class VPConfVideoMainViewController;
class VPConfVideoMgr;
class VPConfVideoThumbnailViewBarController;
class VPHCWindowController;

namespace managers {

// Told the name of a held manager (the accessor's name) that a live meeting
// is missing. The running client's reporter writes an error to the log, once
// per name; a test fixture puts in one that fails the running test.
using MissingReporter = std::function<void(std::string_view name)>;
// Puts `reporter` in place; an empty one restores the running client's.
void setMissingReporter(MissingReporter reporter);

// The accessors whose manager is declared and not built yet: they answer
// null and report nothing (none at present).
// The project's declared list names each as "managers.<name>".
std::span<const std::string_view> declaredNullAccessors();
bool isDeclaredNull(std::string_view name);

// The UI manager itself, while a meeting's UI exists.
std::shared_ptr<VPConfUIMgr> uiMgr();

// What the UI manager owns, named after its accessors. Held: all but
// auxUIMgr, attentionTrackMgr, eventMonitorMgr, statusBarMenuMgr,
// getActiveVideoMgr and the declared-null ones.
std::shared_ptr<VMMainUIMgr> mainUIMgr();
std::shared_ptr<VMAuxUIMgr> auxUIMgr();
std::shared_ptr<VPConfLayoutMgr> layoutMgr();
std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController();
std::shared_ptr<VMShareMgr> shareMgr();
std::shared_ptr<VMFitBarMgr> fitbarMgr();
std::shared_ptr<VMAudioMgr> audioMgr();
std::shared_ptr<VMRecordMgr> recordMgr();
std::shared_ptr<VMBreakoutSessionMgr> BOMgr();
std::shared_ptr<VMConfStyleHelper> confStyleHelper();
std::shared_ptr<VMMeetingMenuMgr> meetingMenuMgr();
std::shared_ptr<VPConfSendingSharingController> sharingSendingController();
std::shared_ptr<VPAlertManager> alertManager();
std::shared_ptr<VPConfChatMgr> chatMgr();
std::shared_ptr<VMPinVideoMgr> pinVideoMgr();
std::shared_ptr<VMShortcuts> shortCutsMgr();
std::shared_ptr<VMSilentModeHelper> silentModeHelper();
std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences();
std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr();
std::shared_ptr<VMMeetingDisplayStyle> displayStyle();
std::shared_ptr<VMMeetingDisplayStyleHelper> displayStyleHelper();
std::shared_ptr<VMAttentionTrackMgr> attentionTrackMgr();
std::shared_ptr<VPConfVideoMgr> confVideoMgr();
std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr();
std::shared_ptr<VMCastrelMgr> castrelMgr();
std::shared_ptr<VMQAUIMgr> qaMgr();
std::shared_ptr<VMLiveStreamMgr> liveStreamMgr();
std::shared_ptr<VMConfWallViewController> getWallViewController();
std::shared_ptr<VMCameraControlHelper> cameraRemoteController();
std::shared_ptr<VMNotificationCenter> notificationCenter();
std::shared_ptr<VMStatusBarMenuMgr> statusBarMenuMgr();
std::shared_ptr<VMEventMonitorMgr> eventMonitorMgr();
// The first annotation manager of `shareView`; null when none.
std::shared_ptr<VMAnnotationMgr> getAnnotationMgrWithShareView(const ui::ViewRef& shareView);

// What the meeting window manager owns; all held.
std::shared_ptr<ui::Window> confWindow();
std::shared_ptr<VPConfMainWindow> mainWindow();
std::shared_ptr<VPConfFullscreenWindowMgr> fullscreenMgr();
std::shared_ptr<VPConfVideoMainViewController> mainViewController();
std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController();
std::shared_ptr<VPConfSharingMainViewController> sharingViewController();
std::shared_ptr<VPConfInfoViewController> confInfoViewController();
std::shared_ptr<VPConfToolbarController> toolbarController();
std::shared_ptr<VMConfWallViewController> wallViewController();
std::shared_ptr<VMConfMinimalVideoMgr> minimalVideoMgr();
std::shared_ptr<VPHCWindowController> plistMgr();
std::shared_ptr<VMQuickStartMgr> quickStartMgr();
std::shared_ptr<VMQuickStartHelper> quickStartHelper();
std::shared_ptr<VMSidePanelMgr> sidePanelMgr();
std::shared_ptr<VMSplitViewOnMainViewController> sharingVideoSplitViewController();

// What the second-monitor manager owns; held while that manager exists.
std::shared_ptr<ui::Window> auxWindow();

// What the share manager owns; all held.
std::shared_ptr<VMFitMgr> getFitMgr();
std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr();
std::shared_ptr<VMShareAudioMgr> shareAudioMgr();

// What the meeting window's toolbar controller owns; held.
std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr();

} // namespace managers
