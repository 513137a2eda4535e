/*
 * Hands out the meeting's managers as free functions and reports one that ought to exist and does
 * not. uiMgr() is the root; the other accessors ask it, or ask a manager reached through it such
 * as mainUIMgr(), shareMgr() or toolbarController(). Two paths lead down: held() and
 * heldFromUIMgr() report a null answer in a live meeting, while fromUIMgr() passes it on in
 * silence. A report goes through reportMissing() to the reporter set by setMissingReporter(), or
 * else to the log. Nothing is cached here, so each call walks its chain again and may answer null.
 */
#include "core/MeetingManagers.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <set>
#include <string>

#include "base/Log.h"
#include "base/Singleton.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace managers {

namespace {

// Who hears of a missing manager, and the names the running client's
// reporter has already logged.
struct MissingReports {
    MissingReporter reporter;
    // The transparent std::less<> lets a string_view be looked up without building a string. The
    // set owns copies, so a logged name may outlive the caller's text.
    std::set<std::string, std::less<>> logged;
};

MissingReports& missingReports()
{
    // Set up at first use, by a report or by setMissingReporter(), and shared by both from then
    // on.
    static base::Singleton<MissingReports> reports([] { return std::make_shared<MissingReports>(); });
    return *reports.get();
}

// The running client's reporter: an error in the log, once per name, so a
// feature that keeps asking does not flood it.
void logMissing(std::string_view name)
{
    // The filter is here and not in reportMissing(), so a reporter put in place hears every miss:
    // three null answers for qaMgr give it three calls, but give the log one line.
    auto& logged = missingReports().logged;
    if (logged.contains(name))
        return;
    logged.emplace(name);
    base::Log::error("managers", "the meeting has no " + std::string(name));
}

void reportMissing(std::string_view name)
{
    // A copy: a reporter may put another one in place while it runs.
    MissingReporter reporter = missingReports().reporter;
    if (reporter)
        reporter(name);
    else
        logMissing(name);
}

// What `get` answers on `owner`, null when there is no owner.
template <class Owner, class Get>
auto ask(const std::shared_ptr<Owner>& owner, Get get) -> std::remove_cvref_t<decltype(get(*owner))>
{
    // The result is a value even when get answers a reference, because the null branch has no
    // object to refer to.
    return owner ? get(*owner) : nullptr;
}

// As ask(), for a manager the live meeting always holds: a null answer from an
// existing owner while the meeting's UI is live is reported as `name`. A
// missing owner is its own accessor's report.
template <class Owner, class Get>
auto held(std::string_view name, const std::shared_ptr<Owner>& owner, Get get)
{
    // Take tipsMgr() with the main UI present and no toolbar controller. The inner call reports
    // toolbarController; the owner here is then null, so tipsMgr is not reported and one gap gives
    // one report.
    auto answer = ask(owner, get);
    if (!answer && owner) {
        // Liveness is looked up just for a null answer, since outside a live UI an empty slot is
        // expected. uiMgr() itself never reports, so this cannot end up calling itself in a
        // circle.
        auto ui = uiMgr();
        if (ui && ui->isLive())
            reportMissing(name);
    }
    return answer;
}

// For managers that a live meeting may lack: null is an ordinary answer, and the caller alone
// deals with it.
template <class Get>
auto fromUIMgr(Get get)
{
    return ask(uiMgr(), get);
}

// The name is the text that appears in the report, so it has to match the accessor that passes it.
template <class Get>
auto heldFromUIMgr(std::string_view name, Get get)
{
    return held(name, uiMgr(), get);
}

// As fromUIMgr(), for an accessor whose manager is declared and not built
// yet (one of declaredNullAccessors()): a live meeting answers null for it,
// which is known, so nothing is reported however often it is asked.
template <class Get>
auto declaredFromUIMgr([[maybe_unused]] std::string_view name, Get get)
{
    // A name missing from the list stops a debug build here. With NDEBUG the assert vanishes,
    // which is why the parameter is marked as possibly unused.
    assert(isDeclaredNull(name));
    return fromUIMgr(get);
}

// The accessors declaredFromUIMgr() answers through.
constexpr std::array<std::string_view, 0> kDeclaredNull {};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run. The list has
// no entries at present; adding a name also means raising the array's size.
std::span<const std::string_view> declaredNullAccessors() { return kDeclaredNull; }

bool isDeclaredNull(std::string_view name) { return std::ranges::find(kDeclaredNull, name) != kDeclaredNull.end(); }

// An empty reporter brings the log back. Names logged before stay remembered, so they are not
// logged a second time.
void setMissingReporter(MissingReporter reporter) { missingReports().reporter = std::move(reporter); }

std::shared_ptr<VPConfUIMgr> uiMgr()
{
    return VPConfUIMgr::sharedUIMgr();
}

// When uiMgr() is null the owner is missing, so no report is made and a call outside a meeting
// stays quiet.
std::shared_ptr<VMMainUIMgr> mainUIMgr() { return heldFromUIMgr("mainUIMgr", [](const VPConfUIMgr& m) { return m.mainUIMgr(); }); }
// Null passes unreported here, which also keeps auxWindow() quiet when this manager is missing.
std::shared_ptr<VMAuxUIMgr> auxUIMgr() { return fromUIMgr([](const VPConfUIMgr& m) { return m.auxUIMgr(); }); }
std::shared_ptr<VPConfLayoutMgr> layoutMgr() { return heldFromUIMgr("layoutMgr", [](const VPConfUIMgr& m) { return m.layoutMgr(); }); }
std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController()
{
    return heldFromUIMgr("thumbnailController", [](const VPConfUIMgr& m) { return m.thumbnailController(); });
}
std::shared_ptr<VMShareMgr> shareMgr() { return heldFromUIMgr("shareMgr", [](const VPConfUIMgr& m) { return m.shareMgr(); }); }
std::shared_ptr<VMFitBarMgr> fitbarMgr() { return heldFromUIMgr("fitbarMgr", [](const VPConfUIMgr& m) { return m.fitbarMgr(); }); }
std::shared_ptr<VMAudioMgr> audioMgr() { return heldFromUIMgr("audioMgr", [](const VPConfUIMgr& m) { return m.audioMgr(); }); }
std::shared_ptr<VMRecordMgr> recordMgr() { return heldFromUIMgr("recordMgr", [](const VPConfUIMgr& m) { return m.recordMgr(); }); }
std::shared_ptr<VMBreakoutSessionMgr> BOMgr() { return heldFromUIMgr("BOMgr", [](const VPConfUIMgr& m) { return m.BOMgr(); }); }
std::shared_ptr<VMConfStyleHelper> confStyleHelper()
{
    return heldFromUIMgr("confStyleHelper", [](const VPConfUIMgr& m) { return m.confStyleHelper(); });
}
std::shared_ptr<VMMeetingMenuMgr> meetingMenuMgr() { return heldFromUIMgr("meetingMenuMgr", [](const VPConfUIMgr& m) { return m.meetingMenuMgr(); }); }
std::shared_ptr<VPConfSendingSharingController> sharingSendingController()
{
    return heldFromUIMgr("sharingSendingController", [](const VPConfUIMgr& m) { return m.sharingSendingController(); });
}
std::shared_ptr<VPAlertManager> alertManager() { return heldFromUIMgr("alertManager", [](const VPConfUIMgr& m) { return m.alertManager(); }); }
std::shared_ptr<VPConfChatMgr> chatMgr() { return heldFromUIMgr("chatMgr", [](const VPConfUIMgr& m) { return m.chatMgr(); }); }
std::shared_ptr<VMPinVideoMgr> pinVideoMgr() { return heldFromUIMgr("pinVideoMgr", [](const VPConfUIMgr& m) { return m.pinVideoMgr(); }); }
std::shared_ptr<VMShortcuts> shortCutsMgr() { return heldFromUIMgr("shortCutsMgr", [](const VPConfUIMgr& m) { return m.shortCutsMgr(); }); }
std::shared_ptr<VMSilentModeHelper> silentModeHelper()
{
    return heldFromUIMgr("silentModeHelper", [](const VPConfUIMgr& m) { return m.silentModeHelper(); });
}
std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences()
{
    return heldFromUIMgr("userMeetingPreferences", [](const VPConfUIMgr& m) { return m.userMeetingPreferences(); });
}
std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr()
{
    return heldFromUIMgr("closedCaptionMgr", [](const VPConfUIMgr& m) { return m.closedCaptionMgr(); });
}
std::shared_ptr<VMMeetingDisplayStyle> displayStyle() { return heldFromUIMgr("displayStyle", [](const VPConfUIMgr& m) { return m.displayStyle(); }); }
std::shared_ptr<VMMeetingDisplayStyleHelper> displayStyleHelper()
{
    return heldFromUIMgr("displayStyleHelper", [](const VPConfUIMgr& m) { return m.displayStyleHelper(); });
}
std::shared_ptr<VMAttentionTrackMgr> attentionTrackMgr()
{
    return fromUIMgr([](const VPConfUIMgr& m) { return m.attentionTrackMgr(); });
}
std::shared_ptr<VPConfVideoMgr> confVideoMgr() { return heldFromUIMgr("confVideoMgr", [](const VPConfUIMgr& m) { return m.confVideoMgr(); }); }
std::shared_ptr<VPConfVideoActiveFrameViewController> getActiveVideoMgr()
{
    // Same type as activeVideoController(), but asked of the UI manager and not reported when
    // null; the other one asks the main UI manager and is reported.
    return fromUIMgr([](const VPConfUIMgr& m) { return m.getActiveVideoMgr(); });
}
std::shared_ptr<VMCastrelMgr> castrelMgr() { return heldFromUIMgr("castrelMgr", [](const VPConfUIMgr& m) { return m.castrelMgr(); }); }
std::shared_ptr<VMQAUIMgr> qaMgr() { return heldFromUIMgr("qaMgr", [](const VPConfUIMgr& m) { return m.qaMgr(); }); }
std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() { return heldFromUIMgr("liveStreamMgr", [](const VPConfUIMgr& m) { return m.liveStreamMgr(); }); }
std::shared_ptr<VMConfWallViewController> getWallViewController()
{
    // Reported under its own name, apart from wallViewController(), which asks the main UI manager
    // for the same type; the log thus tells which owner lacked it.
    return heldFromUIMgr("getWallViewController", [](const VPConfUIMgr& m) { return m.getWallViewController(); });
}
std::shared_ptr<VMCameraControlHelper> cameraRemoteController()
{
    return heldFromUIMgr("cameraRemoteController", [](const VPConfUIMgr& m) { return m.cameraRemoteController(); });
}
std::shared_ptr<VMNotificationCenter> notificationCenter()
{
    return heldFromUIMgr("notificationCenter", [](const VPConfUIMgr& m) { return m.notificationCenter(); });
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
    // The lambda runs before this call returns, so it can hold shareView by reference. Null is
    // passed on without a report.
    return fromUIMgr([&](const VPConfUIMgr& m) { return m.getAnnotationMgrWithShareView(shareView); });
}

std::shared_ptr<ui::Window> confWindow() { return held("confWindow", mainUIMgr(), [](const VMMainUIMgr& m) { return m.confWindow(); }); }
std::shared_ptr<VPConfMainWindow> mainWindow() { return held("mainWindow", mainUIMgr(), [](const VMMainUIMgr& m) { return m.mainWindow(); }); }
std::shared_ptr<VPConfFullscreenWindowMgr> fullscreenMgr()
{
    return held("fullscreenMgr", mainUIMgr(), [](const VMMainUIMgr& m) { return m.fullscreenMgr(); });
}
std::shared_ptr<VPConfVideoMainViewController> mainViewController()
{
    return held("mainViewController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.mainViewController(); });
}
std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController()
{
    return held("activeVideoController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.activeVideoController(); });
}
std::shared_ptr<VPConfSharingMainViewController> sharingViewController()
{
    return held("sharingViewController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.sharingViewController(); });
}
std::shared_ptr<VPConfInfoViewController> confInfoViewController()
{
    return held("confInfoViewController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.confInfoViewController(); });
}
std::shared_ptr<VPConfToolbarController> toolbarController()
{
    return held("toolbarController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.toolbarController(); });
}
std::shared_ptr<VMConfWallViewController> wallViewController()
{
    return held("wallViewController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.wallViewController(); });
}
std::shared_ptr<VMConfMinimalVideoMgr> minimalVideoMgr()
{
    return held("minimalVideoMgr", mainUIMgr(), [](const VMMainUIMgr& m) { return m.minimalVideoMgr(); });
}
std::shared_ptr<VPHCWindowController> plistMgr() { return held("plistMgr", mainUIMgr(), [](const VMMainUIMgr& m) { return m.plistMgr(); }); }
std::shared_ptr<VMQuickStartMgr> quickStartMgr() { return held("quickStartMgr", mainUIMgr(), [](const VMMainUIMgr& m) { return m.quickStartMgr(); }); }
std::shared_ptr<VMQuickStartHelper> quickStartHelper()
{
    return held("quickStartHelper", mainUIMgr(), [](const VMMainUIMgr& m) { return m.quickStartHelper(); });
}
std::shared_ptr<VMSidePanelMgr> sidePanelMgr() { return held("sidePanelMgr", mainUIMgr(), [](const VMMainUIMgr& m) { return m.sidePanelMgr(); }); }
std::shared_ptr<VMSplitViewOnMainViewController> sharingVideoSplitViewController()
{
    return held("sharingVideoSplitViewController", mainUIMgr(), [](const VMMainUIMgr& m) { return m.sharingVideoSplitViewController(); });
}

// A live meeting whose auxUIMgr() answers is expected to have this window, so that gap is
// reported.
std::shared_ptr<ui::Window> auxWindow() { return held("auxWindow", auxUIMgr(), [](const VMAuxUIMgr& m) { return m.auxWindow(); }); }

// This and the next two hang off shareMgr(); a missing share manager is reported under its own
// name and not under theirs.
std::shared_ptr<VMFitMgr> getFitMgr() { return held("getFitMgr", shareMgr(), [](const VMShareMgr& m) { return m.getFitMgr(); }); }
std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr()
{
    return held("getRemoteControlMgr", shareMgr(), [](const VMShareMgr& m) { return m.getRemoteControlMgr(); });
}
std::shared_ptr<VMShareAudioMgr> shareAudioMgr()
{
    return held("shareAudioMgr", shareMgr(), [](const VMShareMgr& m) { return m.shareAudioMgr(); });
}

std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr()
{
    // The longest chain: uiMgr(), mainUIMgr(), toolbarController(), then the tips manager. Past
    // uiMgr(), the first empty link is the one reported, and the later ones stay silent.
    return held("tipsMgr", toolbarController(), [](const VPConfToolbarController& m) { return m.tipsMgr(); });
}

} // namespace managers
