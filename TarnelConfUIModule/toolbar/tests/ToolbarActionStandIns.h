#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "confui/test/BreakoutRooms.h"
#include "confui/test/ModuleFactory.h"
#include "confui/test/ModuleLoader.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/ShownAlerts.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "sim/SimAudio.h"
#include "sim/SimMeetingRoster.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMenu.h"
#include "core/VMNotificationCenter.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

namespace confui::test {

// What the toolbar's clicks reached, as "<manager>.<operation>", in order.
using ActionJournal = std::vector<std::string>;

struct ActionNote {
    ActionJournal* journal { nullptr };
    std::string name;
    void operator()(const std::string& operation) const
    {
        if (journal)
            journal->push_back(name + "." + operation);
    }
};

// A stand-in that notes what reaches it in `journal` under `name`.
template <class T>
std::shared_ptr<T> makeNoted(ActionJournal& journal, const std::string& name)
{
    std::shared_ptr<T> made(new T());
    made->note = { &journal, name };
    return made;
}

// The chat and Q&A managers are not built yet: these stand in for them and
// note what reached them.
struct ActionChatMgr final : VPConfChatMgr {
    ActionNote note;
    bool showing { false };
    bool isChatWindowOpening() const override { return showing; }
    void closeChat() override { note("closeChat"); }
    void selectChatUser(int32_t chatId) override { note("selectChatUser:" + std::to_string(chatId)); }
    void showChatWindow(int32_t chatId) override { note("showChatWindow:" + std::to_string(chatId)); }
    int32_t unreadCount { 0 };
    bool isChatShowing() const override { return showing; }
    int32_t unread() const override { return unreadCount; }
    int32_t getUnreadChatCount() const override { return unreadCount; }
    void onUserUpdated() override { note("onUserUpdated"); }
};

struct ActionQAMgr final : VMQAUIMgr {
    ActionNote note;
    int32_t unreadQuestions { 0 }, openQuestions { 0 };
    bool oldWebinar { false };
    bool isOldWebinar() const override { return oldWebinar; }
    int32_t getUnreadCount() const override { return unreadQuestions; }
    int32_t getOpenQuestionCount() const override { return openQuestions; }
    void showQAWindow() override { note("showQAWindow"); }
    // The role changes it was told, apart from the journal: every refresh
    // of the users tells it the role again.
    std::vector<std::string> roles;
    void becomeHost() override { roles.push_back("becomeHost"); }
    void loseHost() override { roles.push_back("loseHost"); }
};

// A view inside a test-made menu's item that notes when the menu's closing
// takes it off screen.
struct MenuClosingWitness final : ui::View {
    MenuClosingWitness(ActionNote note, std::string line)
        : ui::View(ui::Rect(0, 0, 1, 1))
        , note(std::move(note))
        , line(std::move(line))
    {
    }
    void viewWillMoveToWindow(ui::Window* newWindow) override
    {
        if (!newWindow && window())
            note(line);
    }
    ActionNote note;
    std::string line;
};

// A meeting of the local user alone (not the host, on computer audio, with
// a camera and video on), made ready as the conference makes it: the meeting
// window with the module's own toolbar and the module's own managers behind
// it (audio, video, recording, captions, share, alerts, the toolbar's
// controller and tips, the participants list, the breakout rooms on the
// simulated conference's rooms). The chat and Q&A managers, which the module
// does not build yet, are stand-ins that note what reached them in `journal`.
class ToolbarActionTest : public MeetingTest, public QueryHelpers {
protected:
    static constexpr uint32_t kMe = 1;
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        beforeReady();
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 0, !joinsWithAudio()));
        me().info().host = false;
        chat->note = { &journal, "chat" };
        qa = recorder<ActionQAMgr>("qa");
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createAlertManager, std::shared_ptr<VPAlertManager>(alerts));
        factory->swap(&VPConfUIMgrFactory::createQAMgr, std::shared_ptr<VMQAUIMgr>(qa));
        m_ui = UIMgrStandIn::takeOver(factory);
        m_ui->answerWith(&VPConfUIMgr::chatMgr, [this] { return chat; });
        if (readyAtStart())
            makeReady();
    }
    // The conference makes the meeting ready: its window and toolbar come.
    void makeReady()
    {
        m_ui->onConfReady();
        takeMeetingWindow();
    }
    // The ready meeting's toolbar view and window, the window in front.
    void takeMeetingWindow()
    {
        auto controller = managers::toolbarController();
        ASSERT_TRUE(controller && controller->toolbarView()) << "the ready meeting has its toolbar";
        toolbar = controller->toolbarView();
        window = managers::confWindow();
        ASSERT_TRUE(window);
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        toolbar.reset();
        window.reset();
        m_ui.reset();
        MeetingTest::TearDown();
    }
    // What a fixture puts in place before the meeting starts (screens ...).
    virtual void beforeReady() { }
    // A fixture whose user joins without audio says so.
    virtual bool joinsWithAudio() const { return true; }
    // A fixture that starts before the meeting is ready calls makeReady() itself.
    virtual bool readyAtStart() const { return true; }
    template <class T>
    std::shared_ptr<T> recorder(const std::string& name)
    {
        return makeNoted<T>(journal, name);
    }
    std::shared_ptr<VMButton> button(long tag) const { return std::dynamic_pointer_cast<VMButton>(toolbar->viewWithTag(tag)); }
    // Shows a button at a place of the toolbar without laying it out.
    std::shared_ptr<VMButton> showButton(long tag, const ui::Rect& frame)
    {
        auto shown = button(tag);
        shown->setFrame(frame);
        shown->setHidden(false);
        return shown;
    }
    // A click at a point of the button (its own coordinates), through the window.
    void clickButtonAt(long tag, ui::Point inButton) { click(window, button(tag)->convertPointToView(inButton, nullptr)); }
    sim::SimUser& me() { return *confApp().user(kMe); }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    void setMyAudio(int32_t type, bool muted)
    {
        me().info().audioStatus.audioType = type;
        me().info().audioStatus.isMuted = muted;
        confApp().audio().setAudioType(type);
    }
    // A test-made menu of one item in one of the toolbar's menu places, open
    // away from the toolbar; its closing is noted as "menu.close <what>".
    void openMenu(void (VPConfToolbarView::*set)(std::shared_ptr<VMMenu>), const char* what)
    {
        auto menu = VMMenu::create();
        auto item = VMMenuItem::initWithTitle(what);
        auto witness = std::make_shared<MenuClosingWitness>(ActionNote { &journal, "menu" }, std::string("close ") + what);
        item->addSubview(witness);
        menu->addItem(item);
        menu->popUpMenuAtLocation({ 700, 300 });
        ((*toolbar).*set)(menu);
    }
    // A button press of the session at a point of the button.
    void pressAt(long tag, ui::EventType type = ui::EventType::LeftMouseDown)
    {
        const ui::Point inWindow = button(tag)->convertPointToView({ 5, 5 }, nullptr);
        sendMouse(window, ui::EventType::MouseMoved, inWindow);
        toolbar->receiveCGEvent(*ui::Event::mouseEvent(type, inWindow, window->windowNumber()));
    }

    // ---- What lies over the toolbar ----
    // The toolbar's invite tip and the caption options shown over the meeting
    // window, pointing at a place near its top, away from the toolbar's buttons.
    void coverToolbar()
    {
        auto tips = managers::tipsMgr();
        const ui::Rect anchor = anchorAwayFromTheToolbar();
        tips->showInviteTip(anchor, window, true);
        managers::closedCaptionMgr()->showCCOptionWindow(anchor);
        ASSERT_TRUE(tips->isTipWindowExist());
        ASSERT_TRUE(managers::closedCaptionMgr()->getCCOptionWindowVisible());
    }
    // A rectangle on the screen near the top of the meeting window, away from
    // the toolbar's buttons.
    ui::Rect anchorAwayFromTheToolbar() const
    {
        const ui::Rect top = window->frame();
        return { top.origin.x + top.size.width / 2, top.origin.y + top.size.height - 300, 40, 40 };
    }
    // The caption options take the keyboard: the user brings the meeting
    // window forward again before clicking in it.
    void focusMeetingWindow()
    {
        window->makeKeyAndOrderFront();
        ASSERT_TRUE(toolbarCovered());
    }
    static bool tipsShow() { return managers::tipsMgr()->isTipWindowExist(); }
    static bool captionOptionsShow() { return managers::closedCaptionMgr()->getCCOptionWindowVisible(); }
    // Nothing of coverToolbar() shows any more.
    static bool toolbarCleared() { return !tipsShow() && !captionOptionsShow(); }
    // Both still show.
    static bool toolbarCovered() { return tipsShow() && captionOptionsShow(); }
    void uncoverToolbar()
    {
        managers::tipsMgr()->hideAllTips();
        managers::closedCaptionMgr()->closeCCOptionWindow();
    }

    // ---- The module's managers ----
    static VMAudioMgr& audio() { return *managers::audioMgr(); }
    static bool joinAudioWindowShows() { return managers::audioMgr()->isAudioInfoWindowVisible(); }
    static void closeJoinAudioWindow() { managers::audioMgr()->closeAudioInfoWindow(); }
    static VMShareMgr& share() { return *managers::shareMgr(); }
    static VMClosedCaptionMgr& captions() { return *managers::closedCaptionMgr(); }
    // What the module wrote to the meeting's monitor log under the tag since `from` lines.
    std::vector<std::string> monitorLines(const std::string& tag, size_t from = 0)
    {
        std::vector<std::string> lines;
        size_t index = 0;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            if (index++ >= from && std::get<0>(call.arguments).str() == tag)
                lines.push_back(std::get<1>(call.arguments).str());
        return lines;
    }
    size_t monitorCount() { return calls().count(&IQorConfMgrAPI::WriteMonitorLog); }

    ActionJournal journal;
    std::shared_ptr<ActionChatMgr> chat = std::make_shared<ActionChatMgr>();
    std::shared_ptr<ActionQAMgr> qa;
    std::shared_ptr<AlertsWithLeaveBOWindow> alerts = std::make_shared<AlertsWithLeaveBOWindow>();
    std::shared_ptr<UIMgrStandIn> m_ui;
    ui::WindowRef window;
    std::shared_ptr<VPConfToolbarView> toolbar;
};

} // namespace confui::test
