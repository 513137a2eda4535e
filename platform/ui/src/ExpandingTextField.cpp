/*
 * Offers the whole string as a tool tip when the field is too small to show it, measuring afresh
 * on each call.
 */
#include "ui/ExpandingTextField.h"

#include "ui/TextMeasurer.h"

namespace ui {

std::shared_ptr<ExpandingTextField> ExpandingTextField::create(const Rect& frame)
{
    return std::shared_ptr<ExpandingTextField>(new ExpandingTextField(frame));
}

ExpandingTextField::ExpandingTextField(const Rect& frame)
    : TextField(frame)
{
}

std::optional<std::string> ExpandingTextField::expansionToolTip() const
{
    if (!m_allowsExpansionToolTips || isEditing() || stringValue().empty())
        return std::nullopt;
    const Rect area = bounds();
    // Wrapped text is measured at the field's width, so only its height can overflow; unwrapped
    // text gets unbounded width to show its natural length.
    const Size needed = cellSizeForBounds(wraps() ? area : Rect(0, 0, TextMeasurer::kUnbounded, area.size.height));
    const bool cut = wraps() ? needed.height > area.size.height : needed.width > area.size.width;
    if (!cut)
        return std::nullopt;
    return stringValue();
}

} // namespace ui
