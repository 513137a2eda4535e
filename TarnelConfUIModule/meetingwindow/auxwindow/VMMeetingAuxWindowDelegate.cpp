/*
 * Turns the second window's events into calls on the managers that depend on its place, size,
 * focus and full-screen state. Managers are looked up at each event and skipped when absent, so
 * events may arrive while the meeting is being set up or torn down. The window is held weakly;
 * once it is gone or cleanUp has run, selfWindow gives null.
 */
#include "meetingwindow/auxwindow/VMMeetingAuxWindowDelegate.h"

#include <algorithm>

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "meetingwindow/window/MeetingWindowClosing.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {


} // namespace

std::shared_ptr<VMMeetingAuxWindowDelegate> VMMeetingAuxWindowDelegate::create()
{
    return std::shared_ptr<VMMeetingAuxWindowDelegate>(new VMMeetingAuxWindowDelegate());
}

VMMeetingAuxWindowDelegate::~VMMeetingAuxWindowDelegate() = default;

// The answer comes from the shared closing code, so this window does not decide by itself whether
// it closes.
bool VMMeetingAuxWindowDelegate::windowShouldClose(ui::Window&) { return meetingWindowButtons::shouldCloseMeetingWindow(); }

void VMMeetingAuxWindowDelegate::windowWillEnterFullScreen(ui::Window&)
{
    if (auto aux = managers::auxUIMgr())
        aux->windowWillEnterFullScreen();
}

void VMMeetingAuxWindowDelegate::windowDidEnterFullScreen(ui::Window&)
{
    if (auto aux = managers::auxUIMgr())
        aux->windowDidEnterFullScreen();
}

void VMMeetingAuxWindowDelegate::windowWillExitFullScreen(ui::Window&)
{
    if (auto aux = managers::auxUIMgr())
        aux->windowWillExitFullScreen();
}

void VMMeetingAuxWindowDelegate::windowDidExitFullScreen(ui::Window&)
{
    if (auto aux = managers::auxUIMgr())
        aux->windowDidExitFullScreen();
}

void VMMeetingAuxWindowDelegate::updateStatusBarPosition() const
{
    auto fitbars = managers::fitbarMgr();
    // A window without a sharing status bar is normal and simply skips this step.
    if (auto bar = fitbars ? fitbars->getFitBar(selfWindow()) : nullptr)
        bar->updatePositionByParentWnd();
}

void VMMeetingAuxWindowDelegate::windowDidMove(ui::Window&)
{
    if (auto aux = managers::auxUIMgr())
        aux->windowDidMove();
    // The status bar is placed from its parent window's position, so it has to follow each move.
    updateStatusBarPosition();
}

// Each dimension is held at the layout's minimum by itself.
ui::Size VMMeetingAuxWindowDelegate::windowWillResize(ui::Window& window, ui::Size proposedFrameSize)
{
    ui::Size size = proposedFrameSize;
    if (auto layout = managers::layoutMgr()) {
        const ui::Size minimum = layout->getAuxWindowMinSize(selfWindow());
        // With a minimum of 400 x 300, a proposed 350 x 600 becomes 400 x 600. Without a layout
        // manager the proposed size stands.
        size.width = std::max(size.width, minimum.width);
        size.height = std::max(size.height, minimum.height);
    }
    // The manager is told the size already held at the minimum, the same one returned to the
    // window.
    if (auto aux = managers::auxUIMgr())
        aux->windowWillResize(window.self<ui::Window>(), size);
    return size;
}

void VMMeetingAuxWindowDelegate::windowDidResize(ui::Window&)
{
    updateStatusBarPosition();
    if (auto share = managers::shareMgr())
        share->updateIsManualExitMaxWinowFlagByWindow(selfWindow());
    if (auto aux = managers::auxUIMgr())
        aux->windowDidResize();
    // The thumbnail strip is told last, after the second window manager has handled the new size.
    if (auto strip = managers::thumbnailController())
        strip->windowDidResize();
}

void VMMeetingAuxWindowDelegate::windowDidBecomeKey(ui::Window&)
{
    if (auto share = managers::shareMgr())
        share->windowDidBecomeKey(selfWindow());
}

void VMMeetingAuxWindowDelegate::windowDidResignKey(ui::Window&)
{
    if (auto share = managers::shareMgr())
        share->windowDidResignKey(selfWindow());
}

void VMMeetingAuxWindowDelegate::windowDidDeminiaturize(ui::Window&)
{
    // This goes to the main window's manager, unlike the move, resize and full-screen events,
    // which go to the second window's.
    if (auto main = managers::mainUIMgr())
        main->windowDidDeminiaturize();
}
