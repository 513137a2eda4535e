/*
 * Draws a single emoji cell: a rounded background that depends on the hover flag, then either a
 * bundled picture or emoji text, chosen by the string's prefix. Setters store their value and ask
 * for a redraw, and all drawing starts in drawRect.
 */
#include "emoji/sysemoji/VMSysEmojiItemView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "emoji/unicode/EmojiDisplayFont.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {
constexpr double kSysEmojiItemPictureSize = 24;
} // namespace

std::shared_ptr<VMSysEmojiItemView> VMSysEmojiItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSysEmojiItemView>(new VMSysEmojiItemView(frame));
}

void VMSysEmojiItemView::setIsHovered(bool hovered)
{
    m_isHovered = hovered;
    setNeedsDisplay(true);
}

void VMSysEmojiItemView::setEmojiUnicodeString(std::string text)
{
    m_emojiUnicodeString = std::move(text);
    setNeedsDisplay(true);
}

void VMSysEmojiItemView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(m_isHovered ? ui::Color::colorWithDeviceRed(232 / 255.0, 232 / 255.0, 239 / 255.0, 1) : ui::Color::whiteColor());
    // Inset by 2 points on each side, so a 34-point cell has a 30-point square and neighbouring
    // highlights do not touch.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(b.origin.x + 2, b.origin.y + 2, b.size.width - 4, b.size.height - 4), 2, 2));
    // rfind with position 0 can match at the start alone, so this is a prefix test that does not
    // scan the rest of the string.
    if (m_emojiUnicodeString.rfind("vm_", 0) == 0)
        drawPicture(b.size);
    else
        drawEmojiText(b.size);
}

void VMSysEmojiItemView::drawPicture(const ui::Size& size)
{
    // A name without a picture leaves just the background.
    auto image = VPBundleHelper::getImageByName(m_emojiUnicodeString);
    if (!image)
        return;
    // In a 34-point cell the spare 10 points give x = 5 and y = 5 + 1 = 6; the view is flipped, so
    // the extra point moves the picture down.
    const ui::Rect place(std::ceil(size.width - kSysEmojiItemPictureSize) * 0.5,
                         std::floor((size.height - kSysEmojiItemPictureSize) * 0.5) + 1, kSysEmojiItemPictureSize, kSysEmojiItemPictureSize);
    // The context is used without a test because drawRect, the caller, has already returned if
    // there is none.
    ui::GraphicsContext::current()->drawImage(image, place, {}, 1.0, ui::CompositingOperation::SourceOver, true);
}

void VMSysEmojiItemView::drawEmojiText(const ui::Size& size)
{
    auto* measurer = ui::TextMeasurer::shared();
    if (!measurer || m_emojiUnicodeString.empty())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = emoji_display::emojiFontOrSystemFont(22, 20);
    drawing.wraps = false;
    const ui::Size text = measurer->sizeOfString(m_emojiUnicodeString, drawing.font);
    // The width is rounded up before halving and the height down after it: in a 34-point cell,
    // text of 27.3 by 26.5 points lands at x = 7 * 0.5 = 3.5 and y = floor(3.75) = 3.
    const ui::Rect place(std::ceil(size.width - text.width) * 0.5, std::floor((size.height - text.height) * 0.5), text.width, text.height);
    auto* context = ui::GraphicsContext::current();
    context->setFillColor(ui::Color::blackColor());
    context->drawText(m_emojiUnicodeString, place, drawing.toDictionary());
}
