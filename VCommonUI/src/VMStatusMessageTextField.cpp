/*
 * A status text field that changes its background under the pointer and tells a weakly held
 * delegate when editing begins and ends. Focus changes go to the base class first, and the
 * delegate hears only of those it accepts.
 */
#include "VCommonUI/VMStatusMessageTextField.h"

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

VMStatusMessageTextFieldRef VMStatusMessageTextField::create(const ui::Rect& frame)
{
    return VMStatusMessageTextFieldRef(new VMStatusMessageTextField(frame));
}

VMStatusMessageTextField::VMStatusMessageTextField(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

void VMStatusMessageTextField::setNormalBackgroundColor(ui::ColorRef color)
{
    m_normalBackgroundColor = std::move(color);
    // While the pointer is over the field the new colour is only stored; showHover applies it on
    // exit.
    if (!m_hovered)
        setBackgroundColor(m_normalBackgroundColor);
}

bool VMStatusMessageTextField::becomeFirstResponder()
{
    if (!ui::TextField::becomeFirstResponder())
        return false;
    if (auto delegate = m_statusDelegate.lock(); delegate && isEditable())
        delegate->statusTextFieldBeginEdit(*this);
    return true;
}

bool VMStatusMessageTextField::resignFirstResponder()
{
    // Read before the base call, which may end the editing and so change the answer.
    const bool wasWriting = isEditing() && isEditable();
    if (!ui::TextField::resignFirstResponder())
        return false;
    if (auto delegate = m_statusDelegate.lock(); delegate && wasWriting)
        delegate->statusTextFieldEndEdit(*this);
    return true;
}

void VMStatusMessageTextField::mouseEntered(const ui::Event&) { showHover(true); }

void VMStatusMessageTextField::mouseExited(const ui::Event&) { showHover(false); }

void VMStatusMessageTextField::showHover(bool hovered)
{
    m_hovered = hovered;
    // Without a hover colour the normal one is used; if that is missing too, the background stays
    // as it is.
    const ui::ColorRef color = hovered && m_hoverBackgroundColor ? m_hoverBackgroundColor : m_normalBackgroundColor;
    if (color)
        setBackgroundColor(color);
    setNeedsDisplay(true);
}

ui::Rect VMStatusMessageTextField::textRect() const
{
    if (!m_cell)
        return ui::TextField::textRect();
    // A field with no font is measured as if it had the 13-point system font.
    const ui::FontRef shownFont = font() ? font() : ui::Font::systemFontOfSize(13);
    return m_cell->titleRectForBounds(bounds(), ui::TextMeasurer::shared()->metricsOfFont(*shownFont).lineHeight());
}
