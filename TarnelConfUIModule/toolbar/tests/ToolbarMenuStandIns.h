#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "confui/test/ModuleFactory.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorRecordAPI.h"
#include "sim/SimConfContext.h"
#include "sim/SimRecord.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMenu.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "toolbar/VPConfToolbarView.h"

namespace confui::test {

// A text as the user reads it.
inline std::string localizedText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// What the stand-in managers were asked to do, in order.
using MenuJournal = std::vector<std::string>;

// Requests are written through `journal` without a null check, so the pointer has to be set before
// the toolbar can ask for anything; setUpScene() does that. A request leaves the answers alone:
// after onLeaveVoip() is noted, `byComputer` still holds what the test gave it.
struct MenuAudioMgr final : VMAudioMgr {
    MenuJournal* journal { nullptr };
    bool voip { false };
    bool callMe { false };
    bool dialIn { false };
    bool byComputer { false };
    // Null until a test puts a wizard here, which is how the toolbar sees that no audio test is
    // open.
    std::shared_ptr<VMAudioWizardWindowController> wizard;
    bool isSupportVoip() const override { return voip; }
    bool isSupportCallMe() const override { return callMe; }
    bool isSupportDialIn() const override { return dialIn; }
    bool isJoinAudioByVoip() const override { return byComputer; }
    void showAudioInfoWithTag(int32_t tag) override { journal->push_back("audio.showAudioInfoWithTag:" + std::to_string(tag)); }
    void startAudioWizard() override { journal->push_back("audio.startAudioWizard"); }
    void onLeaveVoip() override { journal->push_back("audio.onLeaveVoip"); }
    std::shared_ptr<VMAudioWizardWindowController> audioWizardWindowController() const override { return wizard; }
};

// setUpScene() does not reach this view, since a test makes it along with its wizard window. The
// test points `journal` at the shared one itself before a device is changed.
struct MenuWizardView final : VMAudioWizardView {
    MenuJournal* journal { nullptr };
    int32_t state { 0 };
    int32_t testState() const override { return state; }
    void changeSpeakerByDeviceID(const std::optional<std::string>& id, const std::optional<std::string>& name) override
    {
        // A missing id or name is written as "nil": id "usb1" without a name gives
        // "wizard.speaker:usb1/nil".
        journal->push_back("wizard.speaker:" + id.value_or("nil") + "/" + name.value_or("nil"));
    }
    void chanegMicByDeviceID(const std::optional<std::string>& id, const std::optional<std::string>& name) override
    {
        journal->push_back("wizard.mic:" + id.value_or("nil") + "/" + name.value_or("nil"));
    }
};

// Reports itself visible from the moment it exists, so a test shows or hides the wizard by setting
// or clearing MenuAudioMgr's `wizard`.
struct MenuWizardWindow final : VMAudioWizardWindowController {
    std::shared_ptr<MenuWizardView> view = std::make_shared<MenuWizardView>();
    bool isWindowVisible() const override { return true; }
    std::shared_ptr<VMAudioWizardView> audioWizardView() const override { return view; }
};

// The recording as the conference answers it, read by the module's own
// recording manager.
struct RecordAnswers {
    // Both "off" flags are answered by the conference context, the other values by the recording
    // API; see answerRecording().
    bool recordOff { false }, localOff { false }, cloud { false };
    bool recording { false }, local { false }, cloudRunning { false };
    // 1 recording, 2 paused.
    int32_t localStatus { 0 };
};

struct MenuRemoteControl final : VMRemoteControlMgr {
    MenuJournal* journal { nullptr };
    void onSupportCenterRequestRemoteControlWithType(int type) override { journal->push_back("remote.request:" + std::to_string(type)); }
};

struct MenuShareMgr final : VMShareMgr {
    MenuJournal* journal { nullptr };
    int32_t type { 0 };
    bool multiDisabled { false };
    bool screenDisabled { false };
    // Held from the start, so setUpScene() can give it the journal through the share manager.
    std::shared_ptr<MenuRemoteControl> remote = std::make_shared<MenuRemoteControl>();
    int32_t getShareSettingType() const override { return type; }
    bool isMultiShareDisabled() const override { return multiDisabled; }
    bool isScreenShareDisabled() const override { return screenDisabled; }
    // Only noted: `type` keeps its value, so getShareSettingType() answers as before and a test
    // checks the journal line, such as "share.setType:2".
    void checkAndSetShareSettingType(int32_t to) override { journal->push_back("share.setType:" + std::to_string(to)); }
    void showShareSettingWindow() override { journal->push_back("share.showShareSettingWindow"); }
    void closeShareSettingWindow() override { journal->push_back("share.closeShareSettingWindow"); }
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
};

struct MenuBOMgr final : VMBreakoutSessionMgr {
    bool session { false };
    bool roomHost { false };
    bool coHostLook { false };
    bool stopping { false };
    bool buttonVisible { false };
    bool isBOSession() const override { return session; }
    bool isBOHost() const override { return roomHost; }
    // The user id is ignored: one flag answers for everyone.
    bool IsDisplayAsCoHost(uint32_t) const override { return coHostLook; }
    bool isBOInStopping() const override { return stopping; }
    bool isBOButtonVisible() const override { return buttonVisible; }
};

struct MenuChatMgr final : VPConfChatMgr {
    int32_t unreadCount { 0 };
    bool showing { false };
    int32_t unread() const override { return unreadCount; }
    bool isChatShowing() const override { return showing; }
};

struct MenuQAMgr final : VMQAUIMgr {
    bool oldWebinar { false };
    int32_t openQuestions { 0 };
    int32_t unreadItems { 0 };
    bool isOldWebinar() const override { return oldWebinar; }
    int32_t getOpenQuestionCount() const override { return openQuestions; }
    int32_t getUnreadCount() const override { return unreadItems; }
};

struct MenuCaptionMgr final : VMClosedCaptionMgr {
    bool needButton { false };
    bool receiving { false };
    bool isNeedShowCCButton() const override { return needButton; }
    bool isCCRecvTurnOn() const override { return receiving; }
};

// The managers the toolbar's menus ask, handed out by the stand-in UI manager
// (installUIMgrOver).
struct MenuUIMgr {
    std::shared_ptr<MenuAudioMgr> audio = std::make_shared<MenuAudioMgr>();
    // The module's own recording and live-stream managers, made once the module is up.
    std::shared_ptr<VMRecordMgr> record;
    std::shared_ptr<VMLiveStreamMgr> live;
    std::shared_ptr<MenuShareMgr> share = std::make_shared<MenuShareMgr>();
    std::shared_ptr<AlertsWithLeaveBOWindow> alerts = std::make_shared<AlertsWithLeaveBOWindow>();
    std::shared_ptr<MenuBOMgr> breakout = std::make_shared<MenuBOMgr>();
    std::shared_ptr<MenuChatMgr> chat = std::make_shared<MenuChatMgr>();
    std::shared_ptr<MenuQAMgr> qa = std::make_shared<MenuQAMgr>();
    std::shared_ptr<MenuCaptionMgr> captions = std::make_shared<MenuCaptionMgr>();
    std::shared_ptr<VMNotificationCenter> hub;
};

// The local user 1 in a meeting, a toolbar view, the module's own alert
// manager and the stand-in managers, which note what they are asked in one journal: the set-up the toolbar-menu
// fixtures share (each holds one besides MeetingTest).
class ToolbarMenuInMeeting : public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    void setUpScene(sim::SimConfApp& app) override
    {
        bindMeeting(app);
        meeting().setMyUserId(kMe);
        meeting().confStatus().setMyUserId(kMe);
        // Three separate pointers, one target: audio, share and remote-control requests land in a
        // single list, which keeps their order across managers.
        for (auto* journal : { &m_uiMgr->audio->journal,
                               &m_uiMgr->share->journal, &m_uiMgr->share->remote->journal })
            *journal = &m_journal;
        m_uiMgr->record = moduleFactory()->createRecordMgr();
        m_uiMgr->live = moduleFactory()->createLiveStreamMgr();
        m_standIn = installUIMgrOver(*m_uiMgr);
        m_toolbar = VPConfToolbarView::create(nullptr, ui::Rect(0, 0, 1400, 40));
        // Each test says which buttons the meeting wants.
        m_toolbar->setButtonState(0);
    }
    void tearDownScene() override
    {
        m_toolbar->closeMenu();
        m_toolbar.reset();
        m_uiMgr->alerts->cleanUp();
        m_uiMgr->record->cleanUp();
        UIMgrStandIn::uninstall();
        m_standIn.reset();
    }

    sim::SimUser& me() { return *meeting().user(kMe); }
    void answerRecording(const RecordAnswers& answers)
    {
        // Every call writes all seven answers, so a field left at its default clears what an
        // earlier call set. With only `recording` true and `localStatus` 2, GetMyRecordingStatus
        // answers 1, GetLocalRecordStatus 2, and the rest 0 or false.
        auto& record = meeting().record().answers();
        record.set(&IQorRecordAPI::CanStartCloudRecord, answers.cloud);
        record.set(&IQorRecordAPI::GetMyRecordingStatus, answers.recording ? 1 : 0);
        record.set(&IQorRecordAPI::GetMyLocalRecordState, answers.local ? 1 : 0);
        record.set(&IQorRecordAPI::GetLocalRecordStatus, answers.localStatus);
        record.set(&IQorRecordAPI::IsCloudRecordInProgress, answers.cloudRunning);
        meeting().confContext().answers().set(&IQorConfContext::IsRecordDisabled, answers.recordOff);
        meeting().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, answers.localOff);
    }
    MenuUIMgr& managers() { return *m_uiMgr; }
    VPConfToolbarView& toolbar() { return *m_toolbar; }
    // Null when no view has the tag or when the view is not a VMButton.
    std::shared_ptr<VMButton> buttonOf(long tag) { return std::dynamic_pointer_cast<VMButton>(m_toolbar->viewWithTag(tag)); }
    // Tests one bit of the toolbar's button mask. setUpScene() leaves the mask at 0, so this is
    // false for every tag until the state is set again.
    bool wants(long tag) const { return (m_toolbar->buttonState() & toolbar_tag::bitOf(tag)) != 0; }

    // The menu's items as their titles ("-" for a separator).
    static std::vector<std::string> titlesOf(const std::shared_ptr<VMMenu>& menu)
    {
        // An item "Mute", a separator and an item "Leave" give { "Mute", "-", "Leave" }. Each view
        // in the menu must be a VMMenuItem, as the cast is used unchecked.
        std::vector<std::string> titles;
        for (const auto& view : menu->itemArray()) {
            auto item = std::dynamic_pointer_cast<VMMenuItem>(view);
            titles.push_back(item->isSeperatorLine() ? "-" : item->title());
        }
        return titles;
    }
    // The first view with the tag decides: null if there is none, or if that view is not a menu
    // item.
    static std::shared_ptr<VMMenuItem> itemWithTag(const std::shared_ptr<VMMenu>& menu, long tag)
    {
        for (const auto& view : menu->itemArray())
            if (view->tag() == tag)
                return std::dynamic_pointer_cast<VMMenuItem>(view);
        return nullptr;
    }
    // Compares the whole title as shown, so pass localized text. Views that are not menu items are
    // skipped, and the first of several equal titles wins.
    static std::shared_ptr<VMMenuItem> itemTitled(const std::shared_ptr<VMMenu>& menu, const std::string& title)
    {
        for (const auto& view : menu->itemArray())
            if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->title() == title)
                return item;
        return nullptr;
    }
    // A null item counts as not ticked, so a test expecting false should also check that the item
    // was found.
    static bool ticked(const std::shared_ptr<VMMenuItem>& item) { return item && item->state() == ui::ControlState::On; }

    // Declared before the managers that point to it, so it is destroyed after this object lets go
    // of them.
    MenuJournal m_journal;

private:
    std::shared_ptr<MenuUIMgr> m_uiMgr = std::make_shared<MenuUIMgr>();
    std::shared_ptr<UIMgrStandIn> m_standIn;
    std::shared_ptr<VPConfToolbarView> m_toolbar;
};

} // namespace confui::test
