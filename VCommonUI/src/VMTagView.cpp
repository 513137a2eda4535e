/*
 * Makes a VMTagView with the given frame, held by shared_ptr.
 */
#include "VCommonUI/VMTagView.h"

std::shared_ptr<VMTagView> VMTagView::create(const ui::Rect& frame) { return std::shared_ptr<VMTagView>(new VMTagView(frame)); }
