#include "VCommonUI/VMPTTokenCells.h"

#include "ui/Font.h"
#include "ui/TextMeasurer.h"

void VMPTTokenCell::setTitle(std::string title)
{
    m_title = std::move(title);
    ui::TextMeasurer* measurer = ui::TextMeasurer::shared();
    const double width = measurer ? measurer->sizeOfString(m_title, ui::Font::systemFontOfSize(0)).width : 0;
    setCellSize({ width + kPadding, kHeight });
}

std::shared_ptr<VMPTAtUserCell> VMPTAtUserCell::create() { return std::shared_ptr<VMPTAtUserCell>(new VMPTAtUserCell()); }

std::shared_ptr<VMPTEmojiCell> VMPTEmojiCell::create() { return std::shared_ptr<VMPTEmojiCell>(new VMPTEmojiCell()); }

std::shared_ptr<VMPTCommandCell> VMPTCommandCell::create()
{
    return std::shared_ptr<VMPTCommandCell>(new VMPTCommandCell());
}

std::shared_ptr<VMChatInviteCell> VMChatInviteCell::create()
{
    return std::shared_ptr<VMChatInviteCell>(new VMChatInviteCell());
}
