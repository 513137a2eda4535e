// The hub's reactions to sharing, annotation, window and system events.
#include "core/VMNotificationCenter.h"

#include "VCommonUI/VMTipWindow.h"
#include "annotation/VMAnnotationMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

using namespace hub_reaction;

namespace {

// The mirroring receiver's installation-finished notice, on the distributed centre.
constexpr const char* kCastrelInstallationFinished = "com.velaus.castrel.notification.installation-finished";

// The annotation manager of the share view the notification names under
// "param2" (an opaque pointer or the view itself); null when none.
std::shared_ptr<VMAnnotationMgr> annotationMgrNamedBy(const base::Notification& notification)
{
    // Without user info there is no view, and without a view there is no identity, so both gaps
    // end in the null test below rather than needing tests of their own.
    const auto& info = notification.userInfo();
    const base::Value* view = info ? info->find("param2") : nullptr;
    const void* identity = view ? view->identity() : nullptr;
    // A null identity has to stop here. A manager whose shareView() holds nothing yields a null
    // address too, and the loop below would take it for the view that was named.
    if (!identity || !managers::uiMgr())
        return nullptr;
    // The match is by address alone. An identity that belongs to none of the current managers'
    // views finds nothing, and the callers then do nothing.
    for (const auto& manager : managers::uiMgr()->annotationMgrArray())
        if (manager && manager->shareView().get() == identity)
            return manager;
    return nullptr;
}

} // namespace

// Enters the hub for its sharing, annotation, window and system events. Ordinary names go through
// on(), the installation notice through m_subscriptions, and the two workspace events straight to
// the workspace's own centre, which is why they need an owner and closures written by hand.
void VMNotificationCenter::observeSystemEvents()
{
    on("Noti_User_ActiveShare", &VMNotificationCenter::activeShareChangedNotification);
    on("Noti_Shared_Window_Locked", &VMNotificationCenter::shareLockStatusChangedNotification);
    on("Noti_Share_Capture_Changed", &VMNotificationCenter::shareCaptureChangedNotification);
    on("Noti_Annotation_Whiteboard_WindowState_Changed", &VMNotificationCenter::annotationWhiteboardWindowStateChanged);
    on(kVelaShouldCloseTipWindowNotification, &VMNotificationCenter::tipWindowShouldCloseNotification);
    // The closures below hold the hub weakly, so that a registration does not keep it alive. Each
    // one locks it for the length of the call, so the hub cannot go away halfway through a
    // reaction.
    std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
    m_subscriptions.observeDistributed(kCastrelInstallationFinished, {}, [weak](const base::Notification& notification) {
        if (auto hub = weak.lock())
            hub->castrelDidFinishInstallNotification(notification);
    });
    on("Noti_PTBringConfWindowFront", &VMNotificationCenter::bringWindowToFrontNotification);
    on("Noti_Annotation_Tool_Changed", &VMNotificationCenter::annotationToolChangedNotification);
    on("Noti_Annotation_UndoRedo_Changed", &VMNotificationCenter::annotationUndoRedoChangedNotification);
    on("Noti_DualMonitor", &VMNotificationCenter::dualMonitorStatusChangedNotification);
    on("Noti_Open_Browser", &VMNotificationCenter::browserOpenedNotification);
    on("Noti_NotSupportAnnotation_UserJoined", &VMNotificationCenter::notSupportAnnotationUserJoinedNotification);
    // Losing and gaining activation share one handler. It is not told which of the two happened,
    // and the names differ in their prefix, so copy them exactly when changing either.
    on("Noti_VelaApplicationDidResignActive", &VMNotificationCenter::applicationActiveChange);
    on("kNoti_VelaApplicationDidBecomeActive", &VMNotificationCenter::applicationActiveChange);
    // The workspace's centre may go before the hub: its registrations are
    // weak, and cleanUp removes them while the centre is there.
    auto* workspace = ui::Workspace::sharedWorkspace();
    // Everything above is registered by now: without a workspace the hub misses just the wake and
    // active-space events.
    if (!workspace)
        return;
    // The owner is a weak pointer with its type erased, sharing the hub's ownership without
    // prolonging it. The cast goes through base::Object first, so the erased address is that of
    // the base::Object part; code that has to name the same owner by address must take the same
    // route.
    const std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(std::shared_ptr<const base::Object>(self<VMNotificationCenter>()));
    workspace->notificationCenter().addObserver(owner, ui::kWorkspaceDidWakeNotification, nullptr, [weak](const base::Notification& notification) {
        if (auto hub = weak.lock())
            hub->systemDidWakeupNotification(notification);
    });
    workspace->notificationCenter().addObserver(owner, ui::kWorkspaceActiveSpaceDidChangeNotification, nullptr,
                                                [weak](const base::Notification& notification) {
                                                    if (auto hub = weak.lock())
                                                        hub->systemActiveSpaceChanged(notification);
                                                });
}

// Sharing -------------------------------------------------------------------------------------------

void VMNotificationCenter::activeShareChangedNotification(const base::Notification&)
{
    if (auto window = managers::mainWindow())
        window->updateTouchBar();
}

// The notification serves as a mere signal: the lock state is read from the share manager at the
// moment of delivery. Both managers are needed, one to ask and one to tell, so nothing happens
// when either is missing.
void VMNotificationCenter::shareLockStatusChangedNotification(const base::Notification&)
{
    auto share = managers::shareMgr();
    auto list = managers::plistMgr();
    if (!share || !list)
        return;
    // Zero is the one setting that counts as unlocked. A type of 1 and a type of 3 both lead to
    // shareLocked().
    share->getShareSettingType() != 0 ? list->shareLocked() : list->shareUnlocked();
}

void VMNotificationCenter::shareCaptureChangedNotification(const base::Notification&)
{
    if (auto share = managers::shareMgr())
        share->shareCaptureChanged();
}

void VMNotificationCenter::castrelDidFinishInstallNotification(const base::Notification&)
{
    if (auto castrel = managers::castrelMgr())
        castrel->castrelDidInstalled();
}

void VMNotificationCenter::tipWindowShouldCloseNotification(const base::Notification& notification)
{
    // The window to close travels as the notification's object, not in its user info. The fit
    // manager and the tips manager are both handed it, so the hub need not know which of them put
    // it up.
    const auto window = notification.object().objectAs<ui::Window>();
    if (auto fit = managers::getFitMgr())
        fit->tipWindowShouldCloseWithWindow(window);
    if (auto tips = managers::tipsMgr())
        tips->tipWindowShouldCloseWithWindow(window);
}

// Annotation -----------------------------------------------------------------------------------------

void VMNotificationCenter::annotationWhiteboardWindowStateChanged(const base::Notification&)
{
    if (auto fit = managers::getFitMgr())
        fit->annotationWhiteboardWindowStateChanged();
}

void VMNotificationCenter::annotationToolChangedNotification(const base::Notification& notification)
{
    // Just the manager of the named view is told. With two shares on view, a tool change in one
    // leaves the other's manager alone.
    if (auto manager = annotationMgrNamedBy(notification))
        manager->annotationToolDidChanged();
}

void VMNotificationCenter::annotationUndoRedoChangedNotification(const base::Notification& notification)
{
    if (auto manager = annotationMgrNamedBy(notification))
        manager->annotationUndoRedoDidChanged();
}

void VMNotificationCenter::notSupportAnnotationUserJoinedNotification(const base::Notification&)
{
    if (auto alerts = managers::alertManager())
        alerts->showNotSupportAnnotationUserJoinAlert();
}

// Window and system -------------------------------------------------------------------------------

void VMNotificationCenter::bringWindowToFrontNotification(const base::Notification&)
{
    // The two steps do not depend on each other: the share manager is asked to reset its fit
    // location even when there is no main UI manager to bring the window forward.
    if (auto main = managers::mainUIMgr())
        main->bringWindowToFront();
    if (auto share = managers::shareMgr())
        share->resetFitLocationIfNeeded();
}

void VMNotificationCenter::dualMonitorStatusChangedNotification(const base::Notification&)
{
    if (managers::uiMgr() && !managers::uiMgr()->isConfReady())
        managers::uiMgr()->initAuxUI();
}

void VMNotificationCenter::browserOpenedNotification(const base::Notification&)
{
    // Full screen is left for the browser only when the meeting UI is ready and the helper reports
    // the application's own full-screen mode. Otherwise both windows stay as they are.
    if (!managers::uiMgr() || !managers::uiMgr()->isConfReady() || !confHelper() || !confHelper()->useOwnFullScreenMode())
        return;
    // toggleFullScreen() works in both directions, so the state must be tested first. Without the
    // test, opening a browser from a normal window would put it into full screen.
    if (managers::mainUIMgr() && managers::mainUIMgr()->isFullScreen())
        managers::mainUIMgr()->toggleFullScreen();
    // The auxiliary window has a full-screen state of its own and is tested separately: it may
    // have to leave full screen while the main window is already out of it.
    if (auto aux = managers::auxUIMgr(); aux && aux->isFullScreen())
        aux->toggleFullScreen();
}

// Attention tracking follows the application's activation.
void VMNotificationCenter::applicationActiveChange(const base::Notification&)
{
    // No flag is passed on, so the tracking manager has to work out the present activation for
    // itself. That is what lets one handler serve both events.
    if (auto tracking = managers::attentionTrackMgr())
        tracking->updateMyAttentionMode();
}

void VMNotificationCenter::systemDidWakeupNotification(const base::Notification&)
{
    // This handler only clears the sleep flag. A wake with no UI manager present is dropped, not
    // kept for later.
    if (auto ui = managers::uiMgr())
        ui->setIsSystemSleep(false);
}

void VMNotificationCenter::systemActiveSpaceChanged(const base::Notification&)
{
    if (auto fit = managers::getFitMgr())
        fit->onActiveSpaceChanged();
}
