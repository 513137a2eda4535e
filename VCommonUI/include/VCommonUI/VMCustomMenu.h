#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "base/Object.h"
#include "ui/Color.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

// One row of a VMCustomMenu: a title, an optional icon (the framework's icon
// types; 10 is the check mark, shown while the item is checked), margins
// around title and icon, and an action. A row without an action is a header.
class VMCustomMenuButton : public VMButton {
public:
    static constexpr double kDefaultHeight = 22;
    static constexpr int kIconNone = 0;
    static constexpr int kIconCheckMark = 10;

    static std::shared_ptr<VMCustomMenuButton> create(const ui::Rect& frame = {});

    int iconType() const { return m_iconType; }
    void setIconType(int type) { m_iconType = type; }
    const ui::ColorRef& iconColor() const { return m_iconColor; }
    void setIconColor(ui::ColorRef color) { m_iconColor = std::move(color); }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    double titleRightMargin() const { return m_titleRightMargin; }
    void setTitleRightMargin(double margin) { m_titleRightMargin = margin; }
    double iconLeftMargin() const { return m_iconLeftMargin; }
    void setIconLeftMargin(double margin) { m_iconLeftMargin = margin; }
    double iconRightMargin() const { return m_iconRightMargin; }
    void setIconRightMargin(double margin) { m_iconRightMargin = margin; }
    // A separator row: no title, filled with the background colour.
    bool isSeparator() const { return m_separator; }
    void setSeparator(bool separator) { m_separator = separator; }
    bool hasAction() const { return static_cast<bool>(m_onChoose); }
    void setOnChoose(std::function<void()> action) { m_onChoose = std::move(action); }
    // Runs the action of an enabled row; answers whether one ran.
    bool choose();

protected:
    explicit VMCustomMenuButton(const ui::Rect& frame) : VMButton(frame) { }

private:
    int m_iconType { kIconNone };
    ui::ColorRef m_iconColor;
    bool m_checked { false };
    double m_titleRightMargin { 0 };
    double m_iconLeftMargin { 0 };
    double m_iconRightMargin { 0 };
    bool m_separator { false };
    std::function<void()> m_onChoose;
};

// The framework's drop-down menu of VMCustomMenuButton rows, all as wide as
// the menu, stacked from the top in a borderless pop-up window.
class VMCustomMenu : public base::Object {
public:
    static std::shared_ptr<VMCustomMenu> create(double width);
    ~VMCustomMenu() override;

    double width() const { return m_width; }
    void addItem(const std::shared_ptr<VMCustomMenuButton>& item);
    const std::vector<std::shared_ptr<VMCustomMenuButton>>& items() const { return m_items; }
    void removeAllItems() { m_items.clear(); }
    long numberOfItems() const { return static_cast<long>(m_items.size()); }
    // The titles of the rows in order (separators as empty titles).
    std::vector<std::string> titles() const;
    // Pops the menu up with its top left corner at a screen point.
    void popUpAtPoint(ui::Point topLeft, const ui::WindowRef& parent);
    // Pops the menu up under the view, its left edge at the view's, in the
    // view's window.
    void popupMenuForView(const ui::ViewRef& view);
    bool isPopupVisible() const { return m_popupWindow && m_popupWindow->isVisible(); }
    const ui::WindowRef& popupWindow() const { return m_popupWindow; }
    void hide();
    double height() const;

private:
    explicit VMCustomMenu(double width) : m_width(width) { }

    double m_width { 0 };
    std::vector<std::shared_ptr<VMCustomMenuButton>> m_items;
    ui::WindowRef m_popupWindow;
};

inline std::shared_ptr<VMCustomMenuButton> VMCustomMenuButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCustomMenuButton>(new VMCustomMenuButton(frame));
}

inline bool VMCustomMenuButton::choose()
{
    if (!isEnabled() || !m_onChoose)
        return false;
    m_onChoose();
    return true;
}

inline std::shared_ptr<VMCustomMenu> VMCustomMenu::create(double width)
{
    return std::shared_ptr<VMCustomMenu>(new VMCustomMenu(width));
}

inline VMCustomMenu::~VMCustomMenu()
{
    hide();
}

inline void VMCustomMenu::addItem(const std::shared_ptr<VMCustomMenuButton>& item)
{
    if (!item)
        return;
    auto frame = item->frame();
    frame.size.width = m_width;
    item->setFrame(frame);
    m_items.push_back(item);
}

inline std::vector<std::string> VMCustomMenu::titles() const
{
    std::vector<std::string> titles;
    for (const auto& item : m_items)
        titles.push_back(item->isSeparator() ? std::string() : item->title());
    return titles;
}

inline double VMCustomMenu::height() const
{
    double height = 0;
    for (const auto& item : m_items)
        height += item->frame().size.height;
    return height;
}

inline void VMCustomMenu::popUpAtPoint(ui::Point topLeft, const ui::WindowRef& parent)
{
    hide();
    const double height = this->height();
    m_popupWindow = ui::Window::create(ui::Rect(topLeft.x, topLeft.y - height, m_width, height), ui::WindowStyle::Borderless);
    m_popupWindow->setReleasedWhenClosed(false);
    auto content = ui::View::create(ui::Rect(0, 0, m_width, height));
    double top = height;
    for (const auto& item : m_items) {
        const double rowHeight = item->frame().size.height;
        top -= rowHeight;
        item->setFrame(ui::Rect(0, top, m_width, rowHeight));
        content->addSubview(item);
    }
    m_popupWindow->setContentView(content);
    if (parent)
        parent->addChildWindow(m_popupWindow, ui::WindowOrderingMode::Above);
    m_popupWindow->orderFront();
}

inline void VMCustomMenu::popupMenuForView(const ui::ViewRef& view)
{
    auto window = view ? view->window() : nullptr;
    if (!window)
        return;
    const ui::Rect onScreen = view->convertRectToScreen(view->bounds());
    popUpAtPoint(onScreen.origin, window);
}

inline void VMCustomMenu::hide()
{
    auto window = std::exchange(m_popupWindow, nullptr);
    if (!window)
        return;
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->orderOut();
}
