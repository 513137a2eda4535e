/*
 * Compares a scroll view's visible rectangle with its document to tell which edge it has reached,
 * with one point of tolerance for fractional offsets.
 */
#include "chatlists/scroll/ScrollEdges.h"

namespace chat_scroll {

bool isAtTop(const ui::ScrollView& scrollView)
{
    if (!scrollView.documentView())
        return false;
    const ui::Rect visible = scrollView.documentVisibleRect();
    return visible.size.height > 0 && visible.origin.y < 1;
}

bool isAtBottom(const ui::ScrollView& scrollView)
{
    auto document = scrollView.documentView();
    if (!document)
        return false;
    const ui::Rect visible = scrollView.documentVisibleRect();
    // With a document 500 high and 200 visible, an origin above 299 counts as the bottom.
    return visible.size.height > 0 && visible.origin.y > document->frame().size.height - visible.size.height - 1;
}

bool isWheelUp(const ui::Event& event) { return event.scrollingDeltaY() > 0; }

bool isWheelDown(const ui::Event& event) { return event.scrollingDeltaY() < 0; }

} // namespace chat_scroll
