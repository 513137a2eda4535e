/*
 * Brings the messaging module up over a simulated messenger and lets tests read what it told its
 * neighbours as plain lines of text. The contacts panel, the chat window and the file-sharing
 * window write into one shared log, so the order of calls across them can be checked; uploads and
 * call history keep lists of their own. The fixture makes the chat manager first, installs the
 * root with it, then has the sign-in controller make the main window around the recording panel.
 * It empties the log at the end of SetUp, and teardown takes things apart in a fixed order.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MessengerTestSupport.h"
#include "VCommonUI/VPAlert.h"
#include "base/Strings.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "phone/VMCallHistoryHelper.h"
#include "ptui/test/PTRootStandIn.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/CallLog.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Window.h"

namespace ptui::test {

// Lines of what a neighbour was told, one per call, in order.
struct CallLines {
    // Tests read and clear this directly, usually just before the step they want to look at alone.
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // Counts lines that begin with the prefix; rfind with position 0 looks nowhere else. The
    // prefix "updateHistoryChat" also counts "updateHistoryChatList a@x", so end it with a space
    // to mean one operation. An empty prefix counts every line.
    size_t count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const auto& line : lines)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Returns copies in the order they were written, matched as in count, so the result stays good
    // after the log is cleared.
    std::vector<std::string> starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        }
        return found;
    }
};

// The comma is not escaped, so one text that contains a comma reads the same as two texts.
inline std::string joined(const std::vector<std::string>& texts) { return base::componentsJoinedByString(texts, ","); }

// Tells a missing row ("null") from a row without a JID ("nil"), so two rows of those kinds read
// "null,nil". An empty list gives an empty string.
inline std::string jidsOf(const VMPTIMContentViewController::FriendList& rows)
{
    std::vector<std::string> jids;
    for (const auto& row : rows)
        jids.push_back(row ? row->JID().value_or("nil") : "null");
    return joined(jids);
}

inline std::string yesNo(bool flag) { return flag ? "YES" : "NO"; }

// The text of the module's alert while it is on screen, else "".
inline std::string shownAlertText()
{
    // There may be no alert manager or no alert yet, and an alert that exists may be hidden; each
    // of these gives the empty string.
    auto alerts = ptmanagers::alertMgr();
    VPAlert* alert = alerts ? alerts->alert() : nullptr;
    return alert && alert->isVisible() ? alert->alertContent() : std::string();
}

inline ui::WindowRef chatTestWindow()
{
    return ui::Window::create(ui::Rect(0, 0, 400, 300), ui::WindowStyle::Titled);
}

// While it lives, writes the calls of the named operations made on the
// simulated business layer into the log, in order with the neighbours'
// lines: "<object> <operation>(<arguments>)", the object being the answering
// one of several ("session ann@x") or else the interface.
class BusinessCallsInLog {
public:
    // Listening starts here, so calls made before the object exists are not written. The
    // operations are compared by their whole name, not by prefix.
    BusinessCallsInLog(sim::CallLog& calls, std::shared_ptr<CallLines> log, std::set<std::string> operations)
        : m_calls(calls)
    {
        // The listener owns its share of the log and its own copy of the names, so it depends on
        // nothing that ends with the constructor. It sees each recorded call and passes over those
        // not asked for.
        m_listener = calls.addListener([log = std::move(log), operations = std::move(operations)](const sim::CallRecord& call) {
            if (operations.contains(call.operation))
                log->add((call.object.empty() ? call.interfaceName : call.object) + " " + call.operation + "("
                         + call.arguments + ")");
        });
    }
    // The call log is held by reference and used here, so it has to outlive this object.
    ~BusinessCallsInLog() { m_calls.removeListener(m_listener); }
    // A copy would hold the same listener ID, and both objects would remove it.
    BusinessCallsInLog(const BusinessCallsInLog&) = delete;
    BusinessCallsInLog& operator=(const BusinessCallsInLog&) = delete;

private:
    sim::CallLog& m_calls;
    sim::CallLog::ListenerId m_listener;
};

// Cleans up the panes the window made that are still live, as closing the
// window would.
inline void cleanUpPanesOf(const VMChatWindowController& window)
{
    // Panes a test has already cleaned up are passed over, so none is cleaned up twice.
    for (const auto& pane : window.sessionViewControllers()) {
        if (!pane->isCleanedUp())
            pane->cleanUp();
    }
}

// The chat window (built by a later issue): a real window, the sessions it
// holds with the panes it makes for them as the product's window does, and
// "chat <what it was told>" lines.
class RecordingChatWindow final : public VMChatWindowController {
public:
    // The log is shared with the other neighbours, which is what puts the lines of all of them in
    // one order.
    explicit RecordingChatWindow(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void loadWindow() override { setWindow(chatTestWindow()); }
    // The session's pane in a tab of this window, made on first use.
    std::shared_ptr<VMChatViewController> open(const std::string& sessionID)
    {
        // The lookup adds an empty entry for a new session, which is then filled through the
        // reference. A std::map keeps such references valid when other entries are added. Until
        // the pane is made, getChatController finds the entry and answers null.
        auto& view = views[sessionID];
        if (!view) {
            view = createViewControllerWithSessionID(sessionID, false);
            // The pane is handed to the base class as well, since cleanUpPanesOf goes through
            // sessionViewControllers() and not through views.
            addSessionWithViewController(view);
        }
        return view;
    }

    // The views this window supplies to the panes it makes.
    VMChatPaneViews paneViews() override { return paneParts; }
    // Only writes the line. The panes stay live, so teardown has to clean them up separately.
    void cleanUp() override { add("cleanUp"); }
    std::string currentSessionID() override { return current; }
    std::shared_ptr<VMChatViewController> getChatController(const std::string& sessionID) override
    {
        // Uses find and not the index operator, so that asking for an unknown session does not
        // leave an empty entry in views.
        auto found = views.find(sessionID);
        return found == views.end() ? nullptr : found->second;
    }
    void addSession(const std::string& sessionID, bool show) override
    {
        // Written before the pane is made, so lines that making it may cause come after this one.
        // The session becomes the current one whatever show says.
        add("addSession " + sessionID + " " + yesNo(show));
        open(sessionID);
        current = sessionID;
    }
    void addNewGroupSession(const std::string& pseudo) override { add("addNewGroupSession " + pseudo); }
    void removeSession(const std::string& sessionID, int type) override
    {
        add("removeSession " + sessionID + " " + std::to_string(type));
        // Drops this map's share of the pane but leaves current alone, so isViewVisable still
        // answers true for a session that was current when it was removed.
        views.erase(sessionID);
    }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == current; }
    void receiveMessage(const MessageRef& message, const std::string& sessionID, bool scroll, bool unread) override
    {
        // The message itself is kept as well, for tests that need more than the ID in the line. It
        // must not be null; a message without an ID is written as "nil".
        received.push_back(message);
        add("receiveMessage " + sessionID + " " + message->m_msgID.value_or("nil") + " " + yesNo(scroll) + " " + yesNo(unread));
    }
    void updateUserInfo(const FriendRef& user, bool presenceOnly) override
    {
        // The user may be null here, and is then written as "null"; a user without a JID is
        // written as "nil".
        add("updateUserInfo " + (user ? user->JID().value_or("nil") : "null") + " " + yesNo(presenceOnly));
    }
    void updateUIWithSessionID(const std::string& sessionID) override { add("updateUIWithSessionID " + sessionID); }
    void addCreatedGroupSession(const std::string& groupID, const std::string& requestID, const std::string& owner,
                                int32_t result) override
    {
        // Bars separate the fields, so an empty one still shows: a group g1 with no request ID,
        // owner me@x and result 0 reads "addCreatedGroupSession g1||me@x|0".
        add("addCreatedGroupSession " + groupID + "|" + requestID + "|" + owner + "|" + std::to_string(result));
    }
    void changeGroupChatNameWithId(const std::string& groupID, const std::string& name) override
    {
        add("changeGroupChatNameWithId " + groupID + "|" + name);
    }
    void messageSendFailed(const MessageRef& message, const std::string& sessionID) override
    {
        add("messageSendFailed " + sessionID + " " + message->m_msgID.value_or("nil"));
    }
    void updateAttachmentWithMessageID(const std::string& id, const std::string& sessionID) override
    {
        add("updateAttachment " + id + " " + sessionID);
    }
    void fileUplaodedWithMessageID(const std::string& id, const std::string& sessionID, uint32_t result) override
    {
        add("fileUplaoded " + id + " " + sessionID + " " + std::to_string(result));
    }
    void inputStatusChangedWithStatus(uint32_t status, const std::string& sessionID) override
    {
        add("inputStatus " + std::to_string(status) + " " + sessionID);
    }
    void removeGroupUser(const std::string& jid, const std::string& sessionID) override
    {
        add("removeGroupUser " + jid + " " + sessionID);
    }
    void stopAnimationWithID(const std::string& sessionID) override { add("stopAnimationWithID " + sessionID); }
    void responseMessage(const std::string& text, const std::string& sessionID) override
    {
        add("responseMessage " + text + " " + sessionID);
    }
    void cleanUpUnreadMessages(const std::string& sessionID) override { add("cleanUpUnreadMessages " + sessionID); }
    void setOnline(bool online) override { add("setOnline " + yesNo(online)); }
    void updateUI() override { add("updateUI"); }
    void updateNodeViewBySessionID(const std::string& sessionID) override { add("updateNodeView " + sessionID); }
    void beginConnecting() override { add("beginConnecting"); }
    // Answers no value at all until a test sets visibleJIDs, which is not the same answer as an
    // empty list.
    std::optional<IDs> visableUserJids() override { return visibleJIDs; }
    void updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image) override
    {
        // Only whether there is an image is written, not which one.
        add("updateWebHook " + url + " " + (image ? "image" : "nil"));
    }
    void onCodeSnippetBundleDownloadSuccess() override { add("onCodeSnippetBundleDownloadSuccess"); }
    void onReloadFileContents() override { add("onReloadFileContents"); }
    void updateSearchResult() override { add("updateSearchResult"); }
    void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t state) override
    {
        add("onE2ESessionStateUpdate " + sessionID + " " + std::to_string(state));
    }
    void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                     const IDs& fileIDs, int64_t timeStamp) override
    {
        // The file IDs are joined by commas and the fields by spaces, so an empty list leaves two
        // spaces in a row.
        add("onQuerySessionFilesResponse " + sessionID + " " + requestID + " " + std::to_string(result) + " "
            + joined(fileIDs) + " " + std::to_string(timeStamp));
    }
    void addGroupUser(const FriendRef& user, const std::string& sessionID) override
    {
        add("addGroupUser " + (user ? user->JID().value_or("nil") : "null") + " " + sessionID);
    }
    void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex) override
    {
        add("onPublicRoomSearchBackWithCount " + std::to_string(count) + " " + std::to_string(fromIndex));
    }

    // Holds the panes by session ID and shares their ownership; a pane can therefore outlive its
    // entry while something else holds it.
    std::map<std::string, std::shared_ptr<VMChatViewController>> views;
    // Handed out by value on each paneViews() call, so a change made by a test reaches only later
    // callers.
    VMChatPaneViews paneParts;
    std::vector<MessageRef> received;
    // Empty until addSession runs or a test sets it; it alone decides what isViewVisable answers.
    std::string current;
    std::optional<IDs> visibleJIDs;

private:
    // The prefix keeps this window's lines apart from the panel's, which has operations of the
    // same name: "chat updateSearchResult" here, "updateSearchResult" there.
    void add(const std::string& line) { m_log->add("chat " + line); }
    std::shared_ptr<CallLines> m_log;
};

// The contacts-and-chats panel (built by a later issue), writing down what
// the buddy-list events tell it.
class RecordingContactsPanel final : public VMPTIMContentViewController {
public:
    // Shares the log with the windows, but writes its lines without a prefix.
    explicit RecordingContactsPanel(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void updateMyInfo(const std::shared_ptr<VPFriend>& user) override
    {
        m_log->add("updateMyInfo " + (user ? user->JID().value_or("nil") : "null"));
    }
    void connectReturn(uint32_t code) override { m_log->add("connectReturn " + std::to_string(code)); }
    void addGroupWithGroupID(const std::optional<std::string>& groupID, const std::string& groupName,
                             const FriendList& contacts, bool isSession, bool isLargeGroup, int64_t index) override
    {
        // An absent group ID is written as "nil" and the flags as words: a contacts group
        // "Friends" of a@x and b@x at index 0 without an ID reads "addGroup
        // nil|Friends|a@x,b@x|contacts|small|0".
        m_log->add("addGroup " + groupID.value_or("nil") + "|" + groupName + "|" + jidsOf(contacts) + "|"
                   + (isSession ? "session" : "contacts") + "|" + (isLargeGroup ? "large" : "small") + "|"
                   + std::to_string(index));
    }
    void cleanUpAllUesrContacts() override { m_log->add("cleanUpAllUesrContacts"); }
    void addTipToGroup(const std::string& groupID) override { m_log->add("addTipToGroup " + groupID); }
    void removeTipToGroup(const std::string& groupID) override { m_log->add("removeTipToGroup " + groupID); }
    void setHasLargeGroup(bool large) override { m_log->add(std::string("setHasLargeGroup ") + (large ? "YES" : "NO")); }
    void fininshUpdateAllUserContacts() override { m_log->add("fininshUpdateAllUserContacts"); }
    void updateFriend(const std::shared_ptr<VPFriend>& user, bool presenceOnly) override
    {
        m_log->add("updateFriend " + (user ? user->JID().value_or("nil") : "null") + (presenceOnly ? " YES" : " NO"));
    }
    void updateSearchResult() override { m_log->add("updateSearchResult"); }
    void addSearchResultFromWeb(const FriendList& rows, const std::string& key) override
    {
        m_log->add("addSearchResultFromWeb " + key + "|" + jidsOf(rows));
    }
    void onSearchBuddyBack(const std::string& key, const IDs& jids) override
    {
        m_log->add("onSearchBuddyBack " + key + "|" + joined(jids));
    }
    void notifySubscribeRequest(const std::string& jid, const std::string& message) override
    {
        m_log->add("notifySubscribeRequest " + jid + "|" + message);
    }
    void notifySubscribeRequestUpdated(const std::string& jid) override { m_log->add("notifySubscribeRequestUpdated " + jid); }
    void updateHistoryChatList(const FriendList& rows) override
    {
        // The line names only the JIDs, so the rows are kept for tests that check previews, times
        // or mentions. Each call replaces the rows of the one before.
        lastChats = rows;
        m_log->add("updateHistoryChatList " + jidsOf(rows));
    }
    void onChatSessionUpdatedWithSessionId(const std::string& id) override { m_log->add("onChatSessionUpdatedWithSessionId " + id); }
    void updateHistoryChat(const std::shared_ptr<VPFriend>& row) override
    {
        // Kept even when it is null, so a test should check it before reading the row.
        lastChat = row;
        m_log->add("updateHistoryChat " + (row ? row->JID().value_or("nil") : "null"));
    }
    void groupCreatedWithGroupId(const std::string& groupID, const std::string& creator) override
    {
        m_log->add("groupCreatedWithGroupId " + groupID + "|" + creator);
    }
    bool saveOrRemoveGroup(const std::string& groupID, bool save) override
    {
        m_log->add("saveOrRemoveGroup " + groupID + (save ? " YES" : " NO"));
        // The answer is fixed, so a caller that goes by it takes the same path in each test; the
        // operations below that return a bool answer false in the same way.
        return true;
    }
    void updateBuddyGroupNameWith(const std::string& groupID, const std::string& name) override
    {
        m_log->add("updateBuddyGroupNameWith " + groupID + "|" + name);
    }
    void removeBuddyGroups(const IDs& ids) override { m_log->add("removeBuddyGroups " + joined(ids)); }
    bool removeAllGroupUsers(const std::string& groupID) override
    {
        m_log->add("removeAllGroupUsers " + groupID);
        return false;
    }
    void removeuserFromBuddyGroup(const std::string& groupID, const IDs& jids) override
    {
        m_log->add("removeuserFromBuddyGroup " + groupID + "|" + joined(jids));
    }
    void removeChatSession(const std::string& sessionID) override { m_log->add("removeChatSession " + sessionID); }
    bool changeGroupNameWithSessionID(const std::string& sessionID, const std::string& name) override
    {
        m_log->add("changeGroupNameWithSessionID " + sessionID + "|" + name);
        return false;
    }
    bool removeUserWithJID(const std::string& jid, const std::string& sessionID) override
    {
        m_log->add("removeUserWithJID " + jid + "|" + sessionID);
        return false;
    }
    void addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& buddies, const std::string& sessionID) override
    {
        std::vector<std::string> jids;
        // A null buddy and one without a JID stay apart, as "null" and "nil", and each still takes
        // its place in the list.
        for (const auto& buddy : buddies)
            jids.push_back(buddy ? buddy->m_jID.value_or("nil") : "null");
        m_log->add("addUsersWithBuddies " + joined(jids) + "|" + sessionID);
    }

    // Empty until the first whole-list update; single-chat updates go to lastChat and do not
    // change it.
    FriendList lastChats;
    std::shared_ptr<VPFriend> lastChat;

private:
    std::shared_ptr<CallLines> m_log;
};

// The chat manager accepts file-upload progress and results and shows
// nothing of them, so only a manager that writes them down shows what the
// events pass on ("progress <request>|<ratio>", "done <request>|<web ID>").
class UploadsChatMgr final : public VMChatMgr {
public:
    // The last two numbers are not written down, so a test can check only the request and the
    // ratio.
    void onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio, uint32_t, uint32_t) override
    {
        lines.push_back("progress " + requestID + "|" + std::to_string(ratio));
    }
    // The result is left out of the line, so two uploads with the same IDs but different results
    // read alike.
    void onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID, int32_t) override
    {
        lines.push_back("done " + requestID + "|" + webID);
    }
    // Kept apart from the shared log, so the order of uploads against panel or window lines cannot
    // be read from it.
    std::vector<std::string> lines;
};

// The call history (built by a later issue): the meeting calls it was told of, one line each.
class RecordingCallHistory final : public VMCallHistoryHelper {
public:
    // The date is accepted but not written. An incoming call from a@x to meeting m1 with status 2,
    // audio-only 0 and call ID c1 reads "a@x|m1|YES|2|0|c1".
    void addMeetingCallHistory(const std::string& jid, const std::string& meeting, bool incoming, uint32_t status,
                               int32_t audioOnly, const std::string& callID, std::optional<base::Date>) override
    {
        entries.push_back(jid + "|" + meeting + "|" + yesNo(incoming) + "|" + std::to_string(status) + "|"
                          + std::to_string(audioOnly) + "|" + callID);
    }
    std::vector<std::string> entries;
};

// The file-sharing window (built by a later issue).
class RecordingFileSharingWindow final : public VMFileSharingWindowController {
public:
    explicit RecordingFileSharingWindow(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows, const std::string& key) override
    {
        // The "files" prefix tells this line from the contacts panel's, which writes the same
        // operation into the same log.
        m_log->add("files addSearchResultFromWeb " + key + "|" + jidsOf(rows));
    }

private:
    std::shared_ptr<CallLines> m_log;
};

// The sign-in window's controller makes the real main window, with `panel`
// in the place of the contacts panel (declared for a later issue); `made`
// keeps the last one it made.
inline void makeMainWindowsWithPanel(VPLoginWindowController& login, std::shared_ptr<VMPTIMContentViewController> panel,
                                     std::shared_ptr<VPMainWindowController>& made)
{
    // The panel is captured as a shared pointer, but `made` by reference: the variable passed in
    // must live for as long as the controller may call this maker.
    login.setMakers({ [panel, &made] {
                         VPMainWindowController::Makers makers;
                         // Returns the same panel on each call, so a second main window would
                         // share it with the first.
                         makers.imContent = [panel] { return panel; };
                         made = VPMainWindowController::create(makers);
                         return made;
                     },
                      nullptr });
}

// The module brought up over the simulated messenger, signed in as far as
// the main window: the sign-in window's controller makes the real main
// window, and the root holds the real chat manager with its chat window open.
// The contacts panel, the chat window, the notification settings, the call
// history and the file-sharing window (classes not built yet) are recording
// neighbours, the panel and the windows writing into one log; the invite
// window is the sign-in controller's own.
class ContactEventsTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the steps below already use the simulated messenger and
        // app it provides.
        MessengerFacadeTest::SetUp();
        VMChatMgr::Makers makers;
        // The maker also stores the window in the fixture, so tests can reach the one the chat
        // manager uses. Should it run again, the fixture would point to the newer window.
        makers.chatWindow = [this] {
            chatWindow = std::make_shared<RecordingChatWindow>(log);
            return chatWindow;
        };
        makers.notifySettingHelper = [helper = settings] { return helper; };
        chat = VMChatMgr::create(makers);
        // Called here so that the chat window is there before the root and the main window are set
        // up.
        chat->createChatWindow();
        // The chat manager and the call history are the only neighbours supplied here; the null
        // places are left to the root.
        installRootWith({ nullptr, nullptr, chat, nullptr, nullptr }, history);
        ptApp().setLoginType(100);
        // The makers must be in place before createMainWindow, which uses them to make the main
        // window and so fills m_main.
        makeMainWindowsWithPanel(login(), panel, m_main);
        login().createMainWindow();
        VMFileSharingWindowController::setDefaultWindowController(std::make_shared<RecordingFileSharingWindow>(log));
        // Gives the signed-in user a JID and a name; tests compare owners and creators with
        // "me@x".
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        // Whatever the setup itself caused is dropped, so each test begins with an empty log and
        // can compare all of its lines.
        log->lines.clear();
    }
    void TearDown() override
    {
        // The default controller is held outside the fixture, so left in place it would carry this
        // test's log into the next one.
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        // The window is null if setup stopped before the maker ran, and so may the main window be
        // below; both are checked.
        if (chatWindow)
            cleanUpPanesOf(*chatWindow);
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        chat.reset();
        // The root goes after the fixture has let go of the main window and the chat manager, and
        // before it lets go of the chat window.
        VPLoader::setSharedInstance(nullptr);
        chatWindow.reset();
        // The base comes last, the reverse of SetUp, so the simulated layer is still there while
        // the steps above take the module apart.
        MessengerFacadeTest::TearDown();
    }

    // Reads the controller through the root without a check, so it is only valid once SetUp has
    // installed the root and until teardown removes it.
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    // Valid only after createMainWindow has run the maker; the pointer is reset in teardown.
    VPMainWindowController& main() { return *m_main; }
    void setDirectoryMode(bool on) { ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsDirectoryModeON, on); }
    void setAutoResponse(bool on) { ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsAutoResponseON, on); }
    // The contact of that JID, added when the messenger does not know it yet
    // (adding it again would replace the one groups already hold).
    IVelaBuddy* member(const char* jid)
    {
        if (IVelaBuddy* known = messenger().GetBuddyByJID(QorString(jid), 1, 1))
            return known;
        return &contact(jid, jid);
    }
    // A buddy group of the messenger with those members (contacts added first).
    sim::SimBuddyGroup& buddyGroup(const char* id, int32_t type, std::vector<const char*> members,
                                   const char* name = "", const char* xmpp = "")
    {
        auto& group = messenger().addBuddyGroup(id, type);
        // Members keep the order given. Going through member() lets several groups hold the same
        // contact object, so a change to the contact shows in all of them.
        std::vector<IVelaBuddy*> buddies;
        for (const char* jid : members)
            buddies.push_back(member(jid));
        group.setMembers(buddies);
        // The defaults are set as empty answers, so a group made without these arguments has an
        // empty name and an empty XMPP ID.
        group.setAnswer(&IVelaBuddyGroup::GetGroupName, QorString(name));
        group.setAnswer(&IVelaBuddyGroup::GetXmppID, QorString(xmpp));
        return group;
    }

    // Has to be declared before panel, whose initializer passes it on; members are initialized in
    // the order of their declaration.
    std::shared_ptr<CallLines> log = std::make_shared<CallLines>();
    std::shared_ptr<RecordingContactsPanel> panel = std::make_shared<RecordingContactsPanel>(log);
    // The chat manager's notification settings over the simulated manager.
    std::shared_ptr<VMNotificationSettingHelper> settings = VMNotificationSettingHelper::create();
    // Made with the fixture and handed to the root in SetUp, so tests read its entries here.
    std::shared_ptr<RecordingCallHistory> history = std::make_shared<RecordingCallHistory>();
    // Null until the chat manager calls its window maker during SetUp.
    std::shared_ptr<RecordingChatWindow> chatWindow;
    std::shared_ptr<VMChatMgr> chat;

private:
    // Filled by the main-window maker through a reference, which is why the maker must not run
    // once the fixture is gone.
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace ptui::test
