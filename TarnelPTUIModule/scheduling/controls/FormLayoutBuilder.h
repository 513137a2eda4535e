#pragma once

#include <string>

#include "VCommonUI/VMViewPlacement.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

// The makers the scheduling windows build their layouts with: a tab page that
// follows the tab view's size, and the plain controls placed in a parent.
namespace form_layout {

// A window kept when closed, filled by a tab view without tabs.
inline ui::TabViewRef tabbedWindow(ui::WindowRef& window, const ui::Rect& frame, uint32_t styleMask)
{
    window = ui::Window::create(frame, styleMask);
    window->setReleasedWhenClosed(false);
    auto tabView = ui::TabView::create(window->contentView()->bounds());
    tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    window->contentView()->addSubview(tabView);
    return tabView;
}

inline ui::ViewRef page(const ui::TabViewRef& tabView, const char* identifier)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    auto view = ui::View::create(tabView->bounds());
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    item->setView(view);
    tabView->addTabViewItem(item);
    return view;
}

// A colour given in channels of 0 to 255.
inline ui::ColorRef rgb(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1.0);
}

inline ui::TextFieldRef label(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextField::labelWithString({}), frame, parent, identifier);
}

inline ui::ButtonRef button(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::buttonWithTitle({}), frame, parent, identifier);
}

inline ui::ButtonRef checkbox(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::checkboxWithTitle({}), frame, parent, identifier);
}

inline ui::ButtonRef radio(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::radioButtonWithTitle({}), frame, parent, identifier);
}

} // namespace form_layout
