/*
 * An outline view under shared ownership that turns off the standard focus ring, so the toolkit
 * draws none around it.
 */
#include "VCommonUI/VMInnerFocusRingOutlineView.h"

std::shared_ptr<VMInnerFocusRingOutlineView> VMInnerFocusRingOutlineView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInnerFocusRingOutlineView>(new VMInnerFocusRingOutlineView(frame));
}

VMInnerFocusRingOutlineView::VMInnerFocusRingOutlineView(const ui::Rect& frame)
    : ui::OutlineView(frame)
{
    setFocusRingType(ui::FocusRingType::None);
}
