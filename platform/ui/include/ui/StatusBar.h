#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/Menu.h"

namespace ui {

class StatusItem;
using StatusItemRef = std::shared_ptr<StatusItem>;

// One item in the system status bar, at the right of the menu bar: a button
// showing a title and/or image, and an optional menu. A click on it pops the
// menu up when it has one, else sends the button's action.
class StatusItem final : public base::Object {
public:
    static constexpr double kVariableLength = -1; // as wide as the content
    static constexpr double kSquareLength = -2;   // as wide as the bar is thick

    double length() const { return m_length; }
    void setLength(double length);
    // The item's width in the bar.
    double width() const;

    // The button in the menu bar; title, image and action live on it.
    ButtonRef button() const { return m_button; }
    const std::string& title() const { return m_button->title(); }
    void setTitle(std::string title);
    std::shared_ptr<Image> image() const { return m_button->image(); }
    void setImage(std::shared_ptr<Image> image);
    // The older form: the item's action and target are its button's.
    void setAction(Control::Action::Handler handler, std::string selector = {}) { m_button->setAction(std::move(handler), std::move(selector)); }
    void setTarget(const std::shared_ptr<base::Object>& target) { m_button->setTarget(target); }
    const std::string& action() const { return m_button->action(); }

    MenuRef menu() const { return m_menu; }
    void setMenu(const MenuRef& menu) { m_menu = menu; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool highlightMode() const { return m_highlightMode; }
    void setHighlightMode(bool flag) { m_highlightMode = flag; }
    // False once removed from the status bar.
    bool isInStatusBar() const { return m_inStatusBar; }

    // Pops `menu` up under the item and returns when the user has chosen (the
    // chosen item's action has run then) or dismissed it.
    void popUpStatusItemMenu(const MenuRef& menu);
    // The user clicks the item.
    void performClick();

private:
    friend class StatusBar;
    StatusItem(double length, double thickness);

    double m_length;
    double m_thickness;
    ButtonRef m_button;
    MenuRef m_menu;
    bool m_visible { true };
    bool m_highlightMode { false };
    bool m_inStatusBar { true };
};

// The system status bar. It does not keep its items alive: an item shows
// as long as its owner holds it, as on the platform.
class StatusBar final : public base::Object {
public:
    static constexpr double kThickness = 22;

    // The system's bar; null once released.
    static StatusBar* systemStatusBar();

    StatusItemRef statusItemWithLength(double length);
    void removeStatusItem(const StatusItem* item);
    double thickness() const { return kThickness; }
    bool isVertical() const { return false; }
    // The items shown now (held by someone, not removed), oldest first.
    std::vector<StatusItemRef> statusItems() const;

private:
    StatusBar() = default;

    std::vector<std::weak_ptr<StatusItem>> m_items;
};

} // namespace ui
