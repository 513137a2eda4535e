/*
 * Keeps a view's cursor rectangles, which are discarded and declared anew rather than edited, and
 * wraps each tracking rectangle in a tracking area that callers refer to by number.
 */
#include "ui/Cursor.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

void View::addCursorRect(const Rect& rect, std::shared_ptr<Cursor> cursor)
{
    if (cursor)
        m_cursorRects.push_back({ rect, std::move(cursor) });
}

void View::reestablishCursorRects()
{
    discardCursorRects();
    resetCursorRects();
}

long View::addTrackingRect(const Rect& rect, const std::shared_ptr<Responder>& owner, base::Value userData, bool assumeInside)
{
    uint32_t options = TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveAlways;
    if (assumeInside)
        options |= TrackingOption::AssumeInside;
    auto area = TrackingArea::create(rect, options, owner, std::move(userData));
    addTrackingArea(area);
    // The counter only goes up, so a removed tag is not handed out again: after 4 comes 5, even if
    // 4 is gone.
    m_trackingRects.emplace_back(++m_lastTrackingRectTag, area);
    return m_lastTrackingRectTag;
}

void View::removeTrackingRect(long tag)
{
    for (auto it = m_trackingRects.begin(); it != m_trackingRects.end(); ++it) {
        if (it->first != tag)
            continue;
        removeTrackingArea(it->second.get());
        m_trackingRects.erase(it);
        return;
    }
}

void Window::invalidateCursorRectsForView(View* view)
{
    // A view that has moved to another window is left alone.
    if (view && view->window().get() == this)
        view->reestablishCursorRects();
}

} // namespace ui
