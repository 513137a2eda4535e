#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/IVelaBuddy.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatview/tests/ChatPaneMainWindowTestSupport.h"
#include "chatview/tests/ChatPaneTestSupport.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ui/IndexSet.h"
#include "ui/Window.h"

namespace ptui::test {

// A member row that counts how often it was told to show its member again.
class CountingMemberRow final : public VMChatGroupListItemView {
public:
    CountingMemberRow()
        : VMChatGroupListItemView(ui::Rect(0, 0, 160, 30))
    {
    }
    void updateUI() override { ++updates; }
    int updates { 0 };
};

// The chat window's member table with its row changes kept: its rows are
// counting member rows, and the rows inserted and removed one at a time are
// kept with their animation.
class RecordingMemberTable final : public VMPTUserTableView {
public:
    struct Change {
        long row;
        uint32_t animation;
        bool operator==(const Change&) const = default;
    };
    static std::shared_ptr<RecordingMemberTable> create(const ui::Rect& frame)
    {
        std::shared_ptr<RecordingMemberTable> table(new RecordingMemberTable(frame));
        table->registerViewMaker("Group_User", [] { return std::make_shared<CountingMemberRow>(); });
        return table;
    }
    void insertRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation) override
    {
        inserted.push_back({ rows.firstIndex(), animation });
        VMPTUserTableView::insertRowsAtIndexes(rows, animation);
    }
    void removeRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation) override
    {
        removed.push_back({ rows.firstIndex(), animation });
        VMPTUserTableView::removeRowsAtIndexes(rows, animation);
    }
    std::vector<Change> inserted;
    std::vector<Change> removed;

private:
    explicit RecordingMemberTable(const ui::Rect& frame)
        : VMPTUserTableView(frame)
    {
    }
};

// The main window's contacts panel (not built yet): whether the company
// directory is a large group, and what the member list asks of it.
class MembersIMContent final : public VMPTIMContentViewController {
public:
    bool hasLargeGroup() override { return largeGroup; }
    void removeChatSession(const std::string& sessionID) override { calls.push_back("removeChatSession " + sessionID); }
    void createGroupWithFriendList(const FriendList& friends, const std::string& name, const std::string& groupID,
                                   const std::string& creator, bool isCreate) override
    {
        calls.push_back("createGroupWithFriendList " + std::to_string(friends.size()) + " " + name + " " + groupID
                        + " " + creator + (isCreate ? " YES" : " NO"));
    }
    bool largeGroup { false };
    std::vector<std::string> calls;
};

// A group chat "g@conference" whose pane, made as the chat window makes it
// but with a recording member table, is the shown tab of the chat window;
// the user is signed in as far as the main window, whose contacts panel
// records, and the chat manager is online.
class ChatPaneMembersTest : public ChatPaneTest {
protected:
    static constexpr const char* kGroup = "g@conference";

    void SetUp() override
    {
        ChatPaneTest::SetUp();
        VMProductBuildMgr::setEdition("base");
        messenger().setConnected(true);
        m_main.emplace(panel);
        ptmanagers::chatMgr()->setIsOnline(true);
        alert = VMChatAlertWindowController::create();
        VMChatAlertWindowController::setSharedAlert(alert);
        m_group = &group(kGroup);
    }
    void TearDown() override
    {
        if (pane && !pane->isCleanedUp())
            pane->cleanUp();
        pane.reset();
        VMChatAlertWindowController::setSharedAlert(nullptr);
        m_main.reset();
        VMProductBuildMgr::setEdition("base");
        ChatPaneTest::TearDown();
    }

    // Members of the group, in the group's order: {JID, screen name}.
    void setMembers(const std::vector<std::pair<std::string, std::string>>& members)
    {
        std::vector<IVelaBuddy*> buddies;
        for (const auto& [jid, name] : members) {
            auto& buddy = messenger().addBuddy(QorString(jid));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
            buddies.push_back(&buddy);
        }
        m_group->setMembers(std::move(buddies));
    }
    // `count` members m0@x ... named "Member 0" ...
    void setMemberCount(size_t count)
    {
        std::vector<std::pair<std::string, std::string>> members;
        for (size_t i = 0; i < count; ++i)
            members.emplace_back("m" + std::to_string(i) + "@x", "Member " + std::to_string(i));
        setMembers(members);
    }
    // The group's pane, as the chat window makes it, shown in the chat window.
    void openPane()
    {
        VMChatPaneViews views = host->paneViews();
        views.memberTable = [this](const ui::Rect& frame) {
            table = RecordingMemberTable::create(frame);
            return table;
        };
        pane = VMChatViewController::create(views);
        pane->setFatherWindow(host);
        pane->setSessionId(std::string(kGroup));
        pane->setIsCreateView(false);
        pane->initUI();
        host->addSessionWithViewController(pane);
        host->current = kGroup;
        host->window()->contentView()->addSubview(pane->view());
        host->window()->makeKeyAndOrderFront();
    }
    // The members' names as listed.
    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (const auto& member : pane->allMembers())
            names.push_back(member->friendInfo()->friendName().value_or(""));
        return names;
    }

    std::shared_ptr<MembersIMContent> panel = std::make_shared<MembersIMContent>();
    std::optional<SignedInMainWindow> m_main;
    std::shared_ptr<VMChatAlertWindowController> alert;
    std::shared_ptr<RecordingMemberTable> table;
    std::shared_ptr<VMChatViewController> pane;
    sim::SimGroup* m_group { nullptr };
};

} // namespace ptui::test
