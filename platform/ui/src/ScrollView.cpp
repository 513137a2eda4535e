/*
 * Lays out a clip view, an optional header and two scrollers around a document, and turns wheel
 * events into scrolling. Nearly every setter ends in tile, which works out which scrollers show,
 * sizes the clip view, places the header and then refreshes the scroller values. When the clip
 * view reports a scroll, the same tile pass brings header and scrollers up to date. The layout
 * assumes y growing upwards, while the document side may be flipped.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "ui/Event.h"

namespace ui {

namespace {

// Where the clip view's origin sits in its scroll range, 0 to 1.
double scrollFraction(double origin, double minimum, double maximum)
{
    // With no room to scroll the range is empty; answering 0 avoids dividing by zero.
    return maximum > minimum ? std::clamp((origin - minimum) / (maximum - minimum), 0.0, 1.0) : 0;
}

} // namespace

ScrollViewRef ScrollView::create(const Rect& frame)
{
    ScrollViewRef scrollView(new ScrollView(frame));
    // Added after construction, when the scroll view already has a shared owner.
    scrollView->setContentView(ClipView::create());
    return scrollView;
}

ScrollView::ScrollView(const Rect& frame)
    : View(frame)
{
}

void ScrollView::setContentView(const ClipViewRef& clipView)
{
    // Null is refused, so once create has set a clip view there always is one; setDocumentView and
    // setContentInsets use it unchecked.
    if (!clipView || clipView == m_contentView)
        return;
    // This reference keeps the document alive between leaving the old clip view and entering the
    // new one.
    ViewRef document = m_contentView ? m_contentView->documentView() : nullptr;
    if (m_contentView) {
        m_contentView->setDocumentView(nullptr); // the document moves to the new clip view
        m_contentView->removeFromSuperview();
    }
    m_contentView = clipView;
    addSubview(m_contentView);
    // A new clip view that brings its own document keeps it.
    if (document && !m_contentView->documentView())
        m_contentView->setDocumentView(document);
    tile();
}

void ScrollView::setDocumentView(const ViewRef& view)
{
    m_contentView->setDocumentView(view);
    tile();
}

void ScrollView::setHasVerticalScroller(bool flag)
{
    m_hasVerticalScroller = flag;
    tile();
}

void ScrollView::setHasHorizontalScroller(bool flag)
{
    m_hasHorizontalScroller = flag;
    tile();
}

void ScrollView::setAutohidesScrollers(bool flag)
{
    m_autohidesScrollers = flag;
    tile();
}

void ScrollView::setScrollerStyle(ScrollerStyle style)
{
    m_scrollerStyle = style;
    tile();
}

void ScrollView::setBorderType(BorderType type)
{
    m_borderType = type;
    tile();
}

void ScrollView::setContentInsets(const EdgeInsets& insets)
{
    m_contentView->setContentInsets(insets);
    tile();
}

double ScrollView::borderWidth() const
{
    switch (m_borderType) {
    case BorderType::NoBorder: return 0;
    case BorderType::GrooveBorder: return 2;
    default: return 1;
    }
}

// Without autohiding, a wanted scroller shows even if everything fits; with it, the document must
// be strictly longer than the clip.
bool ScrollView::scrollerShows(bool has, double documentLength, double clipLength) const
{
    return has && (!m_autohidesScrollers || documentLength > clipLength);
}

void ScrollView::tile()
{
    // Placing views can call back into tile, for instance through reflectScrolledClipView; the
    // flag makes such nested calls return at once.
    if (m_tiling || !m_contentView)
        return;
    m_tiling = true;
    Rect inner = rectInset(bounds(), borderWidth(), borderWidth());
    auto document = documentView();
    // The header's height comes off before the scrollers are decided, because it shortens the
    // clip.
    inner.size.height = std::max(0.0, inner.height() - placeHeaderView(document));
    const EdgeInsets& insets = contentInsets();
    // Content insets count as part of the document's length, so they alone can make a scroller
    // necessary.
    double documentWidth = document ? document->frame().width() + insets.left + insets.right : 0;
    double documentHeight = document ? document->frame().height() + insets.top + insets.bottom : 0;
    // Legacy scrollers take room, which may make the other one necessary: settle in two rounds.
    double room = m_scrollerStyle == ScrollerStyle::Legacy ? kScrollerWidth : 0;
    bool vertical = false;
    bool horizontal = false;
    // Example with autohiding and a room of 15: a document 95 wide and 200 high in a 100 by 100
    // area. Round one shows only the vertical scroller; round two has a clip width of 85, so the
    // horizontal one shows too. When scrollers take no room, both rounds agree.
    for (int round = 0; round < 2; ++round) {
        double clipWidth = inner.width() - (vertical ? room : 0);
        double clipHeight = inner.height() - (horizontal ? room : 0);
        vertical = scrollerShows(m_hasVerticalScroller, documentHeight, clipHeight);
        horizontal = scrollerShows(m_hasHorizontalScroller, documentWidth, clipWidth);
    }
    // The horizontal scroller lies along the bottom, so the clip view's origin moves up by its
    // height.
    double bottom = horizontal ? room : 0;
    m_contentView->setFrame({ inner.minX(), inner.minY() + bottom, std::max(0.0, inner.width() - (vertical ? room : 0)),
                              std::max(0.0, inner.height() - bottom) });
    m_vertical.hidden = !vertical;
    m_horizontal.hidden = !horizontal;
    // Needs the clip view's new frame, so it must follow setFrame.
    followWithHeader();
    m_tiling = false;
    updateScrollers();
}

// Takes the document's header view in (or lets the old one go) and answers
// the height it takes from the top.
double ScrollView::placeHeaderView(const ViewRef& document)
{
    ViewRef header = document ? document->headerViewForEnclosingScrollView() : nullptr;
    if (header != m_headerView) {
        // The old header may meanwhile have been put into another view; it is removed only if it
        // is still ours.
        if (m_headerView && m_headerView->superview().get() == this)
            m_headerView->removeFromSuperview();
        m_headerView = header;
        if (m_headerView)
            addSubview(m_headerView);
    }
    return m_headerView ? m_headerView->frame().height() : 0;
}

// Puts the header just above the clip view, shifted as the document is scrolled sideways.
void ScrollView::followWithHeader()
{
    if (!m_headerView)
        return;
    const Rect& clip = m_contentView->frame();
    // With the clip at x 1 and the document scrolled to 30, the header sits at -29, so its columns
    // stay above the document's.
    const double x = clip.minX() - m_contentView->bounds().minX();
    m_headerView->setFrameOrigin({ x, clip.maxY() });
}

void ScrollView::updateScrollers()
{
    auto document = documentView();
    if (!document)
        return;
    const Rect& shown = m_contentView->bounds();
    // Asks the clip view to constrain two points far outside the document, which yields the lowest
    // and highest origins it allows. The range thus follows the clip view's own rules instead of
    // repeating them here.
    Rect lowest = m_contentView->constrainBoundsRect({ -1e12, -1e12, shown.width(), shown.height() });
    Rect highest = m_contentView->constrainBoundsRect({ 1e12, 1e12, shown.width(), shown.height() });
    double documentWidth = document->frame().width();
    double documentHeight = document->frame().height();
    m_horizontal.value = scrollFraction(shown.minX(), lowest.minX(), highest.minX());
    m_horizontal.knobProportion = documentWidth > 0 ? std::min(1.0, shown.width() / documentWidth) : 1;
    // The vertical knob is at 0 at the top of the document.
    double fromBottom = scrollFraction(shown.minY(), lowest.minY(), highest.minY());
    // In a flipped view y already grows from the top. Otherwise the fraction is turned round: 0.25
    // from the bottom becomes 0.75.
    m_vertical.value = m_contentView->isFlipped() ? fromBottom : 1 - fromBottom;
    // With nothing to scroll, the unflipped case would give 1 - 0 and put the knob at the bottom.
    if (highest.minY() <= lowest.minY())
        m_vertical.value = 0;
    m_vertical.knobProportion = documentHeight > 0 ? std::min(1.0, shown.height() / documentHeight) : 1;
}

void ScrollView::reflectScrolledClipView(ClipView& clipView)
{
    if (&clipView != m_contentView.get())
        return;
    bool wasVertical = !m_vertical.hidden;
    bool wasHorizontal = !m_horizontal.hidden;
    // Runs on every scroll, since the header and knob positions depend on the clip's origin; a
    // redraw of the whole view is requested only if a scroller appeared or went away.
    tile();
    if (wasVertical == !m_vertical.hidden && wasHorizontal == !m_horizontal.hidden)
        return;
    setNeedsDisplay(true);
}

void ScrollView::resizeSubviewsWithOldSize(Size)
{
    tile();
}

void ScrollView::scrollWheel(const Event& event)
{
    auto document = documentView();
    if (!document)
        return View::scrollWheel(event);
    double dx = event.scrollingDeltaX();
    double dy = event.scrollingDeltaY();
    // Deltas that are not precise count lines: 3 with a line scroll of 10 moves 30.
    if (!event.hasPreciseScrollingDeltas()) {
        dx *= m_horizontalLineScroll;
        dy *= m_verticalLineScroll;
    }
    // A positive delta scrolls towards the top or the left of the document.
    Point origin = m_contentView->bounds().origin;
    origin.x -= dx;
    // Moving towards the top lowers y in a flipped view and raises it otherwise.
    origin.y += m_contentView->isFlipped() ? -dy : dy;
    m_contentView->scrollToPoint(origin);
}

} // namespace ui
