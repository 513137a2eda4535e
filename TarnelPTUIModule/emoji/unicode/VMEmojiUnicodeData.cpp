/*
 * Builds the emoji lists the picker shows and keeps the user's favourites between runs. Creation
 * localizes the category names, filters the built-in lists through two font tests and stores each
 * list under its localized name, so lookups need that text and not the key. Favourites are read
 * from user defaults on first request and shared by pointer. Callers edit them in place and
 * schedule a delayed save, and cleanUp writes them out at once. The skin tone lives outside the
 * instances, so it outlasts any one of them.
 */
#include "emoji/unicode/VMEmojiUnicodeData.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/unicode/EmojiEntry.h"
#include "emoji/unicode/EmojiUnicodeTable.h"
#include "ui/FontGlyphCoverage.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kEmojiUnicodeGlyphFontSize = 14;
constexpr double kEmojiUnicodeWidthFontSize = 13;
// Measured against text set at kEmojiUnicodeWidthFontSize, so changing either number alone shifts
// which emoji pass.
constexpr double kEmojiUnicodeMaxWidth = 20;
constexpr size_t kEmojiUnicodeCustomCategory = 9;

struct EmojiUnicodeSkinTone {
    uint64_t tone { 0 };
};

EmojiUnicodeSkinTone& emojiUnicodeSkinTone()
{
    static base::Singleton<EmojiUnicodeSkinTone> instance([] { return std::make_shared<EmojiUnicodeSkinTone>(); });
    // Stands in when the singleton gives null, so the returned reference is valid either way; a
    // tone written here does not reach the singleton's object.
    static EmojiUnicodeSkinTone released;
    EmojiUnicodeSkinTone* state = instance.get();
    return state ? *state : released;
}

VMEmojiUnicodeData::EntryArray emojiUnicodeCustomList()
{
    VMEmojiUnicodeData::EntryArray custom;
    // These entries have a single component, so they read the same at any skin tone.
    for (const auto& entry : built_in_emoji::table())
        custom.push_back(std::string(entry.shortName) + "=" + entry.image);
    return custom;
}

} // namespace

const std::array<const char*, 9>& VMEmojiUnicodeData::categoryKeys()
{
    // The order must match the numbers builtInList takes: index 0 names category 1, index 7
    // category 8, and index 8 the custom list.
    static const std::array<const char*, 9> keys {
        "LN_Emoji_Cagegory_People_Label_23623", "LN_Emoji_Cagegory_Nature_Label_23623",
        "LN_Emoji_Cagegory_Food_Label_23623", "LN_Emoji_Cagegory_Activity_Label_23623",
        "LN_Emoji_Cagegory_Places_Label_23623", "LN_Emoji_Cagegory_Objects_Label_23623",
        "LN_Emoji_Cagegory_Symbols_Label_23623", "LN_Emoji_Cagegory_Flags_Label_23623",
        "LN_Emoji_Cagegory_Custom_Label_23623",
    };
    return keys;
}

std::shared_ptr<VMEmojiUnicodeData> VMEmojiUnicodeData::create()
{
    // The constructor is private, which rules out make_shared here.
    std::shared_ptr<VMEmojiUnicodeData> data(new VMEmojiUnicodeData());
    data->initData();
    return data;
}

VMEmojiUnicodeData::~VMEmojiUnicodeData() { cleanUp(); }

uint64_t VMEmojiUnicodeData::currentSkinTone() { return emojiUnicodeSkinTone().tone; }

void VMEmojiUnicodeData::setCurrentSkinTone(uint64_t tone) { emojiUnicodeSkinTone().tone = tone; }

const std::array<std::string, 6>& VMEmojiUnicodeData::skinToneEmojiArray()
{
    static const std::array<std::string, 6> samples {
        "\U0001F44D", "\U0001F44D\U0001F3FB", "\U0001F44D\U0001F3FC",
        "\U0001F44D\U0001F3FD", "\U0001F44D\U0001F3FE", "\U0001F44D\U0001F3FF",
    };
    return samples;
}

std::optional<std::string> VMEmojiUnicodeData::emojiFromHexString(std::string_view hex)
{
    return emoji_entry::emojiFromHexString(hex);
}

void VMEmojiUnicodeData::initData()
{
    m_categoryArray.clear();
    for (const char* key : categoryKeys())
        m_categoryArray.push_back(VPBundleHelper::localizedString(key));
    m_mutableDict.reserve(9);
    // Categories count from 1 and names from 0, so category 3 is stored under m_categoryArray[2].
    for (size_t category = 1; category < kEmojiUnicodeCustomCategory; ++category) {
        const auto list = emoji_unicode_table::builtInList(int(category));
        const EntryArray builtIn(list.begin(), list.end());
        m_mutableDict.emplace_back(m_categoryArray[category - 1], std::make_shared<VMEmojiEntryArray>(filterNotSupportEmoji(builtIn)));
    }
    // The custom list skips the font filter because its values are picture names, not text a font
    // could draw.
    m_mutableDict.emplace_back(m_categoryArray[kEmojiUnicodeCustomCategory - 1],
                               std::make_shared<VMEmojiEntryArray>(emojiUnicodeCustomList()));
}

VMEmojiUnicodeData::EntryArrayRef VMEmojiUnicodeData::getEmojiArrayByCategory(std::string_view category) const
{
    // Checked first so that a category whose localized name came out empty can't match.
    if (category.empty())
        return nullptr;
    // The first match wins if two categories share a localized text. The caller gets the stored
    // list itself, so changes to it show up in later lookups.
    for (const auto& [name, entries] : m_mutableDict)
        if (name == category)
            return entries;
    return nullptr;
}

VMEmojiUnicodeData::EntryArrayRef VMEmojiUnicodeData::getFrequentMutableArray()
{
    if (!m_frequentArray) {
        auto* defaults = base::UserDefaults::standardUserDefaults();
        // Without user defaults an empty value is decoded, which yields the default favourite
        // rather than an empty list.
        const base::Value saved = defaults ? defaults->objectForKey(kFavoriteArrayKey) : base::Value();
        m_frequentArray = std::make_shared<VMEmojiEntryArray>(emoji_entry::decodeFavourites(saved));
    }
    return m_frequentArray;
}

void VMEmojiUnicodeData::scheduleSaveFavoriteEmojiList()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    const void* owner = static_cast<const base::Object*>(this);
    // Dropping the pending save restarts the delay: changes at 0 and 40 seconds lead to one save
    // at 100 seconds. The owner pointer is cast to base::Object here and in cleanUp, so both
    // cancel under the same address.
    loop->cancelPerforms(owner, kSaveFavoritesKey, base::Value());
    // The callback holds only a weak reference, so a waiting save doesn't keep the object alive.
    std::weak_ptr<VMEmojiUnicodeData> weak = weakSelf<VMEmojiUnicodeData>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kSaveFavoritesKey, base::Value(), kSaveFavoritesDelay,
                            [weak] {
                                if (auto data = weak.lock())
                                    data->saveFavoriteEmojiList();
                            });
}

void VMEmojiUnicodeData::saveFavoriteEmojiList()
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // A list that was never loaded is not written, which leaves the stored favourites as they are.
    if (!defaults || !m_frequentArray)
        return;
    base::Array saved;
    for (const std::string& entry : m_frequentArray->entries)
        saved.emplace_back(entry);
    defaults->setObject(base::Value(std::move(saved)), kFavoriteArrayKey);
    defaults->synchronize();
}

VMEmojiUnicodeData::EntryArray VMEmojiUnicodeData::filterNotSupportEmoji(const EntryArray& entries)
{
    EntryArray kept;
    for (const std::string& entry : entries)
        if (isSupported(entry))
            kept.push_back(entry);
    return kept;
}

// Only the base emoji is tested: its tone variants are drawn by the same font.
bool VMEmojiUnicodeData::isSupported(std::string_view entry)
{
    const std::string base = emoji_entry::baseValue(entry);
    // An entry with no readable base is dropped. The glyph test comes before the width test, so
    // text the emoji font can't draw is never measured.
    return !base.empty() && isInEmojiFont(base) && isOnlyOneEmoji(base);
}

// A surrogate pair is one character to the font, so an emoji beyond U+FFFF
// passes when the font draws it.
bool VMEmojiUnicodeData::isInEmojiFont(std::string_view text)
{
    if (!m_emojiFontRef)
        m_emojiFontRef = ui::Font::fontWithName(kEmojiFontName, kEmojiUnicodeGlyphFontSize);
    // A failed font lookup rejects the emoji but is not remembered, so the next call tries again.
    if (!m_emojiFontRef)
        return false;
    const std::u16string units = base::utf8ToUtf16(text);
    // The limit counts UTF-16 units, not characters: four emoji beyond U+FFFF joined by three
    // U+200D take 4 * 2 + 3 = 11 of the 30.
    return units.size() <= kGlyphBufferUnits && ui::fontHasGlyphsForCharacters(*m_emojiFontRef, units);
}

// A sequence the font draws as several pictures is wider than one.
bool VMEmojiUnicodeData::isOnlyOneEmoji(std::string_view text)
{
    // Empty text would otherwise measure as narrow and pass.
    if (text.empty())
        return false;
    if (!m_widthFont)
        m_widthFont = ui::Font::fontWithName(kEmojiFontName, kEmojiUnicodeWidthFontSize);
    auto* measurer = ui::TextMeasurer::shared();
    if (!m_widthFont || !measurer)
        return false;
    // The bound is exclusive: a width of exactly 20 is rejected.
    return measurer->sizeOfString(text, m_widthFont).width < kEmojiUnicodeMaxWidth;
}

void VMEmojiUnicodeData::cleanUp()
{
    // Also runs from the destructor, where weak references have already expired, so the cancel
    // goes by raw address.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this), kSaveFavoritesKey, base::Value());
    if (m_frequentArray) {
        // The save must come before the clear, or an empty list would be stored. The reset
        // afterwards keeps a second cleanUp from saving again.
        saveFavoriteEmojiList();
        // Emptying the shared object also empties it for rows that still hold the pointer.
        m_frequentArray->entries.clear();
        m_frequentArray.reset();
    }
    m_mutableDict.clear();
    m_emojiFontRef.reset();
    m_widthFont.reset();
}
