#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/TouchBarItem.h"

namespace ui {

class TouchBar;

// Makes the items a touch bar asks for by identifier.
class TouchBarDelegate {
public:
    virtual ~TouchBarDelegate() = default;
    // The item for the identifier; null when the delegate has none.
    virtual std::shared_ptr<TouchBarItem> makeItemForIdentifier(TouchBar& touchBar, const std::string& identifier) = 0;
};

// The items an application shows on the machine's touch bar: default items
// by identifier (spaces included), a principal item shown in the middle, a
// customisation identifier under which the user's arrangement is kept, items
// given up front and a delegate (not retained) that makes the others. Items
// the delegate made are kept, so each identifier is asked once. Whether the
// machine has a touch bar at all is the system's (SystemInfo).
class TouchBar : public base::Object {
public:
    static std::shared_ptr<TouchBar> create();
    static bool isAvailable();

    std::shared_ptr<TouchBarDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<TouchBarDelegate>& delegate) { m_delegate = delegate; }
    const std::string& customizationIdentifier() const { return m_customizationIdentifier; }
    void setCustomizationIdentifier(std::string identifier) { m_customizationIdentifier = std::move(identifier); }
    const std::vector<std::string>& defaultItemIdentifiers() const { return m_defaultItemIdentifiers; }
    void setDefaultItemIdentifiers(std::vector<std::string> identifiers);
    const std::string& principalItemIdentifier() const { return m_principalItemIdentifier; }
    void setPrincipalItemIdentifier(std::string identifier) { m_principalItemIdentifier = std::move(identifier); }
    // Items given up front, found by their identifiers before the delegate is asked.
    void setTemplateItems(std::vector<std::shared_ptr<TouchBarItem>> items) { m_templateItems = std::move(items); }
    // The item shown in place of the system's Escape key while this bar
    // shows (empty: the system's own key).
    const std::string& escapeKeyReplacementItemIdentifier() const { return m_escapeKeyReplacementItemIdentifier; }
    void setEscapeKeyReplacementItemIdentifier(std::string identifier) { m_escapeKeyReplacementItemIdentifier = std::move(identifier); }
    // That item (made as any item is); null when none is named.
    std::shared_ptr<TouchBarItem> escapeKeyReplacementItem();

    // The item for an identifier: a template item, a space, or the
    // delegate's (made once); null when there is none.
    std::shared_ptr<TouchBarItem> itemForIdentifier(const std::string& identifier);
    // The items shown, in the order of the default identifiers.
    std::vector<std::shared_ptr<TouchBarItem>> items();

protected:
    TouchBar() = default;

private:
    std::weak_ptr<TouchBarDelegate> m_delegate;
    std::string m_customizationIdentifier;
    std::vector<std::string> m_defaultItemIdentifiers;
    std::string m_principalItemIdentifier;
    std::string m_escapeKeyReplacementItemIdentifier;
    std::vector<std::shared_ptr<TouchBarItem>> m_templateItems;
    std::map<std::string, std::shared_ptr<TouchBarItem>> m_madeItems;
};

} // namespace ui
