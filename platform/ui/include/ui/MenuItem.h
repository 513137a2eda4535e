#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/ControlState.h"
#include "ui/Event.h"
#include "ui/Forward.h"
#include "ui/TargetAction.h"

namespace ui {

class MenuItem;
using MenuItemRef = std::shared_ptr<MenuItem>;
using MenuRef = std::shared_ptr<Menu>;

// An object that decides, each time a menu opens or a key equivalent is
// tried, whether the items it is the target of are enabled. It may change
// the item too (title, state, hidden) while it decides.
class MenuItemValidation {
public:
    virtual ~MenuItemValidation() = default;
    virtual bool validateMenuItem(MenuItem& item) = 0;
};

// One entry of a menu: a title (or attributed title), an image, a check mark
// state, a key equivalent, an action with an optional target, a tag and a
// represented object, or a submenu. A separator item only separates. An item
// belongs to at most one menu (a weak back reference); its submenu is owned
// by it.
class MenuItem final : public base::Object {
public:
    using Action = TargetAction<MenuItem>;

    static MenuItemRef create(std::string title = {}, Action::Handler action = nullptr, std::string selector = {},
                              std::string keyEquivalent = {});
    static MenuItemRef separatorItem();

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    std::optional<AttributedString> attributedTitle() const { return m_attributedTitle; }
    // Sets the title to the text too; a nullopt goes back to the plain title.
    void setAttributedTitle(std::optional<AttributedString> title);
    std::shared_ptr<Image> image() const { return m_image; }
    void setImage(std::shared_ptr<Image> image) { m_image = std::move(image); }
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string toolTip) { m_toolTip = std::move(toolTip); }
    // What assistive technology reads for the item in place of its title (a
    // check mark put into words, say); empty: the title is read.
    const std::string& accessibilityDescription() const { return m_accessibilityDescription; }
    void setAccessibilityDescription(std::string text) { m_accessibilityDescription = std::move(text); }
    long tag() const { return m_tag; }
    void setTag(long tag) { m_tag = tag; }
    const base::Value& representedObject() const { return m_representedObject; }
    void setRepresentedObject(base::Value object) { m_representedObject = std::move(object); }
    // On shows a check mark, Mixed a dash.
    ControlState state() const { return m_state; }
    void setState(ControlState state) { m_state = state; }
    // 0 to 15 steps of indentation.
    long indentationLevel() const { return m_indentationLevel; }
    void setIndentationLevel(long level);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    // Hidden itself, or inside a submenu whose item is hidden.
    bool isHiddenOrHasHiddenAncestor() const;
    bool isSeparatorItem() const { return m_separator; }

    // The key equivalent ("w", "\r") and its modifier keys (Command unless set).
    const std::string& keyEquivalent() const { return m_keyEquivalent; }
    void setKeyEquivalent(std::string key) { m_keyEquivalent = std::move(key); }
    ModifierFlags keyEquivalentModifierMask() const { return m_keyEquivalentModifierMask; }
    void setKeyEquivalentModifierMask(ModifierFlags mask) { m_keyEquivalentModifierMask = mask; }
    bool matchesKeyEquivalent(const Event& event) const;

    // The action and its target (not retained); ui::bindAction sets both in one call.
    void setAction(Action::Handler handler, std::string selector = {}) { m_action.setAction(std::move(handler), std::move(selector)); }
    // The selector the action stands for ("about:"); empty when unnamed.
    const std::string& action() const { return m_action.selector(); }
    bool hasAction() const { return m_action.hasAction(); }
    void setTarget(const std::shared_ptr<base::Object>& target) { m_action.setTarget(target); }
    std::shared_ptr<base::Object> target() const { return m_action.target(); }
    const Action& targetAction() const { return m_action; }
    void setTargetAction(Action action) { m_action = std::move(action); }
    // Sends the action with the item as sender; false when none was sent. Menus
    // send it only for enabled items.
    bool sendAction();

    // The submenu; refused (with a log line) when it already belongs to
    // another item or would contain the item's own menu.
    MenuRef submenu() const { return m_submenu; }
    bool hasSubmenu() const { return m_submenu != nullptr; }
    bool setSubmenu(const MenuRef& submenu);
    // The menu the item is in; null when in none.
    MenuRef menu() const { return m_menu.lock(); }

    // A view drawn in place of the title, image and check mark (owned); the
    // view knows the item as its enclosing menu item. Null takes it away.
    ViewRef view() const { return m_view; }
    void setView(const ViewRef& view);
    // Whether the item is the highlighted one of its open menu.
    bool isHighlighted() const;

private:
    friend class Menu;
    MenuItem(std::string title, bool separator);

    std::string m_title;
    std::optional<AttributedString> m_attributedTitle;
    std::shared_ptr<Image> m_image;
    std::string m_toolTip;
    std::string m_accessibilityDescription;
    long m_tag { 0 };
    base::Value m_representedObject;
    ControlState m_state { ControlState::Off };
    long m_indentationLevel { 0 };
    bool m_enabled { true };
    bool m_hidden { false };
    bool m_separator { false };
    std::string m_keyEquivalent;
    ModifierFlags m_keyEquivalentModifierMask { Modifier::Command };
    Action m_action;
    MenuRef m_submenu;
    std::weak_ptr<Menu> m_menu;
    ViewRef m_view;
};

} // namespace ui
