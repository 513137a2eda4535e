#include "chatlists/VMChatGroupListBaseRowView.h"

std::shared_ptr<VMChatGroupListBaseRowView> VMChatGroupListBaseRowView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGroupListBaseRowView>(new VMChatGroupListBaseRowView(frame));
}

void VMChatGroupListBaseRowView::drawBackgroundInRect(const ui::Rect& dirtyRect)
{
    setGroupRowStyle(false);
    ui::TableRowView::drawBackgroundInRect(dirtyRect);
}
