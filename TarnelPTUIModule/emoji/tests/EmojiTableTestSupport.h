#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/FontManager.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {

// Debian's colour emoji font (fonts-noto-color-emoji).
inline const char* const kEmojiTableFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The pre-meeting module up, text measured with the fixed metric, and the
// emoji font chosen by the test: one that draws every character (each
// composed character one picture), or none at all.
class EmojiTableTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    static void useFontThatDrawsEverything()
    {
        for (const char* name : { VMEmojiUnicodeData::kEmojiFontName, "Apple Color Emoji" }) {
            ui::FontManager::sharedFontManager()->unregisterFont(name);
            ASSERT_TRUE(ui::FontManager::sharedFontManager()->registerColorEmojiFont(name, kEmojiTableFontFile));
        }
    }
    static void useNoEmojiFont()
    {
        ui::FontManager::sharedFontManager()->unregisterFont(VMEmojiUnicodeData::kEmojiFontName);
        ui::FontManager::sharedFontManager()->unregisterFont("Apple Color Emoji");
    }
    static base::UserDefaults& defaults() { return *base::UserDefaults::standardUserDefaults(); }
    static std::vector<std::string> savedFavourites()
    {
        std::vector<std::string> saved;
        if (auto array = defaults().arrayForKey(VMEmojiUnicodeData::kFavoriteArrayKey))
            for (const auto& item : *array)
                saved.push_back(item.stringValue());
        return saved;
    }
    static std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }
};

} // namespace ptui::test
