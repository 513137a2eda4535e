/*
 * Builds a member cell whose picture and name keep fixed places; setTextField() hands the label to
 * the base class, so the table code can reach it through textField().
 */
#include "chatwindows/editing/VMChatEditingTableCellView.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "ui/Font.h"
#include "ui/TextField.h"

std::shared_ptr<VMChatEditingTableCellView> VMChatEditingTableCellView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatEditingTableCellView> cell(new VMChatEditingTableCellView(frame));
    cell->m_roundImageView = VMPTRoundImageView::create(ui::Rect(8, (kHeight - 28) / 2, 28, 28));
    auto name = ui::TextField::labelWithString("");
    // In a 300 point frame the name runs from 44 to 292.
    name->setFrame(ui::Rect(44, (kHeight - 18) / 2, frame.size.width - 52, 18));
    name->setFont(ui::Font::systemFontOfSize(13));
    cell->addSubview(cell->m_roundImageView);
    cell->addSubview(name);
    cell->setTextField(name);
    return cell;
}
