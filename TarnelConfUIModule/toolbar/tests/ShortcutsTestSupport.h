#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "core/MeetingManagers.h"
#include "toolbar/VMShortcuts.h"
#include "ui/Application.h"
#include "ui/HotKeyService.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {

struct ShortcutAudioMgr final : VMAudioMgr {
    ActionNote note;
    bool joined { true }, muted { true }, pushToTalk { false };
    bool isJoinAudio() const override { return joined; }
    bool isSelfMuted() const override { return muted; }
    bool isUsingPushToTalk() const override { return pushToTalk; }
    void onAudio() override { note("onAudio"); }
    void onMuteAllAudio() override { note("onMuteAllAudio"); }
    void onStartPushToTalk() override
    {
        pushToTalk = true;
        note("onStartPushToTalk");
    }
    void onCancelPushToTalk() override
    {
        pushToTalk = false;
        note("onCancelPushToTalk");
    }
};

struct ShortcutCamera final : VMCameraControlHelper {
    ActionNote note;
    void onRespondSwitchCamera() override { note("onRespondSwitchCamera"); }
};

struct ShortcutGallery final : VMConfWallViewController {
    ActionNote note;
    uint32_t pages { 2 };
    bool gallery { true };
    uint32_t getTotalPageCount() const override { return pages; }
    bool isWallViewMode() const override { return gallery; }
    void nextPage() override { note("nextPage"); }
    void previousPage() override { note("previousPage"); }
};

struct ShortcutBreakoutMgr final : VMBreakoutSessionMgr {
    bool session { false }, moderator { false };
    bool isBOSession() const override { return session; }
    bool isBOModerator() const override { return moderator; }
};

// What the shortcuts reach through the UI manager, handed out by the stand-in
// UI manager (installUIMgrOver and the shortcut fixture's own answers).
struct ShortcutUIMgr {
    ActionNote note;
    bool ready { false };
    std::shared_ptr<ActionMainUIMgr> main;
    std::shared_ptr<ShortcutAudioMgr> audio;
    std::shared_ptr<ActionVideoMgr> video;
    std::shared_ptr<ShortcutCamera> camera;
    std::shared_ptr<ShortcutGallery> gallery;
    std::shared_ptr<ShortcutBreakoutMgr> breakout = std::make_shared<ShortcutBreakoutMgr>();
    std::shared_ptr<VMShortcuts> shortcuts;
};

// The pre-meeting module's side of the bridge: the events it is sent.
struct ShortcutBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        events.emplace_back(type, subType);
    }
};

// The meeting with recording managers and a shortcuts object made as the UI
// manager makes it; keys are pressed in another application or in this one.
// The shortcuts over managers that note what they are asked, with the
// meeting's own UI manager taken down: the set-up the shortcut fixtures share
// (each holds one besides MeetingTest).
class ShortcutsInMeeting : public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    void setUpScene(sim::SimConfApp& app) override
    {
        bindMeeting(app);
        // The meeting the fixture starts has a UI manager with shortcuts of its own.
        if (auto started = managers::uiMgr())
            started->cleanUp();
        VPConfUIMgr::uninitUIMgr();
        meeting().setMyUserId(kMe);
        meeting().confStatus().setMyUserId(kMe);
        ui->note = { &journal, "ui" };
        ui->main = recorder<ActionMainUIMgr>("main");
        ui->main->toolbar = recorder<ActionToolbarController>("toolbar");
        ui->audio = recorder<ShortcutAudioMgr>("audio");
        ui->video = recorder<ActionVideoMgr>("video");
        ui->camera = recorder<ShortcutCamera>("camera");
        ui->gallery = recorder<ShortcutGallery>("gallery");
        installStandIn();
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    }
    void tearDownScene() override
    {
        if (ui->shortcuts)
            ui->shortcuts->cleanUp();
        ui->shortcuts.reset();
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        UIMgrStandIn::uninstall();
        m_standIn.reset();
        ui->main.reset();
    }
    void installStandIn()
    {
        m_standIn = installUIMgrOver(*ui);
        ShortcutUIMgr* state = ui.get();
        m_standIn->answerWith(&VPConfUIMgr::cameraRemoteController, [state] { return state->camera; });
        m_standIn->answerWith(&VPConfUIMgr::getWallViewController, [state] { return state->gallery; });
        m_standIn->answerWith(&VPConfUIMgr::shortCutsMgr, [state] { return state->shortcuts; });
        m_standIn->watch(&VPConfUIMgr::relayoutUI, [state] { state->note("relayoutUI"); });
        m_standIn->watch(&VPConfUIMgr::toggleMeetingControls, [state] { state->note("toggleMeetingControls"); });
    }
    template <class T>
    std::shared_ptr<T> recorder(const std::string& name)
    {
        return makeNoted<T>(journal, name);
    }

    VMShortcuts& makeShortcuts()
    {
        ui->shortcuts = VMShortcuts::create();
        return *ui->shortcuts;
    }
    VMShortcuts& shortcuts() { return *ui->shortcuts; }
    // Each test starts without the setting.
    void setGlobalShortcuts(bool on) { helper().setSettingBoolValueForKey(VMShortcuts::kGlobalShortcutsKey, on); }
    static void setPushToTalk(bool on) { VMHotkeyCenter::hotkeyUserDefaults()->setBool(on, kVMHotkeyEnalbePushToTalkKey); }
    // The numbers of the system-wide keys held now, in the order they were registered.
    static std::vector<uint32_t> registeredKeys()
    {
        std::vector<uint32_t> ids;
        for (const auto& registration : ui::HotKeyService::shared()->registrations())
            ids.push_back(registration.id.id);
        return ids;
    }
    // A key typed while another application is in front, down and up.
    void pressElsewhere(uint16_t keyCode, ui::ModifierFlags flags)
    {
        for (auto type : { ui::EventType::KeyDown, ui::EventType::KeyUp })
            ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::keyEvent(type, keyCode, "", flags));
    }
    void sendKey(ui::EventType type, uint16_t keyCode, ui::ModifierFlags flags = 0, bool repeat = false)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::keyEvent(type, keyCode, " ", flags, 0, repeat));
    }
    // The meeting ready with the global shortcuts on.
    VMShortcuts& readyMeeting()
    {
        setGlobalShortcuts(true);
        makeShortcuts();
        ui->ready = true;
        shortcuts().onConfReady();
        return shortcuts();
    }

    ActionJournal journal;
    std::shared_ptr<ShortcutUIMgr> ui = std::make_shared<ShortcutUIMgr>();
    std::shared_ptr<UIMgrStandIn> m_standIn;
    std::shared_ptr<ShortcutBridgeTarget> bridge = std::make_shared<ShortcutBridgeTarget>();
};

class ShortcutsTest : public MeetingTest, public ShortcutsInMeeting {
protected:
    using ShortcutsInMeeting::sendKey;
};

} // namespace confui::test
