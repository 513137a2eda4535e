// The chat window's session list: the order of the chats, how the list is
// built, stepping through it with the keyboard, and its unread counts.
#include "ChatWindowTestSupport.h"

#include "chatlists/VMChatTabItemView.h"
#include "chatwindows/VMChatWindow.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "ui/ClipView.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Ids = std::vector<std::string>;

class ChatWindowListTest : public ChatWindowTest {
protected:
    ui::TreeNodeRef chats() { return chatWindow->getChatsNode(); }
    ui::TreeNodeRef groups() { return chatWindow->getGroupsNode(); }
    std::shared_ptr<VMChatTabItemInfo> chatsRootItem() { return itemOf(chats()); }
    void collapse(const ui::TreeNodeRef& root) { chatWindow->outlineView()->collapseItem(root); }
    void expand(const ui::TreeNodeRef& root) { chatWindow->outlineView()->expandItem(root); }
    // A pseudo row put at the end of the chats list.
    void appendRow(const std::string& sessionID, uint64_t tabType)
    {
        auto item = VMChatTabItemInfo::init();
        item->setSessionID(sessionID);
        item->setTabType(tabType);
        chats()->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item)));
    }
    void press(uint16_t keyCode, const std::string& characters, ui::ModifierFlags flags = ui::Modifier::Command)
    {
        chatWindow->retainFocuse(*ui::Event::keyEvent(ui::EventType::KeyDown, keyCode, characters, flags));
    }
    std::string selectedSession()
    {
        for (const auto& root : { chats(), groups() })
            for (const auto& node : root->childNodes())
                if (itemOf(node)->isSelected())
                    return itemOf(node)->sessionID().value_or("");
        return "";
    }
};

TEST_F(ChatWindowListTest, ChatsOrderNewChatFirstThenLatestMessageThenNamesIgnoringCase)
{
    const struct Case {
        const char* what;
        std::vector<std::tuple<std::string, std::string, double>> chats; // jid, name, last message (-1 none)
        bool addChatRowLast;
        Ids order;
    } cases[] = {
        { "later message first", { { "a@x", "A", 100 }, { "b@x", "B", 200 } }, false, { "b@x", "a@x" } },
        { "no message after any message", { { "n@x", "Aaron", -1 }, { "m@x", "Zed", 100 } }, false, { "m@x", "n@x" } },
        { "names ignoring case, a missing name as empty",
          { { "b@x", "Bob", -1 }, { "a@x", "alice", -1 }, { "e@x", "", -1 } },
          false,
          { "e@x", "a@x", "b@x" } },
        { "the new-chat row first", { { "a@x", "A", 300 }, { "b@x", "B", -1 } }, true, { "##add_chat##", "a@x", "b@x" } },
        { "equal time stamps keep their order", { { "p@x", "P", 50 }, { "q@x", "Q", 50 } }, false, { "p@x", "q@x" } },
        { "equal time stamps keep their order the other way round", { { "q@x", "Q", 50 }, { "p@x", "P", 50 } }, false,
          { "q@x", "p@x" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ids opened;
        for (const auto& [jid, name, at] : c.chats) {
            chat(jid, name, at);
            opened.push_back(jid);
        }
        openWindow();
        for (const auto& jid : opened) // the list as the user arranged it, unsorted
            chatWindow->removeTab(jid, true);
        for (auto jid = opened.rbegin(); jid != opened.rend(); ++jid)
            chatWindow->addCellWithSessionID(*jid, false, false, false);
        if (c.addChatRowLast)
            appendRow("##add_chat##", VMChatTabItemView::kNewChat);
        chatWindow->sortChatsList();
        EXPECT_EQ(sessionsOf(chats()), c.order);
        chatWindow->cleanUp();
        chatWindow.reset();
        for (const auto& jid : opened)
            messenger().dropSession(QorString(jid));
    }
}

TEST_F(ChatWindowListTest, ARowAddedWithAnimationLandsOnTopAndMovesOnlyAtTheNextSort)
{
    chat("old@x", "Old", 100);
    chat("new@x", "New", 50);
    chat("top@x", "Top", 300);
    lastOpened({ "old@x", "top@x" });
    openWindow();
    ASSERT_EQ(sessionsOf(chats()), (Ids { "top@x", "old@x" }));

    EXPECT_TRUE(chatWindow->addCellWithSessionID("new@x", true, true, false));
    EXPECT_EQ(sessionsOf(chats()), (Ids { "new@x", "top@x", "old@x" }));
    EXPECT_EQ(calls().count(&IVelaMessenger::SetLastOpenedSession), 1u) << "the session is marked opened";
    chatWindow->sortChatsList();
    EXPECT_EQ(sessionsOf(chats()), (Ids { "top@x", "old@x", "new@x" }));
}

TEST_F(ChatWindowListTest, WithoutTheContentsEntryTwoRootsAndTheGroupsHeaderTakesTheBottom30Points)
{
    hideContentsEntry();
    openWindow();
    EXPECT_EQ(sessionsOf(chatWindow->userNodes()), (Ids { "##chats##", "##groups##" }));
    EXPECT_TRUE(chatWindow->floatBottomView()->isHidden());
    const auto header = chatWindow->floatGroupView();
    const auto list = chatWindow->listScrollView();
    const ui::Rect headerInWindow = header->convertRectToView(header->bounds(), nullptr);
    const ui::Rect listInWindow = list->convertRectToView(list->bounds(), nullptr);
    EXPECT_EQ(headerInWindow.size.height, 30);
    EXPECT_EQ(headerInWindow.size.width, listInWindow.size.width);
    EXPECT_EQ(headerInWindow.minY(), listInWindow.minY());
}

TEST_F(ChatWindowListTest, TheContentsEntryComesLastWithItsFloatingRowBelowTheGroupsHeader)
{
    openWindow();
    EXPECT_EQ(sessionsOf(chatWindow->userNodes()), (Ids { "##chats##", "##groups##", "##contents##" }));
    const auto inWindow = [](const std::shared_ptr<VMChatTabItemView>& row) {
        return row->convertRectToView(row->bounds(), nullptr);
    };
    EXPECT_EQ(inWindow(chatWindow->floatGroupView()).minY(), inWindow(chatWindow->floatBottomView()).maxY());
}

TEST_F(ChatWindowListTest, BuildingTakesLastOpenedInOrderSkipsGroupsWithoutSessionAndListsAnUnreadChatOnce)
{
    chat("a@x", "A");
    chat("b@x", "B");
    chat("c@x", "C");
    chat("u@x", "U").setAnswer(&IVelaChatSession::GetUnreadMessageCount, 2u);
    room("r1@conf", "Room one");
    room("r2@conf", "Room two", false);
    lastOpened({ "u@x" });
    openWindow();
    EXPECT_EQ(sessionsOf(chats()), (Ids { "u@x" })) << "opened and unread, listed once";
    EXPECT_EQ(sessionsOf(groups()), (Ids { "r1@conf" }));

    EXPECT_TRUE(chatWindow->removeTab("u@x", true));
    lastOpened({ "a@x", "b@x", "c@x" });
    chatWindow->addLastOpendSession();
    EXPECT_EQ(sessionsOf(chats()), (Ids { "a@x", "b@x", "c@x" })) << "before sorting";
}

class ChatWindowKeysTest : public ChatWindowListTest {
protected:
    void SetUp() override
    {
        ChatWindowListTest::SetUp();
        chat("c1@x", "One", 200);
        chat("c2@x", "Two", 100);
        room("g1@conf", "Alpha");
        room("g2@conf", "Beta");
        lastOpened({ "c1@x", "c2@x" });
        openWindow();
        ASSERT_EQ(sessionsOf(chats()), (Ids { "c1@x", "c2@x" }));
        ASSERT_EQ(sessionsOf(groups()), (Ids { "g1@conf", "g2@conf" }));
    }
    // The session is current, with its pane, and its row selected.
    void current(const std::string& sessionID)
    {
        addPane(sessionID);
        auto node = chatWindow->getNodeFromChatList(sessionID);
        chatWindow->selectNode(node ? node : chatWindow->getNodeFromGroupList(sessionID));
        chatWindow->calls.clear();
    }
};

TEST_F(ChatWindowKeysTest, CommandUpAndDownStepAcrossTheChatsAndGroups)
{
    const struct Case {
        const char* from;
        uint16_t key;
        const char* selected;
    } cases[] = {
        { "c2@x", 125, "g1@conf" }, // down on the last chat: the first group
        { "g1@conf", 126, "c2@x" }, // up on the first group: the last chat
        { "c1@x", 125, "c2@x" },
        { "g1@conf", 125, "g2@conf" },
        { "g2@conf", 126, "g1@conf" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.key == 126 ? " up" : " down"));
        current(c.from);
        press(c.key, "");
        EXPECT_EQ(selectedSession(), c.selected);
        EXPECT_EQ(chatWindow->currentSessionID(), c.selected);
    }
}

TEST_F(ChatWindowKeysTest, CommandUpOnTheFirstChatAnswersYesAndChangesNothing)
{
    current("c1@x");
    EXPECT_TRUE(chatWindow->selectPreviewTab());
    EXPECT_EQ(selectedSession(), "c1@x");
    EXPECT_TRUE(chatWindow->calls.empty());
}

TEST_F(ChatWindowKeysTest, CommandWClosesTheCurrentSessionAndOtherKeysGoToItsPane)
{
    current("c2@x");
    press(13, "W");
    EXPECT_EQ(chatWindow->calls, (Ids { "removeSession c2@x 0" }));
    press(0, "a", 0);
    EXPECT_EQ(paneLog, (Ids { "c2@x key" }));
}

TEST_F(ChatWindowKeysTest, WithoutACurrentPaneNoKeyDoesAnything)
{
    chatWindow->selectNode(chatWindow->getNodeFromChatList("c2@x"));
    chatWindow->removeViewController("c2@x", true); // selected, but no pane
    chatWindow->calls.clear();
    for (const auto& [key, text] : { std::pair<uint16_t, const char*> { 13, "w" }, { 125, "" }, { 126, "" } })
        press(key, text);
    EXPECT_TRUE(chatWindow->calls.empty());
    EXPECT_EQ(selectedSession(), "c2@x");
}

TEST_F(ChatWindowKeysTest, TabSpaceAndArrowsTypedInTheWindowNeverReachTheController)
{
    current("c1@x");
    auto chatWindowWindow = std::dynamic_pointer_cast<VMChatWindow>(chatWindow->window());
    ASSERT_NE(chatWindowWindow, nullptr);
    for (uint16_t key : { 48, 49, 123, 124, 125, 126 })
        chatWindowWindow->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, key, " ", ui::Modifier::Command));
    EXPECT_TRUE(paneLog.empty());
    EXPECT_EQ(selectedSession(), "c1@x");
    chatWindowWindow->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 0, "a"));
    EXPECT_EQ(paneLog, (Ids { "c1@x key" }));
}

TEST_F(ChatWindowListTest, TheCollapsedChatsRootShowsTheTotalUnreadAndTheExpandedOneNothing)
{
    auto& marked = chat("a@x", "A");
    marked.setAnswer(&IVelaChatSession::GetUnreadMessageCount, 2u);
    marked.setMarkedUnreadTimes(std::vector<int64_t> { 1 });
    chat("b@x", "B").setAnswer(&IVelaChatSession::GetUnreadMessageCount, 3u);
    openWindow();
    ASSERT_EQ(sessionsOf(chats()).size(), 2u);
    EXPECT_EQ(chatWindow->getTotalUnreadMessagesCount(), 6);

    collapse(chats());
    EXPECT_EQ(chatsRootItem()->unreadCount(), 6);
    expand(chats());
    EXPECT_EQ(chatsRootItem()->unreadCount(), 0);
}

TEST_F(ChatWindowListTest, ThePillCountsUnreadChatsScrolledAboveAndSitsCentredInTheListColumn)
{
    chat("a@x", "A").setAnswer(&IVelaChatSession::GetUnreadMessageCount, 4u);
    for (int i = 0; i < 30; ++i)
        room("r" + std::to_string(100 + i) + "@conf", "Room " + std::to_string(100 + i));
    openWindow();
    const auto pill = chatWindow->newMessageRemindView();
    chatWindow->updateUnreadMessagesView();
    EXPECT_TRUE(pill->isHidden()) << "nothing unread out of sight";

    chatWindow->listScrollView()->contentView()->scrollToPoint(ui::Point { 0, 300 });
    advance(0.2);
    EXPECT_FALSE(pill->isHidden());
    EXPECT_EQ(pill->unreadMessage(), 4u);
    EXPECT_DOUBLE_EQ(chatWindow->listColumnWidth(), 210);
    EXPECT_DOUBLE_EQ(pill->frame().origin.x, (210 - pill->frame().size.width) / 2);
    EXPECT_DOUBLE_EQ(pill->frame().size.width, pill->getStringWidth());

    chatWindow->listScrollView()->contentView()->scrollToPoint(ui::Point { 0, 0 });
    advance(0.2);
    EXPECT_TRUE(pill->isHidden());
}

} // namespace
} // namespace ptui::test
