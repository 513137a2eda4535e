/*
 * Keeps the popover state of a touch bar item: whether it is shown and which view asked for it.
 */
#include "ui/PopoverTouchBarItem.h"

#include "ui/TouchBar.h"

namespace ui {

PopoverTouchBarItem::PopoverTouchBarItem(std::string identifier)
    : TouchBarItem(std::move(identifier))
{
}

std::shared_ptr<PopoverTouchBarItem> PopoverTouchBarItem::create(std::string identifier)
{
    return std::shared_ptr<PopoverTouchBarItem>(new PopoverTouchBarItem(std::move(identifier)));
}

void PopoverTouchBarItem::showPopover(const ViewRef& sender)
{
    // With no popover bar set, the request leaves the earlier flag and sender untouched.
    if (!m_popoverTouchBar)
        return;
    m_popoverSender = sender;
    m_popoverShown = true;
}

void PopoverTouchBarItem::dismissPopover(const ViewRef& /*sender*/)
{
    m_popoverShown = false;
    m_popoverSender.reset();
}

} // namespace ui
