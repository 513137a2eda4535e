#pragma once

// A ready meeting whose docked side panel has its own content, which writes
// what the side panel manager asks of it into a journal before doing it, and
// whose UI manager hands out a chat the test steers (showing, its window
// open) and that writes what it is asked into the same journal. Everything
// else is the module's own: the UI manager, the meeting window manager and
// its side panel manager, the participants list, the window.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/VPConfChatMgr.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"

namespace confui::test {

// The lines the panel's content and the chat write, in order; `heard` (when
// set) is told of each line as it is written.
struct PanelJournal {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> heard;

    void note(const std::string& line)
    {
        lines.push_back(line);
        if (heard)
            heard(line);
    }
    void clear() { lines.clear(); }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The lines that start with one of `prefixes`, in order.
    std::vector<std::string> startingWith(std::initializer_list<const char*> prefixes) const
    {
        std::vector<std::string> kept;
        for (const auto& line : lines)
            if (std::any_of(prefixes.begin(), prefixes.end(), [&](const char* prefix) { return line.starts_with(prefix); }))
                kept.push_back(line);
        return kept;
    }
};

// The side panel's own content, which writes each operation the manager
// asks of it as "panel.<op>" and then does it. `arrange` docks and collapses
// sections through the same operations without writing them, so a test can
// start from any layout the panel can really have.
struct DockedPanelContent final : VMSidePanelViewController {
    PanelJournal* journal { nullptr };
    bool quiet { false };

    static std::shared_ptr<DockedPanelContent> create(PanelJournal& journal)
    {
        std::shared_ptr<DockedPanelContent> content(new DockedPanelContent());
        content->journal = &journal;
        content->createView();
        return content;
    }
    void note(const std::string& operation) const
    {
        if (!quiet)
            journal->note("panel." + operation);
    }
    void addParticipantView() override
    {
        note("addParticipantView");
        VMSidePanelViewController::addParticipantView();
    }
    void removeParticipantView() override
    {
        note("removeParticipantView");
        VMSidePanelViewController::removeParticipantView();
    }
    void addChatView() override
    {
        note("addChatView");
        VMSidePanelViewController::addChatView();
    }
    void removeChatView() override
    {
        note("removeChatView");
        VMSidePanelViewController::removeChatView();
    }
    void collapseParticipantView() override
    {
        note("collapseParticipantView");
        VMSidePanelViewController::collapseParticipantView();
    }
    void collapseChatView() override
    {
        note("collapseChatView");
        VMSidePanelViewController::collapseChatView();
    }
    void updateParticipantTitle() override
    {
        note("updateParticipantTitle");
        VMSidePanelViewController::updateParticipantTitle();
    }
    void relayoutUI() override
    {
        note("relayoutUI");
        VMSidePanelViewController::relayoutUI();
    }
    void cleanUp() override
    {
        note("cleanUp");
        VMSidePanelViewController::cleanUp();
    }

    // The sections as asked, unwritten: what is docked goes in, the rest
    // out, then the asked one collapses (the panel lets only one of two).
    struct Layout {
        bool plistIn { false };
        bool plistCollapsed { false };
        bool chatIn { false };
        bool chatCollapsed { false };
    };
    void arrange(const Layout& layout)
    {
        quiet = true;
        if (isParticipantViewInSidePanel())
            VMSidePanelViewController::removeParticipantView();
        if (isChatViewInSidePanel())
            VMSidePanelViewController::removeChatView();
        if (layout.plistIn)
            VMSidePanelViewController::addParticipantView();
        if (layout.chatIn)
            VMSidePanelViewController::addChatView();
        if (layout.plistCollapsed)
            VMSidePanelViewController::collapseParticipantView();
        if (layout.chatCollapsed)
            VMSidePanelViewController::collapseChatView();
        quiet = false;
    }
};

// The meeting's own chat, which writes each operation the side panel and
// the meeting window ask of it as "chat.<op>" and then does it. `openWindow`
// and `closeWindow` show and close its separate window unwritten.
struct PanelChat final : VPConfChatMgr {
    PanelJournal* journal { nullptr };
    bool quiet { false };

    static std::shared_ptr<PanelChat> create(PanelJournal& journal)
    {
        std::shared_ptr<PanelChat> chat(new PanelChat());
        chat->journal = &journal;
        chat->init();
        return chat;
    }
    void note(const std::string& operation) const
    {
        if (!quiet)
            journal->note("chat." + operation);
    }
    void openWindow()
    {
        quiet = true;
        VPConfChatMgr::showChatWindow(-2);
        quiet = false;
    }
    void closeWindow()
    {
        quiet = true;
        VPConfChatMgr::closeChat();
        quiet = false;
    }
    void closeChat() override
    {
        note("closeChat");
        VPConfChatMgr::closeChat();
    }
    void selectChatUser(int32_t id) override
    {
        note("selectChatUser:" + std::to_string(id));
        VPConfChatMgr::selectChatUser(id);
    }
    void showChatWindow(int32_t id) override
    {
        note("showChatWindow:" + std::to_string(id));
        VPConfChatMgr::showChatWindow(id);
    }
    void setUnread(int32_t count) override
    {
        note("setUnread:" + std::to_string(count));
        VPConfChatMgr::setUnread(count);
    }
    void reloadMessages() override
    {
        note("reloadMessages");
        VPConfChatMgr::reloadMessages();
    }
    void sendingShareDidStarted() override
    {
        note("sendingShareDidStarted");
        VPConfChatMgr::sendingShareDidStarted();
    }
    void sendingShareDidStopped() override
    {
        note("sendingShareDidStopped");
        VPConfChatMgr::sendingShareDidStopped();
    }
};

// The meeting's UI is made again with the meeting window's side panel making
// the journaled content and the UI manager handing out the journaled chat,
// and the meeting gets ready.
class DockedPanelMeetingTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        auto windows = MainUIFactoryStandIn::create();
        windows->answerWith(&VMMainUIFactory::createSidePanelMgr, [this] {
            return VMSidePanelMgr::create([this] {
                ++contentsMade;
                content = DockedPanelContent::create(panelJournal);
                return content;
            });
        });
        auto factory = UIMgrFactoryStandIn::create();
        factory->answerWith(&VPConfUIMgrFactory::createMainUIMgr, [windows] { return VMMainUIMgr::create(windows); });
        ui = UIMgrStandIn::takeOver(factory);
        chat = PanelChat::create(panelJournal);
        ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(managers::mainUIMgr(), nullptr);
        ASSERT_NE(managers::sidePanelMgr(), nullptr);
        ASSERT_NE(content, nullptr) << "the side panel made its content";
        panelJournal.clear();
    }
    void TearDown() override
    {
        panelJournal.heard = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    static VMMainUIMgr& meetingWindowMgr() { return *managers::mainUIMgr(); }
    static VMSidePanelMgr& sidePanel() { return *managers::sidePanelMgr(); }

    PanelJournal panelJournal;
    // The latest content the side panel made, and how many it made.
    std::shared_ptr<DockedPanelContent> content;
    int contentsMade { 0 };
    std::shared_ptr<PanelChat> chat;
    std::shared_ptr<UIMgrStandIn> ui;
};

} // namespace confui::test
