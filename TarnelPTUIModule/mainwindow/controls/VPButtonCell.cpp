/*
 * Paints a button from images and colours. Each drawing step picks its normal or highlighted
 * variant from the control's state at that moment, and falls back when a variant is unset, so a
 * cell needs only some of them.
 */
#include "mainwindow/controls/VPButtonCell.h"

#include "ui/TextMeasurer.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace {

constexpr double kTitleGap = 4; // between the image and the title

} // namespace

std::shared_ptr<VPButtonCell> VPButtonCell::create()
{
    return std::shared_ptr<VPButtonCell>(new VPButtonCell());
}

VPButtonCell::VPButtonCell()
{
    setImagePosition(ui::ImagePosition::ImageLeft);
    setBezelStyle(ui::BezelStyle::RegularSquare);
}

void VPButtonCell::drawBezelWithFrame(const ui::Rect& frame, const ui::Button& control)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_backgroundImage)
        return;
    bool highlighted = control.isHighlighted() && m_hilightedBackgoundImage;
    context->drawImage(highlighted ? m_hilightedBackgoundImage : m_backgroundImage, frame);
}

void VPButtonCell::drawImage(const ui::ImageRef& image, const ui::Rect& frame, const ui::Button& control)
{
    bool highlighted = control.isHighlighted() && m_hilightedImage;
    ui::ButtonCell::drawImage(highlighted ? m_hilightedImage : image, frame, control);
}

ui::Rect VPButtonCell::drawTitle(const std::string& title, const ui::Rect& frame, const ui::Button& control)
{
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(title, control.font());
    const ui::Size controlSize = control.bounds().size;
    const auto image = control.image();
    // An image 16 points wide puts the title at x = 20. Without one, a 60 point title in a 100
    // point control also starts at 20, as (100 - 60) / 2.
    const double x = image ? image->size().width + kTitleGap : (controlSize.width - size.width) / 2;
    // Only the height of the given frame is used; the position comes from the control's bounds. A
    // 16 point text in a 30 point control starts at 14 / 2 - 1 = 6.
    const ui::Rect place(x, (controlSize.height - size.height) / 2 - 1, size.width + 2, frame.height());
    // Unset colours fall back to white while highlighted and to grey otherwise.
    auto color = control.isHighlighted() ? (m_hilightedTitleColor ? m_hilightedTitleColor : ui::Color::whiteColor())
                                         : (m_titleColor ? m_titleColor : ui::Color::grayColor());
    if (auto* context = ui::GraphicsContext::current()) {
        ui::TextDrawingAttributes text { .font = control.font(), .wraps = false };
        context->setFillColor(color);
        context->drawText(title, place, text.toDictionary());
    }
    return place;
}
