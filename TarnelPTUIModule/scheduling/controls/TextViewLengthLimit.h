#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Strings.h"

namespace ui {
class TextView;
}

namespace text_view_length_limit {

// Whether an edit keeps the view's text within `limit` UTF-16 units: an edit
// within it is accepted; one beyond it is refused with a beep, and an
// over-long replacement of a selection then puts the result cut to the limit
// in place of the text. A change of attributes only (no text) is accepted.
bool acceptsChange(ui::TextView& view, base::Range range, const std::optional<std::string>& text, uint64_t limit);

} // namespace text_view_length_limit
