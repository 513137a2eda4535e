#pragma once

#include <memory>

#include "ui/TextField.h"

// The filter input after the last token of a recipient token field: a click
// gives it the keyboard at once, and while it has the keyboard the token
// scroll view around it shows its focus border.
class VMTokenInputField : public ui::TextField {
public:
    static std::shared_ptr<VMTokenInputField> create(const ui::Rect& frame = {});

    bool becomeFirstResponder() override;
    void mouseDown(const ui::Event& event) override;
    void rightMouseDown(const ui::Event& event) override;

protected:
    explicit VMTokenInputField(const ui::Rect& frame);
    void textDidEndEditing(ui::TextMovement movement) override;

private:
    void takeKeyboard();
    void showFocusAround(bool focused);
};
