/*
 * Shows a content view in a borderless window placed against one edge of a rectangle in another
 * view. Showing computes the screen frame, creates the window if there is none and brings it
 * forward; closing gives the window up, so the next showing builds a new one. Destruction closes
 * too.
 */
#include "ui/Popover.h"

#include "base/Log.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace ui {

PopoverRef Popover::create() { return PopoverRef(new Popover()); }

Popover::~Popover() { close(); }

Size Popover::contentSize() const
{
    // An explicit size counts only when both sides are positive; otherwise the content view's own
    // size is used.
    if (m_contentSize.width > 0 && m_contentSize.height > 0)
        return m_contentSize;
    return m_contentView ? m_contentView->frame().size : Size {};
}

Rect Popover::windowFrameFor(const Rect& screenRect) const
{
    // The window touches the chosen edge and is centred along it. For a 40 by 20 rectangle at
    // (100, 100) and content of 200 by 100, MaxY gives the origin (20, 120).
    const Size size = contentSize();
    const double midY = screenRect.minY() + screenRect.size.height / 2;
    switch (m_preferredEdge) {
    case RectEdge::MinY:
        return Rect(screenRect.midX() - size.width / 2, screenRect.minY() - size.height, size.width, size.height);
    case RectEdge::MaxY:
        return Rect(screenRect.midX() - size.width / 2, screenRect.maxY(), size.width, size.height);
    case RectEdge::MinX:
        return Rect(screenRect.minX() - size.width, midY - size.height / 2, size.width, size.height);
    case RectEdge::MaxX:
    default:
        return Rect(screenRect.maxX(), midY - size.height / 2, size.width, size.height);
    }
}

void Popover::showRelativeToRect(const Rect& rect, const ViewRef& view, RectEdge edge)
{
    if (!view || !view->window()) {
        base::Log::warning("ui", "Popover: the positioning view is in no window");
        return;
    }
    if (!m_contentView) {
        base::Log::warning("ui", "Popover: no content to show");
        return;
    }
    m_positioningRect = rect;
    m_positioningView = view;
    m_preferredEdge = edge;
    const Rect frame = windowFrameFor(view->convertRectToScreen(rect));
    if (!m_window) {
        m_window = Window::create(frame, WindowStyle::Borderless);
        m_window->setContentView(m_contentView);
    }
    m_window->setFrame(frame, true);
    m_contentView->setFrame(Rect(0, 0, frame.size.width, frame.size.height));
    m_window->orderFront();
}

void Popover::close()
{
    if (!m_window)
        return;
    // The member is emptied before the window goes out, so a nested close finds nothing to do.
    auto window = std::move(m_window);
    window->orderOut();
}

} // namespace ui
