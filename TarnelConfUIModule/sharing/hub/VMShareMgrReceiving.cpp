// The sharing hub's side of the shares others send: where a new share is
// shown, what replaces a share that stopped, and the content events.
#include "sharing/VMShareMgr.h"

#include <string>

#include "annotation/VMAnnotationMgr.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/hub/ShareHubQueries.h"

namespace {

// With this receive setting the camera share keeps running when a new share is viewed;
// viewNewShare stops it under any other.
constexpr int32_t kReceiveSettingMulti = 3;

// Every number gets a leading comma so that the result can follow a log prefix directly: 12, 1 and
// 0 give ", 12, 1, 0". Flags passed in appear as 1 or 0.
std::string joinedNumbers(std::initializer_list<int64_t> values)
{
    std::string line;
    for (const int64_t value : values)
        line += ", " + std::to_string(value);
    return line;
}

void closeRemoteControlWindowOf(const VMShareMgr& hub)
{
    if (auto remote = hub.getRemoteControlMgr())
        remote->closeRemoteControlWindow();
}

void updateListAttention()
{
    if (auto list = managers::plistMgr(); list && list->isPlistViewShowing())
        list->updateAllAttentionTrack();
}

void showNewShareTip(const std::shared_ptr<VMFitStatusWindow>& window, uint32_t userId)
{
    if (window)
        window->showNewViewShareTipByUserId(userId);
}

// The annotation managers of a source: the one of the user's own share (no
// view) for the own id, else those of the views that show the source.
std::vector<std::shared_ptr<VMAnnotationMgr>> annotationMgrsOf(const VMShareMgr& hub, uint32_t sourceId)
{
    std::vector<std::shared_ptr<VMAnnotationMgr>> found;
    auto owner = managers::uiMgr();
    if (!owner)
        return found;
    std::vector<ui::ViewRef> views;
    // The null entry matches an annotation manager without a share view, which is how the user's
    // own share is marked.
    if (sourceId == sharehub::myUserId())
        views.push_back(nullptr);
    for (const auto& controller : hub.getReceivingShareMgrArrayWithUserId(static_cast<int32_t>(sourceId)))
        views.push_back(controller->sharingVideo());
    for (const auto& annotation : owner->annotationMgrArray())
        for (const auto& view : views)
            if (annotation && annotation->shareView() == view)
                found.push_back(annotation);
    return found;
}

} // namespace

void VMShareMgr::newShareSourceStartedWithUserId(uint32_t userId)
{
    // These two windows close before the checks below, so they also close in silent mode and when
    // the new share is not shown.
    closeSelectShareWindowIfNeed();
    closeRemoteControlWindowOf(*this);
    auto* helper = sharehub::confHelper();
    if (!helper || helper->isInSilentMode())
        return;
    // The state is read once, before any window changes, so the log line and the decisions below
    // work with the same values.
    const uint32_t main = sharehub::mainShownUser();
    const uint32_t aux = sharehub::auxShownUser();
    const bool sending = helper->isSendingSharing();
    const bool direct = helper->isDirectShareClient();
    const bool ownWindows = isEnableShareVelaWindows();
    auto owner = managers::uiMgr();
    const bool dual = owner && owner->isDualMode();
    sharehub::monitorLog("RAS, newAS" + joinedNumbers({ userId, dual, sending, direct, ownWindows, main, aux }));
    if (direct)
        return;
    // With a single window, a new share is ignored while the user sends without the own-windows
    // option. If the meeting window already shows a share, the user gets a tip instead of a
    // switch. Otherwise the share is viewed.
    if (!dual) {
        if (sending && !ownWindows)
            return;
        if (main != 0) {
            auto mainMgr = managers::mainUIMgr();
            showNewShareTip(mainMgr ? mainMgr->fitWindow() : nullptr, userId);
            return;
        }
    } else if (aux != 0 && (main != 0 || (sending && !ownWindows))) {
        // In dual mode a tip appears when the second monitor is taken and the meeting window is
        // taken too or unavailable because of sending. With 7 on the second monitor and 5 in the
        // meeting window a new share 9 gives a tip; with the meeting window empty and nothing
        // being sent, 9 is viewed.
        auto auxMgr = managers::auxUIMgr();
        showNewShareTip(auxMgr ? auxMgr->fitWindow() : nullptr, userId);
        return;
    }
    viewNewShare(userId);
}

void VMShareMgr::viewNewShare(uint32_t userId)
{
    // Outside the multi setting the user's camera share ends before the received share starts.
    if (getShareSettingType() != kReceiveSettingMulti)
        stopShareCamera();
    if (auto owner = managers::uiMgr())
        owner->startReceivingShareWithUserId(userId);
    sharehub::setRecordContent();
    sharehub::speakWithName(userId, "has started screen share");
    updateListAttention();
}

void VMShareMgr::shareSourceStoppedWithUserId(uint32_t userId)
{
    sharehub::monitorLog("RAS, stopAS, " + std::to_string(userId));
    auto* helper = sharehub::confHelper();
    if (!helper || helper->isInSilentMode())
        return;
    // The end of the user's own share just informs the side panel and the sending controller and
    // closes the remote-control window. No receiving window is refilled and nothing is spoken.
    if (helper->isMyUserID(userId)) {
        if (auto panel = managers::sidePanelMgr())
            panel->sendingShareDidStopped();
        if (auto sending = managers::sharingSendingController())
            sending->onSharingStopped();
        closeRemoteControlWindowOf(*this);
        return;
    }
    // This goes first because replaceStoppedShare reads afresh which users the windows show and so
    // takes the move into account.
    moveLastShareToSecondMonitor();
    replaceStoppedShare(userId);
    sharehub::setRecordContent();
    sharehub::speakWithName(userId, "has stopped screen share");
    updateListAttention();
}

// In dual mode the one share that remains goes to the second monitor, and
// the meeting window stops showing a share.
void VMShareMgr::moveLastShareToSecondMonitor()
{
    auto* share = sharehub::shareApi();
    auto owner = managers::uiMgr();
    // Applies in dual mode with exactly one received share left. With 5 in the meeting window and
    // 7 on the second monitor, when 7 stops and 5 remains, the second monitor starts 5 and the
    // meeting window stops it.
    if (!share || !owner || share->IsReceivingShare() != 1 || !owner->isDualMode())
        return;
    auto* source = share->GetShareSourceAt(0);
    const uint32_t remaining = source ? source->GetUserId() : 0;
    // A share that the second monitor already shows is not started again.
    if (remaining > 0 && remaining != sharehub::auxShownUser())
        if (auto aux = managers::auxUIMgr())
            aux->startReceivingShareWithUserId(remaining);
    if (const uint32_t main = sharehub::mainShownUser(); main != 0)
        if (auto mainMgr = managers::mainUIMgr())
            mainMgr->stopReceivingShareWithUserId(main);
}

// A window that showed the stopped share moves to the next share, or stops.
void VMShareMgr::replaceStoppedShare(uint32_t userId)
{
    // Both ids are read before either window changes, so the second test still sees what the
    // meeting window showed at the start.
    const uint32_t main = sharehub::mainShownUser();
    const uint32_t aux = sharehub::auxShownUser();
    // The test against 0 keeps an empty window from matching a user id of 0.
    if (userId == aux && aux != 0) {
        if (auto auxMgr = managers::auxUIMgr()) {
            const uint32_t next = getAvaliableViewShareUserId();
            next >= 1 ? auxMgr->startReceivingShareWithUserId(next) : auxMgr->stopReceivingShareWithUserId(userId);
        }
    }
    if (userId == main && main != 0) {
        if (auto mainMgr = managers::mainUIMgr()) {
            // The next share is asked for again, after the second monitor may have moved. The
            // search for unshown shares then skips what it now shows, though an active share that
            // is ready may appear in both windows.
            const uint32_t next = getAvaliableViewShareUserId();
            next >= 1 ? mainMgr->startReceivingShareWithUserId(next) : mainMgr->stopReceivingShareWithUserId(userId);
        }
    }
}

void VMShareMgr::shareSourceContentReceivedWithUserId(uint32_t userId)
{
    // New content goes to each window that shows the user, the meeting window first.
    for (const auto& controller : getReceivingShareMgrArrayWithUserId(static_cast<int32_t>(userId)))
        controller->shareContentReceivedWithUserId(userId);
}

void VMShareMgr::shareSourceContentSizeChangedWithUserId(uint32_t userId)
{
    // The size change goes to one controller, the meeting window's if it shows the user, else the
    // second monitor's.
    if (auto controller = getReceivingShareMgrWithUserId(static_cast<int32_t>(userId)))
        controller->shareContentSizeChangedWithUserId(userId);
}

void VMShareMgr::shareSourceSendStatusChangedWithUserId(uint32_t userId)
{
    // The annotation managers hear of the change before the window's controller does. For the own
    // id this includes the manager of the user's own share, which has no receiving window.
    for (const auto& annotation : annotationMgrsOf(*this, userId))
        annotation->userSendingShareStatusDidChanged();
    if (auto controller = getReceivingShareMgrWithUserId(static_cast<int32_t>(userId)))
        controller->userSendingShareStatusDidChanged();
}

void VMShareMgr::shareSourceRemoteControlSupportPropertyChangedWithShareSourceId(uint32_t /*sourceId*/, bool /*supported*/)
{
    // Neither argument is used: the event is just a signal to refresh the toolbar while a share is
    // sent or received.
    if ((sharehub::isSending() || sharehub::isReceiving()) && m_fitMgr)
        m_fitMgr->updateUI();
}

void VMShareMgr::shareSourceAnnotationSupportPropertyChangeWithShareSourceId(uint32_t sourceId, bool /*supported*/)
{
    // Without a share in either direction the event is dropped. Otherwise the toolbar is refreshed
    // first, then the annotation managers of this one source are told, without the new value of
    // the flag.
    if (!sharehub::isSending() && !sharehub::isReceiving())
        return;
    if (m_fitMgr)
        m_fitMgr->updateUI();
    for (const auto& annotation : annotationMgrsOf(*this, sourceId))
        annotation->annotationSupportPropertyChanged();
}
