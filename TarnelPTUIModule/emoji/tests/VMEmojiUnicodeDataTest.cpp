// The built-in emoji table: its lists, what the emoji font keeps of them, the
// variant rule, the favourites as saved and loaded, and the hex reader.
#include "emoji/unicode/VMEmojiUnicodeData.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "base/Strings.h"
#include "emoji/tests/EmojiTableTestSupport.h"
#include "emoji/unicode/EmojiEntry.h"
#include "emoji/unicode/EmojiUnicodeTable.h"

namespace ptui::test {
namespace {

using Data = VMEmojiUnicodeData;

// Category is a position in categoryArray, not a name, and at() throws for one past the end. A
// category without a list counts as 0, so the tests can compare sizes without first checking for
// null.
size_t unicodeTableCount(Data& data, size_t category)
{
    auto list = data.getEmojiArrayByCategory(data.categoryArray().at(category));
    return list ? list->entries.size() : 0;
}

// Returns the whole entry, tones included. The prefix takes in the closing colon and the equals
// sign, so "v" looks for ":v:=" and can't stop at a longer name that merely begins with v. Unlike
// unicodeTableCount it dereferences the list directly, so the category must have one.
std::string unicodeTableEntry(Data& data, size_t category, std::string_view name)
{
    const std::string prefix = ":" + std::string(name) + ":=";
    for (const auto& entry : data.getEmojiArrayByCategory(data.categoryArray().at(category))->entries)
        if (entry.rfind(prefix, 0) == 0)
            return entry;
    // An empty string means no entry has that name, which makes the caller's comparison fail
    // rather than crash.
    return {};
}

TEST_F(EmojiTableTest, WithAFontThatDrawsEverythingEveryListIsWhole)
{
    useFontThatDrawsEverything();
    auto data = Data::create();
    // One size per category, in the order of categoryKeys. The first eight are the Unicode lists
    // and the last, 20, is the custom list.
    const size_t sizes[] = { 210, 145, 68, 54, 116, 172, 269, 261, 20 };
    ASSERT_EQ(data->categoryArray().size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(data->categoryArray()[i], localized(Data::categoryKeys()[i]));
        EXPECT_EQ(unicodeTableCount(*data, i), sizes[i]) << data->categoryArray()[i];
    }
    EXPECT_EQ(data->getEmojiArrayByCategory(data->categoryArray()[0])->entries[1], ":smiley:=\U0001F603");
    EXPECT_EQ(unicodeTableEntry(*data, 7, "flag_jp"), ":flag_jp:=\U0001F1EF\U0001F1F5");
    EXPECT_EQ(unicodeTableEntry(*data, 0, "family_mwg"), ":family_mwg:=\U0001F468\u200D\U0001F469\u200D\U0001F467");
    EXPECT_EQ(unicodeTableEntry(*data, 6, "zero"), ":zero:=0\u20E3");
    // Entries of the custom list hold an image-like name instead of characters, and its number
    // equals the entry's position: 3 here, 16 below.
    EXPECT_EQ(data->getEmojiArrayByCategory(data->categoryArray()[8])->entries[3], ":tongue_out:=vm_emoji_3");
    EXPECT_EQ(data->getEmojiArrayByCategory(data->categoryArray()[8])->entries[16], ":heart:=vm_emoji_16");
}

// Every name of the built-in lists has its emoji: a short name of the allowed
// letters, a value, and for a toned entry the five tones of the base emoji
// without U+FE0F.
TEST_F(EmojiTableTest, EveryBuiltInNameMapsToItsEmoji)
{
    // regex_match must cover the whole part, so an upper-case letter or a space in the name fails,
    // as does an empty value after the equals sign.
    const std::regex plain(":[a-z0-9_-]+:=.+");
    // How many entries of each built-in list carry tones. The lists are numbered from 1, so list 1
    // is checked against toned[0], which is 55.
    const size_t toned[] = { 55, 0, 0, 7, 0, 1, 0, 0 };
    const char* tones[] = { "\U0001F3FB", "\U0001F3FC", "\U0001F3FD", "\U0001F3FE", "\U0001F3FF" };
    for (int category = 1; category <= 8; ++category) {
        size_t tonedSeen = 0;
        for (const char* entry : emoji_unicode_table::builtInList(category)) {
            const std::vector<std::string> parts = base::componentsSeparatedByString(entry, ";");
            // An entry is either a lone emoji or the base followed by exactly five toned forms,
            // joined by semicolons. The assertion stops the test before the variants of a
            // malformed entry are dereferenced.
            ASSERT_TRUE(parts.size() == 1 || parts.size() == 6) << entry;
            for (const auto& part : parts)
                EXPECT_TRUE(std::regex_match(part, plain)) << entry;
            if (parts.size() != 6)
                continue;
            ++tonedSeen;
            // The tone modifier takes the place of U+FE0F rather than following it: a base of
            // U+270C U+FE0F has U+270C U+1F3FB as its first tone.
            const std::string bare = base::stringByReplacingOccurrencesOfString(emoji_entry::baseValue(entry), "\uFE0F", "");
            const std::string name = emoji_entry::variant(entry, 0)->shortName;
            for (int tone = 1; tone <= 5; ++tone) {
                auto variant = emoji_entry::variant(entry, uint64_t(tone));
                EXPECT_EQ(variant->value, bare + tones[tone - 1]) << entry;
                // The short name loses its closing colon before the suffix is added: ":v:" becomes
                // ":v", then ":v_tone1:".
                EXPECT_EQ(variant->shortName, name.substr(0, name.size() - 1) + "_tone" + std::to_string(tone) + ":");
            }
        }
        EXPECT_EQ(tonedSeen, toned[category - 1]) << category;
    }
    // Numbers just outside 1 to 8 give an empty list, not an error.
    EXPECT_TRUE(emoji_unicode_table::builtInList(0).empty());
    EXPECT_TRUE(emoji_unicode_table::builtInList(9).empty());
}

TEST_F(EmojiTableTest, TonedEntriesCarryTheFiveModifiers)
{
    useFontThatDrawsEverything();
    auto data = Data::create();
    const std::string thumbsup = unicodeTableEntry(*data, 0, "thumbsup");
    const std::vector<std::string> parts = base::componentsSeparatedByString(thumbsup, ";");
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0], ":thumbsup:=\U0001F44D");
    EXPECT_EQ(parts[1], ":thumbsup_tone1:=\U0001F44D\U0001F3FB");
    EXPECT_EQ(parts[5], ":thumbsup_tone5:=\U0001F44D\U0001F3FF");
    const std::string v = unicodeTableEntry(*data, 0, "v");
    // Variant 0 is the untoned base and keeps its U+FE0F, while variant 1 drops it for the
    // modifier.
    EXPECT_EQ(emoji_entry::variant(v, 0)->value, "\u270C\uFE0F");
    EXPECT_EQ(emoji_entry::variant(v, 1)->value, "\u270C\U0001F3FB");
}

TEST_F(EmojiTableTest, WithoutTheEmojiFontOnlyTheCustomListRemains)
{
    useNoEmojiFont();
    auto data = Data::create();
    // Every Unicode list is still there by name but has lost all its entries. The custom list
    // keeps its 20, as its values are not characters the font would have to draw.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(unicodeTableCount(*data, i), 0u) << data->categoryArray()[i];
    EXPECT_EQ(unicodeTableCount(*data, 8), 20u);
    EXPECT_FALSE(data->isInEmojiFont("\U0001F603"));
    EXPECT_FALSE(data->isOnlyOneEmoji("\U0001F603"));
}

TEST_F(EmojiTableTest, CategoriesAreNamedByTheirLocalizedTextOnly)
{
    useFontThatDrawsEverything();
    auto data = Data::create();
    // The key and its localized text must differ, or the lookup by key below would ask for the
    // very name that the last line expects to find.
    ASSERT_NE(localized("LN_Emoji_Cagegory_People_Label_23623"), "LN_Emoji_Cagegory_People_Label_23623");
    EXPECT_EQ(data->getEmojiArrayByCategory("LN_Emoji_Cagegory_People_Label_23623"), nullptr);
    EXPECT_EQ(data->getEmojiArrayByCategory(""), nullptr);
    EXPECT_EQ(data->getEmojiArrayByCategory("Vegetables"), nullptr);
    EXPECT_NE(data->getEmojiArrayByCategory(localized("LN_Emoji_Cagegory_People_Label_23623")), nullptr);
}

TEST_F(EmojiTableTest, TheGlyphAndWidthTests)
{
    useFontThatDrawsEverything();
    auto data = Data::create();
    struct Case {
        std::string text;
        bool inFont;
        bool one;
    };
    // The two answers are independent. Four smileys can be drawn but are not one emoji, while a
    // family of four people joined by U+200D is. Plain text passes the font test up to 30 letters
    // and fails at 31, and the empty string passes it without counting as one emoji.
    const Case cases[] = {
        { "\U0001F603", true, true },
        { "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", true, true },
        { "\U0001F1EF\U0001F1F5", true, true },
        { "\U0001F603\U0001F603\U0001F603\U0001F603", true, false },
        { std::string(30, 'a'), true, false },
        { std::string(31, 'a'), false, false },
        { "", true, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data->isInEmojiFont(c.text), c.inFont) << c.text;
        EXPECT_EQ(data->isOnlyOneEmoji(c.text), c.one) << c.text;
    }
}

TEST_F(EmojiTableTest, TheRealEmojiFontDrawsEmojiBeyondTheBasicPlane)
{
    useFontThatDrawsEverything();
    // The switch to the font file's own measurements comes before the data is created, so that the
    // lists and both tests work from them.
    ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::FontFile);
    auto data = Data::create();
    EXPECT_TRUE(data->isInEmojiFont("\U0001F44D\U0001F3FD"));
    EXPECT_TRUE(data->isOnlyOneEmoji("\U0001F1EF\U0001F1F5"));
    EXPECT_FALSE(data->isInEmojiFont("\U00100003")) << "the product's own characters are no Unicode emoji";
    // A lower bound instead of the full 261, so the test doesn't depend on the real font having a
    // glyph for every entry.
    EXPECT_GT(unicodeTableCount(*data, 7), 200u);
}

TEST_F(EmojiTableTest, HexStringsSpellTheirCharacters)
{
    struct Case {
        const char* hex;
        std::optional<std::string> text;
    };
    // Parts that are not hex, surrogates such as d800 and values above 10ffff are skipped, and the
    // rest are still joined: "30-zz-20e3" gives U+0030 U+20E3. If nothing usable remains the
    // result is an empty string. Only empty input gives no value at all.
    const Case cases[] = {
        { "1f44d-1f3fb", std::string("\U0001F44D\U0001F3FB") },
        { "q", std::string() },
        { "", std::nullopt },
        { "30-zz-20e3", std::string("0\u20E3") },
        { "d800-110000-1f603", std::string("\U0001F603") },
        { "-", std::string() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Data::emojiFromHexString(c.hex), c.text) << c.hex;
}

TEST_F(EmojiTableTest, SkinToneSamplesFollowTheTone)
{
    const auto& samples = Data::skinToneEmojiArray();
    // The index is the tone itself: sample 0 has no modifier and sample 4 has the fourth one,
    // U+1F3FE.
    EXPECT_EQ(samples[0], "\U0001F44D");
    EXPECT_EQ(samples[4], "\U0001F44D\U0001F3FE");
    EXPECT_EQ(Data::currentSkinTone(), 0u) << "no tone by default";
}

// Favourites as saved by the user or an older version.
TEST_F(EmojiTableTest, SavedFavouritesLoseTheRetiredEntryAndNeverReadEmpty)
{
    const std::string retired = emoji_entry::retiredMiddleFingerEntry();
    ASSERT_EQ(base::componentsSeparatedByString(retired, ";").size(), 6u);
    EXPECT_EQ(base::componentsSeparatedByString(retired, ";")[5], ":middle_finger_tone5:=\U0001F595\U0001F3FF");
    struct Case {
        const char* name;
        base::Value saved;
        std::vector<std::string> loaded;
    };
    const std::string smiley = ":smiley:=\U0001F603";
    const std::string ok = ":ok_hand:=\U0001F44C";
    // Loading drops the retired entry and anything that isn't a string, such as the 7, and keeps
    // the order of the rest. When nothing is left, or the saved value is no array, the list falls
    // back to the single smiley.
    const Case cases[] = {
        { "nothing saved", base::Value(), { smiley } },
        { "not an array", base::Value("garbage"), { smiley } },
        { "only the retired entry", base::Value(base::Array { base::Value(retired) }), { smiley } },
        { "the retired entry among others",
          base::Value(base::Array { base::Value(ok), base::Value(retired), base::Value(7), base::Value(smiley) }),
          { ok, smiley } },
    };
    for (const auto& c : cases) {
        // The saved value has to be in place before create, since the list under test is the one
        // loaded from it.
        defaults().setObject(c.saved, Data::kFavoriteArrayKey);
        auto data = Data::create();
        EXPECT_EQ(data->getFrequentMutableArray()->entries, c.loaded) << c.name;
        // Emptying the list and releasing the data ends the round, so its favourites don't carry
        // over into the next case.
        data->getFrequentMutableArray()->entries.clear();
        data.reset();
    }
}

TEST_F(EmojiTableTest, ABurstOfFavouriteChangesIsWrittenOnceAMinuteAfterTheLast)
{
    auto data = Data::create();
    auto favourites = data->getFrequentMutableArray();
    const auto writesBefore = defaults().writeStatistics().writes;
    for (int i = 0; i < 10; ++i) {
        // The returned list is the live one, so editing it changes what will be saved, but the
        // edit is only written after a save is scheduled. Each new entry goes to the front.
        favourites->entries.insert(favourites->entries.begin(), ":e" + std::to_string(i) + ":=x");
        data->scheduleSaveFavoriteEmojiList();
        advance(5);
    }
    // The loop has already let 5 seconds pass since the last change, so this stops half a second
    // short of the delay. The first change is by then well over a minute old, which shows that
    // each call restarts the wait.
    advance(Data::kSaveFavoritesDelay - 5 - 0.5);
    EXPECT_TRUE(savedFavourites().empty()) << "not yet a minute after the last change";
    advance(1);
    // Ten new entries plus the default smiley, with the latest one, e9, in front.
    EXPECT_EQ(savedFavourites().size(), 11u);
    EXPECT_EQ(savedFavourites().front(), ":e9:=x");
    EXPECT_EQ(defaults().writeStatistics().writes - writesBefore, 1u);
}

TEST_F(EmojiTableTest, CleaningUpWritesAPendingChangeAtOnce)
{
    auto data = Data::create();
    data->getFrequentMutableArray()->entries.insert(data->getFrequentMutableArray()->entries.begin(), ":e:=x");
    data->scheduleSaveFavoriteEmojiList();
    advance(10);
    data->cleanUp();
    EXPECT_EQ(savedFavourites(), (std::vector<std::string> { ":e:=x", ":smiley:=\U0001F603" }));
    // With the saved key removed, a timer that had outlived cleanUp would write the list again
    // within the delay and give itself away.
    defaults().removeObjectForKey(Data::kFavoriteArrayKey);
    advance(Data::kSaveFavoritesDelay);
    EXPECT_TRUE(savedFavourites().empty()) << "the pending save went with the clean-up";
}

} // namespace
} // namespace ptui::test
