// What the View Options menu's items do. Every item closes the menu, save
// Annotate on a share that cannot be annotated.
#include "sharing/VMFitStatusView.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "ui/Window.h"

namespace fit_view_actions {

// The view mode that fits the share to the window, and the one that shows
// it at a scale.
constexpr int32_t kFitMode = 2;
constexpr int32_t kScaledMode = 0;
// The remote-control request type that ends remote support.
constexpr int kEndRemoteSupport = 4;

// The scale factor of a scale item; 0 for other tags.
float scaleOfItem(long tag)
{
    switch (tag) {
    case VMFitStatusView::kOriginalSizeItem:
    case VMFitStatusView::kScale100Item:
        return 1.0f;
    case VMFitStatusView::kScale50Item:
        return 0.5f;
    case VMFitStatusView::kScale150Item:
        return 1.5f;
    case VMFitStatusView::kScale200Item:
        return 2.0f;
    case VMFitStatusView::kScale300Item:
        return 3.0f;
    case VMFitStatusView::kScale500Item:
        return 5.0f;
    default:
        return 0.0f;
    }
}

} // namespace fit_view_actions

void VMFitStatusView::onMenuAction(VMMenuItem& item)
{
    const long tag = item.tag();
    auto remote = managers::getRemoteControlMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (const float scale = fit_view_actions::scaleOfItem(tag); scale > 0) {
        scaleShare(scale, fit_view_actions::kScaledMode);
    } else if (tag == kFitToWindowItem) {
        scaleShare(1.0f, fit_view_actions::kFitMode);
    } else if (tag == kExitFullScreenItem) {
        exitFullScreenFromMenu();
    } else if (tag == kRemoteControlItem) {
        if (isViewSharingOnParentWnd() && remote) {
            if (remote->amIHasPrivilegeWithShareSourceId(getShareSourceId()))
                remote->giveUpRemoteControlPrivilegeWithShareSourceId(getShareSourceId());
            else
                remote->showRequestRemoteControlWindowWithShareSourceId(getShareSourceId());
        }
    } else if (tag == kAnnotateItem) {
        if (!toggleAnnotationFromMenu())
            return;
    } else if (tag == kStopRemoteSupportItem) {
        if (remote)
            remote->onSupportCenterRequestRemoteControlWithType(fit_view_actions::kEndRemoteSupport);
    } else if (tag == kSharedScreenItem) {
        viewSharedScreenFromMenu(item);
    } else if (tag == kVideoPanelItem) {
        fitbar::toggleVideoPanel();
    } else if (tag == kMeetingControlsItem) {
        if (helper)
            helper->setVelaRemoteControlAlwaysShowToolbar(!helper->isVelaRemoteControlAlwaysShowToolbar());
        if (auto ui = managers::uiMgr()) {
            ui->relayoutUI();
            ui->toggleMeetingControls();
        }
    } else if (tag == kFollowPointerItem) {
        toggleFollowPointerFromMenu();
    } else if (tag == kSideBySideItem) {
        if (helper)
            helper->setShouldSharingWithSplitView(!helper->shouldShowSharingWithSplitView());
        if (auto main = managers::mainUIMgr())
            main->switchSplitViewFromMenu();
    }
    closeMoreMenu();
}

void VMFitStatusView::scaleShare(float factor, int32_t mode)
{
    if (auto controller = getAttachedSharingController()) {
        controller->setFZoomInZoomOutFactor(factor);
        controller->onSetShareViewMode1(mode, mode);
    }
}

// Over a viewed share the meeting window leaves full screen (and the hub
// remembers that the user did it); otherwise, and with two monitors, the
// share's own full screen switches. The user's choice is kept either way.
void VMFitStatusView::exitFullScreenFromMenu()
{
    auto main = managers::mainUIMgr();
    auto controller = getAttachedSharingController();
    const bool wasFull = main && main->isFullScreen();
    if (!fitbar::isDualMode() && isViewSharingOnParentWnd()) {
        if (main)
            main->toggleFullScreen();
        if (auto hub = managers::shareMgr())
            hub->setIsManualExitFullscreen(true);
    } else if (controller) {
        controller->switchFullscreen();
    }
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFull);
}

bool VMFitStatusView::toggleAnnotationFromMenu()
{
    fitbar::logFitAction("Annotate");
    auto annotation = getAnnotationMgr();
    auto hub = managers::shareMgr();
    if (!annotation || !hub || !hub->isSenderSupportAnnotation(getShareSourceId()))
        return false;
    if (annotation->isAnnoToolWindowShowing())
        annotation->hideAnnoToolWindow();
    else
        annotation->showAnnoToolWindowBelowStatusWindow(window());
    return true;
}

// The chosen sharer's screen shows in the window the bar belongs to.
void VMFitStatusView::viewSharedScreenFromMenu(const VMMenuItem& item)
{
    const uint32_t userId = item.extraInfo().isNumber() ? static_cast<uint32_t>(item.extraInfo().unsignedLongLongValue()) : 0;
    auto* share = VMConfHelper::getShareApi();
    if (userId == 0 || !share || !share->GetShareSourceByUserId(static_cast<int32_t>(userId)))
        return;
    auto own = window();
    auto parent = own ? own->parentWindow() : nullptr;
    if (parent && parent == managers::confWindow()) {
        if (auto main = managers::mainUIMgr())
            main->startReceivingShareWithUserId(userId);
    } else if (auto aux = managers::auxUIMgr()) {
        aux->startReceivingShareWithUserId(userId);
    }
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

// Following the pointer again makes its tip due again.
void VMFitStatusView::toggleFollowPointerFromMenu()
{
    if (isMouseFollowingByAutoScrollingDisabled()) {
        setMouseFollowingByAutoScrollingDisabled(false);
        m_followTipDue = true;
    } else {
        setMouseFollowingByAutoScrollingDisabled(true);
    }
}
