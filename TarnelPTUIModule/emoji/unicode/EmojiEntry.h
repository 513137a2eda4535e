#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

// The picker's emoji entry strings: ":name:=emoji", or for an emoji with skin
// tones six of them joined by ";" (the base, then tones 1 to 5). Entries come
// back from the user's saved favourites, so every reader here takes any text.
namespace emoji_entry {

// What an entry shows at a skin tone: the short name with its colons (the
// tooltip) and the emoji text or product picture name.
struct Variant {
    std::string shortName;
    std::string value;
};

// Six components: the one at `tone`; otherwise the first. Nothing when that
// component is missing or does not split on "=" into exactly two parts.
std::optional<Variant> variant(std::string_view entry, uint64_t tone);

// The base emoji (component 0's value); empty when there is none.
std::string baseValue(std::string_view entry);

// The favourites as saved under "_favoriteArray": the strings of an array, in
// order (anything else reads as none); the retired middle-finger entry goes,
// and an empty list becomes the default favourite.
std::vector<std::string> decodeFavourites(const base::Value& saved);
std::string defaultFavourite();
std::string retiredMiddleFingerEntry();

// Hexadecimal code points joined by "-" as text; nil for an empty string,
// parts that do not read (or are no character) are skipped.
std::optional<std::string> emojiFromHexString(std::string_view hex);

} // namespace emoji_entry
