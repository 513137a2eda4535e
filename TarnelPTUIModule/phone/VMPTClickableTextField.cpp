#include "phone/VMPTClickableTextField.h"

std::shared_ptr<VMPTClickableTextField> VMPTClickableTextField::create(const ui::Rect& frame)
{
    auto field = std::shared_ptr<VMPTClickableTextField>(new VMPTClickableTextField(frame));
    field->setEditable(false);
    field->setSelectable(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    return field;
}

VMPTClickableTextField::VMPTClickableTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

// The click never reaches the field's own handling, so it never starts
// editing or selecting, with or without a delegate.
void VMPTClickableTextField::mouseDown(const ui::Event&)
{
    if (auto delegate = m_actionDelegate.lock())
        delegate->openSettingsAccount();
}
