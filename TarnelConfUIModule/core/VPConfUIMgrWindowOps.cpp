// The UI manager's window operations and small forwards: the switch between
// share and videos, resizing, full screen, the renders and the screen origin.
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "sharing/VMRemoteControlMgr.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// Null when there is no main view controller, so callers must check the result.
ui::ViewRef VPConfUIMgr::sharedMainContentView()
{
    auto controller = managers::mainViewController();
    return controller ? controller->view() : nullptr;
}

// Order of work: the display style changes the content, then the strip, the quick start content
// and remote control follow. The last step runs in both directions.
void VPConfUIMgr::switch2Sharing(bool sharing)
{
    if (auto style = displayStyle())
        style->switch2Sharing(sharing);
    auto main = mainUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // In minimal video mode the strip is left alone. A missing main window manager doesn't count
    // as minimal mode, so the strip is still told. The second argument is 1 while the local user
    // sends a share, otherwise 0.
    if (!(main && main->isMinimalVideoMode()))
        if (auto strip = thumbnailController())
            strip->switch2Sharing(sharing, helper && helper->isSendingSharing() ? 1 : 0);
    // Needed only on the way back from a share to the videos.
    if (!sharing && main && main->quickStartHelper())
        main->quickStartHelper()->switchContentFromSharing();
    if (auto remote = managers::getRemoteControlMgr())
        remote->gainControl();
}

// Applies the current mode again: in video mode this is switch2Sharing(false), otherwise
// switch2Sharing(true).
void VPConfUIMgr::updateVideoOrShareMode() { switch2Sharing(!isVideoMode()); }

void VPConfUIMgr::thumbnailVideoListVisibleChanged(bool visible)
{
    // Only a list that appears while a second window is in use matters to the unlock button there.
    if (!visible || !isDualMode())
        return;
    if (auto pin = pinVideoMgr())
        pin->updateUnlockBtnOnAuxWnd();
}

void VPConfUIMgr::windowDidResize(const std::shared_ptr<ui::Window>& window)
{
    auto main = mainUIMgr();
    // Resizes of windows other than the meeting window are ignored, as is a null window.
    if (!main || !window || main->confWindow() != window)
        return;
    // The main window manager handles the new size before the strip does.
    main->windowDidResize();
    if (auto strip = thumbnailController())
        strip->windowDidResize();
}

void VPConfUIMgr::escape2ExitMainWindowFullscreen()
{
    auto main = mainUIMgr();
    if (!main)
        return;
    // Minimal mode is left first, and full screen is not touched in the same call.
    if (main->isMinimalVideoMode())
        main->exitMinimalViewMode();
    else
        main->exitFullScreen();
}

// Adds the first screen's height to its y: a frame at (0, 0) of 1440 by 900 gives (0, 900). In
// coordinates that grow upwards this is the screen's top left corner, where Quartz has its origin.
ui::Point VPConfUIMgr::getScreenOriginInQuartz()
{
    const auto screens = ui::Screen::screens();
    // With no screen attached the result is the default point.
    if (screens.empty() || !screens.front())
        return {};
    const auto& frame = screens.front()->frame();
    return { frame.origin.x, frame.origin.y + frame.size.height };
}

// True while the local user sends a share, whatever the view; otherwise true only in wall view or
// minimal mode. With neither helper nor main window manager it is false.
bool VPConfUIMgr::shouldShowTipWhenAudioTypeChanged() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSendingSharing())
        return true;
    auto main = mainUIMgr();
    return main && (main->isWallViewMode() || main->isMinimalVideoMode());
}

void VPConfUIMgr::onStartRecording()
{
    if (auto style = displayStyle())
        style->onStartRecording();
}

// Both calls are needed, as the strip is not reached through the display style.
void VPConfUIMgr::destroyAllRenders()
{
    if (auto strip = thumbnailController())
        strip->destroyAllRenders();
    if (auto style = displayStyle())
        style->destroyAllRenders();
}
