#include "VCommonUI/VMWindowAdditions.h"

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
