// The built-in emoji: each index's code character is U+100000 + index, two
// UTF-16 units, and only those twenty characters map back to an index.
#include <string>

#include <gtest/gtest.h>

#include "base/Strings.h"
#include "emoji/BuiltInEmoji.h"

namespace {

TEST(BuiltInEmojiTest, CodeCharactersRoundTripThroughTheirIndex)
{
    for (const auto& entry : built_in_emoji::table()) {
        // Comparing addresses shows that entry() hands out the table's own element, not a copy.
        EXPECT_EQ(built_in_emoji::entry(entry.index), &entry);
        EXPECT_EQ(std::string(entry.image), "vm_emoji_" + std::to_string(entry.index));
        const std::u16string code = built_in_emoji::codeUtf16(entry.index);
        ASSERT_EQ(code.size(), 2u);
        EXPECT_EQ(base::utf16ToUtf8(code), built_in_emoji::codeUtf8(entry.index));
        EXPECT_EQ(built_in_emoji::indexOfCodePoint(base::decodeUtf8(built_in_emoji::codeUtf8(entry.index), 0).codePoint),
            entry.index);
    }
    // Worked by hand: 0x100000 less 0x10000 is 0xF0000. Its upper ten bits, 0x3C0, added to 0xD800
    // give 0xDBC0, and its lower ten bits are 0, giving 0xDC00. Index 3 changes just the low unit.
    EXPECT_EQ(built_in_emoji::codeUtf16(0), (std::u16string { 0xDBC0, 0xDC00 }));
    EXPECT_EQ(built_in_emoji::codeUtf16(3), (std::u16string { 0xDBC0, 0xDC03 }));
}

TEST(BuiltInEmojiTest, OtherIndexesAndCharactersHaveNoEntry)
{
    EXPECT_EQ(built_in_emoji::entry(-1), nullptr);
    EXPECT_EQ(built_in_emoji::entry(20), nullptr);
    // The two neighbours of the range: 0xFFFFF lies just before index 0, and 0x100014 is 0x100000
    // + 20, one past index 19.
    EXPECT_FALSE(built_in_emoji::indexOfCodePoint(0xFFFFF));
    EXPECT_FALSE(built_in_emoji::indexOfCodePoint(0x100014));
    EXPECT_FALSE(built_in_emoji::indexOfCodePoint(U'a'));
}

TEST(BuiltInEmojiTest, FourEmojiHaveEmoticons)
{
    std::string emoticons;
    for (const auto& entry : built_in_emoji::table())
        emoticons += entry.emoticon;
    // The emoticons are joined in table order, so this checks their order too, and that the other
    // sixteen entries add nothing.
    EXPECT_EQ(emoticons, ":):D:P:(");
    EXPECT_STREQ(built_in_emoji::entry(3)->shortName, ":tongue_out:");
}

} // namespace
