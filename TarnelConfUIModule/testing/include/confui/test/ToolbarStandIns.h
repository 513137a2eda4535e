#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TileListStandIns.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "participants/VPMenuWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace confui::test {

using ToolbarJournal = std::vector<std::string>;

// Managers that note who received an event of the session, and say what
// keeps the toolbar up.
struct ToolbarChatMgr final : VPConfChatMgr {
    int32_t unreadCount { 0 };
    bool showing { false };
    int32_t unread() const override { return unreadCount; }
    bool isChatShowing() const override { return showing; }
};

struct ToolbarQAMgr final : VMQAUIMgr {
    int32_t openQuestions { 0 };
    int32_t getOpenQuestionCount() const override { return openQuestions; }
};

struct ToolbarCaptionMgr final : VMClosedCaptionMgr {
    bool optionWindow { false };
    bool getCCOptionWindowVisible() const override { return optionWindow; }
};

struct ToolbarTips final : VPConfToolbarTipsMgr {
    bool tipShows { false };
    bool isTipWindowExist() const override { return tipShows; }
};

struct ToolbarRemoteControl final : VMRemoteControlMgr {
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("remote control"); }
};

struct ToolbarFitBarMgr final : VMFitBarMgr {
    ToolbarJournal* journal { nullptr };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("floating toolbar"); }
};

struct ToolbarContextMenu final : VPMenuWindowController {
    ToolbarJournal* journal { nullptr };
    int cleanUps { 0 };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("context menu"); }
    void cleanUp() override { ++cleanUps; }
};

struct ToolbarStrip final : VPConfButtonContainer {
    ToolbarStrip() : VPConfButtonContainer(ui::Rect(0, 0, 10, 10)) { }
    ToolbarJournal* journal { nullptr };
    int cleanUps { 0 };
    void receiveCGEvent(const ui::Event&) override { journal->push_back("strip"); }
    void cleanUp() override { ++cleanUps; }
};

struct ToolbarTestView final : VPConfToolbarView {
    ToolbarTestView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame)
        : VPConfToolbarView(controller, frame)
    {
    }
    ToolbarJournal* journal { nullptr };
    bool menuShowing { false };
    bool isMenuShowing() const override { return menuShowing; }
    void receiveCGEvent(const ui::Event&) override { journal->push_back("toolbar view"); }
    void relayoutUI() override { }
};

// The meeting with a toolbar controller inside a window: the video area is
// the window's 800 x 600 content, the toolbar 40 high at its bottom. The
// set-up the toolbar fixtures share (each holds one besides MeetingTest).
class ToolbarInWindow : public TileMeeting {
public:
    void setUpScene(sim::SimConfApp& app) override;
    void tearDownScene() override
    {
        if (m_controller)
            m_controller->cleanUp();
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        TileMeeting::tearDownScene();
    }

    VPConfToolbarController& controller() { return *m_controller; }
    bool toolbarShows() { return !m_controller->view()->isHidden(); }
    // A mouse move of the session at a point of the window's content.
    void moveMouseTo(ui::Point inContent)
    {
        const ui::Point onScreen = m_window->convertPointToScreen(inContent);
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
        m_controller->receiveEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
    }
    static void setSystemMinorVersion(int64_t minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }

    ToolbarJournal m_journal;
    ui::WindowRef m_window;
    std::shared_ptr<VPConfToolbarController> m_controller;
    std::shared_ptr<ToolbarChatMgr> m_chat = std::make_shared<ToolbarChatMgr>();
    std::shared_ptr<ToolbarQAMgr> m_qa = std::make_shared<ToolbarQAMgr>();
    std::shared_ptr<ToolbarCaptionMgr> m_captions = std::make_shared<ToolbarCaptionMgr>();
    std::shared_ptr<ToolbarTips> m_tips = std::make_shared<ToolbarTips>();
    std::shared_ptr<ToolbarStrip> m_strip = std::make_shared<ToolbarStrip>();
    std::shared_ptr<ToolbarContextMenu> m_menu = std::make_shared<ToolbarContextMenu>();
};

// The fixture of the toolbar controller's tests: the module up, then the
// toolbar in its window.
class ToolbarControllerTest : public MeetingTest, public ToolbarInWindow {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

protected:
};

} // namespace confui::test
