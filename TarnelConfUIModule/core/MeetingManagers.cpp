#include "core/MeetingManagers.h"

#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace managers {

namespace {

// What `get` answers on `owner`, null when there is no owner.
template <class Owner, class Get>
auto ask(const std::shared_ptr<Owner>& owner, Get get) -> std::remove_cvref_t<decltype(get(*owner))>
{
    return owner ? get(*owner) : nullptr;
}

template <class Get>
auto fromUIMgr(Get get)
{
    return ask(uiMgr(), get);
}

template <class Get>
auto fromMainUIMgr(Get get)
{
    return ask(mainUIMgr(), get);
}

} // namespace

std::shared_ptr<VPConfUIMgr> uiMgr()
{
    VPConfUIMgr* manager = VPConfUIMgr::sharedUIMgr();
    return manager ? manager->self<VPConfUIMgr>() : nullptr;
}

std::shared_ptr<VMMainUIMgr> mainUIMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.mainUIMgr(); }); }
std::shared_ptr<VMAuxUIMgr> auxUIMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.auxUIMgr(); }); }
std::shared_ptr<VPConfLayoutMgr> layoutMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.layoutMgr(); }); }
std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.thumbnailController(); });
}
std::shared_ptr<VMShareMgr> shareMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.shareMgr(); }); }
std::shared_ptr<VMFitBarMgr> fitbarMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.fitbarMgr(); }); }
std::shared_ptr<VMAudioMgr> audioMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.audioMgr(); }); }
std::shared_ptr<VMRecordMgr> recordMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.recordMgr(); }); }
std::shared_ptr<VMBreakoutSessionMgr> BOMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.BOMgr(); }); }
std::shared_ptr<VMConfStyleHelper> confStyleHelper()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.confStyleHelper(); });
}
std::shared_ptr<VMMeetingMenuMgr> meetingMenuMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.meetingMenuMgr(); }); }
std::shared_ptr<VPConfSendingSharingController> sharingSendingController()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.sharingSendingController(); });
}
std::shared_ptr<VPAlertManager> alertManager() { return fromUIMgr([](const VPConfUIMgr& m) { return m.alertManager(); }); }
std::shared_ptr<VPConfChatMgr> chatMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.chatMgr(); }); }
std::shared_ptr<VMPinVideoMgr> pinVideoMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.pinVideoMgr(); }); }
std::shared_ptr<VMShortcuts> shortCutsMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.shortCutsMgr(); }); }
std::shared_ptr<VMSilentModeHelper> silentModeHelper()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.silentModeHelper(); });
}
std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.userMeetingPreferences(); });
}
std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.closedCaptionMgr(); });
}
std::shared_ptr<VMMeetingDisplayStyle> displayStyle() { return fromUIMgr([](const VPConfUIMgr& m) { return m.displayStyle(); }); }
std::shared_ptr<VMMeetingDisplayStyleHelper> displayStyleHelper()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.displayStyleHelper(); });
}
std::shared_ptr<VMAttentionTrackMgr> attentionTrackMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.attentionTrackMgr(); });
}
std::shared_ptr<VPConfVideoMgr> confVideoMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.confVideoMgr(); }); }
std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.getActiveVideoMgr(); });
}
std::shared_ptr<VMCastrelMgr> castrelMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.castrelMgr(); }); }
std::shared_ptr<VMQAUIMgr> qaMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.qaMgr(); }); }
std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.liveStreamMgr(); }); }
std::shared_ptr<VMConfWallViewController> getWallViewController()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.getWallViewController(); });
}
std::shared_ptr<VMCameraControlHelper> cameraRemoteController()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.cameraRemoteController(); });
}
std::shared_ptr<VMNotificationCenter> notificationCenter()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.notificationCenter(); });
}
std::shared_ptr<VMStatusBarMenuMgr> statusBarMenuMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.statusBarMenuMgr(); });
}
std::shared_ptr<VMEventMonitorMgr> eventMonitorMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.eventMonitorMgr(); });
}
std::shared_ptr<VMAnnotationMgr> getAnnotationMgrWithShareView(const ui::ViewRef& shareView)
{
    return fromUIMgr([&](const VPConfUIMgr& m) { return m.getAnnotationMgrWithShareView(shareView); });
}

std::shared_ptr<ui::Window> confWindow() { return fromMainUIMgr([](const VMMainUIMgr& m) { return m.confWindow(); }); }
std::shared_ptr<VPConfMainWindow> mainWindow() { return fromMainUIMgr([](const VMMainUIMgr& m) { return m.mainWindow(); }); }
std::shared_ptr<VPConfFullscreenWindowMgr> fullscreenMgr()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.fullscreenMgr(); });
}
std::shared_ptr<VPConfVideoMainViewController> mainViewController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.mainViewController(); });
}
std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.activeVideoController(); });
}
std::shared_ptr<VPConfSharingMainViewController> sharingViewController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.sharingViewController(); });
}
std::shared_ptr<VPConfInfoViewController> confInfoViewController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.confInfoViewController(); });
}
std::shared_ptr<VPConfToolbarController> toolbarController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.toolbarController(); });
}
std::shared_ptr<VMConfWallViewController> wallViewController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.wallViewController(); });
}
std::shared_ptr<VMConfMinimalVideoMgr> minimalVideoMgr()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.minimalVideoMgr(); });
}
std::shared_ptr<VPHCWindowController> plistMgr() { return fromMainUIMgr([](const VMMainUIMgr& m) { return m.plistMgr(); }); }
std::shared_ptr<VMQuickStartMgr> quickStartMgr() { return fromMainUIMgr([](const VMMainUIMgr& m) { return m.quickStartMgr(); }); }
std::shared_ptr<VMQuickStartHelper> quickStartHelper()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.quickStartHelper(); });
}
std::shared_ptr<VMSidePanelMgr> sidePanelMgr() { return fromMainUIMgr([](const VMMainUIMgr& m) { return m.sidePanelMgr(); }); }
std::shared_ptr<VMSplitViewOnMainViewController> sharingVideoSplitViewController()
{
    return fromMainUIMgr([](const VMMainUIMgr& m) { return m.sharingVideoSplitViewController(); });
}

std::shared_ptr<ui::Window> auxWindow() { return ask(auxUIMgr(), [](const VMAuxUIMgr& m) { return m.auxWindow(); }); }

std::shared_ptr<VMFitMgr> getFitMgr() { return ask(shareMgr(), [](const VMShareMgr& m) { return m.getFitMgr(); }); }
std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr()
{
    return ask(shareMgr(), [](const VMShareMgr& m) { return m.getRemoteControlMgr(); });
}
std::shared_ptr<VMShareAudioMgr> shareAudioMgr()
{
    return ask(shareMgr(), [](const VMShareMgr& m) { return m.shareAudioMgr(); });
}

std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr()
{
    return ask(toolbarController(), [](const VPConfToolbarController& m) { return m.tipsMgr(); });
}

} // namespace managers
