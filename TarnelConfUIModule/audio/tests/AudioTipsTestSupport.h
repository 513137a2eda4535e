#pragma once

// What the audio tips tests read: the texts the toolbar's tips manager shows
// or queues, with their fonts, and a headset on the bridge.

#include <memory>
#include <string>
#include <vector>

#include "AudioMeetingTestSupport.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/TextField.h"

namespace confui::test {

// One centred tip: its text, font name and size.
struct AudioShownTip {
    std::string text;
    std::string font;
    double size { 0 };
    bool operator==(const AudioShownTip&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const AudioShownTip& tip)
{
    return out << '"' << tip.text << "\" " << tip.font << ' ' << tip.size;
}

class AudioTipsTest : public AudioMeetingTest {
protected:
    void SetUp() override
    {
        AudioMeetingTest::SetUp();
        VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(headset);
    }
    void TearDown() override
    {
        VMUIInterfaceBridge::sharedBridge()->setVmPExternalDeviceHelper(nullptr);
        AudioMeetingTest::TearDown();
    }
    // Every centred tip queued or on screen, oldest first.
    std::vector<AudioShownTip> tips() const
    {
        std::vector<AudioShownTip> shown;
        auto manager = managers::tipsMgr();
        if (!manager)
            return shown;
        for (const auto& running : manager->runningTipWindowArray()) {
            auto field = running->textField();
            auto font = field ? field->font() : nullptr;
            shown.push_back({ field ? field->stringValue() : "", font ? font->fontName() : "", font ? font->pointSize() : 0 });
        }
        for (const auto& queued : manager->newTipWindowArray())
            shown.push_back({ queued.message, queued.font ? queued.font->fontName() : "", queued.font ? queued.font->pointSize() : 0 });
        return shown;
    }
    std::vector<std::string> tipTexts() const
    {
        std::vector<std::string> texts;
        for (const AudioShownTip& tip : tips())
            texts.push_back(tip.text);
        return texts;
    }
    // Withdraws every centred tip, so that the next case starts with none.
    void clearTips()
    {
        if (auto manager = managers::tipsMgr())
            for (const std::string& text : tipTexts())
                manager->closeTipWithString(text);
    }

    std::shared_ptr<AudioTestHeadset> headset { std::make_shared<AudioTestHeadset>() };
};

} // namespace confui::test
