#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Strings.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/ITNPTAppAPI.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "ui/Window.h"

namespace ptui::test {

// The pane's member records of these people (none an admin).
inline VMChatViewController::Members memberRecords(const std::vector<std::shared_ptr<VPFriend>>& people)
{
    VMChatViewController::Members records;
    for (const auto& person : people) {
        records.push_back(VMChatGroupListInfo::init());
        records.back()->setFriendInfo(person);
    }
    return records;
}

// The chat window as host of its panes: a real window, the views it supplies
// to the panes it makes, the session shown, and what the panes ask of it
// ("removeSession s 0", "popOut s", "combine s").
class RecordingChatWindowHost final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    VMChatPaneViews paneViews() override
    {
        VMChatPaneViews views;
        views.header = [](const ui::Rect& frame) { return VMChatTrackingAreaView::create(frame); };
        // The chat window's own notice bar and input container, kept to be looked at.
        const VMChatPaneViews own = VMChatWindowController::paneViews();
        views.notifyView = [this, make = own.notifyView](const ui::Rect& frame) {
            notifyViews.push_back(make(frame));
            return notifyViews.back();
        };
        views.inputContainer = [this, make = own.inputContainer](const ui::Rect& frame) {
            inputContainers.push_back(make(frame));
            return inputContainers.back();
        };
        // The chat window's own input box, kept to be looked at.
        views.inputTextView = [this, make = own.inputTextView](const ui::Rect& frame) {
            inputBoxes.push_back(make(frame));
            return inputBoxes.back();
        };
        views.historyBackground = [](const ui::Rect& frame) { return VMChatHistoryBackgroundView::create(frame); };
        return views;
    }
    void removeSession(const std::string& sessionID, int type) override
    {
        calls.push_back("removeSession " + sessionID + " " + std::to_string(type));
    }
    void popOut(const std::string& sessionID) override { calls.push_back("popOut " + sessionID); }
    void combine(const std::string& sessionID) override { calls.push_back("combine " + sessionID); }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == current; }

    std::vector<std::string> calls;
    std::string current;
    std::vector<std::shared_ptr<VMChatNotifyView>> notifyViews;
    std::vector<std::shared_ptr<VMChatWindowLeftDownView>> inputContainers;
    std::vector<std::shared_ptr<VMChatInputTextView>> inputBoxes;
};

// The pre-meeting module brought up over the simulated messenger with the
// signed-in user "me@x", and a recording chat window that makes the panes
// (makePane) as the product's chat window does.
class ChatPaneTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    static constexpr const char* kMe = "me@x";

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // Panes store the pictures they send under the user's home: the test's folder stands in for it.
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        std::filesystem::create_directories(homeFolder());
        setenv("HOME", homeFolder().c_str(), 1);
        messenger().setMyself(kMe);
        host = std::make_shared<RecordingChatWindowHost>();
    }
    void TearDown() override
    {
        for (const auto& pane : host->sessionViewControllers())
            if (!pane->isCleanedUp())
                pane->cleanUp();
        host.reset();
        PreMeetingTest::TearDown();
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
    }
    std::filesystem::path homeFolder() const { return tempDir() / "home"; }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }

    // A pane made by the chat window for that session.
    std::shared_ptr<VMChatViewController> makePane(const std::string& sessionID, bool isCreateView = false)
    {
        return host->createViewControllerWithSessionID(sessionID, isCreateView);
    }
    // What the chat window supplied to the last pane it made.
    VMChatNotifyView& notifyView() { return *host->notifyViews.back(); }
    VMChatWindowLeftDownView& inputContainer() { return *host->inputContainers.back(); }
    VMChatInputTextView& inputBox() { return *host->inputBoxes.back(); }

    // A one-to-one session with a contact of that screen name and e-mail.
    sim::SimBuddy& peer(const char* jid, const char* name = "", const char* email = "")
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        buddy.setAnswer(&IVelaBuddy::GetEmail, QorString(email));
        messenger().addSession(jid);
        return buddy;
    }
    // A group session of that ID; a nil name leaves the group unnamed.
    sim::SimGroup& group(const char* groupID, const char* name = "Team")
    {
        auto& made = messenger().addGroup(groupID, name);
        auto& session = messenger().addSession(groupID);
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&made));
        return made;
    }

    std::shared_ptr<RecordingChatWindowHost> host;
    std::optional<std::string> m_home;
};

} // namespace ptui::test
