// The key-view loop of views and windows: the order in which Tab moves the
// keyboard.
#include <algorithm>
#include <functional>
#include <set>

#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

// Follows the links from `start` until a view that can become key; stops when
// the walk comes back to a view it has seen.
ViewRef walkToValidKeyView(ViewRef view, const std::function<ViewRef(const View&)>& step)
{
    // Key-view links usually form a ring, so a walk that finds no valid view would never end
    // without this set. Callers pass the neighbour of their view, so in a ring the walk may come
    // back to that view and return it.
    std::set<const View*> seen;
    while (view && seen.insert(view.get()).second) {
        if (view->canBecomeKeyView())
            return view;
        view = step(*view);
    }
    return nullptr;
}

void collectKeyViews(const ViewRef& view, std::vector<ViewRef>& into)
{
    // A hidden view takes its whole subtree out, while a visible one that cannot become key still
    // has its subviews visited.
    if (!view || view->isHidden())
        return;
    if (view->canBecomeKeyView())
        into.push_back(view);
    for (const auto& sub : view->subviews())
        collectKeyViews(sub, into);
}

} // namespace

bool View::canBecomeKeyView()
{
    return window() && !isHiddenOrHasHiddenAncestor() && acceptsFirstResponder();
}

void View::setNextKeyView(const ViewRef& view)
{
    // Two views may name the same next view, whose back link then belongs to the one that set it
    // last. It is cleared only if it still points here.
    if (auto old = m_nextKeyView.lock(); old && old->m_previousKeyView.lock().get() == this)
        old->m_previousKeyView.reset();
    m_nextKeyView = view;
    if (view)
        view->m_previousKeyView = self<View>();
}

ViewRef View::nextValidKeyView() const
{
    return walkToValidKeyView(nextKeyView(), [](const View& v) { return v.nextKeyView(); });
}

ViewRef View::previousValidKeyView() const
{
    return walkToValidKeyView(previousKeyView(), [](const View& v) { return v.previousKeyView(); });
}

std::vector<ViewRef> Window::keyViewsInPlaceOrder() const
{
    std::vector<ViewRef> views;
    collectKeyViews(contentView(), views);
    // Converting to nullptr gives base coordinates, so views of different superviews can be
    // compared.
    auto top = [](const ViewRef& view) { return view->convertRectToView(view->bounds(), nullptr); };
    std::stable_sort(views.begin(), views.end(), [&](const ViewRef& a, const ViewRef& b) {
        Rect ra = top(a), rb = top(b);
        // A view at y 100 with height 20 has its top at 120 and comes before one at y 90 with the
        // same height, whose top is 110.
        double topA = ra.origin.y + ra.size.height, topB = rb.origin.y + rb.size.height;
        if (topA != topB)
            return topA > topB; // base coordinates: a higher top comes first
        return ra.origin.x < rb.origin.x;
    });
    // Views with equal top and left edge stay in subview order, because the sort is stable.
    return views;
}

void Window::recalculateKeyViewLoop()
{
    auto views = keyViewsInPlaceOrder();
    // The modulo closes the ring: of three views, index 2 links to (2 + 1) % 3 = 0. A lone view
    // links to itself.
    for (size_t i = 0; i < views.size(); ++i)
        views[i]->setNextKeyView(views[(i + 1) % views.size()]);
}

ViewRef Window::firstKeyViewOfLoop(bool last) const
{
    if (m_autorecalculatesKeyViewLoop) {
        auto views = keyViewsInPlaceOrder();
        if (views.empty())
            return nullptr;
        return last ? views.back() : views.front();
    }
    auto initial = initialFirstResponder();
    // In a ring the view before the initial one is the last. Without a valid predecessor the
    // initial view serves as both ends.
    if (initial && initial->canBecomeKeyView())
        return last ? (initial->previousValidKeyView() ? initial->previousValidKeyView() : initial) : initial;
    auto views = keyViewsInPlaceOrder();
    if (views.empty())
        return nullptr;
    return last ? views.back() : views.front();
}

void Window::selectKeyViewFollowingView(const ViewRef& view)
{
    // Relinking must come before the walk, or Tab would follow the places views had earlier.
    if (m_autorecalculatesKeyViewLoop)
        recalculateKeyViewLoop();
    auto next = view ? view->nextValidKeyView() : nullptr;
    // Without a valid neighbour the first responder stays as it is.
    if (next)
        makeFirstResponder(next);
}

void Window::selectKeyViewPrecedingView(const ViewRef& view)
{
    if (m_autorecalculatesKeyViewLoop)
        recalculateKeyViewLoop();
    auto previous = view ? view->previousValidKeyView() : nullptr;
    if (previous)
        makeFirstResponder(previous);
}

void Window::selectNextKeyView()
{
    // A first responder that is no view has no place in the loop, so the keyboard enters at its
    // start.
    if (auto current = std::dynamic_pointer_cast<View>(firstResponder()))
        return selectKeyViewFollowingView(current);
    if (auto first = firstKeyViewOfLoop(false))
        makeFirstResponder(first);
}

void Window::selectPreviousKeyView()
{
    if (auto current = std::dynamic_pointer_cast<View>(firstResponder()))
        return selectKeyViewPrecedingView(current);
    if (auto last = firstKeyViewOfLoop(true))
        makeFirstResponder(last);
}

} // namespace ui
