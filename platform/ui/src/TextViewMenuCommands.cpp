// The text view's standard Edit commands as the menu bar sends them along
// the responder chain.
#include "ui/TextView.h"

namespace ui {

bool TextView::respondsToAction(std::string_view selector) const
{
    return selector == "copy:" || selector == "cut:" || selector == "paste:" || selector == "selectAll:";
}

void TextView::performAction(std::string_view selector) { performCommand(selector); }

bool TextView::validateAction(std::string_view selector) const
{
    const bool hasSelection = selectedRange().length > 0;
    if (selector == "copy:")
        return hasSelection;
    if (selector == "cut:")
        return hasSelection && isEditable();
    if (selector == "paste:")
        return isEditable();
    return true;
}

} // namespace ui
