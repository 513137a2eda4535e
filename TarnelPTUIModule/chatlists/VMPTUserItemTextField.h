#pragma once

#include <memory>

#include "ui/TextField.h"

// A name field of a list row that hands right-clicks and context-menu
// requests to the row holding it, so right-clicking a name opens the row's
// menu.
class VMPTUserItemTextField : public ui::TextField {
public:
    static std::shared_ptr<VMPTUserItemTextField> create(const ui::Rect& frame = {});

    void rightMouseDown(const ui::Event& event) override;
    std::shared_ptr<ui::Menu> menuForEvent(const ui::Event& event) override;

protected:
    explicit VMPTUserItemTextField(const ui::Rect& frame)
        : ui::TextField(frame)
    {
    }
};
