#include "ui/SelectionFormatter.h"

namespace ui {

bool SelectionFormatter::isPartialStringValid(const std::string& partial, std::string& proposed) const
{
    std::string text = partial;
    base::Range selection { base::utf16Length(text), 0 };
    proposed.clear();
    if (!isPartialStringValidProposedSelectedRange(text, selection, std::string(), base::Range()))
        return false;
    if (text == partial)
        return true;
    // Rewritten text is offered back; the field takes it in place of the edit.
    proposed = std::move(text);
    return false;
}

} // namespace ui
