// The UI manager's share routing between the meeting window, the second
// window and the thumbnail strip, its display-style queries and the place of
// the breakout broadcast dialog.
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "video/VMPinVideoMgr.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {
// The share setting under which a second window's share may move to the main window.
constexpr int32_t kShareSettingBothWindows = 3;
// The gaps between the breakout broadcast dialog and what it hangs under.
constexpr double kGapUnderStatusWindow = 20;
constexpr double kGapUnderWindowTop = 40;

ui::Rect screenFrameOf(const ui::WindowRef& window)
{
    auto screen = window ? window->screen() : nullptr;
    return screen ? screen->frame() : ui::Rect {};
}

// The dialog's origin `gap` under the top of `reference`, or under the top of
// `screen` when it would fall below the screen; kept inside the screen.
ui::Point placeUnder(const ui::Rect& reference, double referenceTop, const ui::Rect& screen, const ui::Size& size, double gap)
{
    ui::Point origin { 0, referenceTop - gap - size.height };
    if (screen.origin.y > origin.y) {
        origin.x = screen.origin.x + (screen.size.width - size.width) / 2;
        origin.y = screen.origin.y + screen.size.height - gap - size.height;
    } else {
        origin.x = reference.origin.x + (reference.size.width - size.width) / 2;
    }
    if (origin.x < screen.origin.x)
        origin.x = screen.origin.x;
    else if (origin.x + size.width > screen.origin.x + screen.size.width)
        origin.x = screen.origin.x + screen.size.width - size.width;
    return origin;
}
} // namespace

bool VPConfUIMgr::isDualMode() const
{
    return m_displayStyleHelper && m_displayStyleHelper->styleMask() == VMMeetingDisplayStyleHelper::kDualStyle;
}

std::shared_ptr<VMMeetingDisplayStyle> VPConfUIMgr::displayStyle() const
{
    return m_displayStyleHelper ? m_displayStyleHelper->currentDisplayStyle() : nullptr;
}

bool VPConfUIMgr::isVideoMode() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || helper->isReceivingSharing())
        return false;
    if (!helper->isSendingSharing())
        return true;
    auto share = shareMgr();
    return share && share->isEnableShareVelaWindows();
}

bool VPConfUIMgr::isThumbViewInWindow() const
{
    auto main = mainUIMgr();
    if (main && main->isFullScreen())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isSendingSharing())
        return true;
    auto share = shareMgr();
    return share && share->isEnableShareVelaWindows();
}

// In the dual style a new share goes to the main window only while the
// second window already shows one and the main window shows none.
void VPConfUIMgr::startReceivingShareWithUserId(uint32_t userId)
{
    auto main = mainUIMgr();
    auto aux = auxUIMgr();
    if (!isDualMode()) {
        if (main)
            main->startReceivingShareWithUserId(userId);
    } else {
        auto* helper = VPConfHelper::sharedConfHelper();
        auto share = shareMgr();
        const bool toMain = helper && helper->isReceivingSharing2AuxWnd() && share
            && share->getShareSettingType() == kShareSettingBothWindows
            && (!helper->isSendingSharing() || share->isEnableShareVelaWindows())
            && !helper->isReceivingSharing2MainWnd();
        if (toMain && main)
            main->startReceivingShareWithUserId(userId);
        else if (!toMain && aux)
            aux->startReceivingShareWithUserId(userId);
    }
    if (!main || !main->isMinimalVideoMode())
        updateVideoOrShareMode();
    if (auto remote = managers::getRemoteControlMgr())
        remote->gainControl();
    if (auto pin = pinVideoMgr()) {
        if (isDualMode())
            pin->showUnlockBtnOnAuxWnd(false);
        else
            pin->showUnlockBtnOnMainWnd(false);
    }
}

ui::Point VPConfUIMgr::getBOBroadCastingDlgPosition(const ui::Size& size) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSendingSharing()) {
        auto share = shareMgr();
        auto status = share ? share->sharingStatusWindow() : nullptr;
        const auto reference = status ? status->frame() : ui::Rect {};
        return placeUnder(reference, reference.origin.y, screenFrameOf(status), size, kGapUnderStatusWindow);
    }
    auto main = mainUIMgr();
    auto window = main ? main->confWindow() : nullptr;
    const auto screen = screenFrameOf(window);
    if (!window || !window->isVisible())
        return { screen.origin.x + (screen.size.width - size.width) / 2,
                 screen.origin.y + screen.size.height - kGapUnderWindowTop - size.height };
    const auto reference = window->frame();
    return placeUnder(reference, reference.origin.y + reference.size.height, screen, size, kGapUnderWindowTop);
}
