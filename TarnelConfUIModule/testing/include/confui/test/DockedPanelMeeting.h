#pragma once

// A ready meeting whose docked side panel has content and whose UI manager
// hands out a chat. The side panel's content and the meeting's chat are not
// built yet (the module makes empty ones), so the test brings its own: they
// write what they are asked into one journal and keep the state those
// operations give, as the built ones will. Everything else is the module's
// own: the UI manager, the meeting window manager and its side panel
// manager, the participants list, the window.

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

// The docked panel's content: a section added is docked, a section removed
// is neither docked nor collapsed; each operation is written as "panel.<op>".
struct DockedPanelContent final : VMSidePanelViewController {
    PanelJournal* journal { nullptr };
    bool plistDocked { false };
    bool plistCollapsed { false };
    bool chatDocked { false };
    bool chatCollapsed { false };

    static std::shared_ptr<DockedPanelContent> create(PanelJournal& journal)
    {
        std::shared_ptr<DockedPanelContent> content(new DockedPanelContent());
        content->journal = &journal;
        content->setView(ui::View::create());
        return content;
    }
    void note(const std::string& operation) const { journal->note("panel." + operation); }
    void addParticipantView() override
    {
        note("addParticipantView");
        plistDocked = true;
    }
    void removeParticipantView() override
    {
        note("removeParticipantView");
        plistDocked = plistCollapsed = false;
    }
    void addChatView() override
    {
        note("addChatView");
        chatDocked = true;
    }
    void removeChatView() override
    {
        note("removeChatView");
        chatDocked = chatCollapsed = false;
    }
    bool isParticipantViewInSidePanel() const override { return plistDocked; }
    bool isParticipantViewCollapsed() const override { return plistCollapsed; }
    bool isChatViewInSidePanel() const override { return chatDocked; }
    bool isChatViewCollapsed() const override { return chatCollapsed; }
    int32_t getSessionViewsCount() const override { return (plistDocked ? 1 : 0) + (chatDocked ? 1 : 0); }
    void collapseParticipantView() override
    {
        note("collapseParticipantView");
        plistCollapsed = true;
    }
    void collapseChatView() override
    {
        note("collapseChatView");
        chatCollapsed = true;
    }
    void updateParticipantTitle() override { note("updateParticipantTitle"); }
    void relayoutUI() override { note("relayoutUI"); }
    void cleanUp() override
    {
        note("cleanUp");
        VMSidePanelViewController::cleanUp();
    }
};

// The meeting's chat: whether it shows and has its window open is set by the
// test (closing the window closes it); each operation is written as
// "chat.<op>".
struct PanelChat final : VPConfChatMgr {
    PanelJournal* journal { nullptr };
    bool showing { false };
    bool windowOpen { false };

    static std::shared_ptr<PanelChat> create(PanelJournal& journal)
    {
        std::shared_ptr<PanelChat> chat(new PanelChat());
        chat->journal = &journal;
        return chat;
    }
    void note(const std::string& operation) const { journal->note("chat." + operation); }
    bool isChatShowing() const override { return showing; }
    bool isChatWindowOpening() const override { return windowOpen; }
    void closeChat() override
    {
        note("closeChat");
        windowOpen = false;
    }
    void selectChatUser(int32_t id) override { note("selectChatUser:" + std::to_string(id)); }
    void showChatWindow(int32_t id) override { note("showChatWindow:" + std::to_string(id)); }
    void setUnread(int32_t count) override { note("setUnread:" + std::to_string(count)); }
    void reloadMessages() override { note("reloadMessages"); }
    void sendingShareDidStarted() override { note("sendingShareDidStarted"); }
    void sendingShareDidStopped() override { note("sendingShareDidStopped"); }
};

// The meeting's UI is made again with the meeting window's side panel on
// the test's content and the UI manager handing out the test's chat (both
// declared, so nothing else can give them), and the meeting gets ready.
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
