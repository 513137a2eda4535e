#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {

class ToolbarItem;
using ToolbarItemRef = std::shared_ptr<ToolbarItem>;

// One item of a toolbar, known by its identifier: a label, an image, an
// optional view that stands for it on screen, and the action a click sends.
class ToolbarItem : public base::Object {
public:
    using Handler = std::function<void(ToolbarItem&)>;

    static ToolbarItemRef create(std::string itemIdentifier);

    const std::string& itemIdentifier() const { return m_itemIdentifier; }
    const std::string& label() const { return m_label; }
    void setLabel(std::string label) { m_label = std::move(label); }
    std::shared_ptr<Image> image() const { return m_image; }
    void setImage(std::shared_ptr<Image> image) { m_image = std::move(image); }
    ViewRef view() const { return m_view; }
    void setView(ViewRef view) { m_view = std::move(view); }
    // The width the item takes on screen: its view's, 0 without one.
    double viewWidth() const;

    void setAction(Handler action) { m_action = std::move(action); }
    bool hasAction() const { return static_cast<bool>(m_action); }
    // Sends the action, as a click on the item does.
    void performAction();

protected:
    explicit ToolbarItem(std::string itemIdentifier)
        : m_itemIdentifier(std::move(itemIdentifier))
    {
    }

private:
    std::string m_itemIdentifier;
    std::string m_label;
    std::shared_ptr<Image> m_image;
    ViewRef m_view;
    Handler m_action;
};

// A window's row of items. Items are inserted by identifier: the toolbar asks
// its item maker (the owner's part) for the item of an identifier, and an
// identifier the maker answers null for inserts nothing. The selected item is
// kept as an identifier, so it may name an item that is not (or no longer)
// in the row.
class Toolbar : public base::Object {
public:
    using ItemMaker = std::function<ToolbarItemRef(const std::string& itemIdentifier)>;

    static std::shared_ptr<Toolbar> create(std::string identifier, ItemMaker maker);

    const std::string& identifier() const { return m_identifier; }
    const std::vector<ToolbarItemRef>& items() const { return m_items; }
    // Inserts the maker's item at `index`, held to the end of the row; false
    // when the maker made none.
    bool insertItemWithItemIdentifier(const std::string& itemIdentifier, size_t index);
    // Removes the item at `index`; an index past the end removes nothing.
    void removeItemAtIndex(size_t index);

    const std::string& selectedItemIdentifier() const { return m_selectedItemIdentifier; }
    void setSelectedItemIdentifier(std::string itemIdentifier);
    // A click on the item at `index`: it becomes the selected one and sends
    // its action. Past the end nothing happens.
    void clickItemAtIndex(size_t index);

    // Told after the row or the selected item changes: the window that shows
    // the toolbar lays its strip out again.
    using ChangeHandler = std::function<void()>;
    void setChangeHandler(ChangeHandler handler) { m_changeHandler = std::move(handler); }

protected:
    Toolbar(std::string identifier, ItemMaker maker)
        : m_identifier(std::move(identifier))
        , m_maker(std::move(maker))
    {
    }

private:
    std::string m_identifier;
    ItemMaker m_maker;
    std::vector<ToolbarItemRef> m_items;
    std::string m_selectedItemIdentifier;
    ChangeHandler m_changeHandler;

    void changed();
};

} // namespace ui
