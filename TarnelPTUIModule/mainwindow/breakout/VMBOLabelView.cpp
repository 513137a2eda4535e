/*
 * Measures, draws and fits a wrapped, centred text. Drawing and fitting share one measurement, so
 * the drawn block matches the fitted height. Title and font must be set before sizeToFit, which
 * does not run again when they change.
 */
#include "mainwindow/breakout/VMBOLabelView.h"

#include "ui/AttributedString.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {
constexpr double kBOLabelExtraHeight = 2;
} // namespace

std::shared_ptr<VMBOLabelView> VMBOLabelView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMBOLabelView>(new VMBOLabelView(frame));
}

// The text laid out, word-wrapped and without line padding, in the column.
ui::Size VMBOLabelView::textSize() const
{
    ui::TextAttributes look;
    // Without a font, the measurement uses the system font at its standard size.
    look.font = m_font ? m_font : ui::Font::systemFontOfSize(ui::Font::kSystemFontSize);
    const double column = bounds().size.width - kColumnInset;
    return ui::TextMeasurer::shared()->usedSize(ui::AttributedString(m_title, look),
                                               ui::Size(column, ui::TextMeasurer::kUnbounded), 0);
}

void VMBOLabelView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size text = textSize();
    const ui::Rect b = bounds();
    ui::TextDrawingAttributes drawing;
    drawing.font = m_font;
    drawing.alignment = ui::TextAlignment::Center;
    base::Dictionary attributes = drawing.toDictionary();
    // With no colour set, the attribute is left out altogether.
    if (m_titleColor)
        attributes.set("NSColor", base::Value(m_titleColor));
    context->drawText(m_title, ui::Rect(b.origin.x + (b.size.width - text.width) / 2, b.origin.y + (b.size.height - text.height) / 2,
                                        text.width, text.height),
                      std::move(attributes));
}

void VMBOLabelView::sizeToFit()
{
    double needed = textSize().height + kBOLabelExtraHeight;
    // Measured again at each step, as a smaller font can also wrap into fewer lines. A label
    // without a font skips the loop and only changes height. The smaller font stays in m_font
    // afterwards.
    while (frame().size.height < needed && m_font && m_font->pointSize() > kMinimumShrinkSize) {
        m_font = m_font->fontWithSize(m_font->pointSize() - 1);
        needed = textSize().height + kBOLabelExtraHeight;
    }
    const ui::Rect old = frame();
    // Half of the height change goes above and half below. A label at y 160, 28 high, that needs
    // 48 moves to 150, and its centre stays at 174. A shorter text shrinks the label the same way.
    setFrame(ui::Rect(old.origin.x, old.origin.y - (needed - old.size.height) / 2, old.size.width, needed));
}
