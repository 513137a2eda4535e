// The meeting window manager's side of the docked side panel: showing and
// hiding the panel and widening or narrowing the window around it.
#include <cmath>

#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Screen.h"
#include "video/VPConfVideoMainViewController.h"

namespace {

// How far the window may have moved or resized since the panel showed and
// still count as untouched, so that hiding gives back the exact old frame.
constexpr float kSidePanelFrameTolerance = 10;

bool isNearFrame(const ui::Rect& a, const ui::Rect& b)
{
    auto near = [](double p, double q) { return std::fabs(static_cast<float>(p) - static_cast<float>(q)) <= kSidePanelFrameTolerance; };
    return near(a.origin.x, b.origin.x) && near(a.origin.y, b.origin.y) && near(a.size.width, b.size.width)
        && near(a.size.height, b.size.height);
}

} // namespace

void VMMainUIMgr::showSidePanel()
{
    if (m_isSidePanelShow)
        return;
    m_isSidePanelShow = true;
    if (m_sidePanelMgr)
        m_sidePanelMgr->showSidePanelView();
    resetWindowFrameWhenSidePanelShowOrHide();
}

void VMMainUIMgr::hideSidePanel()
{
    if (!m_isSidePanelShow)
        return;
    if (m_sidePanelMgr)
        m_sidePanelMgr->hideSidePanelView();
    m_isSidePanelShow = false;
    resetWindowFrameWhenSidePanelShowOrHide();
}

void VMMainUIMgr::resetWindowFrameWhenSidePanelShowOrHide()
{
    if (isFullScreen() || !m_confWindow)
        return;
    if (m_sidePanelMgr && m_sidePanelMgr->isOpenedWhenEnterFullScreen()) {
        if (m_mainViewController)
            m_mainViewController->relayoutUI();
        return;
    }
    const ui::Rect old = m_confWindow->frame();
    ui::Rect frame = old;
    auto screen = m_confWindow->screen();
    const ui::Rect visible = screen ? screen->visibleFrame() : ui::Rect();
    const float width = m_sidePanelMgr ? m_sidePanelMgr->getSidePanelWidth() : 0;
    if (shouldShowSidePanel()) {
        m_windowFrameBeforeChangeSidePanel = old;
        if (width + frame.size.width > visible.size.width) {
            frame.origin.x = visible.origin.x;
            frame.size.width = visible.size.width;
        } else {
            frame.size.width += width;
            const double overshoot = frame.origin.x + frame.size.width - (visible.origin.x + visible.size.width);
            if (overshoot > 0)
                frame.origin.x -= overshoot;
        }
        m_windowFrameAfterChangeSidePanel = frame;
    } else if (isNearFrame(frame, m_windowFrameAfterChangeSidePanel)) {
        frame = m_windowFrameBeforeChangeSidePanel;
    } else {
        frame.size.width -= width;
    }
    m_confWindow->setFrame(frame, true);
    if (frame == old)
        if (auto* uiMgr = VPConfUIMgr::sharedUIMgr())
            uiMgr->windowDidResize(m_confWindow);
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
}
