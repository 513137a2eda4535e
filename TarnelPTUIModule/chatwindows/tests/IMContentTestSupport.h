#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ptui/test/PreMeetingTest.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "chatlists/VMChatChatsItemView.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMConnectionState.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatTitleInfo.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/PTRootStandIn.h"
#include "signin/VPLoginWindowController.h"
#include "ui/TextField.h"

namespace imcontent::test {

// What the recording neighbours were told, a line per call, in order.
struct IMContentLog {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    size_t count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const auto& line : lines)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// The real chat manager, noting what the panel asks of it.
class IMContentChatMgr final : public VMChatMgr {
public:
    static std::shared_ptr<IMContentChatMgr> make(std::shared_ptr<IMContentLog> log)
    {
        std::shared_ptr<IMContentChatMgr> made(new IMContentChatMgr());
        made->m_log = std::move(log);
        made->init({});
        return made;
    }
    void addSearchResultFromWeb(const std::vector<std::shared_ptr<VPFriend>>& rows, const std::string& key) override
    {
        m_log->add("chat addSearchResultFromWeb " + key + " " + std::to_string(rows.size()));
    }
    void synchronizeUnreadMessage(const std::string& id, int64_t count, int64_t marked) override
    {
        m_log->add("chat synchronizeUnreadMessage " + id + " " + std::to_string(count) + " " + std::to_string(marked));
    }
    void closeSessionWindow(const std::string& id) override { m_log->add("chat closeSessionWindow " + id); }

private:
    std::shared_ptr<IMContentLog> m_log;
};

// The real main window, noting the sign-outs and the badge.
class IMContentMainWindow final : public VPMainWindowController {
public:
    static std::shared_ptr<IMContentMainWindow> make(std::shared_ptr<IMContentLog> log, Makers makers)
    {
        std::shared_ptr<IMContentMainWindow> made(new IMContentMainWindow());
        made->m_log = std::move(log);
        made->init(std::move(makers));
        return made;
    }
    void signout() override { m_log->add("main signout"); }
    void switchAccount() override { m_log->add("main switchAccount"); }
    void setBadgeLabel(const std::optional<std::string>& label) override { m_log->add("main badge " + label.value_or("")); }

private:
    std::shared_ptr<IMContentLog> m_log;
};

// The module over the simulated messenger, signed in as far as the main
// window, which the sign-in window makes with the real panel and its real
// rows; the chat manager and the main window are the real
// ones noting what the panel asks of them; the clock is the manual one.
class IMContentTest : public ptui::test::PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        chat = IMContentChatMgr::make(log);
        ptui::test::installRootWith({ sipCallHelper(), nullptr, chat, nullptr, nullptr });
        ptApp().setLoginType(100);
        messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        beforeSignIn();
        login().setMakers({ [this] {
                               VPMainWindowController::Makers makers;
                               makers.imContent = [] { return VMPTIMContentViewController::create(); };
                               m_main = IMContentMainWindow::make(log, makers);
                               return m_main;
                           },
                            nullptr });
        login().createMainWindow();
        ASSERT_NE(m_main->IMContentViewController(), nullptr);
        log->lines.clear();
    }
    void TearDown() override
    {
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        chat.reset();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    // What a test sets before the panel is made (it reads its idle limits once).
    virtual void beforeSignIn() { }
    // The root's own phone helper unless a test gives one.
    virtual std::shared_ptr<VMSIPCallHelper> sipCallHelper() { return nullptr; }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    // A contact of the list that is a buddy, with a screen name.
    sim::SimBuddy& contact(const char* jid, const char* name)
    {
        auto& buddy = messenger().addBuddy(jid);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        m_buddies.insert(QorString(jid));
        messenger().setMyBuddies(m_buddies);
        return buddy;
    }
    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    IMContentMainWindow& main() { return *m_main; }
    VMPTIMContentViewController& panel() { return *m_main->IMContentViewController(); }
    IMContactsTree& tree() { return panel().tree(); }
    VMPTUserOutlineView& outline() { return *panel().outline(); }

    // A contact record as the buddy-list events hand it over.
    static FriendRef person(const std::string& jid, const std::string& name)
    {
        auto info = VPFriend::init();
        info->setJID(jid);
        info->setFriendName(name);
        return info;
    }
    // The names of a group's members, in order.
    std::vector<std::string> memberNames(const std::string& groupID)
    {
        std::vector<std::string> names;
        auto group = tree().getNodeByID(groupID);
        for (const auto& member : group ? group->childNodes() : std::vector<ui::TreeNodeRef> {})
            if (auto info = IMContactsTree::friendOf(member))
                names.push_back(info->friendName().value_or(""));
        return names;
    }
    // The IDs of the groups, in order.
    std::vector<std::string> groupIDs()
    {
        std::vector<std::string> ids;
        for (const auto& group : tree().root()->childNodes())
            ids.push_back(IMContactsTree::titleOf(group)->sessionID().value_or(""));
        return ids;
    }
    // The messenger's group chat with those member JIDs (contacts added first).
    void groupChat(const char* id, const char* name, std::vector<const char*> members)
    {
        auto& group = messenger().addGroup(id, name);
        group.setAnswer(&IVelaGroup::AmIInGroup, true);
        std::vector<IVelaBuddy*> buddies;
        for (const char* jid : members) {
            if (!messenger().GetBuddyByJID(QorString(jid), 1, 1))
                contact(jid, jid);
            buddies.push_back(messenger().GetBuddyByJID(QorString(jid), 1, 1));
        }
        group.setMembers(buddies);
        auto& session = messenger().addSession(id);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
    }
    // The panel shown on the main window's contacts tab, online.
    void showOnline()
    {
        main().navigateToBuddies();
        panel().connectReturn(0);
        advance(1);
        log->lines.clear();
    }

    std::shared_ptr<IMContentLog> log = std::make_shared<IMContentLog>();
    std::shared_ptr<IMContentChatMgr> chat;

private:
    std::shared_ptr<IMContentMainWindow> m_main;
    std::set<QorString> m_buddies;
};

} // namespace imcontent::test
