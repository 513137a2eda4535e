/*
 * Decides on a text edit before it happens by working out the length it would leave, and for a
 * refused replacement writes the shortened result itself.
 */
#include "scheduling/controls/TextViewLengthLimit.h"

#include <algorithm>

#include "ui/Beep.h"
#include "ui/TextView.h"

namespace text_view_length_limit {

bool acceptsChange(ui::TextView& view, base::Range range, const std::optional<std::string>& text, uint64_t limit)
{
    if (!text)
        return true;
    const std::string current = view.string();
    const uint64_t length = base::utf16Length(current);
    // The removed length is capped at the text length, so the unsigned subtraction cannot wrap.
    // With 10 units, 4 of them replaced by 8, kept is 6 and the edit would give 14.
    const uint64_t kept = length - std::min<uint64_t>(range.length, length);
    if (kept + base::utf16Length(*text) <= limit)
        return true;
    ui::beep();
    // A plain insertion (empty range) leaves the text as it was. With a limit of 12, the 14 units
    // above are cut to 12 and set here, and false still goes back so that the edit is not applied
    // a second time.
    if (range.length > 0) {
        const std::string result = base::substringWithRange(current, base::Range { 0, range.location }) + *text
            + base::substringWithRange(current, base::Range { range.location + range.length, length });
        view.setString(base::substringWithRange(result, base::Range { 0, limit }));
    }
    return false;
}

} // namespace text_view_length_limit
