/*
 * Shows a window onto one document view and scrolls by moving its own bounds origin, not the
 * document's frame. Scrolling requests and the rechecks after a new document, new insets or a
 * resize all pass through scrollToPoint, which constrains the origin, applies it if it changed and
 * informs an enclosing ScrollView. The clip view also listens for frame changes of its document,
 * so that a shrinking document doesn't leave it scrolled past the end.
 */
#include "ui/ClipView.h"

#include <algorithm>

#include "base/NotificationCenter.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"

namespace ui {

namespace {

// The origin along one axis that keeps [low, high) of the document in a
// window `extent` long, with `before`/`after` extra room at either end.
double constrainedOrigin(double proposed, double low, double high, double extent, double before, double after)
{
    double minimum = low - before;
    double maximum = high + after - extent;
    // For a document from 0 to 500 and a window of 200 without insets, origins run from 0 to 300,
    // so a proposed 400 becomes 300. A document of 100 would give a maximum of -100; it is pinned
    // to its low end here, since std::clamp needs its bounds in order.
    if (maximum < minimum)
        return minimum;
    return std::clamp(proposed, minimum, maximum);
}

} // namespace

ClipViewRef ClipView::create(const Rect& frame) { return ClipViewRef(new ClipView(frame)); }

ClipView::ClipView(const Rect& frame)
    : View(frame)
{
}

ClipView::~ClipView()
{
    observeDocument(false);
}

void ClipView::setDocumentView(const ViewRef& view)
{
    if (view == m_documentView)
        return;
    // Must come before m_documentView changes, because observeDocument uses that member to tell
    // whose notifications to stop.
    observeDocument(false);
    if (m_documentView)
        m_documentView->removeFromSuperview();
    m_documentView = view;
    if (m_documentView) {
        addSubview(m_documentView);
        observeDocument(true);
    }
    keepDocumentInView();
}

void ClipView::observeDocument(bool observe)
{
    auto* center = base::NotificationCenter::defaultCenter();
    if (!center || !m_documentView)
        return;
    if (!observe)
        return center->removeObserver(this, kViewFrameDidChangeNotification, m_documentView.get());
    // A strong pointer here would let the observation keep the clip view alive, and the destructor
    // that removes the observation would not run.
    std::weak_ptr<ClipView> weak = self<ClipView>();
    center->addObserver(this, kViewFrameDidChangeNotification, m_documentView.get(), [weak](const base::Notification&) {
        if (auto clip = weak.lock())
            clip->keepDocumentInView();
    });
}

// Takes the document's direction, so that y grows the same way in both views.
bool ClipView::isFlipped() const { return m_documentView && m_documentView->isFlipped(); }

Rect ClipView::documentRect() const
{
    if (!m_documentView)
        return {};
    Rect document = m_documentView->frame();
    // A document smaller than the window is reported as at least as large as the window.
    document.size.width = std::max(document.width(), bounds().width());
    document.size.height = std::max(document.height(), bounds().height());
    return document;
}

Rect ClipView::documentVisibleRect() const
{
    if (!m_documentView)
        return {};
    // The document's frame and these bounds share the clip view's coordinates, so they are
    // intersected first and the result is then converted to the document's.
    Rect shown = rectIntersection(bounds(), m_documentView->frame());
    return m_documentView->convertRectFromView(shown, this);
}

Rect ClipView::constrainBoundsRect(const Rect& proposed) const
{
    // With nothing to scroll, the origin stays where it is and just the proposed size is taken
    // over.
    if (!m_documentView)
        return { bounds().origin, proposed.size };
    const Rect& document = m_documentView->frame();
    // Along y the inset at the origin's end is the top one when flipped, the bottom one when not.
    double yBefore = isFlipped() ? m_contentInsets.top : m_contentInsets.bottom;
    double yAfter = isFlipped() ? m_contentInsets.bottom : m_contentInsets.top;
    Point origin {
        constrainedOrigin(proposed.origin.x, document.minX(), document.maxX(), proposed.width(), m_contentInsets.left,
                          m_contentInsets.right),
        constrainedOrigin(proposed.origin.y, document.minY(), document.maxY(), proposed.height(), yBefore, yAfter),
    };
    return { origin, proposed.size };
}

void ClipView::scrollToPoint(Point point)
{
    Rect target = constrainBoundsRect({ point, bounds().size });
    if (!(target.origin == bounds().origin))
        setBoundsOrigin(target.origin);
    // Sent even when the origin did not move, as the document's size or the insets may have
    // changed what the scroll view has to show.
    tellScrollView();
}

bool ClipView::scrollRectToVisible(const Rect& rectInDocument)
{
    if (!m_documentView)
        return false;
    Rect wanted = m_documentView->convertRectToView(rectInDocument, this);
    const Rect& shown = bounds();
    // Moves each axis as little as possible. With 100 to 300 shown, a wanted 350 to 400 gives
    // origin 200 and a wanted 50 to 80 gives 50. A range longer than the window is aligned at its
    // low edge.
    auto axis = [](double origin, double extent, double low, double high) {
        if (low < origin || high - low > extent)
            return low;
        if (high > origin + extent)
            return high - extent;
        return origin;
    };
    Point origin { axis(shown.minX(), shown.width(), wanted.minX(), wanted.maxX()),
                   axis(shown.minY(), shown.height(), wanted.minY(), wanted.maxY()) };
    // A copy of the old origin, for the comparison after scrolling. The result is true just when
    // the constrained scroll really moved something.
    Point before = shown.origin;
    scrollToPoint(origin);
    return !(bounds().origin == before);
}

void ClipView::keepDocumentInView()
{
    scrollToPoint(bounds().origin);
}

void ClipView::tellScrollView()
{
    if (auto scrollView = std::dynamic_pointer_cast<ScrollView>(superview()))
        scrollView->reflectScrolledClipView(*this);
}

void ClipView::setContentInsets(const EdgeInsets& insets)
{
    m_contentInsets = insets;
    keepDocumentInView();
}

void ClipView::setDrawsBackground(bool draws)
{
    m_drawsBackground = draws;
    setNeedsDisplay(true);
}

std::shared_ptr<Color> ClipView::backgroundColor() const
{
    return m_backgroundColor ? m_backgroundColor : Color::controlBackgroundColor();
}

void ClipView::setBackgroundColor(std::shared_ptr<Color> color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void ClipView::frameDidChange(const Rect& oldFrame)
{
    View::frameDidChange(oldFrame);
    keepDocumentInView();
}

void ClipView::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || !m_drawsBackground)
        return;
    context->setFillColor(backgroundColor());
    // Fills the bounds, which move with the scrolling, so the background covers the window at any
    // scroll position.
    context->fillRect(bounds());
}

} // namespace ui
