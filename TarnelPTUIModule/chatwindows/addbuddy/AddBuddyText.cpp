/*
 * Builds the short composed strings and the two-font title that the add-contact window shows,
 * keeping no state between calls.
 */
#include "chatwindows/addbuddy/AddBuddyText.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "ui/Font.h"

namespace addbuddy {

std::string countdownTitle(const std::string& title, int64_t seconds)
{
    return base::stringWithFormat("%@ (%@)", { title, std::to_string(seconds) });
}

std::string shortenedName(std::string_view name, uint64_t most)
{
    // Both the test and the cut count UTF-16 units; the cut is then turned into a byte offset, so
    // an eleven-letter name with a limit of 10 gives ten letters and "...".
    if (base::utf16Length(name) <= most)
        return std::string(name);
    return base::stringWithFormat("%@...", { std::string(name.substr(0, base::utf8OffsetFromUtf16(name, most))) });
}

ui::AttributedString addedTitle(const std::string& name, const std::string& state)
{
    const auto colour = NSColorRGB(58, 60, 62);
    ui::AttributedString title(name, stringAttributesWithColor(colour, ui::Font::boldSystemFontOfSize(13),
                                                               ui::TextAlignment::Center));
    // The space belongs to the regular run.
    title.append(base::stringWithFormat(" %@", { state }),
                 stringAttributesWithColor(colour, ui::Font::systemFontOfSize(13), ui::TextAlignment::Center));
    return title;
}

} // namespace addbuddy
