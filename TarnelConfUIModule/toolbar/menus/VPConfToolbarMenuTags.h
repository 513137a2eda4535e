#pragma once

#include <cstdint>

// The tags of the items in the toolbar's popup menus that are not toolbar
// buttons, and the values their choices pass on.
namespace toolbar_menu_tag {
// Audio options.
constexpr long kSwitchToPhoneAudio = 504;
constexpr long kTroubleshootAudio = 505;
constexpr long kLeaveComputerAudio = 534;
constexpr long kSpeakerSameAsSystem = 535;
constexpr long kMicSameAsSystem = 536;
// Video options: the header, then the cameras from 101 on.
constexpr long kCameraHeader = 100;
constexpr long kFirstCamera = 101;
constexpr long kVideoSettings = 508;
constexpr long kVirtualBackground = 541;
// Share options.
constexpr long kOneSharerAtATime = 512;
constexpr long kSeveralSharersAtOnce = 514;
constexpr long kAdvancedSharingOptions = 515;
// Recording, in the record and More menus.
constexpr long kRecordItem = 521;
constexpr long kCloudRecordItem = 522;
constexpr long kPauseResumeRecordItem = 523;
// Remote support.
constexpr long kRequestDesktopControl = 537;
constexpr long kRequestAppControl = 538;
constexpr long kStopRemoteSupport = 539;
constexpr long kRequestRestart = 540;
// Live streaming, in the More menu.
constexpr long kStopLiveStream = 542;
constexpr long kLiveOnChannel = -1;
// No item of the menu stands for the system's device.
constexpr long kNoSystemDeviceItem = 0;

// The share setting types.
constexpr int32_t kShareOneAtATime = 0;
constexpr int32_t kShareSeveralAtOnce = 3;
// The pre-meeting settings window's tabs.
constexpr int32_t kMediaSettingAudioTab = 1;
constexpr int32_t kMediaSettingVideoTab = 2;
constexpr int32_t kMediaSettingVirtualBackgroundTab = 7;
// The join-audio window's dial-in tab.
constexpr int32_t kAudioDialInTab = 123;
// What the audio test is testing.
constexpr int32_t kTestingSpeaker = 1;
constexpr int32_t kTestingMic = 2;

// The remote-support request of an item: 1 desktop, 2 an application,
// 3 a restart, 4 stop.
constexpr int remoteSupportTypeOf(long tag)
{
    switch (tag) {
    case kRequestDesktopControl:
        return 1;
    case kRequestAppControl:
        return 2;
    case kRequestRestart:
        return 3;
    case kStopRemoteSupport:
        return 4;
    default:
        return 0;
    }
}
} // namespace toolbar_menu_tag
