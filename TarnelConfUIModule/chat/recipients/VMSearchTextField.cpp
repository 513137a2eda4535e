#include "chat/recipients/VMSearchTextField.h"

std::shared_ptr<VMSearchTextField> VMSearchTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSearchTextField>(new VMSearchTextField(frame));
}

// The action goes to the delegate: it is sent while the delegate lives,
// whatever the target.
void VMSearchTextField::textDidChange()
{
    if (!delegate())
        return;
    Action toDelegate = targetAction();
    toDelegate.clearTarget();
    toDelegate.send(*this);
}
