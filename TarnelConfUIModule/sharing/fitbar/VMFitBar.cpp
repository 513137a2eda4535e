/*
 * Ties one status window to one meeting window and decides when it may be attached, where it sits
 * and whether it shows. A bar can exist without a status window if creating that window failed, so
 * the methods test for it and then do nothing or return false. Attaching sets the window's flag
 * and frame before showing it, and detaching clears the flag before hiding it.
 */
#include "sharing/VMFitBar.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitStatusWindow.h"

#include <utility>

std::shared_ptr<VMFitBar> VMFitBar::create(int64_t type, const ui::WindowRef& attachedWindow)
{
    if (!attachedWindow)
        return nullptr;
    auto bar = std::shared_ptr<VMFitBar>(new VMFitBar());
    bar->m_fitWindow = VMFitStatusWindow::create(type);
    if (bar->m_fitWindow)
        bar->m_fitWindow->setAttachedWindow(attachedWindow);
    return bar;
}

bool VMFitBar::canAttachStatusWndWithType(int64_t type) const
{
    auto window = fitWindow();
    if (!window || !managers::shareMgr())
        return false;
    // A window that is already a child of its meeting window is refused, so a second
    // attachStatusWnd changes nothing.
    auto attached = window->attachedWindow();
    if (attached && window->parentWindow() == attached)
        return false;
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // Type 1 needs the user to be sending computer audio and type 3 to be receiving it; type 2 has
    // no further condition, and other types are not attached.
    switch (type) {
    case 1:
        return helper && helper->isSendingComputerAudio();
    case 3:
        return helper && helper->isReceivingComputerAudio();
    case 2:
        return true;
    default:
        return false;
    }
}

void VMFitBar::attachStatusWnd()
{
    auto window = fitWindow();
    if (!window || !canAttachStatusWndWithType(window->fitbarType()))
        return;
    window->setNeedAttachShareWnd(true);
    // Positioned before it is shown, so it does not appear at its old place first.
    window->setFrame(getStatusWindowFrame(), false);
    showStatusWnd();
}

void VMFitBar::detachStatusWnd()
{
    if (auto window = fitWindow()) {
        window->setNeedAttachShareWnd(false);
        window->hideAsChildWnd(true);
    }
}

void VMFitBar::showStatusWnd()
{
    if (auto window = fitWindow())
        window->showAsChildWnd();
}

// Unlike detachStatusWnd, this leaves the attach flag alone and passes false.
void VMFitBar::hideStatusWnd()
{
    if (auto window = fitWindow())
        window->hideAsChildWnd(false);
}

bool VMFitBar::isStatusWndVisible() const
{
    auto window = fitWindow();
    return window && window->isStatusWndVisible();
}

bool VMFitBar::isStatusWndSyncWithToolbar() const
{
    auto window = fitWindow();
    return window && window->isStatusWndSyncWithToolbar();
}

void VMFitBar::updatePositionByParentWnd()
{
    if (auto window = fitWindow())
        window->updatePositionByParentWnd();
}

void VMFitBar::updateStatusWndLevel()
{
    if (auto window = fitWindow())
        window->updateWindowLevel();
}

// Centred on the top edge of the meeting window.
ui::Rect VMFitBar::getStatusWindowFrame() const
{
    auto window = fitWindow();
    auto attached = window ? window->attachedWindow() : nullptr;
    if (!attached)
        return {};
    const ui::Rect a = attached->frame();
    const float w = window->getWindowWidth();
    const float h = static_cast<float>(window->frame().size.height);
    // A meeting window at x 100 of width 800 and a bar of width 200 give (800 - 200) / 2 + 100 =
    // 400. The y below puts the bar's top level with the window's top, so the bar lies inside the
    // frame.
    const float x = static_cast<float>((a.size.width - w) / 2 + a.origin.x);
    const float y = static_cast<float>(a.origin.y + a.size.height - h);
    return ui::Rect(x, y, w, h);
}

void VMFitBar::cleanUp()
{
    // The member is emptied before the window is torn down, so calls arriving meanwhile find no
    // window and a second cleanUp does nothing.
    if (auto window = std::exchange(m_fitWindow, nullptr)) {
        window->cleanUp();
        window->close();
    }
}
