// The favourites list comes back from the user's settings file, which any
// program of the user may have written. Any value gives a list of at least
// one entry without the retired one, and every entry of it reads at every
// tone as a variant or as nothing, never a crash. The hex reader takes any
// text. Byte 0 chooses the JSON style (odd: tagged), the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/ValueJson.h"
#include "emoji/unicode/EmojiEntry.h"

namespace {

void check(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto style = (data[0] & 1) ? base::ValueJson::Style::Tagged : base::ValueJson::Style::Plain;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (auto hex = emoji_entry::emojiFromHexString(text))
        check(hex->size() <= text.size() * 2 + 4);
    const auto value = base::ValueJson::decode(text, style);
    if (!value)
        return 0;
    const std::vector<std::string> favourites = emoji_entry::decodeFavourites(*value);
    check(!favourites.empty());
    for (const std::string& entry : favourites) {
        check(entry != emoji_entry::retiredMiddleFingerEntry());
        for (uint64_t tone = 0; tone < 8; ++tone)
            if (auto variant = emoji_entry::variant(entry, tone))
                check(variant->shortName.size() + variant->value.size() < entry.size());
        (void)emoji_entry::baseValue(entry);
    }
    return 0;
}
