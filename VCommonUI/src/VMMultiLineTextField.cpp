/*
 * A text field that wraps at word boundaries and can count its lines. It starts without a border,
 * which can be turned on later.
 */
#include "VCommonUI/VMMultiLineTextField.h"

#include "ui/TextMeasurer.h"

VMMultiLineTextField::VMMultiLineTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
    setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    setUsesSingleLineMode(false);
    setBezeled(false);
    setBordered(false);
}

VMMultiLineTextFieldRef VMMultiLineTextField::create(const ui::Rect& frame)
{
    return VMMultiLineTextFieldRef(new VMMultiLineTextField(frame));
}

void VMMultiLineTextField::setDrawsBorder(bool draws)
{
    m_drawsBorder = draws;
    setBordered(draws);
}

// The count is measured afresh from the current text and frame width, so it can change when either
// does.
uint32_t VMMultiLineTextField::numberOfLines() const
{
    return ui::TextMeasurer::shared()->numberOfLines(attributedStringValue(), frame().size.width);
}
