#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Value.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessage.h"
#include "business/ITNPTAppAPI.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VPFriend.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/Time.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimGroup.h"
#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"
#include "ui/TreeNode.h"

namespace ptui::test {

// A session pane that notes what the chat window asks of it.
class DayTickPane final : public VMChatViewController {
public:
    DayTickPane(std::string sessionID, std::vector<std::string>& log)
        : m_sessionID(std::move(sessionID))
        , m_log(log)
    {
    }
    // The session the window gave it, else the one it was made for.
    std::string sessionId() override
    {
        const std::string given = VMChatViewController::sessionId();
        return given.empty() ? m_sessionID : given;
    }
    void initUI() override { }
    void setIsCreateView(bool) override { }
    void updateDateStringAfterOneDayPast(const std::string& day) override { note("date " + day); }
    void retainFocuse(const ui::Event&) override { note("key"); }
    void adjustListView() override { note("adjustListView"); }
    void try2UpdateEmojiWndPosition() override { }
    void enableNoncontiguous() override { }
    void disableNoncontiguous() override { }
    void checkMessageInfo() override { }
    void cleanDataBeforeClose() override { }
    void try2CloseEmojiWnd() override { }

private:
    void note(const std::string& what) { m_log.push_back(sessionId() + " " + what); }

    std::string m_sessionID;
    std::vector<std::string>& m_log;
};

// The chat window with the session operations that later work completes
// noted instead ("removeSession id 0", "addNewGroupSession id",
// "setCurrentSessionID id", "selectContentTab YES").
class SessionListChatWindow final : public VMChatWindowController {
public:
    static std::shared_ptr<SessionListChatWindow> make()
    {
        std::shared_ptr<SessionListChatWindow> made(new SessionListChatWindow());
        made->window();
        return made;
    }
    void removeSession(const std::string& sessionID, int type) override
    {
        calls.push_back("removeSession " + sessionID + " " + std::to_string(type));
    }
    void addNewGroupSession(const std::string& sessionID) override { calls.push_back("addNewGroupSession " + sessionID); }
    void setCurrentSessionID(const std::string& sessionID) override
    {
        calls.push_back("setCurrentSessionID " + sessionID);
        VMChatWindowController::setCurrentSessionID(sessionID);
    }
    void selectContentTab(bool selectNode) override
    {
        calls.push_back(std::string("selectContentTab ") + (selectNode ? "YES" : "NO"));
    }

    std::vector<std::string> calls;
};

// The pre-meeting module with the simulated messenger signed in as "me@x"
// and a chat window made as the chat manager makes it, over chats and groups
// a test sets up first.
class ChatWindowTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        messenger().setMyself("me@x");
    }
    void TearDown() override
    {
        if (chatWindow)
            chatWindow->cleanUp();
        chatWindow.reset();
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    // The contents entry is shown unless the application says so.
    void hideContentsEntry() { ptApp().setAnswer(&ITNPTAppAccountAPI::IsAsyncAvaiable, int32_t(1)); }

    // A one-to-one chat with a contact of that name; a last message at that
    // time (seconds since 1970) when it is not negative.
    sim::SimChatSession& chat(const std::string& jid, const std::string& name, double lastMessageAt = -1)
    {
        auto& buddy = messenger().addBuddy(QorString(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        auto& session = messenger().addSession(QorString(jid));
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&buddy));
        if (lastMessageAt >= 0)
            session.addMessage(QorString("m-" + jid))
                .setAnswer(&IVelaMessage::GetTimeStamp,
                           Qor::Time::FromMilliseconds(static_cast<int64_t>(lastMessageAt * 1000)));
        return session;
    }
    // A group room the user is in, with its session unless said otherwise.
    sim::SimGroup& room(const std::string& id, const std::string& name, bool withSession = true)
    {
        auto& made = messenger().addGroup(QorString(id), QorString(name));
        made.setAnswer(&IVelaGroup::IsRoom, true);
        if (withSession) {
            auto& session = messenger().addSession(QorString(id));
            session.setAnswer(&IVelaChatSession::IsGroup, true);
            session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&made));
        }
        return made;
    }
    void lastOpened(const std::vector<std::string>& ids)
    {
        std::vector<QorString> list;
        for (const auto& id : ids)
            list.emplace_back(id);
        messenger().setLastOpenedSessions(list);
    }

    // The window as the chat manager makes it, with recording panes.
    void openWindow()
    {
        chatWindow = SessionListChatWindow::make();
        chatWindow->setPaneMaker([this] {
            auto pane = std::make_shared<DayTickPane>(nextPaneSession, paneLog);
            return pane;
        });
    }
    // A recording pane for the session, kept by the window.
    void addPane(const std::string& sessionID)
    {
        nextPaneSession = sessionID;
        chatWindow->createViewControllerWithSessionID(sessionID, false);
    }

    static std::vector<std::string> sessionsOf(const ui::TreeNodeRef& root)
    {
        std::vector<std::string> ids;
        if (root)
            for (const auto& node : root->childNodes())
                if (auto item = node->representedAs<VMChatTabItemInfo>())
                    ids.push_back(item->sessionID().value_or(""));
        return ids;
    }
    std::shared_ptr<VMChatTabItemInfo> itemOf(const ui::TreeNodeRef& node) const
    {
        return node ? node->representedAs<VMChatTabItemInfo>() : nullptr;
    }

    std::shared_ptr<SessionListChatWindow> chatWindow;
    std::vector<std::string> paneLog;
    std::string nextPaneSession;
};

} // namespace ptui::test
