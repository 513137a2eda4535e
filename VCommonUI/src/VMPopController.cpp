/*
 * Shows a content view in a popover, wrapped in a frame view that draws panel and arrow. Each show
 * frames the content anew, since edge and arrow may have changed, and destruction closes the
 * popover.
 */
#include "VCommonUI/VMPopController.h"

#include "VCommonUI/VMPopControllerFrameView.h"
#include "ui/View.h"
#include "ui/Window.h"

std::shared_ptr<VMPopController> VMPopController::create(const ui::ViewRef& contentView)
{
    std::shared_ptr<VMPopController> controller(new VMPopController());
    controller->m_contentView = contentView;
    controller->m_frameView = VMPopControllerFrameView::create();
    controller->m_popover = ui::Popover::create();
    controller->m_popover->setContentView(controller->m_frameView);
    return controller;
}

VMPopController::~VMPopController() { close(); }

void VMPopController::showRelativeToRect(const ui::Rect& rect, const ui::ViewRef& view, ui::RectEdge edge, double alignment)
{
    if (!view || !view->window() || !m_contentView)
        return;
    // Must come first: it sets the frame size that the popover takes next.
    m_frameView->frameContent(m_contentView, m_showArrow, edge);
    m_popover->setContentSize(m_frameView->frame().size);
    m_popover->showRelativeToRect(rect, view, edge);
    auto window = m_popover->popoverWindow();
    if (!window || alignment == 0)
        return;
    ui::Point origin = window->frame().origin;
    // The shift runs along the side that faces the rectangle: 10 with MaxY moves the window along
    // x, with MaxX along y.
    const bool alongX = edge == ui::RectEdge::MinY || edge == ui::RectEdge::MaxY;
    (alongX ? origin.x : origin.y) += alignment;
    window->setFrameOrigin(origin);
}

void VMPopController::close()
{
    if (m_popover)
        m_popover->close();
}
