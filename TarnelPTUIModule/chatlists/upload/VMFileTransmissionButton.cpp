/*
 * A borderless button with its own cursor: setting one invalidates the window's cursor rectangles,
 * and resetCursorRects then registers it over the button's bounds.
 */
#include "chatlists/VMFileTransmissionButton.h"

#include "ui/Color.h"

std::shared_ptr<VMFileTransmissionButton> VMFileTransmissionButton::create(const ui::Rect& frame, const std::string& title)
{
    std::shared_ptr<VMFileTransmissionButton> button(new VMFileTransmissionButton(frame));
    button->setBordered(false);
    button->setTitle(title);
    return button;
}

void VMFileTransmissionButton::setCursor(ui::CursorRef cursor)
{
    m_cursor = std::move(cursor);
    // Before the button is in a window there is nothing to invalidate.
    if (window())
        window()->invalidateCursorRectsForView(this);
}

void VMFileTransmissionButton::resetCursorRects()
{
    if (m_cursor)
        addCursorRect(bounds(), m_cursor);
}
