#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContactEventsTestSupport.h"
#include "MessengerTestSupport.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserTableView.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessage.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/RecordingBubble.h"
#include "settings/VMNotificationSettingHelper.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace ptui::test {

// A popped-out session's window: the real one, whose showing and clean-up
// also go into the log as "single <session> <what it was told>" lines, in
// order with the neighbours' lines.
class RecordingSingleChatWindow final : public VMChatSingleChatWindow {
public:
    static std::shared_ptr<RecordingSingleChatWindow> make(const std::shared_ptr<VMChatViewController>& controller,
                                                           std::shared_ptr<CallLines> log)
    {
        std::shared_ptr<RecordingSingleChatWindow> made(new RecordingSingleChatWindow(controller, std::move(log)));
        made->initWithViewController();
        return made;
    }
    void showWindow() override
    {
        add("showWindow");
        VMChatSingleChatWindow::showWindow();
    }
    void cleanUp() override
    {
        add("cleanUp");
        VMChatSingleChatWindow::cleanUp();
    }
    void setShouldCleanUpViewController(bool clean) override
    {
        add("setShouldCleanUpViewController " + yesNo(clean));
        VMChatSingleChatWindow::setShouldCleanUpViewController(clean);
    }

private:
    RecordingSingleChatWindow(const std::shared_ptr<VMChatViewController>& controller, std::shared_ptr<CallLines> log)
        : VMChatSingleChatWindow(controller)
        , m_log(std::move(log))
    {
    }
    void add(const std::string& line) { m_log->add("single " + sessionOfPane() + " " + line); }
    std::string sessionOfPane() const { return viewController() ? viewController()->sessionId() : std::string(); }
    std::shared_ptr<CallLines> m_log;
};

// The main window's contacts-and-chats panel (built by a later issue).
class ChatsPanel final : public VMPTIMContentViewController {
public:
    explicit ChatsPanel(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void removeChatSession(const std::string& sessionID) override { m_log->add("panel removeChatSession " + sessionID); }
    std::optional<std::vector<std::string>> visableUserJids() override { return visibleJIDs; }
    void showSysNotificationWindow() override { m_log->add("panel showSysNotificationWindow"); }
    void updateWithAlertModeChanged(bool alert) override { m_log->add("panel updateWithAlertModeChanged " + yesNo(alert)); }

    std::optional<std::vector<std::string>> visibleJIDs;

private:
    std::shared_ptr<CallLines> m_log;
};

// The module brought up over the simulated messenger, signed in as far as
// the main window (whose chats panel records), with the real chat manager in
// the root; the chat manager's windows and helpers not built yet are
// recording neighbours writing into one log, the sessions' panes the real
// ones those windows make. A test makes the manager with
// makeChatMgr() (the system version first, when it matters).
class ChatMgrTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        bubble = RecordingBubble::create();
        ptApp().setLoginType(100);
        messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
    }
    void TearDown() override
    {
        for (const auto& window : m_chatWindows)
            cleanUpPanesOf(*window);
        cleanUpPanesOf(*popOutHost);
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        m_chat.reset();
        VPLoader::setSharedInstance(nullptr);
        bubble.reset();
        MessengerFacadeTest::TearDown();
    }

    VMChatMgr::Makers makers()
    {
        VMChatMgr::Makers made;
        made.chatWindow = [this] {
            ++chatWindowsMade;
            chatWindow = std::make_shared<RecordingChatWindow>(log);
            m_chatWindows.push_back(chatWindow);
            return chatWindow;
        };
        made.singleChatWindow = [this](const std::shared_ptr<VMChatViewController>& controller) {
            return RecordingSingleChatWindow::make(controller, log);
        };
        made.bubble = [this] { return bubble; };
        made.notifySettingHelper = [this] { return settings; };
        return made;
    }

    // Installs the root with this chat manager and the main window.
    template <class Manager = VMChatMgr>
    Manager& makeChatMgr()
    {
        auto made = Manager::create(makers());
        m_chat = made;
        installRootWith({ phone, meetingList, made, nullptr, nullptr }, history);
        auto& login = *ptmanagers::loginController();
        login.setMakers({ [this] {
                             VPMainWindowController::Makers main;
                             main.imContent = [this] { return panel; };
                             m_main = VPMainWindowController::create(main);
                             return m_main;
                         },
                          nullptr });
        login.createMainWindow();
        log->lines.clear();
        return *made;
    }

    // A popped-out session: its pane, made by the chat window it came from,
    // in a window of its own.
    std::shared_ptr<VMChatViewController> popOut(const std::string& sessionID)
    {
        auto view = popOutHost->createViewControllerWithSessionID(sessionID, false);
        m_chat->startSingleChatWindowWithViewController(view, { 200, 200 }, ui::Rect(0, 0, 10, 10));
        return view;
    }

    // A popped-out group whose pane lists those members (contacts added
    // first) in its member table.
    void showMembersOfPoppedOutGroup(const std::string& groupID, const std::vector<std::string>& members)
    {
        std::vector<IVelaBuddy*> buddies;
        for (const auto& jid : members)
            buddies.push_back(&messenger().addBuddy(QorString(jid)));
        group(groupID).setMembers(std::move(buddies));
        popOutHost->paneParts.memberTable = [](const ui::Rect& frame) { return VMPTUserTableView::create(frame); };
        popOut(groupID);
        advance(0.4); // the window shows once it has grown to its size
        popOutHost->paneParts = {};
    }

    // The session of that ID in the messenger, made on first use (a group
    // for an ID with "@conference", titled `groupName`).
    sim::SimChatSession& session(const std::string& sessionID, const char* groupName = "Team")
    {
        auto& found = m_sessions[sessionID];
        if (!found) {
            found = &messenger().addSession(QorString(sessionID));
            if (sessionID.find("@conference") != std::string::npos) {
                m_groups[sessionID] = &messenger().addGroup(QorString(sessionID), QorString(groupName));
                found->setAnswer(&IVelaChatSession::IsGroup, true);
                found->setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(m_groups[sessionID]));
            }
        }
        return *found;
    }

    // The group of a group session.
    sim::SimGroup& group(const std::string& sessionID)
    {
        session(sessionID);
        return *m_groups.at(sessionID);
    }

    // An unread message in the session, sent by `sender`.
    sim::SimMessage& message(const std::string& sessionID, const char* id, const char* sender, int32_t type = 0)
    {
        auto& made = session(sessionID).addMessage(id);
        made.setAnswer(&IVelaMessage::GetSenderID, QorString(sender));
        made.setAnswer(&IVelaMessage::GetSenderName, QorString(std::string(sender) == "me@x" ? "Me" : "Ann"));
        made.setAnswer(&IVelaMessage::GetMessageType, type);
        made.setAnswer(&IVelaMessage::IsUnread, true);
        made.setAnswer(&IVelaMessage::IsSupportedMessage, true);
        made.setAnswer(&IVelaMessage::GetFilterType, int32_t(1));
        return made;
    }

    VPMainWindowController& main() { return *m_main; }

    std::shared_ptr<CallLines> log = std::make_shared<CallLines>();
    std::shared_ptr<RecordingChatWindow> chatWindow;
    // The chat window the popped-out panes come from (its lines are not the test's).
    std::shared_ptr<RecordingChatWindow> popOutHost = std::make_shared<RecordingChatWindow>(std::make_shared<CallLines>());
    int chatWindowsMade { 0 };
    // The real bubble, made in SetUp on the fresh window system.
    std::shared_ptr<RecordingBubble> bubble;
    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> settings = VMNotificationSettingHelper::create();
    sim::SimNotificationSettingMgr& notificationSettings() { return ptApp().notificationSettingMgr(); }
    std::shared_ptr<ChatsPanel> panel = std::make_shared<ChatsPanel>(log);
    // The module's own phone; the SIP service's status says whether a call runs.
    std::shared_ptr<VMSIPCallHelper> phone = VMSIPCallHelper::create();
    void setPhoneCall(bool inCall)
    {
        phone->onSIPServiceStatusChanged(inCall ? VMSIPCallHelper::kStatusInCall : VMSIPCallHelper::kStatusRegistered);
    }
    std::shared_ptr<RecordingCallHistory> history = std::make_shared<RecordingCallHistory>();
    std::shared_ptr<VPMeetingListHelper> meetingList;

private:
    std::vector<std::shared_ptr<RecordingChatWindow>> m_chatWindows;
    std::map<std::string, sim::SimChatSession*> m_sessions;
    std::map<std::string, sim::SimGroup*> m_groups;
    std::shared_ptr<VMChatMgr> m_chat;
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace ptui::test
