/*
 * Creates the tab view with its frame, under shared ownership.
 */
#include "VCommonUI/VMNewTabView.h"

std::shared_ptr<VMNewTabView> VMNewTabView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMNewTabView>(new VMNewTabView(frame));
}
