/*
 * Sets up the popup menu's panel and routes its keyboard input to the VMMenu that is its window
 * controller; with another controller or none, keys get only the panel's own handling.
 */
#include "meetingwindow/menus/VMMenuWindow.h"

#include "meetingwindow/VMMenu.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "VCommonUI/VMUtil.h"

VMMenuWindow::VMMenuWindow()
    : ui::Panel(kContentRect, ui::WindowStyle::UtilityWindow | ui::WindowStyle::NonactivatingPanel)
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    // Added to the existing behaviour so that flags already set are kept.
    setCollectionBehavior(collectionBehavior() | ui::WindowCollectionBehavior::CanJoinAllSpaces);
    setLevel(VMUtil::getPopUpMenuLevel());
}

VMMenuWindowRef VMMenuWindow::create() { return VMMenuWindowRef(new VMMenuWindow()); }

void VMMenuWindow::sendEvent(const ui::Event& event)
{
    if (event.type() == ui::EventType::RightMouseDown)
        return;
    ui::Panel::sendEvent(event);
}

void VMMenuWindow::keyDown(const ui::Event& event)
{
    // Holds the window until the end of the call, since the menu's handling of the key could drop
    // the last other reference.
    auto keep = self<VMMenuWindow>();
    if (auto menu = std::dynamic_pointer_cast<VMMenu>(windowController()))
        menu->makeNextResponderWithEvent(event);
    ui::Panel::keyDown(event);
}

void VMMenuWindow::cancelOperation()
{
    if (auto menu = std::dynamic_pointer_cast<VMMenu>(windowController()))
        menu->escapeKeyClicked();
}
