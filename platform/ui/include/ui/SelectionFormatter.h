#pragma once

#include <string>

#include "base/Strings.h"
#include "ui/Formatter.h"

namespace ui {

// A formatter that checks an edit together with the selection: a text field
// asks it with the text and selection the edit would leave and those before
// it, and the formatter may rewrite the text and place the caret, or refuse
// the edit whole. Positions count UTF-16 units.
//
// This window system's field keeps its caret at the end of its text (typing
// appends, or replaces the whole text while it is selected), so it offers the
// formatter that caret and takes the formatter's text; the caret the formatter
// answers is what a field with a free caret would show.
class SelectionFormatter : public Formatter {
public:
    // True accepts the edit with `partial` and `selection` as the formatter
    // leaves them; false refuses it and the field keeps its text.
    virtual bool isPartialStringValidProposedSelectedRange(std::string& partial, base::Range& selection,
                                                          const std::string& original,
                                                          base::Range originalSelection) const = 0;

    // The plain check: the edit as a field with its caret at the end makes it.
    bool isPartialStringValid(const std::string& partial, std::string& proposed) const override;
};

} // namespace ui
