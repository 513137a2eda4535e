/*
 * A text field with a selected range that typing and deleting replace, and a rounded border whose
 * colour can change during editing. With an empty selection, edits go to the base class.
 */
#include "VCommonUI/VMTextField.h"

#include <algorithm>

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMTextField> VMTextField::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTextField>(new VMTextField(frame));
}

// Clamped to the text: in five bytes, location 3 with length 10 becomes length 2, and location 9
// becomes an empty range at 5.
void VMTextField::setSelectedRange(Range range)
{
    const size_t size = stringValue().size();
    range.location = std::min(range.location, size);
    range.length = std::min(range.length, size - range.location);
    m_selection = range;
}

void VMTextField::setObjectValue(base::Value value)
{
    // An old range might not fit the new value, so it is dropped first.
    m_selection = {};
    ui::TextField::setObjectValue(std::move(value));
}

void VMTextField::insertText(std::string_view text)
{
    if (m_selection.length == 0)
        return ui::TextField::insertText(text);
    replaceSelection(text);
}

void VMTextField::deleteBackward()
{
    if (m_selection.length == 0)
        return ui::TextField::deleteBackward();
    replaceSelection({});
}

void VMTextField::replaceSelection(std::string_view text)
{
    if (!isEditable() || !isEnabled())
        return;
    std::string result = stringValue();
    // std::string::replace throws if the location is past the end, which the clamping in
    // setSelectedRange guards against.
    result.replace(m_selection.location, m_selection.length, text);
    // The selection goes with the edit, before the delegate hears of it and
    // may select a new completion.
    performEdit([&] {
        m_selection = {};
        storeValue(base::Value(std::move(result)));
    });
}

ui::ColorRef VMTextField::currentBorderColor() const
{
    if (m_borderWidth <= 0)
        return nullptr;
    return isEditing() && m_activeBorderColor ? m_activeBorderColor : m_borderColor;
}

void VMTextField::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextField::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    const ui::ColorRef color = currentBorderColor();
    if (!context || !color)
        return;
    // A stroke is centred on its path, so half its width is kept inside: a border of 2 in a 100 by
    // 30 field follows (1, 1, 98, 28).
    const double inset = m_borderWidth / 2;
    const ui::Rect rect(inset, inset, bounds().size.width - m_borderWidth, bounds().size.height - m_borderWidth);
    auto path = ui::BezierPath::bezierPathWithRoundedRect(rect, m_cornerRadius, m_cornerRadius);
    path->setLineWidth(m_borderWidth);
    context->setStrokeColor(color);
    context->strokePath(*path);
}
