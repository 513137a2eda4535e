/*
 * Makes a background view that starts out opaque white with the default corner radius; create sets
 * both, after the constructor has run.
 */
#include "VCommonUI/VMChatRoundedCornersView.h"

#include "ui/Color.h"

VMChatRoundedCornersView::VMChatRoundedCornersView(const ui::Rect& frame)
    : VMBackgroundView(frame)
{
}

std::shared_ptr<VMChatRoundedCornersView> VMChatRoundedCornersView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatRoundedCornersView> view(new VMChatRoundedCornersView(frame));
    view->setBackgroundColor(ui::Color::colorWithCalibratedRed(1, 1, 1, 1));
    view->setCornerRadius(kDefaultCornerRadius);
    return view;
}
