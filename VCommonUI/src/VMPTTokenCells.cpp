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

void VMPTAtUserCell::setName(std::optional<std::string> name)
{
    m_name = std::move(name);
    setTitle(m_name.value_or(""));
}

std::shared_ptr<VMPTEmojiCell> VMPTEmojiCell::create() { return std::shared_ptr<VMPTEmojiCell>(new VMPTEmojiCell()); }

std::shared_ptr<VMPTEmojiCell> VMPTEmojiCell::createImageCell(ui::ImageRef image)
{
    auto cell = create();
    const ui::Size size = image && image->isValid() ? image->size() : ui::Size { kHeight, kHeight };
    cell->setImage(std::move(image));
    cell->setCellSize(size);
    return cell;
}

std::shared_ptr<VMPTCommandCell> VMPTCommandCell::create()
{
    return std::shared_ptr<VMPTCommandCell>(new VMPTCommandCell());
}

void VMPTCommandCell::setCommand(std::optional<std::string> command)
{
    m_command = std::move(command);
    setTitle(m_command.value_or(""));
}

std::shared_ptr<VMChatInviteCell> VMChatInviteCell::create()
{
    return std::shared_ptr<VMChatInviteCell>(new VMChatInviteCell());
}

void VMChatInviteCell::setName(std::optional<std::string> name)
{
    m_name = std::move(name);
    setTitle(m_name.value_or(""));
}
