/*
 * Builds Touch Bar items that stand in for ordinary buttons: each takes its title and image from
 * the button once, when made, and passes a press on as a click of the original.
 */
#include "VCommonUI/VMTouchBar.h"

#include "ui/SystemInfo.h"
#include "VCommonUI/VMAutoIdentifier.h"

bool NSTouchBarAvaliable() { return ui::TouchBar::isAvailable(); }

std::shared_ptr<ui::CustomTouchBarItem> VMTouchBar::buttonItemWithAssociatedButton(const ui::ButtonRef& button)
{
    if (!button)
        return nullptr;
    // A button without an identifier gets a generated one, since the item is created under it.
    std::string identifier = button->identifier().empty() ? VMAutoIdentifier() : button->identifier();
    auto item = ui::CustomTouchBarItem::create(identifier);
    auto barButton = ui::Button::buttonWithTitle(button->title());
    barButton->setImage(button->image());
    // Held weakly, so the item does not keep the button alive; once it is gone, a press does
    // nothing.
    std::weak_ptr<ui::Button> associated = button;
    barButton->setAction([associated](ui::Control&) {
        if (auto target = associated.lock())
            target->performClick();
    }, button->action());
    item->setView(barButton);
    item->setCustomizationLabel(button->title());
    return item;
}

std::shared_ptr<ui::CustomTouchBarItem> VMTouchBar::buttonItemWithAssociatedButton(
    const ui::ButtonRef& button, const std::function<void(ui::Button& barButton)>& handler)
{
    auto item = buttonItemWithAssociatedButton(button);
    // The view is the button set by the overload above, which makes the cast valid. The handler
    // runs last, so its changes win.
    if (item && handler)
        handler(static_cast<ui::Button&>(*item->view()));
    return item;
}

std::shared_ptr<ui::TouchBar> VMTouchBar::touchaBar()
{
    auto bar = ui::TouchBar::create();
    bar->setCustomizationIdentifier(VMAutoIdentifier());
    return bar;
}
