/*
 * Reads and builds emoji entries, strings of components joined by ";" where each is a name and its
 * text joined by "=". An entry with six components holds the base emoji followed by five skin
 * tones. Saved favourites are lists of such entries.
 */
#include "emoji/unicode/EmojiEntry.h"

#include <charconv>

#include "base/Strings.h"

namespace emoji_entry {

namespace {

constexpr size_t kTonedComponents = 6;

std::vector<std::string> emojiEntrySplit(std::string_view text, const char* separator)
{
    return base::componentsSeparatedByString(text, separator);
}

} // namespace

std::optional<Variant> variant(std::string_view entry, uint64_t tone)
{
    const std::vector<std::string> components = emojiEntrySplit(entry, ";");
    // The tone counts only for six components; other entries give their base. Tone 6 or more on a
    // toned entry yields no variant.
    const uint64_t index = components.size() == kTonedComponents ? tone : 0;
    if (index >= components.size())
        return std::nullopt;
    const std::vector<std::string> parts = emojiEntrySplit(components[index], "=");
    if (parts.size() != 2)
        return std::nullopt;
    return Variant { parts[0], parts[1] };
}

std::string baseValue(std::string_view entry)
{
    const std::vector<std::string> parts = emojiEntrySplit(emojiEntrySplit(entry, ";")[0], "=");
    return parts.size() >= 2 ? parts[1] : std::string();
}

std::string defaultFavourite() { return ":smiley:=\U0001F603"; }

std::string retiredMiddleFingerEntry()
{
    std::string entry = ":middle_finger:=\U0001F595";
    for (int tone = 1; tone <= 5; ++tone) {
        entry += ";:middle_finger_tone" + std::to_string(tone) + ":=\U0001F595";
        // Tones 1 to 5 become the modifiers U+1F3FB to U+1F3FF.
        base::appendUtf8(entry, char32_t(0x1F3FA + tone));
    }
    return entry;
}

std::vector<std::string> decodeFavourites(const base::Value& saved)
{
    std::vector<std::string> favourites;
    if (const base::Array* items = saved.array())
        for (const base::Value& item : *items)
            if (const std::string* entry = item.string())
                favourites.push_back(*entry);
    // Erased before the empty check, so a list holding just this entry still gets the default.
    std::erase(favourites, retiredMiddleFingerEntry());
    if (favourites.empty())
        favourites.push_back(defaultFavourite());
    return favourites;
}

std::optional<std::string> emojiFromHexString(std::string_view hex)
{
    if (hex.empty())
        return std::nullopt;
    std::string text;
    // "1F44D-1F3FD" appends two characters; a part that gives no valid code point is skipped.
    for (const std::string& part : emojiEntrySplit(hex, "-")) {
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        const bool isCharacter = value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (error == std::errc() && end != part.data() && isCharacter)
            base::appendUtf8(text, value);
    }
    return text;
}

} // namespace emoji_entry
