#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneMainWindowTestSupport.h"
#include "chatview/tests/ChatPaneMembersTestSupport.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VPLoader.h"
#include "messaging/VPFriend.h"
#include "ui/TabView.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {

// The main window's contacts panel (not built yet): what the chat pane and
// the chat manager tell it.
class HistoryIMContent final : public VMPTIMContentViewController {
public:
    void cleanUpHistoryChatUserMessage(const std::string& sessionID) override
    {
        calls.push_back("cleanUpHistoryChatUserMessage " + sessionID);
    }
    void updateFriend(const std::shared_ptr<VPFriend>& user, bool isOnlyPreseceChanged) override
    {
        calls.push_back("updateFriend " + user->JID().value_or("") + (isOnlyPreseceChanged ? " YES" : " NO"));
    }
    void removeChatSession(const std::string& sessionID) override { calls.push_back("removeChatSession " + sessionID); }
    // The user's own record, which the panel refreshes on its lists, is not
    // what these tests watch.
    void updateMyInfo(const std::shared_ptr<VPFriend>&) override { }
    std::vector<std::string> calls;
};

// The chat with Bob (stored messages m0, m1, ... from the session) in a pane
// of the chat window, the user signed in as far as the real main window whose
// contacts panel records, and the shared alert sheet in place.
class ChatPaneHistoryTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        m_main.emplace(panel);
        alert = VMChatAlertWindowController::create();
        VMChatAlertWindowController::setSharedAlert(alert);
    }
    void TearDown() override
    {
        if (pane && !pane->isCleanedUp())
            pane->cleanUp();
        pane.reset();
        VMChatAlertWindowController::setSharedAlert(nullptr);
        m_main.reset();
        ChatPaneMessagesTest::TearDown();
    }

    // The pane of another session in place of the last one, shown in the
    // chat window; a one-to-one chat gets a session of its own first.
    void openChat(const std::string& sessionID, bool oneToOne = true)
    {
        if (oneToOne)
            m_session = &messenger().addSession(QorString(sessionID));
        pane->cleanUp();
        pane = makePane(sessionID);
        host->addSessionWithViewController(pane);
        host->current = sessionID;
    }
    // `count` messages stored in the session, m0 the oldest.
    void store(int count)
    {
        for (int i = 0; i < count; ++i)
            simMessage("m" + std::to_string(i), Sim().at(i));
    }
    // The history pages as the More menu opens them.
    void openHistory()
    {
        pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
        pane->mainTabView()->selectTabViewItemAtIndex(1);
        pane->loadHistory();
    }
    std::vector<std::string> historyIDs() { return idsIn(*pane->historyTextView()); }
    // Which of the oldest, older, newer and newest page buttons are enabled.
    std::vector<bool> pageButtonsEnabled()
    {
        return { pane->topButton()->isEnabled(), pane->previewButton()->isEnabled(), pane->nextButton()->isEnabled(),
                 pane->endButton()->isEnabled() };
    }
    std::string pageLabel() { return pane->pageInfo()->stringValue(); }

    std::shared_ptr<HistoryIMContent> panel = std::make_shared<HistoryIMContent>();
    // The shared alert; its confirm button is `confirm`.
    std::shared_ptr<VMChatAlertWindowController> alert;

private:
    std::optional<SignedInMainWindow> m_main;
};

} // namespace ptui::test
