/*
 * Text field that keeps its text laid out in a format, where '#' is a place for an allowed
 * character and any other character is a separator. An edit reaches acceptsEdit, which has layOut
 * strip the separators and put them back where the format wants them; formatDidChange does the
 * same to text already in the field. While the field is being edited it also draws a coloured ring
 * and border.
 */
#include "VCommonUI/VMDirectShareTextField.h"

#include <algorithm>

#include "ui/Geometry.h"
#include "ui/GraphicsContext.h"

VMDirectShareTextFieldRef VMDirectShareTextField::create(const ui::Rect& frame)
{
    VMDirectShareTextFieldRef field(new VMDirectShareTextField(frame));
    // Done after construction because the formatter holds a weak reference, which needs an owning
    // pointer to exist.
    installFormatter(field);
    return field;
}

bool VMDirectShareTextField::isSeparator(char c) const
{
    return c != '#' && format().find(c) != std::string::npos;
}

std::string VMDirectShareTextField::textWithoutSeparators(const std::string& text) const
{
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [this](char c) { return !isSeparator(c); });
    return result;
}

// The format's characters are single bytes; a byte of a character of several
// bytes is never in the allowed set, so such text does not fit.
std::optional<std::string> VMDirectShareTextField::layOut(const std::string& text) const
{
    if (format().empty())
        return text;
    // With the format "##-##" and digits allowed, "123" becomes "12-3". A separator is written
    // only ahead of a character that follows it, so "12-" becomes "12".
    const std::string characters = textWithoutSeparators(text);
    std::string result;
    size_t place = 0;
    for (char c : characters) {
        while (place < format().size() && format()[place] != '#')
            result += format()[place++];
        // One character too many or not allowed rejects the whole text; nothing is cut off to make
        // it fit.
        if (place == format().size() || characterSet().find(c) == std::string::npos)
            return std::nullopt;
        result += c;
        ++place;
    }
    return result;
}

// False with proposed untouched refuses the edit; false with proposed filled offers the laid-out
// text in its place.
bool VMDirectShareTextField::acceptsEdit(const std::string& partial, std::string& proposed) const
{
    const auto laidOut = layOut(partial);
    if (!laidOut)
        return false;
    if (*laidOut == partial)
        return true;
    proposed = *laidOut;
    return false;
}

void VMDirectShareTextField::formatDidChange()
{
    const std::string text = stringValue();
    const auto laidOut = layOut(text);
    // Text that does not fit the new format stays as it is.
    if (laidOut && *laidOut != text)
        setStringValue(*laidOut);
}

void VMDirectShareTextField::setFocusColors(ui::ColorRef ringColor, ui::ColorRef borderColor)
{
    m_focusRingColor = std::move(ringColor);
    m_focusBorderColor = std::move(borderColor);
    setNeedsDisplay(true);
}

// The ring lies along the edge, the border just inside it.
void VMDirectShareTextField::drawRect(const ui::Rect& dirtyRect)
{
    VMFormatTextField::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !isEditing())
        return;
    if (m_focusRingColor) {
        context->setStrokeColor(m_focusRingColor);
        // A stroke is centred on its path, so insetting by half its width keeps all of it inside
        // the bounds.
        context->strokeRect(ui::rectInset(bounds(), kFocusRingWidth / 2, kFocusRingWidth / 2), kFocusRingWidth);
    }
    if (m_focusBorderColor) {
        context->setStrokeColor(m_focusBorderColor);
        context->strokeRect(ui::rectInset(bounds(), kFocusRingWidth + 0.5, kFocusRingWidth + 0.5), 1);
    }
}
