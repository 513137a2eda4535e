/*
 * Builds the two window kinds through factories, since their constructors are protected. Content
 * rectangle and style mask go to the panel unchanged; the defer argument is accepted but has no
 * effect.
 */
#include "participants/VMInvisibleWindow.h"

std::shared_ptr<VMInvisibleWindow> VMInvisibleWindow::create(const ui::Rect& contentRect, uint32_t styleMask, bool /*defer*/)
{
    return std::shared_ptr<VMInvisibleWindow>(new VMInvisibleWindow(contentRect, styleMask));
}

std::shared_ptr<VMIgnordAccessibilityInvisibleWindow> VMIgnordAccessibilityInvisibleWindow::create(const ui::Rect& contentRect,
                                                                                                   uint32_t styleMask, bool /*defer*/)
{
    return std::shared_ptr<VMIgnordAccessibilityInvisibleWindow>(new VMIgnordAccessibilityInvisibleWindow(contentRect, styleMask));
}
