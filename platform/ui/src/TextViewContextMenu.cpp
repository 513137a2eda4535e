#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/TextView.h"

namespace ui {

// The view's menu, offered to the delegate with the character under the pointer.
std::shared_ptr<Menu> TextView::menuForEvent(const Event& event)
{
    auto proposed = View::menuForEvent(event);
    auto d = delegate();
    if (!d)
        return proposed;
    uint64_t index = characterIndexForPoint(convertPointFromView(event.locationInWindow(), nullptr));
    return d->menuForEvent(*this, std::move(proposed), event, index);
}

// The text's own tool tip at the character, else the view's, as the delegate changes it.
std::optional<std::string> TextView::toolTipForCharacterAtIndex(uint64_t charIndex)
{
    std::optional<std::string> proposed;
    if (charIndex < m_storage->length())
        proposed = m_storage->attributesAtIndex(charIndex).toolTip;
    if (!proposed && !toolTip().empty())
        proposed = toolTip();
    auto d = delegate();
    if (!d || charIndex >= m_storage->length())
        return proposed;
    return d->willDisplayToolTip(*this, std::move(proposed), charIndex);
}

CursorRef TextView::cursorForPoint(Point pointInView)
{
    uint64_t index = characterIndexForPoint(pointInView);
    if (index != base::kNotFound && index < m_storage->length())
        if (auto cursor = m_storage->attributesAtIndex(index).cursor)
            return cursor;
    return isSelectable() ? Cursor::IBeamCursor() : Cursor::arrowCursor();
}

void TextView::mouseMoved(const Event& event)
{
    cursorForPoint(convertPointFromView(event.locationInWindow(), nullptr))->set();
}

} // namespace ui
