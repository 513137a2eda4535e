/*
 * Puts the caption options view into a floating, transparent panel. The view controller is made
 * first, because its view's size becomes the content size, and the window holds a reference to it
 * until cleanUp(). Escape is handed to the caption manager, so the window does not close itself
 * here.
 */
#include "audio/captions/VPCCOptionWindow.h"

#include "VCommonUI/VMUtil.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/captions/VPCCOptionViewController.h"
#include "core/MeetingManagers.h"
#include "ui/Color.h"
#include "ui/View.h"

std::shared_ptr<VPCCOptionWindow> VPCCOptionWindow::create()
{
    auto controller = VPCCOptionViewController::create();
    const ui::Rect content({}, controller->view()->frame().size);
    std::shared_ptr<VPCCOptionWindow> window(new VPCCOptionWindow(content, ui::WindowStyle::NonactivatingPanel));
    window->m_ccOptionViewController = controller;
    window->setReleasedWhenClosed(false);
    window->setHidesOnDeactivate(false);
    window->setHasShadow(true);
    window->setBackgroundColor(ui::Color::clearColor());
    window->setOpaque(false);
    window->setLevel(VMUtil::getFloatingWindowLevel());
    window->setAutorecalculatesKeyViewLoop(true);
    window->setContentView(controller->view());
    return window;
}

void VPCCOptionWindow::cancelOperation()
{
    if (!isVisible())
        return;
    if (auto manager = managers::closedCaptionMgr())
        manager->closeCCOptionWindow();
}

void VPCCOptionWindow::cleanUp()
{
    if (m_ccOptionViewController)
        m_ccOptionViewController->cleanUp();
    // With the reference gone, a second call does nothing.
    m_ccOptionViewController = nullptr;
}
