/*
 * Draws a button title in two styles while somebody talks: the title in bold, then a notice in the
 * regular font. The two drawing overrides and the width query hand over to VMButton when not
 * talking. While talking, getAttributeDisplayString builds the joined text, which is used only to
 * measure; the visible text comes from drawTalkingText, which draws the two parts separately
 * inside a rect the overrides work out. The text attributes live from the constructor until
 * cleanUp, and later calls fall back to default attributes.
 */
#include "toolbar/buttons/VMActiveTalkingButton.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMActiveTalkingButton> VMActiveTalkingButton::create(const ui::Rect& frame)
{
    // The constructor is protected, so std::make_shared could not reach it.
    return std::shared_ptr<VMActiveTalkingButton>(new VMActiveTalkingButton(frame));
}

VMActiveTalkingButton::VMActiveTalkingButton(const ui::Rect& frame) : VMButton(frame)
{
    m_nameAttributes = ui::TextAttributes { .font = ui::Font::boldSystemFontOfSize(12), .foregroundColor = ui::Color::whiteColor() };
    m_normalAttributes = ui::TextAttributes { .font = ui::Font::systemFontOfSize(12), .foregroundColor = ui::Color::whiteColor() };
}

// In a destructor the call resolves to this class's cleanUp, which then runs the base's. If the
// owner has already cleaned up, this is a second run, and resetting an empty optional does
// nothing.
VMActiveTalkingButton::~VMActiveTalkingButton() { cleanUp(); }

void VMActiveTalkingButton::cleanUp()
{
    m_nameAttributes.reset();
    m_normalAttributes.reset();
    VMButton::cleanUp();
}

std::string VMActiveTalkingButton::talkingNotice()
{
    // The leading space parts the name from the notice and stays outside the localized string, so
    // translations need not carry it.
    return base::stringWithFormat(" %@", { VPBundleHelper::localizedString("is talking ...") });
}

std::optional<ui::AttributedString> VMActiveTalkingButton::getAttributeDisplayString() const
{
    if (!m_isTalking || !hasTitle())
        return std::nullopt;
    ui::AttributedString text(title(), m_nameAttributes.value_or(ui::TextAttributes {}));
    text.append(talkingNotice(),
                m_normalAttributes.value_or(ui::TextAttributes {}));
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(alignment());
    paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    // Added last and over the whole length, so that the bold and the regular run share one
    // alignment and one truncation mode.
    text.addAttributes(ui::TextAttributes { .paragraphStyle = paragraph }, base::Range { 0, text.length() });
    return text;
}

int VMActiveTalkingButton::getTitleStringWidth() const
{
    if (!m_isTalking)
        return VMButton::getTitleStringWidth();
    auto text = getAttributeDisplayString();
    // Rounded up so that a fraction of a point is not cut off: 83.2 gives 84. Talking without a
    // title gives 0, not the base class's width.
    return text ? static_cast<int>(std::ceil(ui::TextMeasurer::shared()->sizeOfString(*text).width)) : 0;
}

// The name and the notice one after the other in the rect, each with its own
// attributes, the notice cut at the rect's right edge.
void VMActiveTalkingButton::drawTalkingText(const ui::Rect& rect) const
{
    if (!m_isTalking || !hasTitle())
        return;
    const ui::TextAttributes name = m_nameAttributes.value_or(ui::TextAttributes {});
    const ui::TextAttributes normal = m_normalAttributes.value_or(ui::TextAttributes {});
    // The name is measured alone because its width decides where the notice starts.
    const double nameWidth = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(title(), name)).width;
    drawStringInRect(title(), ui::Rect(rect.origin.x, rect.origin.y, std::min(nameWidth, rect.size.width), rect.size.height), &name);
    const double rest = rect.size.width - nameWidth;
    // A 60-point name in a 100-point rect leaves 40 points for the notice; a 90-point name in an
    // 80-point rect gives -10, and the notice is left out.
    if (rest > 0)
        drawStringInRect(talkingNotice(), ui::Rect(rect.origin.x + nameWidth, rect.origin.y, rest, rect.size.height), &normal);
}

void VMActiveTalkingButton::drawRectWithTitleOnly()
{
    auto text = getAttributeDisplayString();
    if (!m_isTalking || !text) {
        VMButton::drawRectWithTitleOnly();
        return;
    }
    const ui::Size measured = ui::TextMeasurer::shared()->sizeOfString(*text);
    const ui::Size size = bounds().size;
    // One point more than measured, but never wider than the button. An 80-point text in a
    // 120-point button gets 81 points and starts at ceil(19.5) = 20, before the horizontal adjust.
    const double width = std::min(measured.width + 1, size.width);
    const double y = std::floor((size.height - measured.height) / 2) + verticalAdjust();
    if (alignment() == ui::TextAlignment::Left || alignment() == ui::TextAlignment::Right)
        drawTalkingText(ui::Rect(leftMargin(), y, size.width - leftMargin() - rightMargin(), measured.height));
    else
        drawTalkingText(ui::Rect(horizontalAdjust() + std::ceil((size.width - width) / 2), y, width, measured.height));
}

void VMActiveTalkingButton::drawRectWithImageRight()
{
    if (!m_isTalking) {
        VMButton::drawRectWithImageRight();
        return;
    }
    auto image = getDisplayImage();
    const ui::Size size = bounds().size;
    const double imageWidth = image ? image->size().width : 0;
    double available = 0;
    if (auto text = getAttributeDisplayString()) {
        // What remains for the text once margins, gap and image are taken off: 200 - 10 - 4 - 16 -
        // 10 = 160. At zero or below the text is skipped, but the image is still drawn.
        available = size.width - leftMargin() - m_centerMargin - imageWidth - rightMargin();
        const double height = ui::TextMeasurer::shared()->sizeOfString(*text).height;
        if (available > 0)
            drawTalkingText(ui::Rect(leftMargin(), std::floor((size.height - height) / 2), available, height));
    }
    if (!image)
        return;
    // With a title the sum reduces to the button's width less the right margin and the image's
    // width, so the image ends at the right margin however long the name is. In the example above
    // that is 10 + 160 + 4 = 174, ending at 190.
    const double x = hasTitle() ? leftMargin() + available + m_centerMargin : leftMargin();
    drawImageAt(image, ui::Point(x, std::floor((size.height - image->size().height) / 2) + verticalAdjust()));
}
