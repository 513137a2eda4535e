/*
 * Moves the keyboard to the input on either mouse button and passes its focus on to the token
 * scroll view around it. Gaining the keyboard turns the border on and the end of editing turns it
 * off.
 */
#include "chatlists/tokens/VMTokenInputField.h"

#include "chatlists/VMTokenScrollView.h"
#include "ui/Window.h"

std::shared_ptr<VMTokenInputField> VMTokenInputField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTokenInputField>(new VMTokenInputField(frame));
}

VMTokenInputField::VMTokenInputField(const ui::Rect& frame)
    : ui::TextField(frame)
{
    setFocusRingType(ui::FocusRingType::None);
}

void VMTokenInputField::takeKeyboard()
{
    // Asking again while already first responder is avoided, as it could end and restart the
    // editing in progress.
    auto host = window();
    if (host && host->firstResponder().get() != this)
        host->makeFirstResponder(self<VMTokenInputField>());
}

// The click only gives the keyboard: it does not go on to place the caret.
void VMTokenInputField::mouseDown(const ui::Event& /*event*/) { takeKeyboard(); }

void VMTokenInputField::rightMouseDown(const ui::Event& event)
{
    takeKeyboard();
    ui::TextField::rightMouseDown(event);
}

bool VMTokenInputField::becomeFirstResponder()
{
    const bool became = ui::TextField::becomeFirstResponder();
    // A refused focus leaves the border as it was.
    if (became)
        showFocusAround(true);
    return became;
}

void VMTokenInputField::textDidEndEditing(ui::TextMovement movement)
{
    ui::TextField::textDidEndEditing(movement);
    showFocusAround(false);
}

void VMTokenInputField::showFocusAround(bool focused)
{
    // Outside a token scroll view there is no border to change.
    auto scroll = std::dynamic_pointer_cast<VMTokenScrollView>(enclosingScrollView());
    if (!scroll)
        return;
    scroll->setIsSelected(focused);
    scroll->setNeedsDisplay(true);
}
