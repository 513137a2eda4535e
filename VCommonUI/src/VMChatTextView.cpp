/*
 * A text view, not editable when created, that appends text and remembers where the mouse last was
 * and whether it is down. The mouse handlers record this before they call the base class, so code
 * run from there sees current values. The location is kept in view coordinates and converted to
 * the text container's on request.
 */
#include "VCommonUI/VMChatTextView.h"

#include "ui/Event.h"
#include "ui/LayoutManager.h"

std::shared_ptr<VMChatTextView> VMChatTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTextView> view(new VMChatTextView(frame));
    view->didCreate();
    view->setEditable(false);
    return view;
}

ui::Point VMChatTextView::mouseLocationInTextContiner() const
{
    const ui::Point origin = textContainerOrigin();
    return { m_locationInView.x - origin.x, m_locationInView.y - origin.y };
}

void VMChatTextView::appendAttributedString(const ui::AttributedString& text)
{
    if (text.empty())
        return;
    textStorage()->appendAttributedString(text);
    if (m_shouldAutoScroll)
        scrollToEndOfDocument();
}

ui::Rect VMChatTextView::rectForCharacterIndex(uint64_t index)
{
    // With a length of 5 the indexes 0 to 4 are valid; others give an empty rectangle.
    if (index >= textStorage()->length())
        return {};
    auto layout = layoutManager();
    const base::Range glyphs = layout->glyphRangeForCharacterRange({ index, 1 });
    ui::Rect rect = layout->boundingRectForGlyphRange(glyphs, textContainer().get());
    const ui::Point origin = textContainerOrigin();
    // The layout manager answers in container coordinates, so the container's origin is added to
    // get view coordinates.
    rect.origin.x += origin.x;
    rect.origin.y += origin.y;
    return rect;
}

void VMChatTextView::noteLocation(const ui::Event& event)
{
    m_locationInView = convertPointFromView(event.locationInWindow(), nullptr);
}

void VMChatTextView::mouseDown(const ui::Event& event)
{
    noteLocation(event);
    m_isMouseDown = true;
    // Location and flag are noted even when the base class is not to handle the press.
    if (m_shouldDoMouseDown)
        ui::TextView::mouseDown(event);
}

void VMChatTextView::mouseUp(const ui::Event& event)
{
    noteLocation(event);
    m_isMouseDown = false;
    ui::TextView::mouseUp(event);
}

void VMChatTextView::mouseMoved(const ui::Event& event)
{
    noteLocation(event);
    ui::TextView::mouseMoved(event);
}
