#pragma once

#include <memory>

#include "ui/TokenField.h"

class VMChatTokenField;

// Told when a chat token field takes the keyboard.
class VMChatTokenFieldDelegate {
public:
    virtual ~VMChatTokenFieldDelegate() = default;
    virtual void fieldBecomeFirstResponder(VMChatTokenField& field) = 0;
};

// The recipients field of the chat windows: a token field that tells its
// delegate (when the delegate is a VMChatTokenFieldDelegate) each time it
// takes the keyboard, so that the window can show its search list.
class VMChatTokenField : public ui::TokenField {
public:
    static std::shared_ptr<VMChatTokenField> create(const ui::Rect& frame = {});

    bool becomeFirstResponder() override;

protected:
    explicit VMChatTokenField(const ui::Rect& frame);
};
