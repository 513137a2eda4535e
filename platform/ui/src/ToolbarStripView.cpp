/*
 * Lays out, draws and clicks the item views of a toolbar that the strip refers to weakly.
 * layoutItems gives each view its frame, and both the highlight and the click test read those
 * frames, so it has to run again after the items change. Once the toolbar is gone, the strip draws
 * only its background and ignores clicks.
 */
#include "ToolbarStripView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Toolbar.h"

namespace ui {

std::shared_ptr<ToolbarStripView> ToolbarStripView::create(const Rect& frame, const std::shared_ptr<Toolbar>& toolbar)
{
    std::shared_ptr<ToolbarStripView> strip(new ToolbarStripView(frame, toolbar));
    strip->layoutItems();
    return strip;
}

ToolbarStripView::ToolbarStripView(const Rect& frame, const std::shared_ptr<Toolbar>& toolbar)
    : View(frame)
    , m_toolbar(toolbar)
{
    setAutoresizingMask(Autoresizing::WidthSizable | Autoresizing::MinYMargin);
}

void ToolbarStripView::layoutItems()
{
    // A copy of the list, because each removal changes the subviews being walked.
    for (const ViewRef& shown : std::vector<ViewRef>(subviews()))
        shown->removeFromSuperview();
    auto toolbar = m_toolbar.lock();
    if (!toolbar)
        return;
    double x = kSideMargin;
    const double height = frame().size.height;
    for (const ToolbarItemRef& item : toolbar->items()) {
        ViewRef view = item->view();
        if (!view)
            continue;
        const Size size = view->frame().size;
        view->removeFromSuperview();
        // Items touch, with no gap: a 30 wide view at x 5 puts the next one at 35. In a strip 40
        // high, a view 24 high gets y 8.
        view->setFrame(Rect(x, (height - size.height) / 2, size.width, size.height));
        addSubview(view);
        x += size.width;
    }
    setNeedsDisplay(true);
}

void ToolbarStripView::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    const Rect strip = bounds();
    context->setFillColor(Color::colorWithDeviceWhite(0.92, 1));
    context->fillRect(strip);
    context->setFillColor(Color::colorWithDeviceWhite(0.75, 1));
    context->fillRect(Rect(strip.minX(), strip.minY(), strip.width(), 1));
    auto toolbar = m_toolbar.lock();
    if (!toolbar)
        return;
    for (const ToolbarItemRef& item : toolbar->items()) {
        // The match is by identifier, so items sharing the selected one are all highlighted.
        if (item->itemIdentifier() != toolbar->selectedItemIdentifier() || !item->view())
            continue;
        context->setFillColor(Color::colorWithDeviceWhite(0.82, 1));
        context->fillPath(*BezierPath::bezierPathWithRoundedRect(item->view()->frame(), 6, 6));
    }
}

ViewRef ToolbarStripView::hitTest(Point pointInSuperview)
{
    // Answers with the strip itself and never with an item's view, so that clicks reach mouseDown
    // below.
    return !isHidden() && rectContainsPoint(frame(), pointInSuperview) ? self<View>() : nullptr;
}

void ToolbarStripView::mouseDown(const Event& event)
{
    auto toolbar = m_toolbar.lock();
    if (!toolbar)
        return;
    const Point inWindow = event.locationInWindow();
    // Only the strip's own origin is subtracted, which relies on its superview having the window's
    // coordinates.
    const Point local { inWindow.x - frame().origin.x, inWindow.y - frame().origin.y };
    const auto& items = toolbar->items();
    for (size_t index = 0; index < items.size(); ++index) {
        const ViewRef& view = items[index]->view();
        // A view that has since moved to another superview has a frame in other coordinates, so it
        // is passed over.
        if (view && view->superview().get() == this && rectContainsPoint(view->frame(), local)) {
            // The action may change the toolbar's items, so the loop ends right after it.
            toolbar->clickItemAtIndex(index);
            return;
        }
    }
}

} // namespace ui
