#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "ui/Font.h"

// An array of entry strings that rows show by identity: a grid row given the
// favourites keeps showing the one list the table changes in place.
class VMEmojiEntryArray : public base::Object {
public:
    explicit VMEmojiEntryArray(std::vector<std::string> entries = {})
        : entries(std::move(entries))
    {
    }
    std::vector<std::string> entries;
};

// The built-in table behind the emoji picker's system page: nine categories
// of entry strings (People to Flags keep only what the emoji font draws as
// one picture; Custom lists the product's twenty emoji), the user's
// favourites, and the process-wide skin tone every reader applies.
class VMEmojiUnicodeData : public base::Object {
public:
    using EntryArray = std::vector<std::string>;
    using EntryArrayRef = std::shared_ptr<VMEmojiEntryArray>;

    static constexpr const char* kEmojiFontName = "Apple color emoji";
    static constexpr const char* kSkinToneKey = "s_skinToneNum";
    static constexpr const char* kSkinToneChangedNotification = "SKIN_TONE_CHANGED";
    static constexpr const char* kFavoriteArrayKey = "_favoriteArray";
    static constexpr const char* kSaveFavoritesKey = "saveFavoriteEmojiList";
    static constexpr double kSaveFavoritesDelay = 60;
    static constexpr size_t kGlyphBufferUnits = 30;
    // The category keys, in display order (their localized texts name the categories).
    static const std::array<const char*, 9>& categoryKeys();

    // Builds every list (initData).
    static std::shared_ptr<VMEmojiUnicodeData> create();
    ~VMEmojiUnicodeData() override;

    // The tone of the process: 0 none, 1 to 5 the modifiers U+1F3FB to U+1F3FF.
    static uint64_t currentSkinTone();
    static void setCurrentSkinTone(uint64_t tone);
    // THUMBS UP alone, then with each modifier; index = tone.
    static const std::array<std::string, 6>& skinToneEmojiArray();
    static std::optional<std::string> emojiFromHexString(std::string_view hex);

    const std::vector<std::string>& categoryArray() const { return m_categoryArray; }
    // Nil for an empty name or one that is not a category's localized name.
    EntryArrayRef getEmojiArrayByCategory(std::string_view category) const;
    // Loaded on the first call; callers change it in place, then schedule the save.
    EntryArrayRef getFrequentMutableArray();
    void scheduleSaveFavoriteEmojiList();
    void saveFavoriteEmojiList();

    EntryArray filterNotSupportEmoji(const EntryArray& entries);
    bool isInEmojiFont(std::string_view text);
    bool isOnlyOneEmoji(std::string_view text);

    void cleanUp();

private:
    VMEmojiUnicodeData() = default;
    void initData();
    bool isSupported(std::string_view entry);

    std::vector<std::string> m_categoryArray;
    std::vector<std::pair<std::string, EntryArrayRef>> m_mutableDict;
    EntryArrayRef m_frequentArray;
    ui::FontRef m_emojiFontRef;
    ui::FontRef m_widthFont;
};
