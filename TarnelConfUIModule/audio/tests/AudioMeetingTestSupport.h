#pragma once

// The meeting the audio tests run in: the module brought up as the host
// does, the local user in a meeting of three, the meeting's UI made by the
// loader with the real factories on stand-in UI managers, and made ready.
// The audio manager, its join-audio window and the alert manager are the
// real ones; the neighbours not built yet (the audio test wizard, the
// participants panel, the breakout manager, the Mute All dialog) are
// recording stand-ins.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "ReadyMeetingBringUp.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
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

// The alert manager with the Mute All dialog (not built yet) recorded.
struct AudioTestAlerts final : VPAlertManager {
    AudioLog log;
    void showMuteAllAlert() override { log.push_back("showMuteAllAlert"); }
    void showMuteOnEntryAlert() override { log.push_back("showMuteOnEntryAlert"); }
    void closeHostAskUnmuteAlert() override { log.push_back("closeHostAskUnmuteAlert"); }
    void showAudioDeviceErrorAlert(const std::string& text) override { log.push_back("showAudioDeviceErrorAlert:" + text); }
    void showSuggestTeleAlertWithString(const std::optional<std::string>& text) override
    {
        log.push_back("showSuggestTeleAlertWithString:" + text.value_or("nil"));
    }
    void closeAllowTemporaryTalkAlert() override { log.push_back("closeAllowTemporaryTalkAlert"); }
};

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

struct AudioTestBreakout final : VMBreakoutSessionMgr {
    bool session { false };
    bool moderator { false };
    bool isBOSession() const override { return session; }
    bool isBOModerator() const override { return moderator; }
};

struct AudioTestPanel final : VPHCWindowController {
    bool showing { true };
    std::vector<uint32_t> updated;
    bool isPlistViewShowing() const override { return showing; }
    void updateUserAudioStatusById(uint32_t userId) override { updated.push_back(userId); }
};

// The floating sharing toolbar's manager, behind a sharing manager that hands it out.
struct AudioTestFit final : VMFitMgr {
    int audioUpdates { 0 };
    void updateAudio() override { ++audioUpdates; }
};

struct AudioTestShare final : VMShareMgr {
    std::shared_ptr<AudioTestFit> fit { std::make_shared<AudioTestFit>() };
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
};

struct AudioTestWizardView final : VMAudioWizardView {
    int32_t state { 0 };
    bool testing { false };
    AudioLog log;
    int32_t testState() const override { return state; }
    bool isInTesting() const override { return testing; }
    void speakerPlayingFileEndCallback() override { log.push_back("speakerPlayingFileEndCallback"); }
    void resetMicLevel(int32_t level) override { log.push_back("resetMicLevel:" + std::to_string(level)); }
    void resetVolumLevel(int32_t level) override { log.push_back("resetVolumLevel:" + std::to_string(level)); }
    void micHasVoice(int32_t level) override { log.push_back("micHasVoice:" + std::to_string(level)); }
    void resetMic() override { log.push_back("resetMic"); }
    void resetSpeakers() override { log.push_back("resetSpeakers"); }
};

struct AudioTestWizard final : VMAudioWizardWindowController {
    bool visible { true };
    std::shared_ptr<AudioTestWizardView> view { std::make_shared<AudioTestWizardView>() };
    AudioLog log;
    bool isWindowVisible() const override { return visible; }
    std::shared_ptr<VMAudioWizardView> audioWizardView() const override { return view; }
    void startAudioWizard() override { log.push_back("startAudioWizard"); }
    void closeAudioWizard() override { log.push_back("closeAudioWizard"); }
};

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

    void SetUp() override
    {
        MeetingTest::SetUp();
        bringUpReadyMeeting(layer(), kMyId, alerts, main, ui);
        if (HasFatalFailure())
            return;
        ui->swap(&VPConfUIMgr::BOMgr, std::shared_ptr<VMBreakoutSessionMgr>(breakout));
        main->swap(&VMMainUIMgr::plistMgr, std::shared_ptr<VPHCWindowController>(panel));
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridgeData);
        setAudio(2, false);
    }
    void TearDown() override
    {
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMAudioMgr> audio() const { return ui->audioMgr(); }
    VMAudioInfoWindowController& controller() const { return *audio()->audioInfoWindowController(); }
    ui::WindowRef window() const { return controller().window(); }
    sim::SimUser& user(uint32_t userId) { return *confApp().user(userId); }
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
    std::shared_ptr<AudioTestWizard> installWizard()
    {
        auto wizard = std::make_shared<AudioTestWizard>();
        audio()->setAudioWizardWindowController(wizard);
        return wizard;
    }

    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<AudioTestAlerts> alerts { std::shared_ptr<AudioTestAlerts>(new AudioTestAlerts()) };
    std::shared_ptr<AudioTestBreakout> breakout { std::make_shared<AudioTestBreakout>() };
    std::shared_ptr<AudioTestPanel> panel { std::make_shared<AudioTestPanel>() };
    std::shared_ptr<AudioTestBridgeData> bridgeData { std::make_shared<AudioTestBridgeData>() };
};

} // namespace confui::test
