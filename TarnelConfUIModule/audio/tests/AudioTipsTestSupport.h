#pragma once

// What the audio tips tests read: the texts the toolbar's tips manager shows
// or queues, with their fonts, and a headset on the bridge.

#include <memory>
#include <string>
#include <vector>

#include "AudioMeetingTestSupport.h"
#include "confui/test/CentredTipsOnScreen.h"

namespace confui::test {

using AudioShownTip = CentredTip;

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
    static std::vector<AudioShownTip> tips() { return centredTips(); }
    static std::vector<std::string> tipTexts() { return centredTipTexts(); }
    // Withdraws every centred tip, so that the next case starts with none.
    static void clearTips() { clearCentredTips(); }

    std::shared_ptr<AudioTestHeadset> headset { std::make_shared<AudioTestHeadset>() };
};

} // namespace confui::test
