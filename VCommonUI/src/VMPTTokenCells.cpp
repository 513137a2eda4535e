/*
 * Cells that stand for a name, command, emoji or invitation. Name and command setters keep the
 * optional value and pass its text to setTitle, which also resizes the cell; a picture emoji takes
 * its size from the picture. The invitation cell draws itself as a pill, coloured by its style.
 */
#include "VCommonUI/VMPTTokenCells.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

void VMPTTokenCell::setTitle(std::string title)
{
    m_title = std::move(title);
    ui::TextMeasurer* measurer = ui::TextMeasurer::shared();
    // The invitation cell draws with this same font, so a change in one place must be made in the
    // other or the title no longer fits. Without a measurer the width is the padding alone.
    const double width = measurer ? measurer->sizeOfString(m_title, ui::Font::systemFontOfSize(0)).width : 0;
    setCellSize({ width + kPadding, kHeight });
}

std::shared_ptr<VMPTAtUserCell> VMPTAtUserCell::create() { return std::shared_ptr<VMPTAtUserCell>(new VMPTAtUserCell()); }

void VMPTAtUserCell::setName(std::optional<std::string> name)
{
    // The optional is kept as given, so no name and an empty name stay distinct here, though both
    // give an empty title.
    m_name = std::move(name);
    setTitle(m_name.value_or(""));
}

std::shared_ptr<VMPTEmojiCell> VMPTEmojiCell::create() { return std::shared_ptr<VMPTEmojiCell>(new VMPTEmojiCell()); }

std::shared_ptr<VMPTEmojiCell> VMPTEmojiCell::createImageCell(ui::ImageRef image)
{
    auto cell = create();
    // Read before the image is moved into the cell. A missing or invalid picture gives a square of
    // the standard height.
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

namespace {

struct InviteTokenLook {
    ui::ColorRef fill;
    ui::ColorRef text;
};

// Blue on pale blue; grey while the window is in the background; white on
// blue when selected.
InviteTokenLook inviteTokenLook(int style)
{
    switch (style) {
    case VMChatInviteCell::WindowNotKey:
        return { ui::Color::colorWithSRGBRed(0.9, 0.9, 0.92, 1), ui::Color::colorWithSRGBRed(0.4, 0.4, 0.45, 1) };
    case VMChatInviteCell::Selected:
        return { ui::Color::colorWithSRGBRed(45 / 255.0, 140 / 255.0, 1, 1), ui::Color::whiteColor() };
    // Covers the normal look and also a style number that matches no case.
    default:
        return { ui::Color::colorWithSRGBRed(0.88, 0.94, 1, 1), ui::Color::colorWithSRGBRed(45 / 255.0, 140 / 255.0, 1, 1) };
    }
}

} // namespace

void VMChatInviteCell::drawWithFrame(const ui::Rect& cellFrame, ui::View*)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const InviteTokenLook look = inviteTokenLook(m_style);
    // Half the height rounds each end into a semicircle.
    const double radius = cellFrame.size.height / 2;
    context->setFillColor(look.fill);
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(cellFrame, radius, radius));
    // Centring splits the padding added by setTitle evenly between both sides of the title.
    const auto attributes = stringAttributesWithColor(look.text, ui::Font::systemFontOfSize(0), ui::TextAlignment::Center);
    drawStringInRect(title(), cellFrame, &attributes);
}
