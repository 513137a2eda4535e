/*
 * Tells the delegate when the token field gains focus; if the base class refuses focus, no notice
 * is sent.
 */
#include "VCommonUI/VMChatTokenField.h"

std::shared_ptr<VMChatTokenField> VMChatTokenField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatTokenField>(new VMChatTokenField(frame));
}

VMChatTokenField::VMChatTokenField(const ui::Rect& frame)
    : ui::TokenField(frame)
{
}

bool VMChatTokenField::becomeFirstResponder()
{
    if (!ui::TokenField::becomeFirstResponder())
        return false;
    // The cast gives null for a missing delegate or one of another type, which is then passed
    // over.
    if (auto* watcher = dynamic_cast<VMChatTokenFieldDelegate*>(delegate().get()))
        watcher->fieldBecomeFirstResponder(*this);
    return true;
}
