/*
 * Turns a touch bar's identifiers into items. Both items() and the escape key replacement go
 * through itemForIdentifier, which looks in the template items, then in the items made earlier,
 * and only then makes a new one. Made items are kept by identifier, so later calls return the same
 * object.
 */
#include "ui/TouchBar.h"

#include "ui/SystemInfo.h"

namespace ui {

TouchBarItem::TouchBarItem(std::string identifier)
    : m_identifier(std::move(identifier))
{
}

std::shared_ptr<TouchBarItem> TouchBarItem::create(std::string identifier)
{
    return std::shared_ptr<TouchBarItem>(new TouchBarItem(std::move(identifier)));
}

bool TouchBarItem::isSpaceIdentifier(const std::string& identifier)
{
    return identifier == TouchBarItemIdentifier::FixedSpaceSmall || identifier == TouchBarItemIdentifier::FixedSpaceLarge
        || identifier == TouchBarItemIdentifier::FlexibleSpace;
}

bool TouchBarItem::isSpace() const { return isSpaceIdentifier(m_identifier); }

CustomTouchBarItem::CustomTouchBarItem(std::string identifier)
    : TouchBarItem(std::move(identifier))
{
}

std::shared_ptr<CustomTouchBarItem> CustomTouchBarItem::create(std::string identifier)
{
    return std::shared_ptr<CustomTouchBarItem>(new CustomTouchBarItem(std::move(identifier)));
}

std::shared_ptr<TouchBar> TouchBar::create() { return std::shared_ptr<TouchBar>(new TouchBar()); }

bool TouchBar::isAvailable()
{
    auto* info = SystemInfo::shared();
    // Without system information the touch bar counts as unavailable.
    return info && info->isTouchBarAvailable();
}

void TouchBar::setDefaultItemIdentifiers(std::vector<std::string> identifiers)
{
    // Items already made stay cached, so an identifier that returns in a later list gets its
    // earlier item back.
    m_defaultItemIdentifiers = std::move(identifiers);
}

std::shared_ptr<TouchBarItem> TouchBar::itemForIdentifier(const std::string& identifier)
{
    // Template items may be null. One that matches hides a made item of the same identifier and
    // isn't put in the cache.
    for (const auto& item : m_templateItems)
        if (item && item->identifier() == identifier)
            return item;
    if (auto made = m_madeItems.find(identifier); made != m_madeItems.end())
        return made->second;
    std::shared_ptr<TouchBarItem> item;
    // Spaces are made here and the delegate is never asked for them.
    if (TouchBarItem::isSpaceIdentifier(identifier))
        item = TouchBarItem::create(identifier);
    else if (auto maker = delegate())
        item = maker->makeItemForIdentifier(*this, identifier);
    // A missing item isn't remembered, so the delegate is asked again at the next lookup.
    if (item)
        m_madeItems[identifier] = item;
    return item;
}

std::shared_ptr<TouchBarItem> TouchBar::escapeKeyReplacementItem()
{
    if (m_escapeKeyReplacementItemIdentifier.empty())
        return nullptr;
    return itemForIdentifier(m_escapeKeyReplacementItemIdentifier);
}

std::vector<std::shared_ptr<TouchBarItem>> TouchBar::items()
{
    std::vector<std::shared_ptr<TouchBarItem>> shown;
    // Identifiers without an item are left out, so the result can be shorter than the list.
    for (const auto& identifier : m_defaultItemIdentifiers)
        if (auto item = itemForIdentifier(identifier))
            shown.push_back(item);
    return shown;
}

} // namespace ui
