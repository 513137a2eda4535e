#include "VCommonUI/VMWindowAdditions.h"

#include "ui/Color.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Window.h"

bool inTyping(const ui::Window* window)
{
    if (!window)
        return false;
    auto responder = window->firstResponder();
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(responder))
        return field->isEditable() && field->isEnabled();
    if (auto text = std::dynamic_pointer_cast<ui::TextView>(responder))
        return text->isEditable();
    return false;
}

void prepareQuestionWindow(const std::shared_ptr<ui::Window>& window, const std::string& title)
{
    window->setOpaque(true);
    window->setBackgroundColor(ui::Color::whiteColor());
    window->setReleasedWhenClosed(true);
    window->setCollectionBehavior(0);
    window->setHidesOnDeactivate(false);
    window->setTitle(title);
    window->setDelegate(std::dynamic_pointer_cast<ui::WindowDelegate>(window));
    window->orderOut();
}
