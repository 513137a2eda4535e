#pragma once

#include <string_view>

namespace ui {

// A responder that carries out standard commands by name ("copy:", "paste:",
// "selectAll:"): what a menu item without a target reaches along the key
// window's responder chain. It may also decide whether the item is enabled.
class ActionResponder {
public:
    virtual ~ActionResponder() = default;
    virtual bool respondsToAction(std::string_view selector) const = 0;
    virtual void performAction(std::string_view selector) = 0;
    virtual bool validateAction(std::string_view selector) const
    {
        (void)selector;
        return true;
    }
};

} // namespace ui
