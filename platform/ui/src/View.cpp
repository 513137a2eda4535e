/*
 * Keeps the view tree and what depends on it: coordinate conversion, drawing, hit testing and the
 * responder chain. A parent owns its subviews, while each view holds its parent and window weakly;
 * insertSubview and detachSubview keep these links in step and run the hooks in a fixed order.
 * Frame changes spread down through autoresizing. Redraw marks go up to the window, whose drawing
 * pass comes back down through drawTree. Walks that run hooks or drawing go over a copy of the
 * subviews, since those calls may change the list.
 */
#include "ui/View.h"

#include <algorithm>

#include "ViewGeometry.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/ClipView.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/Pasteboard.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace ui {

ViewRef View::create(const Rect& frame) { return ViewRef(new View(frame)); }

View::View(const Rect& frame)
    : m_frame(frame)
    , m_bounds(0, 0, frame.size.width, frame.size.height)
{
}

View::~View() = default;

// The tree ----------------------------------------------------------------

void View::addSubview(const ViewRef& view) { addSubview(view, WindowOrderingMode::Above, nullptr); }

void View::addSubview(const ViewRef& view, WindowOrderingMode place, const View* relativeTo)
{
    if (!view || place == WindowOrderingMode::Out)
        return;
    // A cycle would make the walks up the superviews, as in isDescendantOf and transformToBase,
    // run without end.
    if (view.get() == this || isDescendantOf(view.get())) {
        base::Log::error("ui", "addSubview refused: the view would contain itself");
        return;
    }
    // Taken out before the index is worked out, because the view may already be a sibling here.
    // Moving A above C in [A, B, C] first leaves [B, C]; C is then at 1, so A goes in at 2.
    if (view->superview())
        view->removeFromSuperview();
    // Without a view to place it by, no subview is looked at.
    auto it = relativeTo ? std::find_if(m_subviews.begin(), m_subviews.end(), [&](const ViewRef& v) { return v.get() == relativeTo; })
                         : m_subviews.end();
    size_t index;
    // A missing or unknown reference view means the whole list: Above puts the view last, which is
    // frontmost, and otherwise it goes first.
    if (it == m_subviews.end())
        index = place == WindowOrderingMode::Above ? m_subviews.size() : 0;
    else
        index = static_cast<size_t>(it - m_subviews.begin()) + (place == WindowOrderingMode::Above ? 1 : 0);
    insertSubview(view, index);
}

// Expects a view without a superview and an index no greater than the number of subviews. The
// superview link is set before the window spreads down, so the window hooks already see the new
// parent, and viewDidMoveToSuperview sees both.
void View::insertSubview(const ViewRef& view, size_t index)
{
    view->viewWillMoveToSuperview(this);
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->m_superview = weakSelf<View>();
    view->setWindowRecursively(window());
    view->viewDidMoveToSuperview();
    didAddSubview(view.get());
    view->setNeedsDisplay(true);
}

void View::removeFromSuperview()
{
    auto parent = superview();
    if (!parent)
        return;
    // Looked for from the end: the views added last are the ones most often taken out again.
    auto& siblings = parent->m_subviews;
    auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](const ViewRef& v) { return v.get() == this; });
    // Turns the reverse position into a forward index: for B in [A, B, C] the distance to rend is
    // 2, so the index is 1.
    if (it != siblings.rend())
        parent->detachSubview(static_cast<size_t>(siblings.rend() - it) - 1);
}

void View::detachSubview(size_t index)
{
    ViewRef view = m_subviews[index]; // kept alive until the hooks have run
    willRemoveSubview(view.get());
    view->viewWillMoveToSuperview(nullptr);
    // Must come before the window link is cleared below: the window then drops its first responder
    // and mouse-down view if they lie in this subtree.
    if (auto w = view->window())
        w->viewWillLeave(*view);
    m_subviews.erase(m_subviews.begin() + static_cast<std::ptrdiff_t>(index));
    view->m_superview.reset();
    view->setWindowRecursively(nullptr);
    view->viewDidMoveToSuperview();
    setNeedsDisplay(true);
}

void View::replaceSubview(const View* oldView, const ViewRef& newView)
{
    auto it = std::find_if(m_subviews.begin(), m_subviews.end(), [&](const ViewRef& v) { return v.get() == oldView; });
    // Without a new view the old one stays where it is.
    if (it == m_subviews.end() || !newView)
        return;
    size_t index = static_cast<size_t>(it - m_subviews.begin());
    detachSubview(index);
    if (newView->superview())
        newView->removeFromSuperview();
    // The new view may have been a sibling, so the list can be shorter than the index. Replacing B
    // by A in [A, B] empties the list, and 1 is cut to 0.
    insertSubview(newView, std::min(index, m_subviews.size()));
}

// A view counts as its own descendant, which lets Window::viewWillLeave cover the leaving view
// itself.
bool View::isDescendantOf(const View* view) const
{
    for (const View* v = this; v; v = v->m_superview.lock().get())
        if (v == view)
            return true;
    return false;
}

// The hooks run only on a real change of window, but the walk goes on into the subviews either
// way. Cursor rectangles are declared anew only when there is a window to show them.
void View::setWindowRecursively(const WindowRef& window)
{
    if (m_window.lock() != window) {
        viewWillMoveToWindow(window.get());
        m_window = window;
        viewDidMoveToWindow();
        updateTrackingAreas();
        if (window) {
            reestablishCursorRects();
            setNeedsDisplay(true);
        }
    }
    for (const auto& sub : std::vector<ViewRef>(m_subviews))
        sub->setWindowRecursively(window);
}

// Looks at this view first, then depth first through the subviews, so with duplicate tags the
// first one in that order wins.
ViewRef View::viewWithTag(long tag)
{
    if (this->tag() == tag)
        return self<View>();
    for (const auto& sub : m_subviews)
        if (auto found = sub->viewWithTag(tag))
            return found;
    return nullptr;
}

// Geometry ------------------------------------------------------------------

void View::setFrame(const Rect& frame) { applyFrame(frame); }

void View::setFrameOrigin(Point origin) { setFrame(Rect(origin, m_frame.size)); }

void View::setFrameSize(Size size) { setFrame(Rect(m_frame.origin, size)); }

void View::applyFrame(const Rect& frame)
{
    if (frame == m_frame)
        return;
    Rect old = m_frame;
    // The new frame must be stored before the subviews are resized, since
    // resizeWithOldSuperviewSize reads the parent's new size from it. The bounds take the new size
    // but keep their origin, so a scrolled view stays scrolled.
    m_frame = frame;
    m_bounds.size = frame.size;
    if (old.size != frame.size && m_autoresizesSubviews)
        resizeSubviewsWithOldSize(old.size);
    frameDidChange(old);
    updateTrackingAreas();
    if (old.size != frame.size && window())
        reestablishCursorRects();
    setNeedsDisplay(true);
    if (!m_postsFrameChanged)
        return;
    // The lock is null while no shared pointer owns the view, for example during construction;
    // nothing is posted then.
    if (auto me = std::dynamic_pointer_cast<View>(weak_from_this().lock()))
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(kViewFrameDidChangeNotification, base::Value(me));
}

void View::setBoundsOrigin(Point origin)
{
    if (origin == m_bounds.origin)
        return;
    m_bounds.origin = origin;
    setNeedsDisplay(true);
    if (!m_postsBoundsChanged)
        return;
    if (auto me = std::dynamic_pointer_cast<View>(weak_from_this().lock()))
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(kViewBoundsDidChangeNotification, base::Value(me));
}

void View::resizeSubviewsWithOldSize(Size oldSize)
{
    for (const auto& sub : std::vector<ViewRef>(m_subviews))
        sub->resizeWithOldSuperviewSize(oldSize);
}

void View::resizeWithOldSuperviewSize(Size oldSize)
{
    auto parent = superview();
    if (!parent || m_autoresizingMask == Autoresizing::NotSizable)
        return;
    // For example, a view at x 10 and 80 wide with only a flexible width becomes 130 wide when its
    // parent grows from 100 to 150, because the margins keep their length.
    setFrame(autoresizedFrame(m_frame, m_autoresizingMask, oldSize, parent->frame().size));
}

// Clips the bounds by the bounds of each ancestor in turn, converted to this view's coordinates.
// Hidden views are not taken into account.
Rect View::visibleRect() const
{
    Rect visible = m_bounds;
    for (auto v = superview(); v; v = v->superview())
        visible = rectIntersection(visible, convertRectFromView(v->bounds(), v.get()));
    return visible;
}

// Conversion -----------------------------------------------------------------

AffineTransform View::transformToBase() const
{
    // The local step comes first, then the parent's. With unflipped views and zero bounds origins,
    // (1, 1) in a child at (10, 20) is (11, 21) in the parent, and (16, 26) in the base if that
    // parent is a root at (5, 5).
    auto parent = superview();
    AffineTransform local = localToSuperview(m_frame, m_bounds, isFlipped(), parent && parent->isFlipped());
    return parent ? local.appending(parent->transformToBase()) : local;
}

// Goes through the base coordinates; a null view means that the point is already in them. The
// three conversions below follow the same rule.
Point View::convertPointFromView(Point point, const View* view) const
{
    Point base = view ? view->transformToBase().transformPoint(point) : point;
    return transformToBase().inverted().transformPoint(base);
}

Point View::convertPointToView(Point point, const View* view) const
{
    Point base = transformToBase().transformPoint(point);
    return view ? view->transformToBase().inverted().transformPoint(base) : base;
}

Rect View::convertRectFromView(const Rect& rect, const View* view) const
{
    Rect base = view ? view->transformToBase().transformRect(rect) : rect;
    return transformToBase().inverted().transformRect(base);
}

Rect View::convertRectToView(const Rect& rect, const View* view) const
{
    Rect base = transformToBase().transformRect(rect);
    return view ? view->transformToBase().inverted().transformRect(base) : base;
}

Rect View::convertRectToScreen(const Rect& rect) const
{
    Rect base = convertRectToView(rect, nullptr);
    auto w = window();
    // Without a window the result stays in base coordinates.
    return w ? w->convertRectToScreen(base) : base;
}

Point View::convertPointFromScreen(Point point) const
{
    auto w = window();
    return convertPointFromView(w ? w->convertPointFromScreen(point) : point, nullptr);
}

// Appearance -----------------------------------------------------------------

void View::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    // A hidden view may not remain first responder or mouse-down view, nor may its descendants.
    if (hidden)
        if (auto w = window())
            w->viewWillLeave(*this);
    // The parent is marked rather than this view, because drawTree skips a hidden view and the
    // area behind it has to be drawn again.
    if (auto parent = superview())
        parent->setNeedsDisplay(true);
    auto keepAlive = weak_from_this().lock(); // an observer may let the view go
    m_hiddenObservers.notify(*this, hidden);
}

void View::addHiddenObserver(const std::shared_ptr<const void>& observer, HiddenObserver callback)
{
    m_hiddenObservers.add(observer, std::move(callback));
}

void View::removeHiddenObserver(const void* observer) { m_hiddenObservers.remove(observer); }

bool View::isHiddenOrHasHiddenAncestor() const
{
    for (const View* v = this; v; v = v->m_superview.lock().get())
        if (v->m_hidden)
            return true;
    return false;
}

void View::setWantsLayer(bool wants)
{
    // Asking again for a layer keeps the existing one with its state; only turning it off discards
    // it.
    if (wants && !m_layer)
        m_layer.emplace();
    else if (!wants)
        m_layer.reset();
}

// Drawing -------------------------------------------------------------------

void View::setNeedsDisplay(bool flag)
{
    // Clearing the mark affects this view alone. Setting it also marks the window, without which
    // Window::displayIfNeeded would return before reaching the view.
    m_needsDisplay = flag;
    if (flag)
        if (auto w = window())
            w->setViewsNeedDisplay(true);
}

void View::display()
{
    if (!window())
        return;
    GraphicsContext context;
    context.setRecordsOnlyDrawing(true);
    // Only the parent's transform is applied here, as drawTree enters the view with the view's
    // own; adding both would count the frame twice.
    if (auto parent = superview())
        context.concat(parent->transformToBase());
    drawTree(context, false, false);
}

void View::displayIfNeeded()
{
    if (!window())
        return;
    GraphicsContext context;
    context.setRecordsOnlyDrawing(true);
    if (auto parent = superview())
        context.concat(parent->transformToBase());
    drawTree(context, true, false);
}

// Needs no window and draws this view even when it is hidden, since it does not go through
// drawTree for it; hidden subviews are still left out.
void View::displayInContext(GraphicsContext& context)
{
    context.save();
    // The view draws at the context's origin, whatever its place in a superview.
    context.concat(localToSuperview(Rect(Point {}, m_frame.size), m_bounds, isFlipped(), false));
    drawOne(context);
    for (const auto& sub : std::vector<ViewRef>(m_subviews))
        sub->drawTree(context, false, true);
    context.restore();
}

void View::drawTree(GraphicsContext& context, bool onlyIfNeeded, bool ancestorDrawn)
{
    if (m_hidden)
        return;
    // Once a view is drawn, its whole visible subtree is drawn over it again, marked or not. An
    // unmarked view is still entered, so that marked views further down are found.
    bool draw = !onlyIfNeeded || m_needsDisplay || ancestorDrawn;
    auto parent = superview();
    context.enterView(localToSuperview(m_frame, m_bounds, isFlipped(), parent && parent->isFlipped()));
    if (draw)
        drawOne(context);
    for (const auto& sub : std::vector<ViewRef>(m_subviews))
        sub->drawTree(context, onlyIfNeeded, draw);
    context.leaveView();
}

void View::drawOne(GraphicsContext& context)
{
    // Remembers where this view's part begins: with 5 operations before and 8 after, the last 3
    // become its last drawing. Subviews draw later and are not included.
    size_t start = context.operations().size();
    drawSelfInContext(context);
    m_lastDrawing.assign(context.operations().begin() + static_cast<std::ptrdiff_t>(start), context.operations().end());
    m_needsDisplay = false;
}

void View::drawSelfInContext(GraphicsContext& context)
{
    GraphicsContext::CurrentScope scope(&context);
    // The previous view and orientation are put back afterwards, so that one view can be drawn in
    // the middle of another's drawing.
    const View* previousView = context.drawingView();
    bool previousFlipped = context.isFlipped();
    context.setDrawingView(this);
    context.setFlipped(isFlipped());
    drawRect(m_bounds);
    context.setDrawingView(previousView);
    context.setFlipped(previousFlipped);
}

// Events ----------------------------------------------------------------------

ViewRef View::hitTest(Point pointInSuperview)
{
    if (m_hidden)
        return nullptr;
    auto parent = superview();
    // The frame test comes before the subviews, so a subview reaching outside this frame gets no
    // hits there.
    if (!mouseInRect(pointInSuperview, m_frame, parent && parent->isFlipped()))
        return nullptr;
    Point local = localToSuperview(m_frame, m_bounds, isFlipped(), parent && parent->isFlipped())
                      .inverted()
                      .transformPoint(pointInSuperview);
    // The last subview is drawn on top, so it is asked first.
    for (auto it = m_subviews.rbegin(); it != m_subviews.rend(); ++it)
        if (auto hit = (*it)->hitTest(local))
            return hit;
    return self<View>();
}

bool View::performKeyEquivalent(const Event& event)
{
    for (const auto& sub : std::vector<ViewRef>(m_subviews))
        if (!sub->isHidden() && sub->performKeyEquivalent(event))
            return true;
    return false;
}

ResponderRef View::nextResponder() const
{
    // An explicitly set responder comes before the superview. ViewController::setView uses this to
    // stand between its view and the superview.
    if (auto next = Responder::nextResponder())
        return next;
    if (auto parent = superview())
        return parent;
    auto w = window();
    // A content view passes on to its window.
    return w && w->contentView().get() == this ? ResponderRef(w) : nullptr;
}

void View::addTrackingArea(const TrackingAreaRef& area)
{
    if (area && std::find(m_trackingAreas.begin(), m_trackingAreas.end(), area) == m_trackingAreas.end())
        m_trackingAreas.push_back(area);
}

void View::removeTrackingArea(const TrackingArea* area)
{
    std::erase_if(m_trackingAreas, [area](const TrackingAreaRef& a) { return a.get() == area; });
}

std::shared_ptr<MenuItem> View::enclosingMenuItem() const
{
    for (const View* view = this; view; view = view->superview().get())
        if (auto item = view->m_enclosingMenuItem.lock())
            return item;
    return nullptr;
}

std::shared_ptr<ScrollView> View::enclosingScrollView() const
{
    for (auto ancestor = superview(); ancestor; ancestor = ancestor->superview())
        if (auto scrollView = std::dynamic_pointer_cast<ScrollView>(ancestor))
            return scrollView;
    return nullptr;
}

namespace {

// The search begins at the superview, so a clip view does not find itself.
std::shared_ptr<ClipView> enclosingClipView(const View& view)
{
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview())
        if (auto clip = std::dynamic_pointer_cast<ClipView>(ancestor))
            return clip;
    return nullptr;
}

} // namespace

bool View::scrollRectToVisible(const Rect& rect)
{
    auto clip = enclosingClipView(*this);
    auto document = clip ? clip->documentView() : nullptr;
    // The clip view works in its document's coordinates, hence the conversion. Without a clip view
    // or document nothing scrolls and the answer is false.
    return document && clip->scrollRectToVisible(convertRectToView(rect, document.get()));
}

void View::scrollPoint(Point point)
{
    auto clip = enclosingClipView(*this);
    if (auto document = clip ? clip->documentView() : nullptr)
        clip->scrollToPoint(convertPointToView(point, document.get()));
}

void View::setFocusRingType(FocusRingType type)
{
    m_focusRingType = type;
    setNeedsDisplay(true);
}

void View::rightMouseDown(const Event& event)
{
    if (auto contextMenu = menuForEvent(event))
        Menu::popUpContextMenu(contextMenu, event, this);
    else
        Responder::rightMouseDown(event);
}

void View::registerForDraggedTypes(const std::vector<std::string>& types)
{
    // Types add up over several calls, and repeated ones are kept once.
    for (const auto& type : types)
        if (std::find(m_draggedTypes.begin(), m_draggedTypes.end(), type) == m_draggedTypes.end())
            m_draggedTypes.push_back(type);
}

bool View::acceptsDraggedTypesOf(const DraggingInfo& info) const
{
    return info.pasteboard && info.pasteboard->availableTypeFromArray(m_draggedTypes).has_value();
}

} // namespace ui
