/*
 * Keeps the tray items of the control strip, the identifiers shown in it, and at most one modal
 * bar tied to a tray item. An item must be added before it can be made present, pressed or used to
 * present a bar. Changes are refused while m_available is false, except for dismissing a bar.
 */
#include "ui/ControlStrip.h"

#include <algorithm>

#include "base/Singleton.h"
#include "ui/Control.h"
#include "ui/TouchBar.h"
#include "ui/TouchBarItem.h"

namespace ui {

ControlStrip* ControlStrip::shared()
{
    static base::Singleton<ControlStrip> instance([] { return std::make_shared<ControlStrip>(); });
    return instance.get();
}

std::shared_ptr<TouchBarItem> ControlStrip::systemTrayItem(const std::string& identifier) const
{
    for (const auto& item : m_trayItems)
        if (item->identifier() == identifier)
            return item;
    return nullptr;
}

bool ControlStrip::addSystemTrayItem(const std::shared_ptr<TouchBarItem>& item)
{
    if (!m_available || !item)
        return false;
    // Duplicates are judged by pointer, and adding the same item again still returns true.
    // Different items may share an identifier; lookups then find the one added first.
    if (std::find(m_trayItems.begin(), m_trayItems.end(), item) == m_trayItems.end())
        m_trayItems.push_back(item);
    return true;
}

void ControlStrip::removeSystemTrayItem(const std::shared_ptr<TouchBarItem>& item)
{
    if (!m_available || !item)
        return;
    std::erase(m_trayItems, item);
    // Presence is kept by identifier, so it goes only when no other tray item still carries the
    // same one.
    if (!systemTrayItem(item->identifier()))
        std::erase(m_present, item->identifier());
}

bool ControlStrip::setControlStripPresence(const std::string& identifier, bool present)
{
    if (!m_available || !systemTrayItem(identifier))
        return false;
    // Erasing first avoids a double entry and moves the identifier to the end: with a and b
    // present, setting a again gives b, a.
    std::erase(m_present, identifier);
    if (present)
        m_present.push_back(identifier);
    return true;
}

bool ControlStrip::isPresentInControlStrip(const std::string& identifier) const
{
    return std::find(m_present.begin(), m_present.end(), identifier) != m_present.end();
}

bool ControlStrip::pressControlStripItem(const std::string& identifier)
{
    auto item = isPresentInControlStrip(identifier) ? systemTrayItem(identifier) : nullptr;
    // The item's view must be a Control to be pressed; another kind of view, or none, gives false.
    auto control = item ? std::dynamic_pointer_cast<Control>(item->view()) : nullptr;
    if (!control)
        return false;
    control->performClick();
    return true;
}

void ControlStrip::setModalShowsCloseBoxWhenFrontMost(bool shows)
{
    if (m_available)
        m_closeBoxWhenFrontMost = shows;
}

bool ControlStrip::presentSystemModalFunctionBar(const std::shared_ptr<TouchBar>& bar, const std::string& trayItemIdentifier)
{
    if (!m_available || !bar || !systemTrayItem(trayItemIdentifier))
        return false;
    // A bar already presented is replaced.
    m_modalBar = bar;
    m_modalTrayItemIdentifier = trayItemIdentifier;
    return true;
}

void ControlStrip::dismissSystemModalFunctionBar(const std::shared_ptr<TouchBar>& bar)
{
    // Only the bar now presented can be dismissed, so a late call for a replaced bar leaves its
    // successor alone.
    if (!bar || bar != m_modalBar)
        return;
    m_modalBar.reset();
    m_modalTrayItemIdentifier.clear();
}

} // namespace ui
