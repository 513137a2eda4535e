/*
 * Keeps a drag view linked to its parent from create() until cleanup(), along with a flag for
 * showing the dragging area.
 */
#include "video/VMFloatingSingleDragView.h"

#include "video/VMFloatingVideoResetProtocol.h"

std::shared_ptr<VMFloatingSingleDragView> VMFloatingSingleDragView::create(
    const ui::Rect& frame, const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd)
{
    std::shared_ptr<VMFloatingSingleDragView> view(new VMFloatingSingleDragView(frame));
    // Set before initDragView(), so the set-up step can already reach the parent.
    view->m_parentWnd = parentWnd;
    view->initDragView();
    return view;
}

VMFloatingSingleDragView::~VMFloatingSingleDragView() = default;
void VMFloatingSingleDragView::initDragView() { }
// Only records the flag; no redraw is requested here.
void VMFloatingSingleDragView::showDraggingArea(bool show) { m_showDraggingArea = show; }
void VMFloatingSingleDragView::resetCursorRects() { }
void VMFloatingSingleDragView::drawRect(const ui::Rect&) { }
void VMFloatingSingleDragView::mouseDown(const ui::Event&) { }
void VMFloatingSingleDragView::mouseDragged(const ui::Event&) { }
void VMFloatingSingleDragView::mouseUp(const ui::Event&) { }
// Code that runs after this must expect an empty parent link.
void VMFloatingSingleDragView::cleanup() { m_parentWnd.reset(); }
ui::Point VMFloatingSingleDragView::pointerOnScreen(const ui::Event&) const { return {}; }
