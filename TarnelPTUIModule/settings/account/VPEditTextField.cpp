/*
 * Sends a mouse press to the click delegate and bypasses the base class; with no living delegate
 * the press is dropped.
 */
#include "settings/account/VPEditTextField.h"

std::shared_ptr<VPEditTextField> VPEditTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPEditTextField>(new VPEditTextField(frame));
}

VPEditTextField::VPEditTextField(const ui::Rect& frame)
    : ui::ExpandingTextField(frame)
{
}

void VPEditTextField::mouseDown(const ui::Event& /*event*/)
{
    if (auto delegate = m_clickDelegate.lock())
        delegate->clickedNameField();
}
