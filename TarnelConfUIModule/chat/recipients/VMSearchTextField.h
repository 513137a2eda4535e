#pragma once

#include <memory>

#include "ui/TextField.h"

// The chat's search field: every change of its text sends the field's action
// to its delegate (never to its target), so a list filters while the user
// types; the field reports neither the beginning nor the end of editing.
class VMSearchTextField : public ui::TextField {
public:
    static std::shared_ptr<VMSearchTextField> create(const ui::Rect& frame = {});

protected:
    explicit VMSearchTextField(const ui::Rect& frame) : ui::TextField(frame) { }

    void textDidBeginEditing() override { }
    void textDidEndEditing(ui::TextMovement) override { }
    void textDidChange() override;
};
