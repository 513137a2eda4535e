/*
 * Switches the meeting window between normal and full screen, either by the window's own toggle or
 * by a sequence run here. That sequence tells the main UI manager before and after each change,
 * and the window does the resizing in between. Entering stores the title and frame that leaving
 * hands back, so the two must come in that order.
 */
#include "core/VPConfFullscreenWindowMgr.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VPConfMainWindow.h"

std::shared_ptr<VPConfFullscreenWindowMgr> VPConfFullscreenWindowMgr::create()
{
    return std::shared_ptr<VPConfFullscreenWindowMgr>(new VPConfFullscreenWindowMgr());
}

// Null when there is no window or it is of another type, so callers test the result.
std::shared_ptr<VPConfMainWindow> VPConfFullscreenWindowMgr::meetingWindow()
{
    return std::dynamic_pointer_cast<VPConfMainWindow>(managers::confWindow());
}

void VPConfFullscreenWindowMgr::toggleFullScreen()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->useOwnFullScreenMode())
        toggleSnowLeopardFullScreen();
    else
        toggleLionFullScreen();
}

bool VPConfFullscreenWindowMgr::isInFullscreen() const
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

void VPConfFullscreenWindowMgr::toggleLionFullScreen()
{
    if (auto window = meetingWindow())
        window->toggleFullScreen();
}

void VPConfFullscreenWindowMgr::toggleSnowLeopardFullScreen()
{
    auto window = meetingWindow();
    // Read before the switch, because it is put back once the window has changed.
    const auto responder = window ? window->firstResponder() : nullptr;
    if (isInFullscreen())
        exiteSnowLeopardFullScreen();
    else
        enterSnowLeopardFullScreen();
    if (window)
        window->makeFirstResponder(responder);
}

// The order matters: the main UI manager hears of the change before the window is touched and
// again once it is done.
void VPConfFullscreenWindowMgr::enterSnowLeopardFullScreen()
{
    windowWillEnterFullScreen();
    updateWindow2Fullscreen();
    windowDidEnterFullScreen();
}

void VPConfFullscreenWindowMgr::exiteSnowLeopardFullScreen()
{
    windowWillExitFullScreen();
    updateWindow2Normal();
    windowDidExitFullScreen();
}

void VPConfFullscreenWindowMgr::windowWillEnterFullScreen()
{
    if (auto main = managers::mainUIMgr())
        main->windowWillEnterFullScreen();
}

void VPConfFullscreenWindowMgr::windowDidEnterFullScreen()
{
    if (auto main = managers::mainUIMgr())
        main->windowDidEnterFullScreen();
}

void VPConfFullscreenWindowMgr::windowWillExitFullScreen()
{
    if (auto main = managers::mainUIMgr())
        main->windowWillExitFullScreen();
}

void VPConfFullscreenWindowMgr::windowDidExitFullScreen()
{
    if (auto main = managers::mainUIMgr())
        main->windowDidExitFullScreen();
}

void VPConfFullscreenWindowMgr::updateWindow2Fullscreen()
{
    auto window = meetingWindow();
    m_snowLeaportWindowTitle = window ? std::optional<std::string>(window->title()) : std::nullopt;
    m_normalFrame = window ? window->frame() : ui::Rect();
    auto main = managers::mainUIMgr();
    if (main && main->isSidePanelShow()) {
        auto sidePanel = managers::sidePanelMgr();
        // The saved frame leaves out the side panel's width: a window 1200 wide with a 300 wide
        // panel is stored as 900.
        m_normalFrame.size.width -= sidePanel ? sidePanel->getSidePanelWidth() : 0;
    }
    if (window)
        window->updateWindow2Fullscreen();
}

// Relies on the values saved by updateWindow2Fullscreen; after cleanup the title passed is
// nullopt, while the frame is still the saved one.
void VPConfFullscreenWindowMgr::updateWindow2Normal()
{
    if (auto window = meetingWindow())
        window->updateWindow2NormalWithTitle(m_snowLeaportWindowTitle, m_normalFrame);
}
