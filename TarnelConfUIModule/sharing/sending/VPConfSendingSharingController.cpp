/*
 * Drives this user's outgoing share from start through pause and resume to stop, and finds the
 * screen or window being shared. A start stores the target and asks the sending helper to begin;
 * onStartSharingCapture() later hands that stored target over for capture, so the ids and type
 * must be set before it runs. A stop is asked for first and becomes final only in
 * onSharingStopped(). m_sendingStatus ties these steps together. Managers and the share interface
 * are looked up at each use, and a step whose object is absent is skipped.
 */
#include "sharing/VPConfSendingSharingController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareCameraMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/sending/VPSharingSendingHelper.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "devices/DisplayServices.h"

namespace {

constexpr int64_t kSendingTypeScreen = 2;
constexpr int64_t kSendingTypeWhiteboard = 3;
constexpr int64_t kSendingTypeCamera = 5;
constexpr const char* kEnableShareVelaWindowsSetting = "VelaEnableShareVelaWindows";
constexpr const char* kSharedWindowClosedText = "Screen sharing has stopped as the shared window is closed.";

VPConfHelper* sendingConfHelper() { return VPConfHelper::sharedConfHelper(); }

std::shared_ptr<ui::Screen> screenWithNumber(int64_t displayId)
{
    for (const auto& screen : ui::Screen::screens())
        if (static_cast<int64_t>(screen->displayId()) == displayId)
            return screen;
    return nullptr;
}

} // namespace

std::shared_ptr<VPConfSendingSharingController> VPConfSendingSharingController::create()
{
    // init() runs only once the shared_ptr owns the object, because initNotifications() calls
    // shared_from_this(), which can't work inside the constructor.
    std::shared_ptr<VPConfSendingSharingController> controller(new VPConfSendingSharingController());
    controller->init();
    return controller;
}

void VPConfSendingSharingController::init()
{
    initNotifications();
    m_sharingHelper = VPSharingSendingHelper::create();
    m_sendingStatus = kStateIdle;
    m_cgWindowID = 0;
    m_cgDisplayID = 0;
    m_sharingType = kSendingTypeScreen;
}

void VPConfSendingSharingController::initNotifications()
{
    // The handlers hold a weak pointer, so a subscription doesn't keep the controller alive; a
    // notification that arrives after its release does nothing.
    const std::weak_ptr<VPConfSendingSharingController> weak = std::static_pointer_cast<VPConfSendingSharingController>(shared_from_this());
    // The action is a plain function pointer, so the lambdas below can't capture anything and
    // reach the controller only through self.
    const auto on = [&](const char* name, void (*action)(VPConfSendingSharingController&, const base::Notification&)) {
        m_subscriptions.observe(name, nullptr, [weak, action](const base::Notification& notification) {
            if (auto self = weak.lock())
                action(*self, notification);
        });
    };
    on(kNotiSharedWindowClosed, [](VPConfSendingSharingController& self, const base::Notification&) {
        self.stopSharing();
        if (auto alerts = managers::alertManager())
            alerts->showNormalAlertWithString(VPBundleHelper::localizedString(kSharedWindowClosedText, kSharedWindowClosedText));
    });
    // The notification's integer value is the pause reason passed on to the floating toolbar's
    // manager. This path leaves m_isSharingPaused alone, unlike pauseShare(), which uses reason 1
    // and sets it.
    on(kNotiSharedWindowPaused, [](VPConfSendingSharingController& self, const base::Notification& notification) {
        self.onSendingSharingPaused(static_cast<int32_t>(VPConfEventHandler::parseNotify(notification).intValue()));
    });
    on(kNotiSharedWindowResumed, [](VPConfSendingSharingController& self, const base::Notification&) {
        // While isSharingPaused() holds, the shared window's return doesn't show the share as
        // resumed; that is left to resumeShare().
        if (!self.isSharingPaused())
            self.onSendingSharingResumed();
    });
}

void VPConfSendingSharingController::cleanUp()
{
    uninitNotifications();
    m_sendingStatus = kStateIdle;
    m_sharingHelper.reset();
}

bool VPConfSendingSharingController::isSendingSharing() const
{
    // A share whose stop was asked still counts as sending, until onSharingStoppedAction()
    // replaces the status.
    return m_sendingStatus >= kStateStarted && m_sendingStatus <= kStateStopAsked;
}

// Handles both a new share and a change of target. With no share being sent, it only starts one,
// and the stored target is applied later by onStartSharingCapture(). With a share running, a
// restart has the sharing hub update the meeting state, and otherwise the new target is set at
// once.
void VPConfSendingSharingController::startShareWithWindowID(uint32_t windowId, uint32_t screenId, int32_t sharingType,
                                                            bool isRestartAnnotaiton)
{
    m_cgWindowID = windowId;
    m_cgDisplayID = screenId;
    m_sharingType = sharingType;
    auto* helper = sendingConfHelper();
    // This asks the conference helper, not the controller's own isSendingSharing(), which is used
    // further down; the two can differ, for instance after a stop was asked.
    const bool sending = helper && helper->isSendingSharing();
    if (!sending) {
        if (m_sharingHelper)
            m_sharingHelper->startSharing();
    } else if (isRestartAnnotaiton) {
        if (auto hub = managers::shareMgr())
            hub->updateMeetingStateWhenChangeShareModel();
    } else if (m_sharingHelper) {
        m_sharingHelper->setCaptureWindowID(m_cgWindowID, m_cgDisplayID, m_sharingType, false);
    }
    // The right side reads the old status. A start from outside the sending range gives
    // kStateStarted; a second start, or one while kStateStopAsked still stands, gives
    // kStateTargetChanged.
    m_sendingStatus = isSendingSharing() ? kStateTargetChanged : kStateStarted;
    // Repeated at each start because the answer depends on m_sharingType, which may just have
    // changed.
    resetShareVelaWindowStatus();
}

void VPConfSendingSharingController::onStartSharingCapture()
{
    if (auto record = managers::recordMgr())
        record->setScreenResolution();
    // Passes true as the restart flag, where a change of target during a running share passes
    // false.
    if (m_sharingHelper)
        m_sharingHelper->setCaptureWindowID(m_cgWindowID, m_cgDisplayID, m_sharingType, true);
    if (auto owner = managers::uiMgr())
        owner->onSharingSendingStarted();
    // A camera share (5) must keep its camera; any other type ends a camera share still running.
    // The helper does this too, but not when it is absent or has no share interface.
    if (m_sharingType != kSendingTypeCamera)
        if (auto hub = managers::shareMgr())
            hub->stopShareCamera();
}

void VPConfSendingSharingController::stopSharing()
{
    if (m_sharingHelper)
        m_sharingHelper->stopSharing();
    // Only the request is recorded here. The pause flag is cleared as well, so the next share
    // doesn't begin as paused.
    m_sendingStatus = kStateStopAsked;
    m_isSharingPaused = false;
}

void VPConfSendingSharingController::onSharingStopped()
{
    // The UI manager is told while m_sendingStatus still has its old value; the status changes in
    // the call after it.
    if (auto owner = managers::uiMgr())
        owner->onInitialSharingStopped();
    onSharingStoppedAction();
}

void VPConfSendingSharingController::onSharingStoppedAction()
{
    // Must be read before the status is overwritten, as it is derived from it. After stopSharing()
    // the status is kStateStopAsked, so the main UI manager receives true.
    const bool wasSending = isSendingSharing();
    m_sendingStatus = kStateStopped;
    if (auto main = managers::mainUIMgr())
        main->onSharingStopped(wasSending);
}

void VPConfSendingSharingController::pauseShare()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->PauseShare();
    onSendingSharingPaused(1);
    m_isSharingPaused = true;
}

void VPConfSendingSharingController::resumeShare()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->ResumeShare();
    // Applies the stored target again after the service resumes. If the conference helper no
    // longer reports a share being sent, this starts a new one instead.
    startShareWithWindowID(static_cast<uint32_t>(m_cgWindowID), static_cast<uint32_t>(m_cgDisplayID),
                           static_cast<int32_t>(m_sharingType), false);
    onSendingSharingResumed();
    m_isSharingPaused = false;
    // Only a window share is raised: window 42 with display 0 is, window 42 with display 1 is not.
    if (m_cgWindowID > 0 && m_cgDisplayID < 1)
        bringSharedWindowToFront();
}

void VPConfSendingSharingController::onSendingSharingPaused(int32_t reason)
{
    if (auto fit = managers::getFitMgr())
        fit->sendingSharePausedWithReason(reason);
}

void VPConfSendingSharingController::onSendingSharingResumed()
{
    if (auto fit = managers::getFitMgr())
        fit->sendingShareResumed();
}

void VPConfSendingSharingController::enableVideoShare(bool videoShare, bool audioShare)
{
    if (auto* share = VMConfHelper::getShareApi())
        share->EnableVideoShare(videoShare, audioShare);
}

bool VPConfSendingSharingController::isVideoShareEnabled() const
{
    auto* share = VMConfHelper::getShareApi();
    return share && share->IsVideoShareEnabled();
}

// The platform offers no way to bring another process to the front; the
// owner is looked up so that a window share of an unknown window does nothing.
void VPConfSendingSharingController::bringSharedWindowToFront()
{
    if (m_cgDisplayID >= 1 || m_cgWindowID <= 0)
        return;
    if (auto* helper = sendingConfHelper())
        devices::DisplayServices::bringProcessToFront(helper->getProcessIDByWindowID(static_cast<uint32_t>(m_cgWindowID)));
}

void VPConfSendingSharingController::resetShareVelaWindowStatus()
{
    auto* helper = sendingConfHelper();
    auto* context = VMConfHelper::getConfContext();
    if (!helper || !context)
        return;
    // The meeting's own windows are captured only if the conference allows it, the setting exists
    // and is on, and a screen is shared. With all of that, type 2 excludes nothing, while type 3
    // still excludes them. If the helper or context is absent, the earlier exclusion stays as it
    // was.
    const bool ownWindowsCaptured = context->IsShareVelaWindowsAllowed() && helper->isSettingValueExistForKey(kEnableShareVelaWindowsSetting)
        && helper->getBoolSettingValueForKey(kEnableShareVelaWindowsSetting) && m_sharingType == kSendingTypeScreen;
    if (auto* share = VMConfHelper::getShareApi())
        share->ExcludeOwnWindowsFromCapture(!ownWindowsCaptured);
}

// Returns null only when there are no screens; otherwise an unresolved target ends at the first
// screen.
std::shared_ptr<ui::Screen> VPConfSendingSharingController::getSharedScreen() const
{
    const auto screens = ui::Screen::screens();
    if (screens.empty())
        return nullptr;
    int64_t display = m_cgDisplayID;
    auto* helper = sendingConfHelper();
    // A window id takes precedence over the stored display, so the result follows the window to
    // the screen it is on now.
    if (m_cgWindowID > 0 && helper)
        display = helper->getDisplayIdFromWindow(static_cast<uint32_t>(m_cgWindowID));
    if (auto screen = screenWithNumber(display))
        return screen;
    // Reached when no screen has that display id. A whiteboard then uses its content window's
    // screen and a camera share its own screen.
    std::shared_ptr<ui::Screen> fallback;
    if (m_sharingType == kSendingTypeWhiteboard && helper) {
        if (auto board = helper->getWbContentWindow())
            fallback = board->screen();
    } else if (m_sharingType == kSendingTypeCamera) {
        auto hub = managers::shareMgr();
        auto camera = hub ? hub->shareCameraMgr() : nullptr;
        fallback = camera ? camera->getShareCameraScreen() : nullptr;
    }
    return fallback ? fallback : screens.front();
}

ui::Rect VPConfSendingSharingController::getSharedScreenFrame() const
{
    // Uses the stored display id alone, so a window share started with display 0 gets an empty
    // rectangle here, though getSharedScreen() can still find its screen.
    if (m_cgDisplayID < 1)
        return {};
    return devices::DisplayServices::displayBounds(static_cast<uint32_t>(m_cgDisplayID));
}

ui::Rect VPConfSendingSharingController::getSharedWindowFrame() const
{
    auto* helper = sendingConfHelper();
    return helper ? helper->getWindowFrameFromWindowId(static_cast<uint32_t>(m_cgWindowID)) : ui::Rect {};
}

bool VPConfSendingSharingController::isShareDesktop() const { return m_sharingType == kSendingTypeScreen; }

std::shared_ptr<VPConfVideoThumbnailViewBarController> VPConfSendingSharingController::thumbnailController() const
{
    return managers::thumbnailController();
}
