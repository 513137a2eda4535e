/*
 * Shows one text label inside a plain view, inset from both sides by the same offset and centred
 * vertically. Setters that touch text, font, side or offset store their value and then run
 * layoutTitle, which recomputes the whole label frame from the current bounds, so they can be
 * called in any order.
 */
#include "VCommonUI/VMTitleOffsetView.h"

#include <algorithm>

#include "ui/AttributedString.h"
#include "ui/TextMeasurer.h"

VMTitleOffsetView::VMTitleOffsetView(const ui::Rect& frame)
    : ui::View(frame)
    , m_label(ui::TextField::labelWithString(""))
{
}

void VMTitleOffsetView::installTitleLabel()
{
    addSubview(m_label);
    layoutTitle();
}

void VMTitleOffsetView::setTitle(std::string title)
{
    m_title = std::move(title);
    m_label->setStringValue(m_title);
    layoutTitle();
}

// A colour changes neither the size nor the place of the text, so no layout follows.
void VMTitleOffsetView::setTitleColor(ui::ColorRef color) { m_label->setTextColor(std::move(color)); }

void VMTitleOffsetView::setTitleFont(ui::FontRef font)
{
    m_label->setFont(std::move(font));
    layoutTitle();
}

void VMTitleOffsetView::setTitleOnLeftSide(bool onLeftSide)
{
    m_titleOnLeftSide = onLeftSide;
    layoutTitle();
}

void VMTitleOffsetView::setLeftOffset(double offset)
{
    m_leftOffset = offset;
    layoutTitle();
}

void VMTitleOffsetView::setUpsideDownMode(bool upsideDown)
{
    m_upsideDownMode = upsideDown;
    layoutTitle();
}

void VMTitleOffsetView::frameDidChange(const ui::Rect&) { layoutTitle(); }

double VMTitleOffsetView::titleWidth() const
{
    ui::TextAttributes attributes;
    attributes.font = m_label->font();
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(m_title, attributes)).width;
}

void VMTitleOffsetView::layoutTitle()
{
    const ui::Size size = bounds().size;
    // The offset comes off both sides: a view 200 wide with an offset of 20 leaves a label 160
    // wide at x 20. The clamp stops the width going negative once the offset passes half the view.
    const double width = std::max(0.0, size.width - 2 * m_leftOffset);
    m_label->setAlignment(m_titleOnLeftSide ? ui::TextAlignment::Left : ui::TextAlignment::Center);
    // The height the text needs when wrapped at this width, capped by the view so a long title
    // cannot spill out.
    const double height = std::min(size.height, m_label->cellSizeForBounds(ui::Rect(0, 0, width, ui::TextMeasurer::kUnbounded)).height);
    m_label->setFrame(ui::Rect(m_leftOffset, (size.height - height) * 0.5, width, height));
}
