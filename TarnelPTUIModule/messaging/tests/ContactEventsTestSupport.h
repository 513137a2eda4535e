#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MessengerTestSupport.h"
#include "base/Strings.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "chatlists/VMFileSharingWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPLoader.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "ptui/test/PTRootStandIn.h"
#include "settings/VMNotificationSettingHelper.h"
#include "signin/VPLoginWindowController.h"

namespace ptui::test {

// Lines of what a neighbour was told, one per call, in order.
struct CallLines {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    size_t count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const auto& line : lines)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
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

inline std::string joined(const std::vector<std::string>& texts) { return base::componentsJoinedByString(texts, ","); }

inline std::string jidsOf(const VMPTIMContentViewController::FriendList& rows)
{
    std::vector<std::string> jids;
    for (const auto& row : rows)
        jids.push_back(row ? row->JID().value_or("nil") : "null");
    return joined(jids);
}

// The contacts-and-chats panel (built by a later issue), writing down what
// the buddy-list events tell it.
class RecordingContactsPanel final : public VMPTIMContentViewController {
public:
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
        lastChats = rows;
        m_log->add("updateHistoryChatList " + jidsOf(rows));
    }
    void onChatSessionUpdatedWithSessionId(const std::string& id) override { m_log->add("onChatSessionUpdatedWithSessionId " + id); }
    void updateHistoryChat(const std::shared_ptr<VPFriend>& row) override
    {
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
        return true;
    }
    void updateBuddyGroupNameWith(const std::string& groupID, const std::string& name) override
    {
        m_log->add("updateBuddyGroupNameWith " + groupID + "|" + name);
    }
    void removeBuddyGroups(const IDs& ids) override { m_log->add("removeBuddyGroups " + joined(ids)); }
    void removeAllGroupUsers(const std::string& groupID) override { m_log->add("removeAllGroupUsers " + groupID); }
    void removeuserFromBuddyGroup(const std::string& groupID, const IDs& jids) override
    {
        m_log->add("removeuserFromBuddyGroup " + groupID + "|" + joined(jids));
    }

    FriendList lastChats;
    std::shared_ptr<VPFriend> lastChat;

private:
    std::shared_ptr<CallLines> m_log;
};

// The notification-settings helper (built by a later issue), counting what it is asked.
class RecordingSettingHelper final : public VMNotificationSettingHelper {
public:
    RecordingSettingHelper() = default;
    void turnOffSnoozeOrSchedule() override { ++turnedOff; }
    int turnedOff { 0 };
};

// The chat manager (built by a later issue), writing down what it is told.
class RecordingChatManager final : public VMChatMgr {
public:
    explicit RecordingChatManager(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper() override { return settings; }
    void updateUserInfoById(const std::string& jid, bool presenceOnly) override
    {
        m_log->add("chat updateUserInfoById " + jid + (presenceOnly ? " YES" : " NO"));
    }
    void receiveMessage(const std::shared_ptr<VMMessageAdapter>& message, const std::string& sessionID) override
    {
        sentMessages.push_back(message);
        m_log->add("chat receiveMessage " + sessionID);
    }
    void receiveMessage(const std::string& sessionID, const std::string& senderID, const std::string& messageID) override
    {
        m_log->add("chat receiveMessage " + sessionID + "|" + senderID + "|" + messageID);
    }
    void updateUserList() override { m_log->add("chat updateUserList"); }
    void updateGroupWithId(const std::string& groupID) override { m_log->add("chat updateGroupWithId " + groupID); }
    void onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio, uint32_t, uint32_t) override
    {
        m_log->add("chat onUploadFileProgress " + requestID + "|" + std::to_string(ratio));
    }
    void onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID, int32_t) override
    {
        m_log->add("chat onUploadFileDone " + requestID + "|" + webID);
    }
    void showGroupChatWindowWithId(const std::string& groupID, const std::string& owner, base::Date,
                                   const std::string& requestID, int32_t result) override
    {
        m_log->add("chat showGroupChatWindowWithId " + groupID + "|" + owner + "|" + requestID + "|" + std::to_string(result));
    }
    void groupDeletedWithId(const std::string& groupID) override { m_log->add("chat groupDeletedWithId " + groupID); }
    void changeGroupChatNameWithId(const std::string& groupID, const std::string& name) override
    {
        m_log->add("chat changeGroupChatNameWithId " + groupID + "|" + name);
    }
    void userRemoveFromGroupWithId(const std::string& groupID, const std::string& buddyID, const std::string& owner) override
    {
        m_log->add("chat userRemoveFromGroupWithId " + groupID + "|" + buddyID + "|" + owner);
    }

    std::shared_ptr<RecordingSettingHelper> settings = std::make_shared<RecordingSettingHelper>();
    std::vector<std::shared_ptr<VMMessageAdapter>> sentMessages;

private:
    std::shared_ptr<CallLines> m_log;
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
        m_log->add("files addSearchResultFromWeb " + key + "|" + jidsOf(rows));
    }

private:
    std::shared_ptr<CallLines> m_log;
};

// The invite window (built by a later issue).
class RecordingInviteWindow final : public VPHangoutWindow2Controller {
public:
    explicit RecordingInviteWindow(std::shared_ptr<CallLines> log)
        : m_log(std::move(log))
    {
    }
    void onWebSearchDoneWithKey(const std::string& key) override { m_log->add("invite onWebSearchDoneWithKey " + key); }

private:
    std::shared_ptr<CallLines> m_log;
};

// The sign-in window's controller makes the real main window, with `panel`
// in the place of the contacts panel (declared for a later issue); `made`
// keeps the last one it made.
inline void makeMainWindowsWithPanel(VPLoginWindowController& login, std::shared_ptr<VMPTIMContentViewController> panel,
                                     std::shared_ptr<VPMainWindowController>& made)
{
    login.setMakers({ [panel, &made] {
                         VPMainWindowController::Makers makers;
                         makers.imContent = [panel] { return panel; };
                         made = VPMainWindowController::create(makers);
                         return made;
                     },
                      nullptr });
}

// The module brought up over the simulated messenger, signed in as far as
// the main window: the sign-in window's controller makes the real main
// window, whose contacts panel, and the root's chat manager, the invite and
// the file-sharing windows, are recording neighbours writing into one log.
class ContactEventsTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        installRootWith({ nullptr, nullptr, chat, nullptr, nullptr });
        ptApp().setLoginType(100);
        makeMainWindowsWithPanel(login(), panel, m_main);
        login().createMainWindow();
        login().setHangoutWindow2Controller(std::make_shared<RecordingInviteWindow>(log));
        VMFileSharingWindowController::setDefaultWindowController(std::make_shared<RecordingFileSharingWindow>(log));
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        log->lines.clear();
    }
    void TearDown() override
    {
        VMFileSharingWindowController::setDefaultWindowController(nullptr);
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        VPLoader::setSharedInstance(nullptr);
        MessengerFacadeTest::TearDown();
    }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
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
        std::vector<IVelaBuddy*> buddies;
        for (const char* jid : members)
            buddies.push_back(member(jid));
        group.setMembers(buddies);
        group.setAnswer(&IVelaBuddyGroup::GetGroupName, QorString(name));
        group.setAnswer(&IVelaBuddyGroup::GetXmppID, QorString(xmpp));
        return group;
    }

    std::shared_ptr<CallLines> log = std::make_shared<CallLines>();
    std::shared_ptr<RecordingContactsPanel> panel = std::make_shared<RecordingContactsPanel>(log);
    std::shared_ptr<RecordingChatManager> chat = std::make_shared<RecordingChatManager>(log);

private:
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace ptui::test
