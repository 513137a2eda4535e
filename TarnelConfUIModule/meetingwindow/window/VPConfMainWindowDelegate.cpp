/*
 * Passes the meeting window's events on to the managers that lay out and follow it, and answers
 * the window's questions about closing and size. The managers are looked up at each event and
 * skipped when absent, so events may arrive while the meeting is being set up or torn down. One
 * flag, turned off while the window changes its own style and frame, holds back the minimum size
 * and the relayout.
 */
#include "core/MeetingManagers.h"
#include "meetingwindow/window/MeetingWindowClosing.h"
#include "meetingwindow/window/VPConfMainWindowDelegate.h"

#include <cmath>

#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VMShareMgr.h"
#include "ui/Screen.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {


void updateCaptionWindowPosition()
{
    if (auto captions = managers::closedCaptionMgr())
        captions->updateCCRecvWndPosition();
}

} // namespace

std::shared_ptr<VPConfMainWindowDelegate> VPConfMainWindowDelegate::create()
{
    return std::shared_ptr<VPConfMainWindowDelegate>(new VPConfMainWindowDelegate());
}

VPConfMainWindowDelegate::~VPConfMainWindowDelegate() = default;

// From here on selfWindow() answers null, and that is what the share manager is handed if a key or
// resize event still arrives.
void VPConfMainWindowDelegate::cleanUp() { m_selfWindow.reset(); }

// Closing never ends a running meeting directly: the user is asked first.
bool VPConfMainWindowDelegate::windowShouldClose(ui::Window&) { return meetingWindowButtons::shouldCloseMeetingWindow(); }

ui::Size VPConfMainWindowDelegate::willUseFullScreenContentSize(ui::Window&, ui::Size proposedSize)
{
    // Infinity and NaN both fail this test, and one bad dimension replaces the whole size. Without
    // a main screen the answer is a default Size.
    if (std::isfinite(proposedSize.width) && std::isfinite(proposedSize.height))
        return proposedSize;
    auto screen = ui::Screen::mainScreen();
    return screen ? screen->frame().size : ui::Size {};
}

ui::Size VPConfMainWindowDelegate::windowWillResize(ui::Window& window, ui::Size proposedFrameSize)
{
    // A frame the window sets for itself must come through exactly, so neither the minimum nor the
    // managers are consulted.
    if (!m_shouldRelayoutOnResize)
        return proposedFrameSize;
    ui::Size size = proposedFrameSize;
    auto windowRef = window.self<ui::Window>();
    if (auto layout = managers::layoutMgr()) {
        // Each dimension is raised by itself: with a minimum of 640 by 480, a proposal of 500 by
        // 700 becomes 640 by 700.
        const ui::Size minimum = layout->getMainWindowMinSize(windowRef);
        size.width = std::max(size.width, minimum.width);
        size.height = std::max(size.height, minimum.height);
    }
    // The manager and the strip are told after the raise, so they work with the permitted size and
    // not with the user's raw proposal.
    if (auto manager = managers::mainUIMgr())
        manager->windowWillResize(windowRef, size);
    if (auto strip = managers::thumbnailController())
        strip->windowWillResize(windowRef, size);
    return size;
}

// Full screen -----------------------------------------------------------------------------

void VPConfMainWindowDelegate::windowWillEnterFullScreen(ui::Window&)
{
    // The four full-screen events go to the main manager alone and do not depend on the relayout
    // flag.
    if (auto manager = managers::mainUIMgr())
        manager->windowWillEnterFullScreen();
}

void VPConfMainWindowDelegate::windowDidEnterFullScreen(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowDidEnterFullScreen();
}

void VPConfMainWindowDelegate::windowWillExitFullScreen(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowWillExitFullScreen();
}

void VPConfMainWindowDelegate::windowDidExitFullScreen(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowDidExitFullScreen();
}

// Key status, moves and sizes ---------------------------------------------------------------

void VPConfMainWindowDelegate::windowDidBecomeKey(ui::Window&)
{
    // Hands over the stored window, not the one in the event, so setSelfWindow must have been
    // called for the share manager to get a window.
    if (auto share = managers::shareMgr())
        share->windowDidBecomeKey(selfWindow());
}

void VPConfMainWindowDelegate::windowDidResignKey(ui::Window&)
{
    if (auto share = managers::shareMgr())
        share->windowDidResignKey(selfWindow());
}

void VPConfMainWindowDelegate::windowWillMove(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowWillMove();
    if (auto strip = managers::thumbnailController())
        strip->windowWillMove();
}

void VPConfMainWindowDelegate::windowDidMove(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowDidMove();
    // Only the strip is held back while the window changes itself; the manager and the captions
    // hear of every move.
    if (auto strip = managers::thumbnailController(); strip && m_shouldRelayoutOnResize)
        strip->windowDidMove();
    updateCaptionWindowPosition();
}

void VPConfMainWindowDelegate::windowDidResize(ui::Window&)
{
    // Stands before the flag check because the caption window has to follow the frame even when
    // the meeting is not laid out again.
    updateCaptionWindowPosition();
    if (!m_shouldRelayoutOnResize)
        return;
    // The flag for leaving the maximised size is updated before the manager and the strip react to
    // the new size.
    if (auto share = managers::shareMgr())
        share->updateIsManualExitMaxWinowFlagByWindow(selfWindow());
    if (auto manager = managers::mainUIMgr())
        manager->windowDidResize();
    if (auto strip = managers::thumbnailController())
        strip->windowDidResize();
}

void VPConfMainWindowDelegate::windowDidDeminiaturize(ui::Window&)
{
    if (auto manager = managers::mainUIMgr())
        manager->windowDidDeminiaturize();
}

void VPConfMainWindowDelegate::windowDidChangeScreen(ui::Window&)
{
    // Sent on regardless of the relayout flag, so a change of screen during the window's own
    // switch still reaches the manager.
    if (auto manager = managers::mainUIMgr())
        manager->windowScreenDidChanged();
}
