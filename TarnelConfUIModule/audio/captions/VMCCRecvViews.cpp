/*
 * Supplies the views of the caption viewer, which mostly redirect or adjust what their base
 * classes do. The panel passes mouse crossings to a delegate, the latest line hands presses to its
 * parent, and the layout manager replaces background colours. The scroll view and the chevron
 * button each act on a flag set from outside.
 */
#include "audio/captions/VMCCRecvViews.h"

#include "ui/BezierPath.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextContainer.h"
#include "ui/Window.h"

std::shared_ptr<VPCCRecvView> VPCCRecvView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPCCRecvView>(new VPCCRecvView(frame));
}

void VPCCRecvView::mouseEntered(const ui::Event& event)
{
    VMTrackingView::mouseEntered(event);
    // The delegate is held weakly, so the panel does not keep it alive. Locking it holds it for
    // the length of the call, and a delegate that is gone is skipped.
    if (auto delegate = m_delegate.lock())
        delegate->mouseEnteredView(*this);
}

void VPCCRecvView::mouseExited(const ui::Event& event)
{
    VMTrackingView::mouseExited(event);
    if (auto delegate = m_delegate.lock())
        delegate->mouseExitedView(*this);
}

void VPCCRecvView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // White 0 at alpha 0.8 is the translucent black, and the corner radius is 5.
    context->setFillColor(ui::Color::colorWithDeviceWhite(0, 0.8));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 5, 5));
}

std::shared_ptr<VPCCScrollView> VPCCScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPCCScrollView> view(new VPCCScrollView(frame));
    view->setContentView(ui::ClipView::create());
    return view;
}

void VPCCScrollView::scrollWheel(const ui::Event& event)
{
    if (!m_scrollingDisabled)
        ui::ScrollView::scrollWheel(event);
}

void VPCCScrollView::reflectScrolledClipView(ui::ClipView& clipView)
{
    ui::ScrollView::reflectScrolledClipView(clipView);
    // There is no window while the view is detached, and then no shadow to refresh.
    if (auto shown = window())
        shown->invalidateShadow();
}

std::shared_ptr<VPMouseEvtTextView> VPMouseEvtTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPMouseEvtTextView> view(new VPMouseEvtTextView(frame));
    view->didCreate();
    return view;
}

void VPMouseEvtTextView::mouseDown(const ui::Event& event)
{
    // Without a parent the press falls back to normal text view handling.
    if (auto parent = superview())
        parent->mouseDown(event);
    else
        ui::TextView::mouseDown(event);
}

std::shared_ptr<VMLayoutManager> VMLayoutManager::create()
{
    return std::shared_ptr<VMLayoutManager>(new VMLayoutManager());
}

void VMLayoutManager::fillBackgroundRectArray(const std::vector<ui::Rect>& rects, base::Range characterRange,
                                              const ui::ColorRef&)
{
    ui::LayoutManager::fillBackgroundRectArray(rects, characterRange, ui::Color::whiteColor());
}

std::shared_ptr<VMCCExtendBtn> VMCCExtendBtn::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCCExtendBtn>(new VMCCExtendBtn(frame));
}

void VMCCExtendBtn::update2ExtendMode(bool extend)
{
    m_isExtendMode = extend;
    // The flag only affects drawing, so the button must be repainted for the chevron to turn.
    setNeedsDisplay(true);
}

// Two strokes meeting in the middle: down (extend mode) or up.
void VMCCExtendBtn::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // For a 12 by 12 button at the origin this is x 1 to 11 and y 4 to 8. In extend mode the tip
    // is at (6, 4) and the ends are at (1, 8) and (11, 8). The other mode swaps the two y values.
    const ui::Rect r(b.origin.x + 1, b.origin.y + 4, b.size.width - 2, b.size.height - 8);
    const double minX = r.origin.x, maxX = minX + r.size.width, midX = minX + r.size.width / 2;
    const double minY = r.origin.y, maxY = minY + r.size.height;
    const double tipY = m_isExtendMode ? minY : maxY;
    const double endY = m_isExtendMode ? maxY : minY;
    auto path = ui::BezierPath::bezierPath();
    path->setLineWidth(2);
    path->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
    path->moveToPoint({ midX, tipY });
    path->lineToPoint({ minX, endY });
    path->moveToPoint({ midX, tipY });
    path->lineToPoint({ maxX, endY });
    // White needs both the pointer over the button and the highlight; either one alone stays gray.
    context->setStrokeColor(hovered() && isHighlighted() ? ui::Color::whiteColor() : ui::Color::grayColor());
    context->strokePath(*path);
}
