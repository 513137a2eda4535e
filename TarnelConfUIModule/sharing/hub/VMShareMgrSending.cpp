// The sharing hub's side of the user's own share: started, stopped,
// retargeted, and the windows filtered from the capture.
#include "sharing/VMShareMgr.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

// The same value as the several-sharers type in the Share button's rules; the two must stay equal.
constexpr int32_t kFilterSettingMulti = 3;
constexpr int32_t kDirectShareType = 2;

// Without a helper the client counts as an ordinary one, so stopSendingShare tidies up instead of
// leaving the meeting.
bool hubIsDirectShareClient()
{
    auto* helper = sharehub::confHelper();
    return helper && helper->isDirectShareClient();
}

void updateAuxWindowPosition()
{
    if (auto aux = managers::auxUIMgr())
        aux->try2UpdateAuxWindowScreenPosition();
}

} // namespace

// Attention of the user and the list follow a share that starts or stops.
void VMShareMgr::updateAttention() const
{
    if (auto owner = managers::uiMgr())
        owner->updateMyAttentionMode();
    // The list is refreshed only while it is on screen.
    if (auto list = managers::plistMgr(); list && list->isPlistViewShowing())
        list->updateAllAttentionTrack();
}

// The meeting windows switch to the sending state first, and the status bar, auxiliary window,
// recording and capture filter are then brought in line with it. stopSendingShare undoes most of
// this.
void VMShareMgr::startSendingShare()
{
    sharehub::monitorLog("SAS, start");
    auto* helper = sharehub::confHelper();
    // The flag is a cached copy, read again here, on stop and on a change of share model. It is
    // false when there is no helper.
    m_isEnableShareVelaWindows = helper && helper->isEnabledShareVelaWindows();
    if (auto owner = managers::uiMgr())
        owner->startSendingShare();
    showFitBar();
    if (m_fitMgr)
        m_fitMgr->tryUpdateFitbarLocation();
    updateAuxWindowPosition();
    sharehub::setRecordContent();
    sharehub::speak("You have started screen share");
    // The filter is applied again at each start; shareSettingTypeChangedWithNewType does the same
    // when the setting changes during a share.
    resetWindowFilterStatus();
    updateAttention();
    updateStatusBarMenuPSO();
}

// A direct-share client exists only to share: its share stopping ends the meeting.
void VMShareMgr::stopSendingShare()
{
    // Leaving takes the place of the whole tidy-up: none of the steps below run for such a client,
    // even if no loader is found.
    if (hubIsDirectShareClient()) {
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->leaveConfWithoutConfirm();
        return;
    }
    sharehub::monitorLog("SAS, stop");
    auto* helper = sharehub::confHelper();
    m_isEnableShareVelaWindows = helper && helper->isEnabledShareVelaWindows();
    if (auto owner = managers::uiMgr()) {
        owner->stopSendingShare();
        // The video or share mode is worked out after the sending state has ended, so that it
        // reflects the share being gone.
        owner->updateVideoOrShareMode();
    }
    updateAuxWindowPosition();
    // Called for every kind of share; it does nothing when no camera window was ever made.
    stopShareCamera();
    sharehub::setRecordContent();
    if (auto annotation = managers::getAnnotationMgrWithShareView(nullptr))
        annotation->closeAnnoToolWindow();
    updateAttention();
    closeCableShareTrustWindow();
    if (auto remote = getRemoteControlMgr(); remote && remote->getRemoteControllUserList())
        remote->closeRemoteControlWindow();
    updateStatusBarMenuPSO();
}

// Moves a running share to another model without the spoken message, recording update or filter
// reset of a fresh start.
void VMShareMgr::updateMeetingStateWhenChangeShareModel()
{
    auto* helper = sharehub::confHelper();
    m_isEnableShareVelaWindows = helper && helper->isEnabledShareVelaWindows();
    auto owner = managers::uiMgr();
    if (!owner)
        return;
    auto window = managers::confWindow();
    // With the meeting window absent or hidden, the sending state is first ended and the mode
    // recomputed, then entered again below. With a visible window it is simply entered again.
    if (!window || !window->isVisible()) {
        owner->stopSendingShare();
        owner->updateVideoOrShareMode();
    }
    owner->startSendingShare();
    if (m_fitMgr)
        m_fitMgr->tryUpdateFitbarLocation();
    updateAuxWindowPosition();
}

// A screen share takes precedence: if screen and pure computer sound were both reported as sent,
// only the screen branch would run. When neither is sent, nothing happens.
void VMShareMgr::stopShare()
{
    if (sharehub::isSending()) {
        if (auto owner = managers::uiMgr())
            owner->onStopSharing(false, true);
        if (auto captions = managers::closedCaptionMgr())
            captions->closeCCOptionWindow();
        sharehub::speak("You have stopped screen share");
    } else if (sharehub::isSendingSound()) {
        if (m_shareAudioMgr)
            m_shareAudioMgr->stopPureComputerAudioShare();
    }
}

void VMShareMgr::shareDefaultMonitor()
{
    auto sending = managers::sharingSendingController();
    const auto screens = ui::Screen::screens();
    if (!sending || screens.empty())
        return;
    // The first screen listed serves as the default; front() is valid because an empty list has
    // returned above.
    const uint32_t display = screens.front()->displayId();
    if (auto* share = sharehub::shareApi())
        share->PrepareDirectShare(1);
    // Window id 0 together with a display id means the whole display is shared rather than one
    // window.
    sending->startShareWithWindowID(0, display, kDirectShareType, true);
}

void VMShareMgr::shareCaptureWindowChangedWithNewId(int32_t newId, int32_t /*oldId*/)
{
    auto sending = managers::sharingSendingController();
    // Only a window share is retargeted. With 41 shared and 57 reported, the id becomes 57; a
    // display share, started with window id 0, keeps its 0. The old id is not compared.
    if (sending && sending->sharedWindowId() >= 1)
        sending->setSharedWindowId(newId);
}

// Windows are filtered from the capture only where the share interface
// filters at all, and then exactly while several may share at once.
void VMShareMgr::resetWindowFilterStatus()
{
    auto* share = sharehub::shareApi();
    // A gate of 0 returns before any call, so filters already set are neither added to nor lifted.
    if (!share || share->GetCaptureFilterGate() == 0)
        return;
    // False is passed on as well, not skipped: going from type 3 to type 0 lifts the filter that
    // type 3 had put on both windows.
    const bool filter = getShareSettingType() == kFilterSettingMulti;
    if (auto main = managers::confWindow())
        filterWindow(main, filter);
    filterWindow(managers::auxWindow(), filter);
}

// The capture filter works by window number, and the status window over a meeting window has a
// number of its own. Each is therefore filtered by a separate call, or the bar would not follow
// its window. A null window is ignored, which resetWindowFilterStatus relies on for the auxiliary
// window.
void VMShareMgr::filterWindow(const ui::WindowRef& window, bool shouldFilter)
{
    auto* share = sharehub::shareApi();
    if (!window || !share)
        return;
    share->FilterWindowFromCapture(static_cast<uint32_t>(window->windowNumber()), shouldFilter);
    auto bars = managers::fitbarMgr();
    auto bar = bars ? bars->getFitBar(window) : nullptr;
    if (auto status = bar ? bar->fitWindow() : nullptr)
        share->FilterWindowFromCapture(static_cast<uint32_t>(status->windowNumber()), shouldFilter);
}
