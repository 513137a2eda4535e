/*
 * Draws a quick-start button from the top down and works out how wide it should be. drawRect keeps
 * a running y that each part moves on, so a missing image or title lets the parts below move up.
 * Image and title colour are picked afresh on each draw from the pressed and hovered state.
 */
#include "meetingwindow/screens/VMQuickStartButton.h"

#include <algorithm>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kQuickStartTextRowHeight = 17;

ui::TextAttributes centredMiddleTruncated(ui::FontRef font, ui::ColorRef color)
{
    ui::TextAttributes attributes;
    attributes.font = std::move(font);
    attributes.foregroundColor = std::move(color);
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Center);
    paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    attributes.paragraphStyle = paragraph;
    return attributes;
}

} // namespace

std::shared_ptr<VMQuickStartButton> VMQuickStartButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMQuickStartButton>(new VMQuickStartButton(frame));
}

double VMQuickStartButton::getBtnWidth() const
{
    // The present width is a floor, so the result never shrinks a button unless it is above the
    // cap: at 180 wide, a 210 subtitle gives 210 and a 260 one gives 230.
    double width = std::max<double>(getTitleStringWidth(), frame().size.width);
    if (m_subTitle)
        width = std::max(width, ui::TextMeasurer::shared()->sizeOfString(*m_subTitle, font()).width);
    return std::min(width, kMaxWidth);
}

ui::ImageRef VMQuickStartButton::imageToDraw() const
{
    // Pressed wins over hovered, and a state without its own image falls through to the next,
    // ending at the normal one.
    if (isHighlighted() && pressImage())
        return pressImage();
    if (hovered() && hoverImage())
        return hoverImage();
    return normalImage();
}

ui::ColorRef VMQuickStartButton::titleColorToDraw() const
{
    if (isHighlighted() && pressTitleColor())
        return pressTitleColor();
    if (hovered() && hoverTitleColor())
        return hoverTitleColor();
    return normalTitleColor();
}

void VMQuickStartButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (!ui::GraphicsContext::current())
        return;
    const double width = bounds().size.width;
    double y = 0;
    // With a 100 point high image the title starts at 110 and the subtitle at 132; without an
    // image they start at 0 and 22.
    if (auto image = imageToDraw()) {
        drawImageAt(image, ui::Point((width - image->size().width) / 2, 0));
        y = image->size().height + 10;
    }
    if (!title().empty()) {
        const auto attributes = centredMiddleTruncated(font(), titleColorToDraw());
        drawStringInRect(title(), ui::Rect(0, y, width, kQuickStartTextRowHeight), &attributes);
        y += 22;
    }
    if (m_subTitle) {
        auto green = ui::Color::colorWithDeviceRed(83.0 / 256, 215.0 / 256, 105.0 / 256, 1);
        const auto attributes = centredMiddleTruncated(ui::Font::systemFontOfSize(11), green);
        drawStringInRect(*m_subTitle, ui::Rect(0, y, width, kQuickStartTextRowHeight), &attributes);
    }
}
