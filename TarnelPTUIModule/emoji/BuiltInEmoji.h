#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The product's twenty built-in emoji. The input box turns their short names
// and emoticons into emoji cells, a message carries each one as a single
// private-use character (U+100000 + index, two UTF-16 units) and the chats
// list and the alerts show their short names.
namespace built_in_emoji {

struct Entry {
    int index;
    const char* image;     // image name in the shared framework's resources
    const char* shortName; // ":smile:"
    const char* emoticon;  // ":)"; empty when the emoji has none
};

inline constexpr size_t kCount = 20;
inline constexpr char32_t kFirstCodePoint = 0x100000;

const std::array<Entry, kCount>& table();

// The entry of an index; nil outside 0 ... 19.
const Entry* entry(int index);

// The code character of an index: U+100000 + index.
char32_t codePoint(int index);
// The same character as UTF-16 (a surrogate pair) and as UTF-8.
std::u16string codeUtf16(int index);
std::string codeUtf8(int index);

// The index whose code character this is; nil for any other character.
std::optional<int> indexOfCodePoint(char32_t c);

} // namespace built_in_emoji
