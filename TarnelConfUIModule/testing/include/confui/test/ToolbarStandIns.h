#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ModuleFactory.h"
#include "TileListStandIns.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace confui::test {

using ToolbarJournal = std::vector<std::string>;

// The chat and Q&A managers are not built yet: these stand in for them and
// say what keeps the toolbar up.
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

// The meeting with a toolbar controller inside a window: the video area is
// the window's 800 x 600 content, the toolbar 40 high at its bottom. The
// set-up the toolbar fixtures share (each holds one besides MeetingTest).
class ToolbarInWindow : public TileMeeting {
public:
    void setUpScene(sim::SimConfApp& app) override
    {
        TileMeeting::setUpScene(app);
        uiMgr().chat = m_chat;
        uiMgr().qa = m_qa;
        m_captions = moduleFactory()->createClosedCaptionMgr();
        uiMgr().captions = m_captions;
        m_controller = VPConfToolbarController::create();
        uiMgr().main->toolbar = m_controller;
        m_window = ui::Window::create(ui::Rect(100, 100, 800, 600), ui::WindowStyle::Titled);
        auto content = m_window->contentView();
        m_controller->view()->setFrame(ui::Rect(0, 0, 800, 40));
        content->addSubview(m_controller->view());
        m_controller->topbar()->setFrame(ui::Rect(368, 560, 430, 36));
        content->addSubview(m_controller->topbar());
        m_window->orderFront();
    }
    void tearDownScene() override
    {
        if (m_controller)
            m_controller->cleanUp();
        if (m_captions)
            m_captions->cleanUp();
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        TileMeeting::tearDownScene();
    }

    VPConfToolbarController& controller() { return *m_controller; }
    VPConfToolbarTipsMgr& tips() { return *m_controller->tipsMgr(); }
    bool toolbarShows() { return !m_controller->view()->isHidden(); }
    // A mouse move of the session at a point of the window's content.
    void moveMouseTo(ui::Point inContent)
    {
        const ui::Point onScreen = m_window->convertPointToScreen(inContent);
        ui::Application::sharedApplication()->receiveEventForOtherApplication(ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
        m_controller->receiveEvent(*ui::Event::mouseEvent(ui::EventType::MouseMoved, onScreen));
    }
    // A rectangle on the screen over the middle of the video, where tips and
    // the caption options may point.
    ui::Rect anchorOverTheVideo() const
    {
        const ui::Point centre = m_window->convertPointToScreen(ui::Point { 400, 300 });
        return { centre.x, centre.y, 40, 40 };
    }
    static void setSystemMinorVersion(int64_t minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }

    ToolbarJournal m_journal;
    ui::WindowRef m_window;
    // The controller made as the meeting window's manager makes it, with its
    // own tips manager, indicator strip and top bar.
    std::shared_ptr<VPConfToolbarController> m_controller;
    std::shared_ptr<ToolbarChatMgr> m_chat = std::make_shared<ToolbarChatMgr>();
    std::shared_ptr<ToolbarQAMgr> m_qa = std::make_shared<ToolbarQAMgr>();
    // The module's own captions manager.
    std::shared_ptr<VMClosedCaptionMgr> m_captions;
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
