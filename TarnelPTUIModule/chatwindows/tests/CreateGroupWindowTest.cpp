// The create or edit group window as the contacts panel opens it, in group
// mode and in new-chat mode: what it lists, who may be unchecked, the Create
// button and the list's height, the member pane, the search and its keys, and
// what Create sends.
#include "IMContentTestSupport.h"

#include "VCommonUI/VMMaxLengthTextField.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerRecords.h"
#include "chatlists/VMChatGroupEditNormalView.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMChatCreateGroupWindowViews.h"
#include "chatwindows/VMPTUserTableView.h"
#include "sim/SimGroup.h"
#include "messaging/VMChatContactItemInfo.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace imcontent::test {
namespace {

using GroupWindowUnderTest = VMChatCreateGroupWindowController;

// Opens the group window through the contacts panel, as the client does, and then acts on its
// controls and controller methods. Checks read the window's lists, its frames and the calls
// recorded by the messenger. Item statuses run through the tests: 0 is unchecked, 1 is checked and
// can be unchecked, 2 is checked and fixed. Time moves only through advance(), so the delayed
// directory search can be tested exactly.
class CreateGroupWindowTest : public IMContentTest {
protected:
    void SetUp() override
    {
        IMContentTest::SetUp();
        messenger().setConnected(true);
        panel().updateMyInfo();
        // The windows treat the user differently from others, so without the user's own info the
        // later checks would mean nothing.
        ASSERT_NE(panel().myInfo(), nullptr);
    }
    // `count` people p0@x ... named "Person 0" ..., contacts of the user.
    FriendList people(size_t count, const std::string& prefix = "p")
    {
        FriendList made;
        for (size_t i = 0; i < count; ++i) {
            const std::string jid = prefix + std::to_string(i) + "@x";
            made.push_back(person(jid, "Person " + std::to_string(i)));
        }
        return made;
    }
    // The defaults describe a new group made by the user. The reference is read from the panel
    // after opening, so a test that opens again has to use the newly returned one.
    GroupWindowUnderTest& openGroup(const FriendList& members, const std::string& creator = "me@x", bool isCreate = true,
                      const std::string& name = "")
    {
        panel().createGroupWithFriendList(members, name, "g@conference", creator, isCreate);
        EXPECT_NE(panel().newGroupWindow(), nullptr) << "the running client makes the window";
        return *panel().newGroupWindow();
    }
    // New-chat windows live in newChatWindow(), apart from the group window, so both can be open
    // in one test.
    GroupWindowUnderTest& openChat(const std::string& other = "bob@x")
    {
        panel().createNewChatWithGroupID(other, "me@x");
        EXPECT_NE(panel().newChatWindow(), nullptr) << "the running client makes the window";
        return *panel().newChatWindow();
    }
    // Setting the string is followed by the delegate call, since the controller searches in answer
    // to that call.
    static void type(GroupWindowUnderTest& window, const std::string& text)
    {
        window.searchField()->setStringValue(text);
        window.controlTextDidChange(*window.searchField());
    }
    static std::vector<uint64_t> statuses(const GroupWindowUnderTest::Items& items)
    {
        std::vector<uint64_t> found;
        for (const auto& item : items)
            found.push_back(item->status());
        return found;
    }
    // The height the list gives up to the bands above and below it. It is taken as a difference,
    // so it does not depend on the window's height.
    static double listShortening(GroupWindowUnderTest& window)
    {
        return window.leftView()->frame().size.height - window.allUsersScrollView()->frame().size.height;
    }
};

// ---- The Create button and the list's height ----

TEST_F(CreateGroupWindowTest, GroupModeNeedsTwoToTwoThousandMembersAndMakesRoomForTheNoticeAbove)
{
    // The shortening follows from the bands of the left pane: 48 + 34 at the top and 40 at the
    // bottom make 122, and the notice about the maximum adds 36, which makes 158.
    struct Case {
        size_t members;
        bool enabled;
        double shortening;
    };
    // Each limit is tested on both sides: 1 and 2, 2000 and 2001. Too few members only disable the
    // button; too many also bring up the notice.
    for (const Case& c : { Case { 1, false, 122 }, Case { 2, true, 122 }, Case { 2000, true, 122 }, Case { 2001, false, 158 } }) {
        GroupWindowUnderTest& window = openGroup(people(c.members));
        EXPECT_EQ(window.createButton()->isEnabled(), c.enabled) << c.members << " members";
        EXPECT_EQ(listShortening(window), c.shortening) << c.members << " members";
        EXPECT_EQ(window.groupNumber()->stringValue(), std::to_string(c.members));
        // The lower edge stays at 40 in every case, so the room for the notice is taken from the
        // top of the list.
        EXPECT_EQ(window.allUsersScrollView()->frame().origin.y, 40);
    }
}

// The limits count the people added to the chat. This mode has no band of 48 at the top, so the
// list gives up 34 + 40 = 74, and 110 once the notice of 36 is shown.
TEST_F(CreateGroupWindowTest, NewChatModeTakesOneToNineteenNinetyNineAddedPeople)
{
    GroupWindowUnderTest& window = openChat();
    EXPECT_FALSE(window.createButton()->isEnabled()) << "nobody added yet";
    const FriendList added = people(2000);
    struct Case {
        size_t added;
        bool enabled;
        double shortening;
    };
    // Kept across the cases: the window goes from 1 to 1999 by adding 1998 more, and the last case
    // adds a single person.
    size_t done = 0;
    for (const Case& c : { Case { 1, true, 74 }, Case { 1999, true, 74 }, Case { 2000, false, 110 } }) {
        for (; done < c.added; ++done)
            window.addGroupUser(added[done], false);
        EXPECT_EQ(window.createButton()->isEnabled(), c.enabled) << c.added << " added";
        EXPECT_EQ(listShortening(window), c.shortening) << c.added << " added";
    }
}

TEST_F(CreateGroupWindowTest, TheMemberPaneHidesWithTheLastMemberAndComesBackTwoHundredEightyWide)
{
    GroupWindowUnderTest& window = openChat();
    EXPECT_TRUE(window.rightView()->isHidden()) << "nobody added yet";
    // Measured while the pane is hidden, as the base for the widths checked after adding and
    // removing.
    const double narrow = window.window()->frame().size.width;
    window.addGroupUser(person("ann@x", "Ann"), false);
    EXPECT_FALSE(window.rightView()->isHidden());
    // The window grows by the pane's width, so the left pane need not give up any room.
    EXPECT_EQ(window.window()->frame().size.width, narrow + 280);
    EXPECT_EQ(window.rightView()->frame().size.width, 280);
    EXPECT_GE(window.leftView()->frame().size.width, 400);

    window.removeGroupUser(std::string("ann@x"));
    EXPECT_TRUE(window.rightView()->isHidden());
    EXPECT_EQ(window.window()->frame().size.width, narrow);
    // The frames are added up even though the right pane is hidden. One point of the content's
    // width belongs to neither pane.
    EXPECT_EQ(window.leftView()->frame().size.width + window.rightView()->frame().size.width,
              window.window()->contentView()->bounds().size.width - 1)
        << "the left pane takes what the window kept";
}

// ---- Filling ----

TEST_F(CreateGroupWindowTest, WhenTheUserIsNotTheCreatorNoExistingMemberCanBeUnchecked)
{
    // Makes Cleo a contact as well as a member, so she reaches the candidates from two sides and
    // could appear twice.
    contact("c@x", "Cleo");
    FriendList members { person("boss@x", "Boss"), person("me@x", "Me"), person("c@x", "Cleo"), person("bot@x", "Bot") };
    members[3]->setIsRobot(true);
    struct Case {
        const char* creator;
        std::vector<uint64_t> memberStatuses;
        const char* button;
    };
    // When Boss is the creator, all four are fixed. When the user is, Boss and Cleo can be
    // unchecked, while the user and the robot stay fixed. The button's title follows the same
    // distinction.
    for (const Case& c : { Case { "boss@x", { 2, 2, 2, 2 }, "Invite" }, Case { "me@x", { 1, 2, 1, 2 }, "Save Changes" } }) {
        const std::vector<uint64_t>& expected = c.memberStatuses;
        GroupWindowUnderTest& window = openGroup(members, c.creator, false, "Team");
        std::vector<uint64_t> listed;
        for (const auto& item : window.listContacts())
            listed.push_back(item->status());
        EXPECT_EQ(listed, expected) << "creator " << c.creator;
        // The list keeps the order of the members passed in, so Boss is at 0 and the user at 1;
        // the creator's entry is the one marked as admin.
        EXPECT_EQ(window.listContacts()[std::string(c.creator) == "me@x" ? 1 : 0]->isAdmin(), true);
        EXPECT_EQ(window.createButton()->title(), c.button);
        EXPECT_EQ(window.window()->title(), "Team");
        const auto& all = window.allContacts();
        const bool cleoChecked = std::any_of(all.begin(), all.end(), [&](const auto& item) {
            // Her status among the candidates must equal the one in the member list, or the two
            // panes would disagree on whether she can be unchecked.
            return item->friendInfo()->JID() == "c@x" && item->status() == (std::string(c.creator) == "me@x" ? 1u : 2u);
        });
        EXPECT_TRUE(cleoChecked) << "members merge into the candidates once, by JID";
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& item) { return item->friendInfo()->JID() == "c@x"; }), 1);
    }
}

// The default name is built from the creator's contact name, so Boss has to be a contact first.
// The name field gets the focus, so typing goes there straight away.
TEST_F(CreateGroupWindowTest, ANewGroupIsNamedAfterItsCreatorAndAsksForTheNameFirst)
{
    contact("boss@x", "Boss");
    GroupWindowUnderTest& window = openGroup({}, "boss@x", true);
    EXPECT_EQ(window.groupName()->stringValue(), "Boss's group chat");
    EXPECT_EQ(window.window()->title(), "New Group Chat");
    EXPECT_EQ(window.createButton()->title(), "Create Group");
    EXPECT_EQ(window.window()->firstResponder(), window.groupName());
}

// Both sides of the existing chat are checked and fixed, as a new chat can't leave them out; Ann
// stands for everyone else and starts unchecked.
TEST_F(CreateGroupWindowTest, NewChatModeFixesTheUserAndTheOtherPersonAmongTheCandidates)
{
    contact("bob@x", "Bob");
    contact("ann@x", "Ann");
    GroupWindowUnderTest& window = openChat("bob@x");
    EXPECT_EQ(window.window()->title(), "New Chat");
    EXPECT_EQ(window.createButton()->title(), "Start Chat");
    EXPECT_TRUE(window.groupName()->isHidden());
    for (const auto& item : window.allContacts()) {
        const std::string jid = item->friendInfo()->JID().value_or("");
        EXPECT_EQ(item->status(), jid == "bob@x" || jid == "me@x" ? 2u : 0u) << jid;
    }
}

// ---- Picking and removing ----

TEST_F(CreateGroupWindowTest, ClickingACandidateAddsItAndClickingAgainRemovesIt)
{
    contact("ann@x", "Ann");
    GroupWindowUnderTest& window = openGroup({ person("me@x", "Me") });
    window.window()->makeKeyAndOrderFront();
    const auto& all = window.allContacts();
    // The position in allContacts() is also the table's row. If Ann were missing, the difference
    // would equal the size, which the next line rejects before the row is used.
    const long row = std::find_if(all.begin(), all.end(), [](const auto& item) { return item->friendInfo()->JID() == "ann@x"; }) - all.begin();
    ASSERT_LT(static_cast<size_t>(row), all.size());
    // Asks for the row's view to be made, so that the row exists before it is selected and
    // clicked.
    window.allUsersView()->viewAtColumn(0, row, true);
    window.allUsersView()->selectRowIndexes(ui::IndexSet { row }, false);
    // The handler gets the table and not a row, so the selection made before it decides who is
    // picked.
    window.cellCliecked(*window.allUsersView());
    ASSERT_EQ(window.listContacts().size(), 2u);
    EXPECT_EQ(window.listContacts().back()->friendInfo()->JID(), "ann@x");
    EXPECT_TRUE(window.createButton()->isEnabled());

    // The selection is still on Ann's row, so the same call now takes her out. That leaves one
    // member, below the minimum of two.
    window.cellCliecked(*window.allUsersView());
    EXPECT_EQ(window.listContacts().size(), 1u);
    EXPECT_FALSE(window.createButton()->isEnabled());
}

TEST_F(CreateGroupWindowTest, AMemberRowsRemoveUnchecksItsCandidate)
{
    contact("ann@x", "Ann");
    GroupWindowUnderTest& window = openGroup({ person("me@x", "Me"), person("ann@x", "Ann") });
    // Row 1 is Ann, second in the list passed to openGroup(). The cast makes the test stop if the
    // row is another kind of view.
    auto row = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(window.groupUsersView()->viewAtColumn(0, 1, true));
    ASSERT_NE(row, nullptr);
    row->remove(nullptr);
    EXPECT_EQ(window.listContacts().size(), 1u);
    // Removing a member on the right must also clear the check mark on the left, or the next click
    // on Ann would act on a stale state.
    for (const auto& item : window.allContacts()) {
        if (item->friendInfo()->JID() == "ann@x") {
            EXPECT_EQ(item->status(), 0u);
        }
    }
}

// ---- Search ----

TEST_F(CreateGroupWindowTest, AShortTextListsAtMostOneHundredAndOneLocalMatchesAndAsksNoDirectory)
{
    // All 150 contacts match "ab", so the 101 results found below come from the limit and not from
    // the number of matches.
    for (int i = 0; i < 150; ++i)
        contact(("ab" + std::to_string(i) + "@x").c_str(), ("ab" + std::to_string(i)).c_str());
    GroupWindowUnderTest& window = openGroup({});
    type(window, "ab");
    EXPECT_TRUE(window.isSearching());
    EXPECT_EQ(window.searchContacts().size(), 101u);
    // The first match is entered without any key press, so Return can pick it at once.
    EXPECT_TRUE(window.searchContacts().front()->isEntered());
    // Waits well beyond the delay tested below, so the missing call is due to the text of two
    // characters and not to the timing.
    advance(1.0);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);

    // Three characters do reach the directory, after a pause: nothing is sent at 0.4 seconds, and
    // one search is sent by 0.5.
    type(window, "ab1");
    advance(0.4);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);
    advance(0.1);
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchBuddyByKey).arg<0>(), QorString("ab1"));

    const size_t before = window.searchContacts().size();
    // Results carry the text they were asked for. "ab" no longer equals the field's "ab1", so this
    // late answer is dropped.
    window.addSearchResultFromWeb({ person("far@x", "ab1 Far") }, "ab");
    EXPECT_EQ(window.searchContacts().size(), before) << "results for an older text";
    // Two people arrive and the list grows by one: the user's own entry is left out although its
    // name matches.
    window.addSearchResultFromWeb({ person("far@x", "ab1 Far"), person("me@x", "Me ab1") }, "ab1");
    EXPECT_EQ(window.searchContacts().size(), before + 1) << "the user is never a result";
}

// Only the blanks in front are tested here. The cut is tested with 300 plain letters, of which 256
// remain, and the field itself is rewritten, not just the search text.
TEST_F(CreateGroupWindowTest, BlanksBeforeTheTextAreDroppedAndTooLongATextIsCut)
{
    GroupWindowUnderTest& window = openGroup({});
    type(window, "   ann");
    EXPECT_EQ(window.searchField()->stringValue(), "ann");
    type(window, std::string(300, 'x'));
    EXPECT_EQ(window.searchField()->stringValue().size(), 256u);
}

TEST_F(CreateGroupWindowTest, ArrowsMoveTheEnteredResultAndReturnPicksIt)
{
    contact("ann1@x", "Ann One");
    contact("ann2@x", "Ann Two");
    GroupWindowUnderTest& window = openGroup({ person("me@x", "Me") });
    // Gives the index of the entered result, or the number of results when none is entered, so a
    // lost mark fails the comparisons.
    auto entered = [&window] {
        const auto& found = window.searchContacts();
        return std::find_if(found.begin(), found.end(), [](const auto& item) { return item->isEntered(); }) - found.begin();
    };
    type(window, "ann");
    ASSERT_EQ(window.searchContacts().size(), 2u);
    EXPECT_EQ(entered(), 0);
    // True tells the field that the key has been used up, so the caret does not move as well.
    EXPECT_TRUE(window.doCommandBySelector(*window.searchField(), "moveDown:"));
    EXPECT_EQ(entered(), 1);
    window.doCommandBySelector(*window.searchField(), "moveDown:");
    EXPECT_EQ(entered(), 1) << "Down on the last result stays";
    window.doCommandBySelector(*window.searchField(), "moveUp:");
    EXPECT_EQ(entered(), 0);

    // Return adds the entered person and ends the search in one step, so the field is empty and
    // ready for the next name.
    EXPECT_TRUE(window.doCommandBySelector(*window.searchField(), "insertNewline:"));
    EXPECT_FALSE(window.isSearching());
    EXPECT_EQ(window.searchField()->stringValue(), "");
    ASSERT_EQ(window.listContacts().size(), 2u);
    EXPECT_EQ(window.listContacts().back()->friendInfo()->JID(), "ann1@x");
    // Commands the window does not handle return false, which leaves Tab to the field's usual
    // behaviour.
    EXPECT_FALSE(window.doCommandBySelector(*window.searchField(), "insertTab:"));
}

// The same key has two meanings, chosen by whether a search is going on: it clears the search
// first and closes the window only when there is none left.
TEST_F(CreateGroupWindowTest, TheFirstEscapeClearsTheSearchAndTheSecondClosesTheWindow)
{
    contact("ann@x", "Ann");
    GroupWindowUnderTest& window = openGroup({});
    type(window, "ann");
    EXPECT_TRUE(window.doCommandBySelector(*window.searchField(), "cancelOperation:"));
    EXPECT_EQ(window.searchField()->stringValue(), "");
    EXPECT_FALSE(window.isSearching());
    EXPECT_TRUE(window.searchContacts().empty());
    EXPECT_TRUE(window.isWindowVisible());

    EXPECT_TRUE(window.doCommandBySelector(*window.searchField(), "cancelOperation:"));
    EXPECT_FALSE(window.isWindowVisible());
    EXPECT_TRUE(window.allContacts().empty()) << "closing empties the lists";
}

// ---- Sending ----

TEST_F(CreateGroupWindowTest, NewChatNamesFollowHowManyWereAddedAndWhetherTheOtherPersonIsKnown)
{
    // One added person is named in full; three are summed up as "& others". Without a known
    // contact on the other side the name falls back to "Chat", however many are added.
    struct Case {
        size_t added;
        bool otherKnown;
        const char* name;
    };
    for (const Case& c : { Case { 1, true, "Me, Bob, Person 0" }, Case { 3, true, "Me, Bob & others" }, Case { 1, false, "Chat" } }) {
        if (c.otherKnown)
            contact("bob@x", "Bob");
        // Bob stays a contact from the earlier cases, so the unknown case needs another address.
        GroupWindowUnderTest& window = openChat(c.otherKnown ? "bob@x" : "nobody@x");
        for (const auto& added : people(c.added))
            window.addGroupUser(added, false);
        EXPECT_EQ(window.getGroupName(), c.name);
    }
}

TEST_F(CreateGroupWindowTest, CreateSendsTheModesGroupTypeAndANewChatOpens)
{
    contact("bob@x", "Bob");
    // "g1" is the new group's id; it must come back as the JID in the notification that opens the
    // chat.
    messenger().setCreateGroupChatResult({ 0, QorString(), QorString("g1"), 0 });
    // Recording starts before Create is pressed, as a notification posted earlier than that would
    // be missed.
    base::test::NotificationRecorder opened({ "FriendDoubleClick" });
    GroupWindowUnderTest& chat = openChat("bob@x");
    chat.addGroupUser(person("ann@x", "Ann"), false);
    chat.createButton()->performClick();
    ASSERT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), 1u);
    const GroupChatCreate_s sent = calls().last(&IVelaMessenger::CreateGroupChat).arg<0>();
    EXPECT_EQ(sent.groupType, 48);
    EXPECT_EQ(sent.name, QorString("Me, Bob, Ann"));
    // The comparison depends on the order: the added person, then the other person, then the user.
    // The last two were never added by hand and still have to be sent.
    EXPECT_EQ(sent.members, (std::vector<QorString> { QorString("ann@x"), QorString("bob@x"), QorString("me@x") }));
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ(opened.notifications().front().userInfo()->find("JID")->stringValue(), "g1");
    EXPECT_FALSE(chat.isWindowVisible());

    // The same messenger now gets a second request, so last() reads the group's call. The typed
    // name replaces the default one.
    GroupWindowUnderTest& group = openGroup(people(2), "me@x", true);
    group.groupName()->setStringValue("Crew");
    group.createButton()->performClick();
    EXPECT_EQ(calls().last(&IVelaMessenger::CreateGroupChat).arg<0>().groupType, 12);
    EXPECT_EQ(calls().last(&IVelaMessenger::CreateGroupChat).arg<0>().name, QorString("Crew"));
    EXPECT_EQ(opened.count(), 1u) << "only a new chat opens itself";
}

TEST_F(CreateGroupWindowTest, AnEditSendsTheGroupsOwnFlagAndAMissingGroupSendsNothing)
{
    // A value that differs from both types sent when creating, 48 and 12, so the test can tell
    // that the edit passes on the group's own flag.
    messenger().addGroup("g@conference", "Team").setAnswer(&IVelaGroup::GetOptionFlags, uint32_t { 0x24 });
    GroupWindowUnderTest& window = openGroup(people(2), "me@x", false, "Team");
    window.createButton()->performClick();
    ASSERT_EQ(calls().count(&IVelaMessenger::EditGroup), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::EditGroup).arg<3>(), 0x24);

    // The group goes away before the window is opened again. The count of edits stays at 1, yet
    // the window still closes.
    messenger().removeGroup(QorString("g@conference"));
    GroupWindowUnderTest& again = openGroup(people(2), "me@x", false, "Team");
    again.createButton()->performClick();
    EXPECT_EQ(calls().count(&IVelaMessenger::EditGroup), 1u);
    EXPECT_FALSE(again.isWindowVisible());
}

TEST_F(CreateGroupWindowTest, OfflineTheSheetSaysSoAndNothingIsSent)
{
    struct Case {
        bool isCreate;
        const char* message;
    };
    for (const Case& c : { Case { true, "Can't create a new group, please check your network." },
                           Case { false, "Can't edit the group, please check your network." } }) {
        // SetUp() connects the account, so each case goes offline before its window is opened.
        messenger().setConnected(false);
        GroupWindowUnderTest& window = openGroup(people(2), "me@x", c.isCreate, "Team");
        window.createButton()->performClick();
        // The message appears as a sheet on the window, which stays open, so the choices made are
        // still there for another try.
        EXPECT_EQ(window.window()->attachedSheet(), window.alertWindow());
        EXPECT_EQ(window.alertMessage()->stringValue(), c.message);
        EXPECT_TRUE(window.isWindowVisible());
        // Dismissing the sheet also leaves the next case without one attached.
        window.onOK();
        EXPECT_EQ(window.window()->attachedSheet(), nullptr);
    }
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), 0u);
    EXPECT_EQ(calls().count(&IVelaMessenger::EditGroup), 0u);
}

TEST_F(CreateGroupWindowTest, RemoteControlTurnsTheMouseOffAndOn)
{
    GroupWindowUnderTest& window = openGroup(people(2));
    // Sends the notice with the switch in its user info: false makes the window ignore the mouse,
    // true lets it react again.
    auto post = [](const base::Value& allowed) {
        base::NotificationCenter::defaultCenter()->post(GroupWindowUnderTest::kRemoteControlNotification, {},
                                                        base::Dictionary { { GroupWindowUnderTest::kRemoteControlChangeKey, allowed } });
    };
    post(base::Value(false));
    EXPECT_TRUE(window.window()->ignoresMouseEvents());
    // Sent while the mouse is off, so a missing value that was read as true would show up as a
    // change.
    base::NotificationCenter::defaultCenter()->post(GroupWindowUnderTest::kRemoteControlNotification, {}, base::Dictionary {});
    EXPECT_TRUE(window.window()->ignoresMouseEvents()) << "a notice without the value changes nothing";
    post(base::Value(true));
    EXPECT_FALSE(window.window()->ignoresMouseEvents());
}

} // namespace
} // namespace imcontent::test
