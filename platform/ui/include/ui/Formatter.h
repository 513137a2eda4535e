#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace ui {

// Checks the text of a field while the user edits it. The field asks before
// each edit is applied: an edit whose resulting text the formatter refuses is
// not made (the text stays as it was). A formatter may instead propose the
// text to show (through `proposed`), which the field then takes.
class Formatter : public base::Object {
public:
    // True when `partial` may become the field's text. On false, a non-empty
    // `proposed` is the text the field takes instead.
    virtual bool isPartialStringValid(const std::string& partial, std::string& proposed) const = 0;
};

using FormatterRef = std::shared_ptr<Formatter>;

} // namespace ui
