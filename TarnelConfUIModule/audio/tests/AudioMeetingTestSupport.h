#pragma once

// The meeting the audio tests run in: the module brought up as the host
// does, the local user in a meeting of three, the meeting's own UI, and
// made ready by the conference.
// The audio manager, its join-audio window and audio test wizard, the alert
// manager with its alerts and Mute All dialog, the participants panel, the
// sharing hub and the breakout manager are the real ones; the breakout manager
// answers from the simulated conference's rooms as the test sets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "ReadyMeetingBringUp.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/BreakoutRooms.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimAudio.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "ui/Window.h"

namespace confui::test {

using AudioLog = std::vector<std::string>;

// The conference's events the audio tests raise, shared so that test files
// built together do not define them twice.
// The own audio type changes as the conference tells it (user event 21).
constexpr uint32_t kUserEventAudioTypeChanged = 21;
// The bridge's audio events from the pre-meeting module.
constexpr int32_t kBridgeAudioEvents = 2;
// The conference asks the meeting to offer audio selection.
constexpr uint32_t kConfStatusOfferAudio = 36;

// The headset bridge: the mute state it is told.
struct AudioTestHeadset final : VMExternalDeviceHelperProtocol {
    AudioLog log;
    void updateDefaultMicName(const std::string& name) override { log.push_back("updateDefaultMicName:" + name); }
    void setDeviceMicMuted(bool muted) override { log.push_back(muted ? "setDeviceMicMuted:YES" : "setDeviceMicMuted:NO"); }
    bool isDeviceMicMuted() override { return false; }
    bool isUsingExternalDevice() override { return false; }
    void setDeviceCallState(uint32_t) override { }
    void syncMeetingAudioStatus2Device() override { log.push_back("syncMeetingAudioStatus2Device"); }
};

// A device of the lists the audio interface answers.
inline QorDeviceInfo_s audioTestDevice(const char* id, const char* name, bool selected)
{
    QorDeviceInfo_s device;
    device.deviceId = id;
    device.deviceName = name;
    device.isSelected = selected ? 1 : 0;
    return device;
}

// The pre-meeting module's side of the bridge: the events it is told.
struct AudioTestBridgeData final : VMUIInterfaceBridgeDataProtocol {
    AudioLog events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        events.push_back(std::to_string(type) + "," + std::to_string(subType) + (param.isNull() ? ",nil" : ",value"));
    }
};

class AudioMeetingTest : public MeetingTest {
protected:
    static constexpr uint32_t kMyId = 16778240;
    static constexpr uint32_t kOtherId = kMyId + 1;
    // The alert manager's types of the audio alerts: a device error, the
    // host's leave to talk for a moment, and the host's request to unmute.
    static constexpr int32_t kDeviceErrorAlert = 37;
    static constexpr int32_t kAllowTemporaryTalkAlert = 41;
    static constexpr int32_t kHostAskUnmuteAlert = 42;

    // A fixture whose meeting the conference has not made ready yet says so.
    virtual bool readyAtStart() const { return true; }
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        bringUpReadyMeeting(layer(), kMyId, main, ui, readyAtStart());
        if (HasFatalFailure())
            return;
        alerts = managers::alertManager();
        ASSERT_TRUE(alerts);
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridgeData);
        setAudio(2, false);
    }
    void TearDown() override
    {
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        alerts = nullptr;
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMAudioMgr> audio() const { return ui->audioMgr(); }
    VMAudioInfoWindowController& controller() const { return *audio()->audioInfoWindowController(); }
    ui::WindowRef window() const { return controller().window(); }
    sim::SimUser& user(uint32_t userId) { return *confApp().user(userId); }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    // The local user's audio: 0 computer, 1 telephone, 2 none.
    void setAudio(int32_t type, bool muted)
    {
        confApp().audio().setAudioType(type);
        user(kMyId).info().audioStatus.audioType = type;
        user(kMyId).info().audioStatus.isMuted = muted;
    }
    void setUserAudio(uint32_t userId, int32_t type, bool muted)
    {
        user(userId).info().audioStatus.audioType = type;
        user(userId).info().audioStatus.isMuted = muted;
    }
    // Two speakers, the first selected and the system's choice followed, and
    // one microphone, for the audio test to try.
    void offerTestDevices()
    {
        confApp().audio().setSpeakers({ audioTestDevice("spk-a", "Speaker A", true), audioTestDevice("spk-b", "Speaker B", false) });
        confApp().audio().setSpeakerFollowSystem(true);
        confApp().audio().setMics({ audioTestDevice("mic-a", "Mic A", true) });
    }
    // The audio test window the audio manager made on first use; null before.
    std::shared_ptr<VMAudioWizardWindowController> wizard() const { return audio()->audioWizardWindowController(); }
    bool wizardShows() const { return wizard() && wizard()->isWindowVisible(); }

    std::shared_ptr<VMMainUIMgr> main;
    std::shared_ptr<VPConfUIMgr> ui;
    // The alerts on screen, each as "<type>:<message>".
    static AudioLog alertsShown()
    {
        AudioLog shown;
        for (const auto& alert : alertsOnScreen())
            shown.push_back(std::to_string(alert.type) + ":" + alert.message);
        return shown;
    }
    // Whether an alert of that type is on screen.
    static bool alertShows(int32_t type)
    {
        const auto shown = alertsOnScreen();
        return std::any_of(shown.begin(), shown.end(), [type](const AlertOnScreen& alert) { return alert.type == type; });
    }

    std::shared_ptr<VPAlertManager> alerts;
    std::shared_ptr<AudioTestBridgeData> bridgeData { std::make_shared<AudioTestBridgeData>() };
};

} // namespace confui::test
