#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPMuteAllWindowController.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VMShortcuts.h"
#include "ui/Application.h"
#include "ui/HotKeyService.h"

namespace confui::test {

// The pre-meeting module's side of the bridge: the events it is sent.
struct ShortcutBridgeTarget final : VMUIInterfaceBridgeDataProtocol {
    std::vector<std::pair<int32_t, int32_t>> events;
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value&) override
    {
        events.emplace_back(type, subType);
    }
};

// The meeting's shortcuts as the module makes them: the UI manager's own,
// made with the meeting's UI, in the meeting of ToolbarActionTest (the local
// user muted on computer audio). The meeting is made ready by each test
// (readyMeeting(), makeReady()), after the settings it wants; keys are
// pressed in another application or in the meeting window.
class ShortcutsTest : public ToolbarActionTest {
protected:
    bool readyAtStart() const override { return false; }
    // The global-shortcuts setting as it is when the meeting's UI is made;
    // none by default.
    std::optional<bool> globalShortcutsAtStart;
    void beforeReady() override
    {
        if (globalShortcutsAtStart)
            setGlobalShortcuts(*globalShortcutsAtStart);
    }
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        if (HasFatalFailure())
            return;
        setMyAudio(0, true);
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    }
    void TearDown() override
    {
        VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
        ToolbarActionTest::TearDown();
    }

    static VMShortcuts& shortcuts() { return *managers::shortCutsMgr(); }
    static void setGlobalShortcuts(bool on) { helper().setSettingBoolValueForKey(VMShortcuts::kGlobalShortcutsKey, on); }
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
    static void pressElsewhere(uint16_t keyCode, ui::ModifierFlags flags)
    {
        for (auto type : { ui::EventType::KeyDown, ui::EventType::KeyUp })
            ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::keyEvent(type, keyCode, "", flags));
    }
    static void sendKey(ui::EventType type, uint16_t keyCode, ui::ModifierFlags flags = 0, bool repeat = false)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::keyEvent(type, keyCode, " ", flags, 0, repeat));
    }
    // The meeting ready with the global shortcuts on.
    VMShortcuts& readyMeeting()
    {
        setGlobalShortcuts(true);
        makeReady();
        return shortcuts();
    }

    // What the local user's audio was asked since the test's last mark:
    // "mute" or "unmute" for each request to the business layer.
    std::vector<std::string> myAudioRequests()
    {
        std::vector<std::string> requests;
        size_t index = 0;
        for (const auto& call : calls().calls(&IQorAudioAPI::MuteMyAudio))
            if (index++ >= m_audioMark)
                requests.push_back(std::get<0>(call.arguments) ? "mute" : "unmute");
        return requests;
    }
    void markMyAudio() { m_audioMark = calls().count(&IQorAudioAPI::MuteMyAudio); }

    // Participants sending video join until `count` others are in the meeting.
    void othersSendVideo(uint32_t count)
    {
        for (uint32_t index = 0; index < count; ++index) {
            const uint32_t id = kMe + 1 + index;
            if (!confApp().user(id)) {
                ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), id, sim::SimMeetingRoster::participantName(index), true, false));
            }
        }
        advance(1.0);
    }
    // The meeting window switches to gallery view as the user switches it.
    void enterGallery()
    {
        managers::mainUIMgr()->enterWallViewMode();
        advance(1.0);
        ASSERT_TRUE(managers::mainUIMgr()->isWallViewMode());
    }
    // The Mute All confirmation shows.
    bool muteAllAsked() const
    {
        auto asked = alerts->muteAllAlert();
        return asked && asked->isWindowLoaded() && asked->window()->isVisible();
    }

    std::shared_ptr<ShortcutBridgeTarget> bridge = std::make_shared<ShortcutBridgeTarget>();

private:
    size_t m_audioMark { 0 };
};

} // namespace confui::test
