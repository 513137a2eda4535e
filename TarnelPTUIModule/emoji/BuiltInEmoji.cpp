/*
 * Converts between an emoji's index, its table row and the private-use character that stands for
 * it. Rows are found by position, so each row's place must equal its index and the row count must
 * match kCount.
 */
#include "emoji/BuiltInEmoji.h"

#include "base/Strings.h"

namespace built_in_emoji {

const std::array<Entry, kCount>& table()
{
    static const std::array<Entry, kCount> entries { {
        { 0, "vm_emoji_0", ":smile:", ":)" },
        { 1, "vm_emoji_1", ":giggling:", "" },
        { 2, "vm_emoji_2", ":laugh:", ":D" },
        { 3, "vm_emoji_3", ":tongue_out:", ":P" },
        { 4, "vm_emoji_4", ":blushing:", "" },
        { 5, "vm_emoji_5", ":sad:", ":(" },
        { 6, "vm_emoji_6", ":cry:", "" },
        { 7, "vm_emoji_7", ":angry:", "" },
        { 8, "vm_emoji_8", ":cold_sweat:", "" },
        { 9, "vm_emoji_9", ":sleepy:", "" },
        { 10, "vm_emoji_10", ":yes:", "" },
        { 11, "vm_emoji_11", ":no:", "" },
        { 12, "vm_emoji_12", ":handshake:", "" },
        { 13, "vm_emoji_13", ":cool:", "" },
        { 14, "vm_emoji_14", ":surprised:", "" },
        { 15, "vm_emoji_15", ":star:", "" },
        { 16, "vm_emoji_16", ":heart:", "" },
        { 17, "vm_emoji_17", ":beer:", "" },
        { 18, "vm_emoji_18", ":cake:", "" },
        { 19, "vm_emoji_19", ":party:", "" },
    } };
    return entries;
}

const Entry* entry(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= kCount)
        return nullptr;
    // Points into the static table, so callers may keep it and must not free it.
    return &table()[static_cast<size_t>(index)];
}

// Does no range check; callers must pass 0 to 19. Index 3 gives U+100003.
char32_t codePoint(int index)
{
    return kFirstCodePoint + static_cast<char32_t>(index);
}

std::u16string codeUtf16(int index)
{
    return base::utf8ToUtf16(codeUtf8(index));
}

std::string codeUtf8(int index)
{
    std::string code;
    base::appendUtf8(code, codePoint(index));
    return code;
}

std::optional<int> indexOfCodePoint(char32_t c)
{
    // Tested before the subtraction, which is unsigned and would wrap for smaller characters.
    // U+100013 gives 19 and U+100014 gives nullopt.
    if (c < kFirstCodePoint || c >= kFirstCodePoint + kCount)
        return std::nullopt;
    return static_cast<int>(c - kFirstCodePoint);
}

} // namespace built_in_emoji
