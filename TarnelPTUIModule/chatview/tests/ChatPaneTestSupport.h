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

// The input container the chat window would supply: it keeps the status it
// is given.
class RecordingInputContainer final : public VMChatWindowLeftDownView {
public:
    explicit RecordingInputContainer(const ui::Rect& frame)
        : VMChatWindowLeftDownView(frame)
    {
    }
    void setName(const std::string& value) override { name = value; }
    void setStatus(uint64_t value) override { statuses.push_back(value); }
    uint64_t status() const { return statuses.empty() ? 0 : statuses.back(); }

    std::string name;
    std::vector<uint64_t> statuses;
};

// The notice bar the chat window would supply: it keeps type, name and
// animation, counts its spinner's starts and stops, and answers a text
// height a test sets.
class RecordingNotifyView final : public VMChatNotifyView {
public:
    explicit RecordingNotifyView(const ui::Rect& frame)
        : VMChatNotifyView(frame)
    {
    }
    void setNotifyInfo(uint64_t value) override { type = value; }
    uint64_t notifyInfo() override { return type; }
    void setFileName(const std::string& value) override { fileName = value; }
    void setIsAnimation(bool value) override { animating = value; }
    bool isAnimation() override { return animating; }
    void startAnimation() override { ++starts; }
    void stopAnimation() override { ++stops; }
    double heightOfContainer() override { return textHeight; }
    void setDelegate(const std::shared_ptr<VMChatNotifyViewDelegate>& value) override { delegate = value; }

    uint64_t type { 0 };
    std::string fileName;
    bool animating { false };
    int starts { 0 };
    int stops { 0 };
    double textHeight { 20 };
    std::weak_ptr<VMChatNotifyViewDelegate> delegate;
};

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
        views.notifyView = [this](const ui::Rect& frame) {
            notifyViews.push_back(std::make_shared<RecordingNotifyView>(frame));
            return notifyViews.back();
        };
        views.inputContainer = [this](const ui::Rect& frame) {
            inputContainers.push_back(std::make_shared<RecordingInputContainer>(frame));
            return inputContainers.back();
        };
        // The chat window's own input box, kept to be looked at.
        views.inputTextView = [this, make = VMChatWindowController::paneViews().inputTextView](const ui::Rect& frame) {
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
    std::vector<std::shared_ptr<RecordingNotifyView>> notifyViews;
    std::vector<std::shared_ptr<RecordingInputContainer>> inputContainers;
    std::vector<std::shared_ptr<VMChatInputTextView>> inputBoxes;
};

// A popped-out pane's window (not built yet): a real window around the pane.
class PlainSingleChatWindow final : public VMChatSingleChatWindow {
public:
    explicit PlainSingleChatWindow(std::shared_ptr<VMChatViewController> pane)
        : VMChatSingleChatWindow(std::move(pane))
    {
    }
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 700, 500), ui::WindowStyle::Titled)); }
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
    RecordingNotifyView& notifyView() { return *host->notifyViews.back(); }
    RecordingInputContainer& inputContainer() { return *host->inputContainers.back(); }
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
