// The meeting window's touch bar.
#include "meetingwindow/VPConfMainWindow.h"

#include "toolbar/VPConfMainTouchBar.h"
#include "VCommonUI/VMTouchBar.h"

std::shared_ptr<ui::TouchBar> VPConfMainWindow::touchBar()
{
    // Made on first request and then kept; after setTouchBar(nullptr) the next call falls back to
    // the shared bar.
    if (!m_touchBar)
        m_touchBar = makeTouchBar();
    return m_touchBar;
}

std::shared_ptr<ui::TouchBar> VPConfMainWindow::makeTouchBar()
{
    auto* shared = VPConfMainTouchBar::sharedMainTouchBar();
    return shared ? shared->self<VPConfMainTouchBar>() : nullptr;
}

void VPConfMainWindow::updateTouchBar()
{
    if (!NSTouchBarAvaliable())
        return;
    if (auto shared = std::dynamic_pointer_cast<VPConfMainTouchBar>(touchBar()))
        shared->update();
}

void VPConfMainWindow::reloadTouchBar()
{
    if (!NSTouchBarAvaliable())
        return;
    // Goes to the shared bar directly, so it is rebuilt even while this window carries another
    // one.
    if (auto* shared = VPConfMainTouchBar::sharedMainTouchBar())
        shared->reload();
}
