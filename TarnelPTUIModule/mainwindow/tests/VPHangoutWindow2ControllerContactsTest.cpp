// The Contacts and Vela Rooms tabs: lists gathered on the background queue,
// local filtering, the debounced directory search and the invitations sent.
#include "InviteWindowTestSupport.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "chatlists/VMTokenView.h"
#include "core/VMBuddyAdapter.h"
#include "sim/SimContactItems.h"

namespace invitewindow::test {
namespace {

using Messenger = IVelaMessenger;

// Each test starts with a connected messenger whose own JID is me@x. The connection gives the
// window its Contacts tab, and the JID lets a test check that the user is left out of lists and
// search results.
class VPHangoutWindow2ControllerContactsTest : public InviteWindowTest {
protected:
    void SetUp() override
    {
        InviteWindowTest::SetUp();
        messenger().setConnected(true);
        messenger().setMyself("me@x");
    }
    // Shows the window with Contacts selected and its list gathered.
    VMInviteView& contactsShown()
    {
        // Showing the window only starts the gathering; the list is filled once the background
        // work has finished. Tests that look at the time in between call show() themselves.
        show();
        finishBackgroundWork();
        return *invite().inviteContactView();
    }
    // Gives the JIDs in the order of the entries, so a comparison also checks the sorting. A
    // missing list and an empty one both give an empty vector; a test that must tell them apart
    // compares content() with std::nullopt. Entries that hold no VMBuddyAdapter are skipped.
    static std::vector<std::string> jidsOf(const std::optional<VMInviteView::Entries>& entries)
    {
        std::vector<std::string> jids;
        for (const auto& entry : entries.value_or(VMInviteView::Entries {}))
            if (const auto buddy = entry.objectAs<VMBuddyAdapter>())
                jids.push_back(buddy->identifier());
        return jids;
    }
    // Puts the tokens straight into the field's array, without typing, and appends to what is
    // already there. The JIDs must belong to contacts added beforehand, as the lookup result is
    // not checked.
    void choose(std::initializer_list<const char*> jids)
    {
        for (const char* jid : jids)
            token().arrangedObjects().emplace_back(std::static_pointer_cast<base::Object>(facade().getBuddyByJID(jid)));
        // What the view tells its owner when its tokens change.
        invite().iniviteViewSelectionDidChanged(*invite().inviteContactView());
    }
    // Counts the searches that reached the messenger, so one still waiting for its delay is not
    // included.
    size_t searches() { return calls().count(&Messenger::SearchBuddyByKey); }

    // The Contacts tab's recipient token field.
    VMTokenView& token() { return *invite().inviteContactView()->tokenView(); }
    // Types the text into the token field's input, in place of what it holds.
    void type(const std::string& text)
    {
        auto input = token().textField();
        // Selecting everything first makes the insertion replace the old text; without it, typing
        // abc and then abcd would leave abcabcd in the field.
        input->selectText();
        input->insertText(text);
    }
};

// Of the seven contacts and one stranger only a@x and b@x may remain. They are added in the
// opposite order, so the expected order comes from sorting by name and not from the order of
// arrival.
TEST_F(VPHangoutWindow2ControllerContactsTest, TheListLeavesOutPendingRobotsRoomsMyselfAndRepeatedJIDsSortedIgnoringCase)
{
    contact("b@x", "bob");
    contact("a@x", "Alice");
    contact("p@x", "Pending").setAnswer(&IVelaBuddy::IsPending, true);
    contact("r@x", "Robot").setAnswer(&IVelaBuddy::IsRobot, true);
    contact("room@x", "Room").setAnswer(&IVelaBuddy::IsVelaRoom, true);
    contact("me@x", "Me");
    // This buddy is added as dup@x but answers b@x when asked for its JID, so two buddies share
    // one JID and only one entry may come of them.
    contact("dup@x", "Bob again").setAnswer(&IVelaBuddy::GetJID, QorString("b@x"));
    messenger().addBuddy("stranger@x"); // not a buddy of mine
    show();
    const auto& view = invite().inviteContactView();
    ASSERT_NE(view, nullptr);
    // The view already exists here, but its list is still being gathered. The test has to look
    // before finishBackgroundWork(), which ends this state.
    EXPECT_TRUE(view->processing()) << "gathering on the background queue";
    EXPECT_TRUE(jidsOf(view->content()).empty());
    finishBackgroundWork();
    EXPECT_FALSE(view->processing());
    EXPECT_EQ(jidsOf(view->content()), (std::vector<std::string> { "a@x", "b@x" }));
    EXPECT_EQ(view->contentItemWidth(), 170);
}

TEST_F(VPHangoutWindow2ControllerContactsTest, TheRoomsTabListsTheMembersOfNonEmptyRoomGroups)
{
    // The two names tell the kinds of sorting apart: by character code the capital Z of Zeta room
    // would come first, while ignoring case puts alpha room, and so two@rooms, ahead.
    auto& one = messenger().addBuddy("one@rooms");
    one.setAnswer(&IVelaBuddy::GetScreenName, QorString("Zeta room"));
    auto& two = messenger().addBuddy("two@rooms");
    two.setAnswer(&IVelaBuddy::GetScreenName, QorString("alpha room"));
    messenger().addBuddyGroup("empty", 0, true);
    messenger().addBuddyGroup("rooms", 0, true).setMembers({ &one, &two });
    show();
    // The facebook item is the Vela Rooms tab. It must be present before showTab() can select it,
    // so a failure here ends the test.
    ASSERT_EQ(tabs(), (std::vector<std::string> { "google", "facebook", "email" }));
    invite().showTab(VPHangoutWindow2Controller::kTabRooms);
    finishBackgroundWork();
    const auto& view = invite().inviteVelaRoomView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(jidsOf(view->content()), (std::vector<std::string> { "two@rooms", "one@rooms" }));
    EXPECT_EQ(view->type(), VPHangoutWindow2Controller::kInviteViewRooms);
}

TEST_F(VPHangoutWindow2ControllerContactsTest, TwoCharactersFilterLocallyOnly)
{
    contact("ab@x", "Abby");
    contactsShown();
    type("ab");
    // A full second is twice the delay of a directory search, so a search that had merely been
    // postponed would have shown up by now.
    advance(1.0);
    EXPECT_EQ(searches(), 0u);
    EXPECT_EQ(invite().lastWebSearchKey(), std::nullopt);
    // Asks for the local filter's answer directly; the short key still finds ab@x among the
    // gathered contacts.
    EXPECT_EQ(jidsOf(invite().inviteViewFilteredResultWithKey(*invite().inviteContactView(), "ab")),
              (std::vector<std::string> { "ab@x" }));
}

TEST_F(VPHangoutWindow2ControllerContactsTest, ADirectorySearchStartsHalfASecondAfterTheLastKeyAndOnlyForIt)
{
    contactsShown();
    type("abc");
    advance(0.4);
    EXPECT_EQ(searches(), 0u);
    // The first key would have been due at 0.5 s. Typing again at 0.4 s moves the search to 0.9 s,
    // so nothing has been sent at 0.8 s, and the last 0.1 s sends a single search for abcd.
    type("abcd");
    advance(0.4);
    EXPECT_EQ(searches(), 0u) << "the fourth key restarted the wait";
    advance(0.1);
    ASSERT_EQ(searches(), 1u);
    EXPECT_EQ(calls().last(&Messenger::SearchBuddyByKey).arg<0>(), QorString("abcd"));
    EXPECT_EQ(invite().lastWebSearchKey(), std::optional<std::string>("abcd"));
}

TEST_F(VPHangoutWindow2ControllerContactsTest, RetypingThePendingKeyStartsNothingAndKeepsTheFirstHandler)
{
    auto& view = contactsShown();
    std::vector<std::string> answered;
    // Both calls carry the same key and differ only in their handler, so the recorded answer tells
    // which handler was kept. One search after the wait shows that the second call did not add
    // another.
    invite().inviteViewAdvanceFilterWithKey(view, "abc", [&](const auto&, const std::string& key) { answered.push_back("first " + key); });
    invite().inviteViewAdvanceFilterWithKey(view, "abc", [&](const auto&, const std::string& key) { answered.push_back("second " + key); });
    advance(0.5);
    EXPECT_EQ(searches(), 1u);
    // The result data has to be available before the search is reported as done, because the
    // handler is answered during that call.
    messenger().setBuddySearchDataAvailable(true);
    invite().onWebSearchDoneWithKey("abc");
    EXPECT_EQ(answered, (std::vector<std::string> { "first abc" }));
    EXPECT_EQ(invite().lastWebSearchKey(), std::nullopt) << "the search is done";
}

TEST_F(VPHangoutWindow2ControllerContactsTest, ALateResultForAnOlderKeyIsIgnoredAndResultsLeaveOutMyselfRoomsAndRobots)
{
    auto& view = contactsShown();
    auto& found = messenger().addOutsideBuddy("found@x");
    auto& robot = messenger().addOutsideBuddy("bot@x");
    robot.setAnswer(&IVelaBuddy::IsRobot, true);
    auto& room = messenger().addOutsideBuddy("room@x");
    // This room is known only through the messenger's list of room contacts; unlike the robot, it
    // is given no answer of its own that marks it.
    messenger().setVelaRoomContacts({ "room@x" });
    auto& me = messenger().addOutsideBuddy("me@x");
    messenger().setBuddySearchDataAvailable(true);
    messenger().buddySearchData()->setBuddies({ &found, &robot, &room, &me });
    std::vector<std::vector<std::string>> answered;
    // The clock is not advanced after this call, yet the result for abcd is accepted below. The
    // key therefore counts as awaited from the moment it is asked for, not from the moment the
    // search is sent.
    invite().inviteViewAdvanceFilterWithKey(view, "abcd", [&](const auto& results, const std::string&) { answered.push_back(jidsOf(results)); });
    invite().onWebSearchDoneWithKey("abc");
    EXPECT_TRUE(answered.empty());
    invite().onWebSearchDoneWithKey("abcd");
    EXPECT_EQ(answered, (std::vector<std::vector<std::string>> { { "found@x" } }));
}

TEST_F(VPHangoutWindow2ControllerContactsTest, TheInviteButtonFollowsTheChosenContacts)
{
    contact("a@x", "Alice");
    contactsShown();
    EXPECT_FALSE(outlets().startHangoutButton->isEnabled());
    // The button reacts to the selection notice that choose() sends after adding the token.
    choose({ "a@x" });
    EXPECT_TRUE(outlets().startHangoutButton->isEnabled());
}

// The three parts share one window. Without a meeting one contact is called directly and two start
// a group call; with an active meeting the contacts are invited into it. Each part shows the
// window anew and waits for the list before choosing.
TEST_F(VPHangoutWindow2ControllerContactsTest, InvitingCallsOneOrStartsAGroupOrInvitesIntoTheMeeting)
{
    contact("a@x", "Alice");
    contact("b@x", "Bob");
    // Both placeholders are expected to reach the call unfilled: the controller passes on the text
    // as it stands here.
    const std::string invitation = "%s is calling you from Vela, click link to join.\r\n%s";

    invite().resetWindowLevel(base::Value(3), std::nullopt, base::Value(0));
    invite().showHangoutWindow();
    finishBackgroundWork();
    choose({ "a@x" });
    clickView(outlets().startHangoutButton);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::InviteToVideoCallByJID).arg<0>(), QorString("a@x"));
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::InviteToVideoCallByJID).arg<1>(), QorString(invitation.c_str()));
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::StartGroupVideo).arguments, std::tuple(8, 1u, 0u));
    EXPECT_FALSE(invite().window()->isVisible());

    invite().showHangoutWindow();
    finishBackgroundWork();
    // The array is compared as a whole below, so Alice's token from the first invitation must be
    // gone by now; otherwise a@x would appear twice.
    choose({ "a@x", "b@x" });
    invite().startHangout();
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs).arg<0>(),
              (std::vector<QorString> { "a@x", "b@x" }));

    // The active meeting's number and the ID given to show() are separate values, and the
    // invitation carries both, as its fourth and third arguments.
    ptApp().setActiveMeeting(123456789);
    show("m-9");
    finishBackgroundWork();
    choose({ "a@x", "b@x" });
    messenger().RemoveBuddy("b@x", ""); // the messenger drops Bob meanwhile
    invite().startHangout();
    const auto& invited = calls().last(&ITNPTAppMeetingAPI::InviteBuddiesToConfByJIDs);
    EXPECT_EQ(invited.arg<0>(), (std::vector<QorString> { "a@x" })) << "a contact gone from the messenger is left out";
    EXPECT_EQ(invited.arg<2>(), QorString("m-9"));
    EXPECT_EQ(invited.arg<3>(), 123456789u);
    // Two contacts were chosen but one was left to invite, and the log entry equals the one for
    // the single call above.
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::StartGroupVideo).arguments, std::tuple(8, 1u, 0u));
}

TEST_F(VPHangoutWindow2ControllerContactsTest, ClosingEmptiesTheViewsAndTheNextSelectionGathersAgain)
{
    contact("a@x", "Alice");
    auto& view = contactsShown();
    // Leaves a search waiting, so that closing has a pending key to forget as well as a list to
    // empty.
    invite().inviteViewAdvanceFilterWithKey(view, "abc", [](const auto&, const std::string&) { });
    invite().close();
    // After closing the content is absent, not merely empty. The view itself is still there, as
    // this reference to it is used after the close.
    EXPECT_EQ(view.content(), std::nullopt);
    EXPECT_EQ(invite().lastWebSearchKey(), std::nullopt);
    invite().showHangoutWindow();
    finishBackgroundWork();
    EXPECT_EQ(jidsOf(invite().inviteContactView()->content()), (std::vector<std::string> { "a@x" }));
}

} // namespace
} // namespace invitewindow::test
