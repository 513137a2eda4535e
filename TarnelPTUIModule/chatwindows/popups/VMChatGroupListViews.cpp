/*
 * Builds the mention popup's window and card through factories that return shared ownership, and
 * draws a member's picture by handing a centred square to the circle drawing both popups share.
 */
#include "chatwindows/popups/VMChatGroupListViews.h"

#include <algorithm>

std::shared_ptr<VMChatGroupListWindow> VMChatGroupListWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMChatGroupListWindow> window(new VMChatGroupListWindow(contentRect));
    window->setUpPopup();
    return window;
}

std::shared_ptr<VMChatGroupListWindowContentView> VMChatGroupListWindowContentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGroupListWindowContentView>(new VMChatGroupListWindowContentView(frame));
}

std::shared_ptr<VMChatGroupImageCell> VMChatGroupImageCell::create(const ui::Rect& frame, ui::ImageRef image)
{
    return std::shared_ptr<VMChatGroupImageCell>(new VMChatGroupImageCell(frame, std::move(image)));
}

ui::Rect VMChatGroupImageCell::imageSquare() const
{
    const ui::Rect b = bounds();
    // One point stays free at each end of the shorter side: a 40 by 30 cell gives a 28 point
    // square at (6, 1).
    const double side = std::min(b.size.width, b.size.height) - 2;
    return { b.origin.x + (b.size.width - side) / 2, b.origin.y + (b.size.height - side) / 2, side, side };
}

void VMChatGroupImageCell::drawRect(const ui::Rect&)
{
    chatwindows::drawImageInCircle(m_image, imageSquare());
}
