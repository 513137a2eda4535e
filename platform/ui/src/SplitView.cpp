/*
 * Lays subviews in a row or a column with dividers between them, which the mouse can drag. Layout
 * works on a list of sizes along the split: currentSizes reads it, with 0 for a collapsed subview,
 * the caller changes it, and tile turns it back into frames. adjustSubviews fits the open subviews
 * to the length, resizeSubviewsWithOldSize spreads a change of size, and setPosition moves one
 * divider; each gives notice before and after. m_collapsed affects sizes and divider thickness, so
 * it must be up to date before tile runs.
 */
#include "ui/SplitView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/Color.h"
#include "ui/Event.h"

namespace ui {

namespace {
constexpr double kThickDivider = 9;
constexpr double kThinDivider = 1;
constexpr double kGrabMargin = 2; // thin dividers are easier to grab than they look
} // namespace

SplitViewRef SplitView::create(const Rect& frame) { return SplitViewRef(new SplitView(frame)); }

SplitView::SplitView(const Rect& frame)
    : View(frame)
{
}

void SplitView::setVertical(bool vertical)
{
    // Vertical describes the dividers: the subviews then stand side by side and their sizes are
    // widths. Otherwise they are stacked and the sizes are heights.
    m_vertical = vertical;
    adjustSubviews();
}

void SplitView::setDividerStyle(SplitViewDividerStyle style)
{
    m_dividerStyle = style;
    setNeedsDisplay(true);
}

double SplitView::dividerThickness() const
{
    return m_dividerStyle == SplitViewDividerStyle::Thin ? kThinDivider : kThickDivider;
}

// Without the max, an empty view would have -1 dividers.
long SplitView::numberOfDividers() const { return std::max(0L, static_cast<long>(subviews().size()) - 1); }

double SplitView::length() const { return m_vertical ? bounds().width() : bounds().height(); }

bool SplitView::isSubviewCollapsed(const View* subview) const
{
    return std::find(m_collapsed.begin(), m_collapsed.end(), subview) != m_collapsed.end();
}

double SplitView::sizeOf(const View& view) const
{
    // Whatever its frame says, a collapsed subview counts as 0.
    if (isSubviewCollapsed(&view))
        return 0;
    return m_vertical ? view.frame().width() : view.frame().height();
}

// The index must be that of an existing divider, because the subviews on both sides are read
// without a check. The thickness is 0 only if one of them is collapsed and the delegate agrees to
// hide the divider.
double SplitView::effectiveThickness(long index) const
{
    const auto& views = subviews();
    bool besideCollapsed = isSubviewCollapsed(views[static_cast<size_t>(index)].get())
        || isSubviewCollapsed(views[static_cast<size_t>(index) + 1].get());
    auto watcher = delegate();
    if (besideCollapsed && watcher && watcher->shouldHideDividerAtIndex(const_cast<SplitView&>(*this), index))
        return 0;
    return dividerThickness();
}

std::vector<double> SplitView::currentSizes() const
{
    std::vector<double> sizes;
    for (const auto& view : subviews())
        sizes.push_back(sizeOf(*view));
    return sizes;
}

double SplitView::positionOfDividerAtIndex(long index) const
{
    if (index < 0 || index >= numberOfDividers())
        return 0;
    double position = 0;
    // Gives the near edge of the divider, measured from the start of the bounds. With sizes 100
    // and 50 and dividers of 9, divider 1 is at 100 + 9 + 50 = 159; its own thickness is not
    // counted.
    for (long k = 0; k <= index; ++k)
        position += sizeOf(*subviews()[static_cast<size_t>(k)]) + (k < index ? effectiveThickness(k) : 0);
    return position;
}

Rect SplitView::dividerRect(long index) const
{
    double position = positionOfDividerAtIndex(index);
    double thickness = index >= 0 && index < numberOfDividers() ? effectiveThickness(index) : 0;
    const Rect& b = bounds();
    if (m_vertical)
        return { b.minX() + position, b.minY(), thickness, b.height() };
    return { b.minX(), b.minY() + position, b.width(), thickness };
}

// Expects one size for each subview, in their order. Places them one after another from the start
// of the bounds, adding each divider's thickness in between.
void SplitView::tile(const std::vector<double>& sizes)
{
    const Rect& b = bounds();
    double position = 0;
    const auto& views = subviews();
    for (size_t i = 0; i < views.size(); ++i) {
        double size = std::max(0.0, sizes[i]);
        if (m_vertical)
            views[i]->setFrame({ b.minX() + position, b.minY(), size, b.height() });
        else
            views[i]->setFrame({ b.minX(), b.minY() + position, b.width(), size });
        position += size;
        if (i + 1 < views.size())
            position += effectiveThickness(static_cast<long>(i));
    }
    setNeedsDisplay(true);
}

void SplitView::setCollapsed(View& view, bool collapsed)
{
    auto place = std::find(m_collapsed.begin(), m_collapsed.end(), &view);
    // Leaves when nothing changes, so that moving a divider does not show a subview that other
    // code has hidden.
    if (collapsed == (place != m_collapsed.end()))
        return;
    if (collapsed)
        m_collapsed.push_back(&view);
    else
        m_collapsed.erase(place);
    view.setHidden(collapsed);
}

void SplitView::notify(bool did, long dividerIndex)
{
    // The delegate hears of it before the observers do.
    if (auto watcher = delegate())
        did ? watcher->splitViewDidResizeSubviews(*this) : watcher->splitViewWillResizeSubviews(*this);
    auto* center = base::NotificationCenter::defaultCenter();
    if (!center)
        return;
    std::optional<base::Dictionary> info;
    // A negative index means that no single divider is behind the change, and the info is left
    // out.
    if (dividerIndex >= 0)
        info = base::Dictionary { { SplitViewNotification::DividerIndexKey, static_cast<int64_t>(dividerIndex) } };
    center->post(did ? SplitViewNotification::DidResizeSubviews : SplitViewNotification::WillResizeSubviews,
                 base::Value(shared_from_this()), std::move(info));
}

void SplitView::setPosition(double position, long index)
{
    if (index < 0 || index >= numberOfDividers()) {
        base::Log::error("ui", "SplitView::setPosition: no divider " + std::to_string(index));
        return;
    }
    // The delegate and the observers may drop the last other reference to this view.
    auto keepAlive = self<SplitView>();
    auto watcher = delegate();
    View& first = *subviews()[static_cast<size_t>(index)];
    View& second = *subviews()[static_cast<size_t>(index) + 1];
    // The divider moves between the near edge of the first subview and the far edge of the second.
    // With sizes 100, 100 and 82, dividers of 9 and a length of 300, divider 1 has start 109, end
    // 300 and latest 291.
    double start = index == 0 ? 0 : positionOfDividerAtIndex(index - 1) + effectiveThickness(index - 1);
    double end = index + 1 == numberOfDividers() ? length() : positionOfDividerAtIndex(index + 1);
    double latest = end - effectiveThickness(index);

    // The delegate may narrow the range and adjust the position; without one, the whole range is
    // open.
    double minimum = watcher ? watcher->constrainMinCoordinate(*this, start, index) : start;
    double maximum = watcher ? watcher->constrainMaxCoordinate(*this, latest, index) : latest;
    double proposed = watcher ? watcher->constrainSplitPosition(*this, position, index) : position;
    bool collapseFirst = false;
    bool collapseSecond = false;
    if (proposed < minimum) {
        // Pulled more than halfway past the minimum, the subview collapses if the delegate allows
        // it; otherwise the divider stops at the minimum. With start 0 and minimum 100, a position
        // of 40 collapses it and 60 gives 100. The branch below mirrors this at the far end.
        collapseFirst = watcher && watcher->canCollapseSubview(*this, first) && proposed < start + (minimum - start) / 2;
        proposed = collapseFirst ? start : minimum;
    } else if (proposed > maximum) {
        collapseSecond = watcher && watcher->canCollapseSubview(*this, second) && proposed > maximum + (latest - maximum) / 2;
        proposed = collapseSecond ? latest : maximum;
    }

    notify(false, index);
    // Must come before the room is worked out, since effectiveThickness and currentSizes depend on
    // which subviews are collapsed.
    setCollapsed(first, collapseFirst);
    setCollapsed(second, collapseSecond);
    // A divider hidden beside a collapsed subview gives its room to the other one.
    double room = end - start - effectiveThickness(index);
    // Only the two neighbours change, and together they fill the room. In the example above the
    // room is 300 - 109 - 9 = 182, so position 150 gives the first 41 and the second 141.
    double firstSize = collapseFirst ? 0 : collapseSecond ? room : std::clamp(proposed - start, 0.0, room);
    auto sizes = currentSizes();
    sizes[static_cast<size_t>(index)] = firstSize;
    sizes[static_cast<size_t>(index) + 1] = room - firstSize;
    tile(sizes);
    notify(true, index);
}

void SplitView::fillProportionally()
{
    auto sizes = currentSizes();
    if (sizes.empty())
        return;
    double dividers = 0;
    for (long i = 0; i < numberOfDividers(); ++i)
        dividers += effectiveThickness(i);
    double room = std::max(0.0, length() - dividers);
    double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
    long open = std::count_if(subviews().begin(), subviews().end(), [&](const ViewRef& v) { return !isSubviewCollapsed(v.get()); });
    // Whole points for all but the last open subview, which takes what is left.
    double given = 0;
    long last = -1;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (isSubviewCollapsed(subviews()[i].get()))
            continue;
        // Sizes 100 and 50 in a room of 91 get 60.67 and 30.33, cut to 60 and 30; the last then
        // takes the missing point and ends at 31. If all open subviews have size 0, they share the
        // room evenly.
        double share = total > 0 ? sizes[i] * room / total : room / static_cast<double>(open);
        sizes[i] = std::floor(share);
        given += sizes[i];
        last = static_cast<long>(i);
    }
    // Still -1 when there are no open subviews, and then nobody takes the rest.
    if (last >= 0)
        sizes[static_cast<size_t>(last)] += room - given;
    tile(sizes);
}

void SplitView::adjustSubviews()
{
    auto keepAlive = self<SplitView>();
    notify(false);
    fillProportionally();
    notify(true);
}

void SplitView::resizeSubviewsWithOldSize(Size oldSize)
{
    auto keepAlive = self<SplitView>();
    auto watcher = delegate();
    notify(false);
    // True means that the delegate has placed the subviews itself, so only the closing notice is
    // left to give.
    if (watcher && watcher->resizeSubviewsWithOldSize(*this, oldSize))
        return notify(true);
    // The change goes to the subviews the delegate lets grow or shrink, in
    // proportion to their sizes; the others keep theirs.
    double change = length() - (m_vertical ? oldSize.width : oldSize.height);
    auto sizes = currentSizes();
    std::vector<size_t> adjustable;
    double adjustableTotal = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        View& view = *subviews()[i];
        if (isSubviewCollapsed(&view) || (watcher && !watcher->shouldAdjustSizeOfSubview(*this, view)))
            continue;
        adjustable.push_back(i);
        adjustableTotal += sizes[i];
    }
    // If all subviews may change, or none may, there is nothing to hold fixed against the rest, so
    // the whole length is shared out in proportion.
    if (adjustable.size() == sizes.size() || adjustable.empty()) {
        fillProportionally();
        return notify(true);
    }
    for (size_t i : adjustable) {
        // A change of 30 over adjustable sizes 100 and 50 adds 20 and 10. The total was taken
        // before the loop, so earlier changes do not shift later shares.
        double share = adjustableTotal > 0 ? sizes[i] / adjustableTotal : 1.0 / static_cast<double>(adjustable.size());
        sizes[i] = std::max(0.0, sizes[i] + change * share);
    }
    tile(sizes);
    notify(true);
}

long SplitView::dividerAt(Point point) const
{
    for (long i = 0; i < numberOfDividers(); ++i) {
        Rect grab = dividerRect(i);
        double margin = dividerThickness() < 5 ? kGrabMargin : 0;
        // A negative inset widens the rectangle along the split only: a thin divider of 1 point
        // can be grabbed over 5.
        grab = m_vertical ? rectInset(grab, -margin, 0) : rectInset(grab, 0, -margin);
        if (rectContainsPoint(grab, point))
            return i;
    }
    return -1;
}

void SplitView::mouseDown(const Event& event)
{
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    m_draggedDivider = dividerAt(point);
    // With -1 kept in m_draggedDivider, the drag and release that follow go to View as well.
    if (m_draggedDivider < 0)
        return View::mouseDown(event);
    // Keeps the divider from jumping to the pointer: pressed at 103 on a divider at 100 the offset
    // is 3, so a drag to 153 asks for 150.
    m_grabOffset = along(point) - positionOfDividerAtIndex(m_draggedDivider);
}

void SplitView::mouseDragged(const Event& event)
{
    if (m_draggedDivider < 0)
        return View::mouseDragged(event);
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    setPosition(along(point) - m_grabOffset, m_draggedDivider);
}

void SplitView::mouseUp(const Event& event)
{
    if (m_draggedDivider < 0)
        return View::mouseUp(event);
    m_draggedDivider = -1;
}

void SplitView::drawRect(const Rect&)
{
    for (long i = 0; i < numberOfDividers(); ++i)
        if (effectiveThickness(i) > 0)
            drawDividerInRect(dividerRect(i));
}

void SplitView::drawDividerInRect(const Rect& rect)
{
    if (auto* context = GraphicsContext::current()) {
        context->setFillColor(Color::separatorColor());
        context->fillRect(rect);
    }
}

void SplitView::willRemoveSubview(View* subview)
{
    // The list holds plain pointers; one left behind could make a later subview at the same
    // address count as collapsed.
    m_collapsed.erase(std::remove(m_collapsed.begin(), m_collapsed.end(), subview), m_collapsed.end());
}

} // namespace ui
