// The chat window's create-group / join panel and the new-chat pane turning
// into a real session, through the real window over the simulated
// messenger, with recording panes and the manual clock.
#include "ChatWindowTestSupport.h"

#include <filesystem>
#include <set>

#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerRecords.h"
#include "business/IVelaPublicRoomSearch.h"
#include "business/PublicRoomRecords.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatSearchListWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/creategroup/CreateGroupPanel.h"
#include "chatwindows/creategroup/VMPublicRoomView.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMPublicRoomInfo.h"
#include "ptui/test/PTRootStandIn.h"
#include "sim/SimPublicRoomSearch.h"
#include "ui/Matrix.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using Panel = chatwindows::CreateGroupPanel;
using Ids = std::vector<std::string>;

// The real contacts panel, for the user's own JID.
class CreateGroupContactsPanel final : public VMPTIMContentViewController {
public:
    static std::shared_ptr<CreateGroupContactsPanel> make()
    {
        // init() runs on an object that a shared_ptr already owns, so callers only ever get an
        // initialised panel.
        std::shared_ptr<CreateGroupContactsPanel> made(new CreateGroupContactsPanel());
        made->init();
        return made;
    }
};

// The chat manager as far as the panel asks it: the main window's contacts
// panel, and the detached windows it is told to close (noted).
class CreateGroupChatMgr final : public VMChatMgr {
public:
    static std::shared_ptr<CreateGroupChatMgr> make()
    {
        std::shared_ptr<CreateGroupChatMgr> made(new CreateGroupChatMgr());
        made->init({});
        return made;
    }
    // The raw pointer stays owned by contacts and is valid as long as this manager lives.
    VMPTIMContentViewController* getIMViewController() override { return contacts.get(); }
    // The base class is not called: the ID is only noted, and a test reads closed to see which
    // detached window would have gone.
    void removeSingleChatWithID(const std::string& sessionID) override { closed.push_back(sessionID); }

    // Built as a member initialiser, so the panel exists before make() calls init() on the
    // manager.
    std::shared_ptr<CreateGroupContactsPanel> contacts = CreateGroupContactsPanel::make();
    Ids closed;
};

// The new-chat pane in create mode, noting what the window makes of it.
class RecordingCreatePane final : public VMChatViewController {
public:
    // The log is kept by reference and belongs to the fixture, so panes must be gone before the
    // fixture's members are destroyed.
    explicit RecordingCreatePane(Ids& log) : m_log(log) { }
    // The session ID is read at the moment of the call, so the entry shows whether the pane
    // already had its new ID when its UI was built.
    void initUI() override { m_log.push_back("initUI " + sessionId()); }
    void setIsCreateView(bool isCreateView) override { m_log.push_back(std::string("setIsCreateView ") + (isCreateView ? "YES" : "NO")); }
    // The empty overrides keep the window's calls from reaching the real pane's work and leave no
    // trace in the log.
    void updateUI() override { }
    void checkMessageInfo() override { }
    void cleanDataBeforeClose() override { }
    void try2CloseEmojiWnd() override { }

private:
    Ids& m_log;
};

// The real chat window; the sessions it removes are noted before it removes them.
class CreateGroupWindow final : public VMChatWindowController {
public:
    static std::shared_ptr<CreateGroupWindow> make()
    {
        std::shared_ptr<CreateGroupWindow> made(new CreateGroupWindow());
        // The result is dropped: the call is made for its effect on the controller, before a test
        // gets hold of it.
        made->window();
        return made;
    }
    void removeSession(const std::string& sessionID, int type) override
    {
        // An entry is the session ID, a space and the type, such as "##add_group## 1". It is
        // written first, so it is there even while the real removal is still running.
        removed.push_back(sessionID + " " + std::to_string(type));
        VMChatWindowController::removeSession(sessionID, type);
    }
    Ids removed;
};

// Sets up the real window over a noting manager and noting panes. A test fills the panel through
// the helpers, calls the window's own handlers where a click or a messenger callback would, and
// then reads the panel, the messenger's recorded calls or the two logs. Timers move only when a
// test calls advance().
class ChatWindowCreateGroupTest : public ChatWindowTest {
protected:
    void SetUp() override
    {
        ChatWindowTest::SetUp();
        messenger().setConnected(true);
        manager = CreateGroupChatMgr::make();
        // The manager is installed before the window is made, so the window can reach it from its
        // first call on.
        installRootWith({ nullptr, nullptr, manager, nullptr, nullptr });
        window = CreateGroupWindow::make();
        // Set before any session is opened, so that new-chat panes are recording ones. They all
        // write into the one paneLog.
        window->setPaneMaker([this] { return std::make_shared<RecordingCreatePane>(paneLog); });
        window->window()->setFrame(ui::Rect(100, 100, 900, 600), false);
        window->showWindow();
    }
    void TearDown() override
    {
        // The popup is a shared controller that outlives a single test. It is closed while its
        // parent window still exists, or an open list would carry over into the next test.
        VMChatSearchListWindowController::closeAndRemoveFromFatherWindow();
        if (window)
            window->cleanUp();
        // The window goes first, while the shared loader and the manager are still in place for
        // whatever it asks during its destruction. The loader is cleared next, then the manager is
        // released, and the base fixture is taken down last.
        window.reset();
        VPLoader::setSharedInstance(nullptr);
        manager.reset();
        ChatWindowTest::TearDown();
    }

    Panel& panel() { return *window->createGroupPanel(); }
    VMChatInviteTextView& invitees() { return *window->invitedContacts(); }
    // Comes before any use of panel() or invitees() in a test. The session is known by kAddGroup,
    // the ID that removeSession() takes to close it again.
    void openPanel() { window->addNewGroupSession(VMChatWindowController::kAddGroup); }
    sim::SimBuddy& contact(const std::string& jid, const std::string& name)
    {
        auto& buddy = messenger().addBuddy(QorString(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        // The set grows with each call and is handed over whole, so that a second contact does not
        // push out the first.
        m_buddies.insert(QorString(jid));
        messenger().setMyBuddies(m_buddies);
        return buddy;
    }
    // A token at the end of the invitee field, as the popup puts one there.
    void token(const std::string& name, const std::string& jid)
    {
        // An empty range at the end of the text inserts without replacing anything.
        const uint64_t end = invitees().textStorage()->length();
        invitees().replaceRangeWithInvitee(base::Range { end, 0 },
                                           { { "name", base::Value(name) }, { "jid", base::Value(jid) } });
    }
    void name(const std::string& text)
    {
        panel().groupName()->setStringValue(text);
        // Setting the value from code is not typing, so the change is reported to the panel by
        // hand.
        panel().controlTextDidChange(*panel().groupName());
    }
    // Typed at the end of the invitee field, the caret after it.
    void typeInvitee(const std::string& text)
    {
        const uint64_t end = invitees().textStorage()->length();
        // The caret is moved only when it is elsewhere. Typing "jo" and then "h" therefore
        // continues the same word, as a person would.
        if (invitees().selectedRange().location != end)
            invitees().setSelectedRange(base::Range { end, 0 });
        invitees().insertText(text);
    }
    void choosePublic(bool isPublic)
    {
        // Row 0 is the private group and row 1 the public one. The action is called by hand
        // because the cell is selected from code.
        panel().groupTypeMatrix()->selectCellAtRow(isPublic ? 1 : 0, 0);
        panel().onMatrixChange();
    }
    VMChatSearchListWindowController& popup() { return *VMChatSearchListWindowController::sharedWindowController(); }
    std::string shownPublicPage()
    {
        auto item = panel().publicTab()->selectedTabViewItem();
        // Empty when no page is selected. The pages the tests meet are "normal" for the list,
        // "noroom" for an empty result and "join" for the join results.
        return item ? item->identifier().stringValue() : std::string();
    }
    static PublicRoomInfo_s publicRoom(const char* jid, const char* name)
    {
        PublicRoomInfo_s room;
        room.roomJID = QorString(jid);
        room.roomName = QorString(name);
        // Member count and owner are the same for each room; tests tell rooms apart by JID and
        // name.
        room.memberCount = 3;
        room.ownerName = QorString("Owner");
        return room;
    }
    // The join page opened: its search for the (empty) filter starts.
    void openJoinPage()
    {
        // The search is made available before the switch, because the switch is what starts it.
        // The segment is set first too, as onSwitchTab() gets no argument telling it which page is
        // wanted.
        messenger().setPublicRoomSearchAvailable(true);
        panel().tabButton()->setSelectedSegment(1);
        window->onSwitchTab();
    }
    // The messenger's search ends with these rooms.
    void roomsFound(const char* key, std::vector<PublicRoomInfo_s> rooms)
    {
        // The results are in place before the search is marked as ended. The window is not told
        // here: the tests call onPublicRoomSearchBackWithCount() themselves.
        messenger().publicRoomSearch()->setResults(QorString(key), std::move(rooms));
        messenger().publicRoomSearch()->setSearching(false);
    }

    std::shared_ptr<CreateGroupChatMgr> manager;
    std::shared_ptr<CreateGroupWindow> window;
    // Opening a pane already writes entries, so tests that compare the whole log clear it just
    // before the step they look at.
    Ids paneLog;
    std::set<QorString> m_buddies;
};

// A private group needs two invitees and a name; a public one needs the name alone. The cases sit
// on both sides of each limit.
TEST_F(ChatWindowCreateGroupTest, CreateIsEnabledForAPrivateGroupOfTwoInviteesAndANameOrAPublicGroupWithAName)
{
    const struct Case {
        bool isPublic;
        int tokens;
        const char* name;
        bool enabled;
    } cases[] = { { false, 1, "Team", false }, { false, 2, "Team", true }, { false, 2, "", false },
                  { true, 0, "Team", true }, { true, 0, "", false } };
    for (const auto& c : cases) {
        openPanel();
        // The type is chosen before the input, and the name is entered last, so the button is read
        // straight after a reported text change.
        choosePublic(c.isPublic);
        for (int i = 0; i < c.tokens; ++i)
            token("P" + std::to_string(i), "p" + std::to_string(i) + "@x");
        name(c.name);
        EXPECT_EQ(panel().createButotn()->isEnabled(), c.enabled) << c.isPublic << " " << c.tokens << " " << c.name;
        // The session is removed after each case so that the next openPanel() starts without the
        // previous tokens and name.
        window->removeSession(VMChatWindowController::kAddGroup, 0);
    }
}

TEST_F(ChatWindowCreateGroupTest, CreatingSendsEachNamedInviteeOnceAndTheUserWithTheGroupType)
{
    const struct Case {
        bool isPublic;
        bool organisationOnly;
        // The expected type follows from both switches: 8 for a private group, 12 when it is
        // limited to the organisation, 14 for a public one.
        int32_t type;
    } cases[] = { { false, false, 8 }, { false, true, 12 }, { true, false, 14 } };
    for (const auto& c : cases) {
        openPanel();
        choosePublic(c.isPublic);
        panel().memberInOrg()->setState(c.organisationOnly ? ui::ControlState::On : ui::ControlState::Off);
        // Four tokens lead to two invitees: c@x has no name and is left out, and the second a@x is
        // a duplicate.
        token("A", "a@x");
        token("B", "b@x");
        token("", "c@x");
        token("A", "a@x");
        name("Team");
        window->onCreate();
        const auto sent = calls().last(&IVelaMessenger::CreateGroupChat).arg<0>();
        // The order matters in this comparison: the invitees as they stand in the field, then the
        // user's own JID.
        EXPECT_EQ(sent.members, (std::vector<QorString> { "a@x", "b@x", "me@x" })) << c.type;
        EXPECT_EQ(sent.name, QorString("Team"));
        EXPECT_EQ(sent.groupType, c.type);
        // Closes the panel for the next case, whatever the messenger answered to this one.
        window->removeSession(VMChatWindowController::kAddGroup, 0);
    }
}

TEST_F(ChatWindowCreateGroupTest, OnlyAnAnswerOfYesClosesThePanel)
{
    openPanel();
    token("A", "a@x");
    token("B", "b@x");
    name("Team");
    // The first field is the answer: 0 is a refusal here, and 1 below is an acceptance that
    // carries a request ID.
    messenger().setCreateGroupChatResult({ 0, QorString(), QorString(), 0 });
    window->onCreate();
    EXPECT_TRUE(window->removed.empty()) << "no: the panel stays with its input";
    EXPECT_EQ(panel().groupName()->stringValue(), "Team");

    messenger().setCreateGroupChatResult({ 1, QorString("req-9"), QorString(), 0 });
    window->onCreate();
    // The trailing 1 is the type the window itself passes. The tests pass 0 when they remove the
    // session, so this entry comes from the window.
    EXPECT_EQ(window->removed, Ids { "##add_group## 1" });
    EXPECT_EQ(panel().groupName()->stringValue(), "") << "the panel starts empty next time";
}

// Two rounds, each lacking one thing: first an invitee but no name, then a name but no invitee.
// The count at the end covers both.
TEST_F(ChatWindowCreateGroupTest, NothingIsCreatedWithoutANameOrAPrivateGroupWithoutInvitees)
{
    openPanel();
    token("A", "a@x");
    window->onCreate();
    name("Team");
    // Takes the token of the first round away with the panel, so the second round really has no
    // invitee.
    window->removeSession(VMChatWindowController::kAddGroup, 0);
    openPanel();
    name("Team");
    window->onCreate();
    EXPECT_EQ(calls().count(&IVelaMessenger::CreateGroupChat), 0u);
}

TEST_F(ChatWindowCreateGroupTest, TwoLettersFillThePopupLocallyAndAThirdAsksTheDirectoryHalfASecondLater)
{
    contact("john@x", "John Doe");
    contact("joan@x", "Joan Roe");
    openPanel();
    // The token stands in front of the typed text to show that the search key is only what follows
    // it: "jo", with no trace of the token.
    token("A", "a@x");
    typeInvitee("jo");
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(popup().data().size(), 2u);
    EXPECT_EQ(window->inviteSearchKey(), "jo");
    // Well past the half second, so the missing call means that two letters do not start a
    // directory search, not that it is still pending.
    advance(1);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);

    typeInvitee("h");
    // "joh" still fits John Doe but no longer Joan Roe, and the local list narrows at once.
    EXPECT_EQ(popup().data().size(), 1u);
    // 0.4 s is still short of the half-second delay; the 0.2 s that follow bring it to 0.6 s and
    // let the timer fire.
    advance(0.4);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);
    advance(0.2);
    ASSERT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchBuddyByKey).arg<0>(), QorString("joh"));

    auto directory = VPFriend::init();
    directory->setJID("johanna@x");
    directory->setFriendName("Johanna");
    // The answer carries the key it was asked for, which is still the one in the field. John found
    // locally and Johanna from the directory make two rows.
    window->addSearchResultFromWeb({ directory }, "joh");
    EXPECT_EQ(popup().data().size(), 2u) << "the directory's contact is added";

    // Three deletions take back j, o and h. The token before them is left in the field.
    for (int i = 0; i < 3; ++i)
        invitees().doCommandBySelector("deleteBackward:");
    EXPECT_FALSE(popup().isVisible()) << "back at the token: the popup closes";
}

TEST_F(ChatWindowCreateGroupTest, TheInviteeFieldGrowsByLinesKeepingItsTop)
{
    openPanel();
    // The y axis points up in this panel, so maxY() is the top edge, and growing downwards means a
    // smaller origin.
    const double top = panel().inviteScrollView()->frame().maxY();
    const struct Case {
        size_t lines;
        // One line is 38 points high and each further one adds 23, up to three lines: 38 + 23 =
        // 61, 61 + 23 = 84, and five lines still give 84.
        double height;
    } cases[] = { { 1, 38 }, { 2, 61 }, { 3, 84 }, { 5, 84 } };
    for (const auto& c : cases)
        EXPECT_EQ(Panel::inviteHeightForLines(c.lines), c.height) << c.lines;
    // Two words of 200 letters are too wide for one line, so the text wraps and the field has to
    // grow.
    typeInvitee(std::string(200, 'w') + " " + std::string(200, 'x'));
    const ui::Rect grown = panel().inviteScrollView()->frame();
    EXPECT_GT(grown.size.height, 38);
    EXPECT_EQ(grown.maxY(), top);
    // The checkbox stays 23 points below the field's lower edge, so it moves down as the field
    // grows.
    EXPECT_EQ(panel().memberInOrg()->frame().origin.y, grown.origin.y - 23);
}

TEST_F(ChatWindowCreateGroupTest, ReturnWithTheListHiddenIsSwallowedAndWithAContactTokensItALittleLater)
{
    contact("john@x", "John Doe");
    openPanel();
    // True means the command was handled, which keeps the field from acting on it; false, as for
    // the arrow at the end of this test, leaves it to the field.
    EXPECT_TRUE(window->inviteeCommand("insertNewline:")) << "no line break in the field";
    EXPECT_EQ(invitees().string(), "");

    typeInvitee("john");
    ASSERT_TRUE(popup().isVisible());
    EXPECT_TRUE(window->inviteeCommand("insertNewline:"));
    EXPECT_FALSE(popup().isVisible());
    // Return closes the popup at once, but the token arrives only after a short delay. The list of
    // invitees is therefore still empty here and filled after 0.1 s.
    EXPECT_EQ(Panel::getInvitedUserInfoFromView(invitees()), Ids {});
    advance(0.1);
    EXPECT_EQ(Panel::getInvitedUserInfoFromView(invitees()), Ids { "john@x" });
    // The four letters of "john" are replaced by the token, which counts as a single character of
    // the text.
    EXPECT_EQ(invitees().textStorage()->length(), 1u) << "the token took the typed name's place";
    EXPECT_FALSE(window->inviteeCommand("moveDown:")) << "the arrows are the field's while the list is hidden";
}

TEST_F(ChatWindowCreateGroupTest, WithMembersOfTheOrganisationOnlyThePopupOffersCompanyContacts)
{
    contact("john@x", "John Doe");
    contact("joe@x", "Joe Guest");
    // The answer is the same for every contact, so with the checkbox on nobody can be offered.
    messenger().setAnswer(&IVelaMessenger::IsCompanyContact, false);
    openPanel();
    panel().memberInOrg()->setState(ui::ControlState::On);
    typeInvitee("jo");
    EXPECT_FALSE(popup().isVisible()) << "no company contact matches";
    // The checkbox is set without an action call; the next letter starts a fresh search, which
    // reads the new state. The key is then "joe", and that fits Joe Guest but not John Doe.
    panel().memberInOrg()->setState(ui::ControlState::Off);
    typeInvitee("e");
    ASSERT_TRUE(popup().isVisible());
    ASSERT_EQ(popup().data().size(), 1u);
    EXPECT_EQ((*popup().data()[0].dictionary())["jid"].stringValue(), "joe@x");
}

// Runs through the join page in order: no rooms, a second search with rooms, a tick that survives
// a new result, and the join itself.
TEST_F(ChatWindowCreateGroupTest, PublicGroupsListTickedOnesFirstThenByNameAndAnEmptySearchShowsNoRoom)
{
    openPanel();
    openJoinPage();
    EXPECT_EQ(shownPublicPage(), "normal");
    // The empty key matches the empty filter with which the page starts its search.
    roomsFound("", {});
    window->onPublicRoomSearchBackWithCount(0, 0);
    EXPECT_EQ(shownPublicPage(), "noroom");

    // The segment still stands on the join page, so this call shows the list page again in place
    // of "noroom" and starts over.
    window->onSwitchTab();
    EXPECT_EQ(shownPublicPage(), "normal");
    // Delivered as c, a, b, so the order checked below can only come from the panel's sorting.
    roomsFound("", { publicRoom("c@conf", "charlie"), publicRoom("a@conf", "Alpha"), publicRoom("b@conf", "bravo") });
    window->onPublicRoomSearchBackWithCount(3, 0);
    auto names = [&] {
        Ids listed;
        for (const auto& room : panel().publicRoomsData())
            listed.push_back(room->groupName().value_or(""));
        return listed;
    };
    EXPECT_EQ(names(), (Ids { "Alpha", "bravo", "charlie" }));
    EXPECT_EQ(panel().groupJoinLabel()->stringValue(), "Select groups to join (3 in total)");
    EXPECT_FALSE(panel().joinButton()->isEnabled());
    // Row 2 is charlie after sorting. One ticked room is enough to enable the join button.
    panel().toggleRoomAtRow(2);
    EXPECT_TRUE(panel().joinButton()->isEnabled());
    // The same three rooms are reported again. The list is built anew, yet the tick is kept, and
    // it moves charlie from the last row to the first.
    window->onPublicRoomSearchBackWithCount(3, 0);
    EXPECT_EQ(names(), (Ids { "charlie", "Alpha", "bravo" })) << "the ticked room stays ticked and first";

    window->onJoin();
    EXPECT_EQ(calls().last(&IVelaPublicRoomSearch::JoinRoom).arg<0>(), QorString("c@conf"));
    EXPECT_EQ(shownPublicPage(), "join");
    // The join uses up the ticked JIDs, so none is left selected afterwards.
    EXPECT_TRUE(panel().publicRoomJids().empty());
}

TEST_F(ChatWindowCreateGroupTest, JoinResultsListSuccessesAboveAGapAndTheFailures)
{
    // The list is laid out on its own, without the window. Its y axis points down: later rows have
    // larger origins.
    chatwindows::JoinResultList list(ui::Rect(0, 0, 400, 300));
    auto row = [](bool success) {
        auto made = VMPublicRoomView::create();
        made->setIsSuccess(success);
        return made;
    };
    auto first = row(true);
    auto second = row(true);
    auto failed = row(false);
    // Two successes and then a failure; a further success comes below, after the failure, to show
    // that rows are grouped by result and not by arrival.
    for (const auto& made : { first, second, failed })
        list.relayoutJoinResultWithView(made);
    EXPECT_FALSE(list.joinSuccessView()->isHidden());
    EXPECT_EQ(list.joinSuccessView()->frame().origin.y, 0);
    EXPECT_EQ(first->frame(), ui::Rect(0, 30, 400, 30));
    EXPECT_EQ(second->frame().origin.y, 60);
    // The heading and each row take 30 points: heading at 0, rows at 30 and 60, end at 90. The gap
    // of 40 puts the failures' heading at 130 and its first row at 160.
    EXPECT_EQ(list.joinFailedView()->frame().origin.y, 130) << "40 points under the last success";
    EXPECT_EQ(failed->frame().origin.y, 160);

    auto later = row(true);
    list.relayoutJoinResultWithView(later);
    // The new success takes the place at 90 and ends at 120; with the gap of 40 the heading moves
    // to 160 and the failed row to 190.
    EXPECT_EQ(later->frame().origin.y, 90) << "above the failures";
    EXPECT_EQ(list.joinFailedView()->frame().origin.y, 160) << "the failures move down a row";
    EXPECT_EQ(failed->frame().origin.y, 190);
    EXPECT_EQ(list.joinResultArray().size(), 4u);
    // The last row ends at 190 + 30 = 220, and the view is one point higher than that.
    EXPECT_EQ(list.joinResultView()->frame().size.height, 221);

    list.cleanJoinResult();
    EXPECT_TRUE(list.joinResultArray().empty());
    EXPECT_TRUE(list.joinSuccessView()->isHidden());
    EXPECT_TRUE(list.joinFailedView()->isHidden());
    // Cleaning also detaches the row views. The test's own pointer keeps this one alive, so its
    // superview can still be asked.
    EXPECT_EQ(failed->superview(), nullptr);
}

TEST_F(ChatWindowCreateGroupTest, AJoinResultForAnUnknownRoomOrAfterLeavingTheResultsAddsNothing)
{
    openPanel();
    openJoinPage();
    roomsFound("", { publicRoom("team@conf", "Team") });
    window->onPublicRoomSearchBackWithCount(1, 0);
    panel().toggleRoomAtRow(0);
    // Joining is what brings up the results page, and answers are listed only while that page is
    // shown.
    window->onJoin();
    auto& owner = contact("owner@x", "Olga Owner");
    auto& group = room("team@conf", "Team");
    // One member, so the row below reads "Team (1)". Both this count and the owner's name come
    // from the messenger's group, not from the 3 members and "Owner" of the search result.
    group.setMembers({ messenger().GetBuddyByJID(QorString("owner@x"), 1, 1) });
    (void)owner;
    auto answer = [&](const char* roomID, int result) {
        // The answer arrives as a notification, so this goes through the window's own observer and
        // not through a direct call.
        base::NotificationCenter::defaultCenter()->post(
            "kIM_JoinPublicRoom_back", {},
            base::Dictionary { { "roomID", base::Value(roomID) }, { "result", base::Value(result) } });
    };
    // The messenger has no group with this ID, so there is nothing to build a row from.
    answer("unknown@conf", 0);
    EXPECT_TRUE(panel().joinResults().joinResultArray().empty());
    answer("team@conf", 0);
    ASSERT_EQ(panel().joinResults().joinResultArray().size(), 1u);
    EXPECT_EQ(panel().joinResults().joinResultArray()[0]->name(), "Team (1)");
    EXPECT_EQ(panel().joinResults().joinResultArray()[0]->ownerName(), "Olga Owner");

    window->onSwitchTab();
    answer("team@conf", 1);
    // The row from before is still there; the size of 1 shows that the second answer added none.
    EXPECT_EQ(panel().joinResults().joinResultArray().size(), 1u) << "the results page was left";
}

TEST_F(ChatWindowCreateGroupTest, TheNewChatPaneBecomesTheGroupItsOwnRequestCreated)
{
    // The group has to be known to the messenger before the update, since an unknown session is
    // refused.
    room("new@conference.x", "New group");
    window->addNewGroupSession(VMChatWindowController::kAddChat);
    auto pane = window->getChatController(VMChatWindowController::kAddChat);
    ASSERT_NE(pane, nullptr);
    // The pane recognises its group by this request ID, set by hand here in place of a real
    // creation.
    pane->setCreateMUCRequestID("req-1");
    // Drops what opening the pane has logged, so the comparison at the end sees only the change
    // into a group.
    paneLog.clear();

    EXPECT_FALSE(window->updateMucChatWithSessionID("new@conference.x", "req-other", 0)) << "another request";
    EXPECT_TRUE(window->chatsTab()->indexOfTabViewItemWithIdentifier(base::Value("##add_chat##")) >= 0);

    // The last argument is the result: 0 for success here, while the failure test passes 5.
    ASSERT_TRUE(window->updateMucChatWithSessionID("new@conference.x", "req-1", 0));
    EXPECT_GE(window->chatsTab()->indexOfTabViewItemWithIdentifier(base::Value("new@conference.x")), 0);
    auto row = itemOf(window->getNodeFromChatList("new@conference.x"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tabType(), 0u);
    // A group has group type 2, where the one-to-one chat made from the same pane has 0. The tab
    // type is 0 for both.
    EXPECT_EQ(row->groupType(), 2u);
    EXPECT_EQ(row->friendInfo()->friendName(), "New group");
    // The pane is the one fetched before the update: it is kept and given the new ID, not replaced
    // by another.
    EXPECT_EQ(pane->sessionId(), "new@conference.x");
    // Create mode is switched off before the UI is built, and the ID is already the group's by
    // then.
    EXPECT_EQ(paneLog, (Ids { "setIsCreateView NO", "initUI new@conference.x" }));
}

TEST_F(ChatWindowCreateGroupTest, AFailedCreationOfThePanesOwnRequestLetsItEditAgain)
{
    room("new@conference.x", "New group");
    window->addNewGroupSession(VMChatWindowController::kAddChat);
    auto pane = window->getChatController(VMChatWindowController::kAddChat);
    ASSERT_NE(pane, nullptr);
    pane->setCreateMUCRequestID("req-1");
    // Puts the pane into the state of waiting for its request, which only that request's own
    // failure may end.
    pane->setIsCreating(true);
    EXPECT_FALSE(window->updateMucChatWithSessionID("new@conference.x", "req-2", 5));
    EXPECT_TRUE(pane->isCreating()) << "another request's failure";
    // A failure returns false even for the pane's own request. The effect to look for is that the
    // pane is no longer creating.
    EXPECT_FALSE(window->updateMucChatWithSessionID("new@conference.x", "req-1", 5));
    EXPECT_FALSE(pane->isCreating());
    // Success and the right request ID are not enough: the session must exist as well.
    EXPECT_FALSE(window->updateMucChatWithSessionID("unknown@conference.x", "req-1", 0)) << "no such session";
}

TEST_F(ChatWindowCreateGroupTest, TheNewChatPaneBecomesTheOneToOneChatItStartedAndItsDetachedWindowCloses)
{
    contact("ben@x", "Ben");
    window->addNewGroupSession(VMChatWindowController::kAddChat);
    auto pane = window->getChatController(VMChatWindowController::kAddChat);
    ASSERT_NE(pane, nullptr);
    paneLog.clear();
    // No request ID is needed here, unlike for a group: the contact's JID alone names the chat.
    window->updateNewChatWithSessionID("ben@x");
    auto row = itemOf(window->getNodeFromChatList("ben@x"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tabType(), 0u);
    EXPECT_EQ(row->groupType(), 0u);
    EXPECT_EQ(pane->sessionId(), "ben@x");
    EXPECT_EQ(paneLog, (Ids { "setIsCreateView NO", "initUI ben@x" }));
    // The chat now lives in this window, so the manager is told once to close the detached window
    // with the same ID.
    EXPECT_EQ(manager->closed, Ids { "ben@x" });
}

// The panel as a person sees it, drawn into pictures kept in the temporary
// folder: the create page with two invitees and the contact search popup
// open under the text typed, then the join page with public groups.
TEST_F(ChatWindowCreateGroupTest, PicturesOfTheCreatePageWithThePopupAndOfTheJoinPage)
{
    contact("john@x", "John Doe");
    contact("joan@x", "Joan Roe");
    openPanel();
    name("Design reviews");
    token("Ann Berg", "ann@x");
    // The tokens are put in before the typed text, so that "jo" is the open search key at the end
    // of the field and the popup has something to show.
    token("Bob Marsh", "bob@x");
    typeInvitee("jo");
    ASSERT_TRUE(popup().isVisible());
    const auto folder = std::filesystem::temp_directory_path();
    auto picture = ui::WindowRenderer::renderWindow(*window->window());
    // Stops the test here, since the next line dereferences the picture.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, folder / "chat-window-create-group.png"));
    // The popup is a window of its own and does not appear in the chat window's picture, so it is
    // drawn separately.
    auto list = ui::WindowRenderer::renderWindow(*popup().window());
    ASSERT_TRUE(list);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*list, folder / "chat-window-contact-popup.png"));

    openJoinPage();
    roomsFound("", { publicRoom("c@conf", "Charlie crew"), publicRoom("a@conf", "Alpha team") });
    window->onPublicRoomSearchBackWithCount(2, 0);
    // Sorted by name, Alpha team is row 0 and Charlie crew row 1, so the picture has one ticked
    // and one unticked room.
    panel().toggleRoomAtRow(1);
    auto join = ui::WindowRenderer::renderWindow(*window->window());
    ASSERT_TRUE(join);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*join, folder / "chat-window-join-group.png"));
}

} // namespace
} // namespace ptui::test
