/*
 * A text field that passes itself to its text-change signal after the base class has handled an
 * edit.
 */
#include "VCommonUI/VPKeyupTextField.h"

VPKeyupTextField::VPKeyupTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

std::shared_ptr<VPKeyupTextField> VPKeyupTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPKeyupTextField>(new VPKeyupTextField(frame));
}

void VPKeyupTextField::editDidChange()
{
    ui::TextField::editDidChange();
    m_textChange.send(*this);
}
