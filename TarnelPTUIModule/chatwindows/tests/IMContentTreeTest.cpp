// The contacts tab of the main window's panel: groups in order, members
// sorted by name, refreshes, group chats saved to the contacts list, and a
// large group paged in as the user scrolls.
#include "IMContentTestSupport.h"

#include <cstdio>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "ui/SearchField.h"

#include "business/IVelaMessenger.h"

namespace imcontent::test {
namespace {

// Fills the real panel's contacts tree with made-up contact records and reads the result back
// through the tree and the outline. Each test starts signed in, with an empty tree of its own.
class IMContentTreeTest : public IMContentTest {
protected:
    void addGroup(const std::string& id, const FriendList& members, bool large = false)
    {
        // The ID doubles as the group's title, so a test can look up by ID the group it named.
        panel().addGroupWithGroupID(id, id, members, false, large, -1);
    }
    // Numbers are padded to four digits so that name order equals number order: people("p", 5)
    // gives p0000@x to p0004@x, and in a group of 1000 the member at index 199 is number 0199.
    // With `named` false the records carry an empty name, as for contacts whose name has not
    // arrived yet.
    static FriendList people(const std::string& prefix, int count, int from = 0, bool named = true)
    {
        FriendList list;
        for (int i = from; i < from + count; ++i) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "%04d", i);
            list.push_back(person(prefix + suffix + "@x", named ? prefix + suffix : std::string()));
        }
        return list;
    }
};

TEST_F(IMContentTreeTest, MembersAreSortedByNameIgnoringCaseAndARenameMovesTheRow)
{
    addGroup("Team", { person("b@x", "bob"), person("a@x", "Alice"), person("c@x", "carol") });
    EXPECT_EQ(memberNames("Team"), (std::vector<std::string> { "Alice", "bob", "carol" }));

    addGroup("Others", { person("z@x", "Zed"), person("k@x", "Kim"), person("m@x", "Max") });
    outline().expandItem(tree().getNodeByID("Others"));
    // The record has the JID of an existing member and a new name, so the panel must find the old
    // row by JID and sort it again: Zed was last, Aaron comes first.
    panel().updateFriend(person("z@x", "Aaron"), false);
    EXPECT_EQ(memberNames("Others"), (std::vector<std::string> { "Aaron", "Kim", "Max" }));
    // The row after the header is the first member only while the group is expanded, which is why
    // expandItem comes before the rename.
    const long header = outline().rowForItem(tree().getNodeByID("Others"));
    auto first = IMContactsTree::friendOf(std::dynamic_pointer_cast<ui::TreeNode>(outline().itemAtRow(header + 1)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->friendName(), "Aaron") << "the outline shows the moved row at the top";
}

TEST_F(IMContentTreeTest, ARefreshOfMoreThanTwentyAppendsAllAndDropsDuplicatesWhileTwentyAreAddedOneByOne)
{
    // Both refreshes repeat the 5 members already present. With 21 given, 16 are new and are
    // appended together without asking for a profile; with 20 given, the 15 new ones are added
    // singly and each costs one profile request.
    struct Case {
        int given;
        size_t profilesAsked;
    };
    // The five members already there come again; the new ones have no name
    // yet, which one-by-one adding asks the messenger for.
    for (const Case c : { Case { 21, 0 }, Case { 20, 15 } }) {
        SCOPED_TRACE(c.given);
        const std::string id = "g" + std::to_string(c.given);
        addGroup(id, people("p", 5));
        FriendList refresh = people("p", 5);
        for (const auto& fresh : people("n", c.given - 5, 0, false))
            refresh.push_back(fresh);
        // Taken after the first fill, so the difference counts the requests of the refresh alone.
        const size_t before = calls().count(&IVelaMessenger::GetUserProfile);
        addGroup(id, refresh);
        EXPECT_EQ(tree().getNodeByID(id)->count(), static_cast<size_t>(c.given)) << "one member per JID";
        EXPECT_EQ(calls().count(&IVelaMessenger::GetUserProfile) - before, c.profilesAsked);
    }
}

TEST_F(IMContentTreeTest, VelaRoomsGoesAfterFavoritesOrLastAndSavedGroupChatsFollowItLatestFirst)
{
    addGroup("Company", {});
    panel().addGroupWithGroupID(std::string(IMContactsTree::kRoomsID), "Vela Rooms", {}, false, false, -1);
    EXPECT_EQ(groupIDs(), (std::vector<std::string> { "Company", "Vela Rooms" })) << "no Favorites: appended";

    // Empties the tree, so the second half starts without the groups of the first and Favorites
    // can come in ahead of Vela Rooms.
    panel().cleanUpAllUesrContacts();
    addGroup("Favorites", {});
    addGroup("Company", {});
    panel().addGroupWithGroupID(std::string(IMContactsTree::kRoomsID), "Vela Rooms", {}, false, false, -1);
    EXPECT_EQ(groupIDs(), (std::vector<std::string> { "Favorites", "Vela Rooms", "Company" }));

    // Three members, the user included, are enough for a group chat to be listed. The first call
    // adds u1@x and u2@x as contacts and the second finds them there.
    groupChat("a@conference.x", "Alpha", { "me@x", "u1@x", "u2@x" });
    groupChat("b@conference.x", "Beta", { "me@x", "u1@x", "u2@x" });
    // Each saved chat goes in directly below Vela Rooms, so Beta, saved second, pushes Alpha down.
    EXPECT_TRUE(panel().saveOrRemoveGroup("a@conference.x", true));
    EXPECT_TRUE(panel().saveOrRemoveGroup("b@conference.x", true));
    EXPECT_EQ(groupIDs(),
              (std::vector<std::string> { "Favorites", "Vela Rooms", "b@conference.x", "a@conference.x", "Company" }));
    // The user appears under the screen name "Me"; the others were added with their JID as name,
    // and "Me" sorts before them.
    EXPECT_EQ(memberNames("a@conference.x"), (std::vector<std::string> { "Me", "u1@x", "u2@x" }));
}

TEST_F(IMContentTreeTest, AGroupChatOfTwoIsNeverShownAndLeavesWhenAMemberGoesAndTwoRemain)
{
    // The user counts as a member: "Two" has the user and one other person, so saving it adds no
    // group.
    groupChat("two@conference.x", "Two", { "me@x", "u1@x" });
    groupChat("three@conference.x", "Three", { "me@x", "u1@x", "u2@x" });
    panel().saveOrRemoveGroup("two@conference.x", true);
    panel().saveOrRemoveGroup("three@conference.x", true);
    EXPECT_EQ(groupIDs(), (std::vector<std::string> { "three@conference.x" }));

    // Taking u2@x out leaves the user and u1@x, which is again too few, so the whole group goes.
    // The next removal then has no group to work on and returns false.
    EXPECT_TRUE(panel().removeUserWithJID("u2@x", "three@conference.x"));
    EXPECT_TRUE(groupIDs().empty());
    EXPECT_FALSE(panel().removeUserWithJID("u1@x", "three@conference.x")) << "nothing left to remove";
}

TEST_F(IMContentTreeTest, ALargeGroupShowsTwoHundredRowsAndPagesInAHundredMoreWhenItsLastShownRowIsSeen)
{
    // Presence is asked for only while the panel is online, so the connection has to be up before
    // the group is scrolled.
    showOnline();
    addGroup("Contacts", people("m", 1000), true);
    auto group = tree().getNodeByID("Contacts");
    outline().expandItem(group);
    EXPECT_EQ(outline().numberOfRows(), 1 + 200);

    // Index 199 is the last of the first 200 members; bringing it into view is what makes the next
    // hundred rows appear.
    outline().scrollRowToVisible(outline().rowForItem(group->childAt(199)));
    advance(0.5);
    EXPECT_EQ(outline().numberOfRows(), 1 + 300);
    EXPECT_GT(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), 0u);

    outline().collapseItem(group);
    outline().expandItem(group);
    EXPECT_EQ(outline().numberOfRows(), 1 + 200) << "collapsing starts again at 200";

    // Lets a second pass and then takes the panel offline with a non-zero result before the count
    // is read, so the comparison covers the offline scroll alone. Member 150 lies within the 200
    // shown rows, so no paging is involved.
    advance(1);
    panel().connectReturn(5);
    const size_t subscribed = calls().count(&IVelaMessenger::SubscribeContactsPresence_V2);
    outline().scrollRowToVisible(outline().rowForItem(group->childAt(150)));
    advance(1);
    EXPECT_EQ(calls().count(&IVelaMessenger::SubscribeContactsPresence_V2), subscribed) << "offline: no presence asked";
}

TEST_F(IMContentTreeTest, ARebuildKeepsTheStoredExpansionOfEachGroup)
{
    addGroup("Team", { person("a@x", "Ann") });
    outline().expandItem(tree().getNodeByID("Team"));
    // Expanding the row stores the state in the messenger, under the group's ID. The rebuild makes
    // a new node, so the expansion has to come back from there and not from the old node.
    EXPECT_TRUE(messenger().IsBuddyGroupExpanded(QorString("Team")));

    panel().cleanUpAllUesrContacts();
    addGroup("Team", { person("a@x", "Ann") });
    panel().fininshUpdateAllUserContacts();
    EXPECT_TRUE(outline().isItemExpanded(tree().getNodeByID("Team")));
}

} // namespace
} // namespace imcontent::test

namespace imcontent::test {
namespace {

// Needs no groups, so it runs on the shared fixture directly. The panel's view has a window once
// the main window has navigated to one of its pages.
TEST_F(IMContentTest, TheMainWindowShowsThePanelOnItsContactsTabWithWordedControls)
{
    main().navigateToBuddies();
    ASSERT_NE(panel().view()->window(), nullptr);
    EXPECT_EQ(panel().view()->window(), main().window());
    EXPECT_EQ(panel().addContactButton()->title(), "Add Contact");
    EXPECT_EQ(panel().newGroupButton()->title(), "Add Group");
    EXPECT_FALSE(panel().addContactButton()->isHidden());
    EXPECT_TRUE(panel().newChatButton()->isHidden()) << "New Chat belongs to the chats tab";
    EXPECT_EQ(panel().searchField()->placeholderString(), "Search");
    main().navigateToChats();
    EXPECT_FALSE(panel().newChatButton()->isHidden());
    EXPECT_EQ(panel().newChatButton()->title(), "New Chat");
}

} // namespace
} // namespace imcontent::test
