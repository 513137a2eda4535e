/*
 * Paints a hint in a text view while isShowingPlaceholder allows it. The base view draws first and
 * the hint goes on top, with its own text, font and colour; changing one of these asks for a
 * redraw.
 */
#include "VCommonUI/VMPlaceholderTextView.h"

#include "ui/GraphicsContext.h"
#include "ui/TextContainer.h"
#include "ui/TextDrawingAttributes.h"

VMPlaceholderTextViewRef VMPlaceholderTextView::create(const ui::Rect& frame)
{
    VMPlaceholderTextViewRef view(new VMPlaceholderTextView(frame));
    // Runs once the shared pointer owns the view, which is not yet the case inside the
    // constructor.
    view->didCreate();
    return view;
}

void VMPlaceholderTextView::setPlaceholderString(std::string text)
{
    m_placeholder = std::move(text);
    setNeedsDisplay(true);
}

void VMPlaceholderTextView::setPlaceholderFont(ui::FontRef font)
{
    m_placeholderFont = std::move(font);
    setNeedsDisplay(true);
}

void VMPlaceholderTextView::setPlaceholderColor(ui::ColorRef color)
{
    m_placeholderColor = std::move(color);
    setNeedsDisplay(true);
}

// The hint starts where the first line of text would.
void VMPlaceholderTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextView::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !isShowingPlaceholder())
        return;
    const double padding = textContainer() ? textContainer()->lineFragmentPadding() : 0;
    const ui::Point origin = textContainerOrigin();
    // Origin and padding are taken off both sides: 200 wide with origin 5 and padding 5 gives a
    // hint 180 wide at x 10.
    const ui::Rect area(origin.x + padding, origin.y, bounds().size.width - origin.x * 2 - padding * 2,
                        bounds().size.height - origin.y * 2);
    ui::TextDrawingAttributes attributes { .font = m_placeholderFont ? m_placeholderFont : ui::Font::systemFontOfSize(12) };
    context->setFillColor(m_placeholderColor);
    context->drawText(m_placeholder, area, attributes.toDictionary());
}
