#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/TextField.h"

// The search field over the chat window's session list: it says when it
// takes the keyboard, so the search can start again on the text it holds.
class SessionSearchField : public ui::TextField {
public:
    static std::shared_ptr<SessionSearchField> create(const ui::Rect& frame);

    std::function<void(ui::TextField&)> onBecomeFirstResponder;

    bool becomeFirstResponder() override;

protected:
    explicit SessionSearchField(const ui::Rect& frame)
        : ui::TextField(frame)
    {
    }
};

// Passes the search field's end of editing and its commands to the chat window.
class SessionSearchFieldDelegate : public ui::TextFieldDelegate {
public:
    std::function<void()> onEndEditing;
    std::function<bool(std::string_view)> onCommand;

    void controlTextDidEndEditing(ui::TextField&, ui::TextMovement) override;
    bool doCommandBySelector(ui::TextField&, std::string_view selector) override;
};
