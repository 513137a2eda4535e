/*
 * Builds the image view and blanks its role description before any caller receives it.
 */
#include "participants/rows/VMHCImageView.h"

std::shared_ptr<VMHCImageView> VMHCImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMHCImageView>(new VMHCImageView(frame));
}

VMHCImageView::VMHCImageView(const ui::Rect& frame)
    : VMImageView(frame)
{
    setAccessibilityRoleDescription({});
}
