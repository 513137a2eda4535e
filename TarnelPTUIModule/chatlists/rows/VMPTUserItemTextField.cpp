/*
 * Passes right clicks and menu requests on to the superview, so a click on the text reaches the
 * holder's menu; without a superview nothing happens and no menu is given.
 */
#include "chatlists/VMPTUserItemTextField.h"

std::shared_ptr<VMPTUserItemTextField> VMPTUserItemTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTUserItemTextField>(new VMPTUserItemTextField(frame));
}

void VMPTUserItemTextField::rightMouseDown(const ui::Event& event)
{
    if (auto holder = superview())
        holder->rightMouseDown(event);
}

std::shared_ptr<ui::Menu> VMPTUserItemTextField::menuForEvent(const ui::Event& event)
{
    auto holder = superview();
    return holder ? holder->menuForEvent(event) : nullptr;
}
