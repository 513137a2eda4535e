// The buddy-list events: the debounced rebuilds, the full rebuild of the
// contact groups, single-group changes and the user's own status.
#include <gtest/gtest.h>

#include "ContactEventsTestSupport.h"
#include "base/BackgroundQueue.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "VCommonUI/VPAlert.h"
#include "chatlists/VMIMMessageHelper.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// The tests call the handler directly and read the effects back from log, where each call that
// reaches the lists leaves a line of text. Delayed work comes due only as advance moves the time
// on.
class VMIMUserListEventsTest : public ContactEventsTest {
protected:
    // The buddy-list events of the bridge the root's messaging helper made.
    void SetUp() override
    {
        // The base set-up has to come first, because the next line dereferences the messaging
        // helper and its sink wrapper without a check.
        ContactEventsTest::SetUp();
        events = ptmanagers::imMessageHelper()->imSinkWrapper()->userListEvents();
        // A fatal failure in SetUp keeps gtest from running the test body, so the bodies can use
        // events without testing it for null.
        ASSERT_NE(events, nullptr);
    }

    // Shared ownership keeps the handler alive for the whole test, whatever the bridge does with
    // its own reference.
    std::shared_ptr<VMIMUserListEvents> events;
};

TEST_F(VMIMUserListEventsTest, ABurstOfListEventsRebuildsOnceHalfASecondAfterTheLast)
{
    struct Case {
        const char* name;
        void (VMIMUserListEvents::*event)();
        const char* rebuild;
    };
    // Each event is paired with the log line its rebuild ends up writing, so both debounces go
    // through the same timing below.
    const Case cases[] = {
        { "buddy list", &VMIMUserListEvents::onBuddyListUpdated, "fininshUpdateAllUserContacts" },
        { "chats list", &VMIMUserListEvents::onChatSessionListUpdated, "updateHistoryChatList" },
    };
    for (const Case& c : cases) {
        // Lines left by the previous case would otherwise count towards this one.
        log->lines.clear();
        for (int i = 0; i < 10; ++i) {
            // Time moves before each event, so the ten events fall at 0.03 to 0.30 seconds, each
            // well inside the half second of the one before.
            advance(0.03);
            ((*events).*c.event)();
        }
        // This is 0.79 seconds into the case. A delay counted from the first event would have
        // fired at 0.53, so a count of zero shows that each event restarts the wait. The rebuild
        // is due at 0.80 and the next step reaches 0.81.
        advance(0.49);
        EXPECT_EQ(log->count(c.rebuild), 0u) << c.name;
        advance(0.02);
        EXPECT_EQ(log->count(c.rebuild), 1u) << c.name;
        // The long wait shows that the nine earlier events left no rebuilds of their own queued.
        advance(5);
        EXPECT_EQ(log->count(c.rebuild), 1u) << c.name;
    }
}

TEST_F(VMIMUserListEventsTest, AnUpdatedRequestRebuildsTheChatsAtOnceAndLeavesThePendingRebuild)
{
    // This leaves a rebuild pending for half a second later, which the request update must neither
    // use up nor cancel.
    events->onChatSessionListUpdated();
    events->notifySubscribeRequestUpdated("a@x");
    EXPECT_EQ(log->starting("updateHistoryChatList").size(), 1u);
    // The request's own line is the last one, so the chats are rebuilt before the lists hear of
    // the request.
    EXPECT_EQ(log->lines.back(), "notifySubscribeRequestUpdated a@x");
    advance(0.5);
    // The second rebuild is the one pending since the first event. Had the update cancelled it,
    // the count would stay at one.
    EXPECT_EQ(log->starting("updateHistoryChatList").size(), 2u);
}

TEST_F(VMIMUserListEventsTest, ReleasingTheHandlerCancelsWhatIsPending)
{
    // A separate handler is needed because the fixture's one came from the sink wrapper, and
    // resetting events alone might not destroy it.
    auto own = VMIMUserListEvents::create();
    own->onBuddyListUpdated();
    own->onChatSessionListUpdated();
    own.reset();
    // One second is past the half second both rebuilds wait for, so a surviving timer would have
    // written its line by now.
    advance(1);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(VMIMUserListEventsTest, TheFullRebuildListsTheGroupsInTheirOrder)
{
    // The answer group is listed only with this setting on;
    // WithoutTheAnswerSettingThereIsNoAnswerGroup covers the other side.
    setAutoResponse(true);
    buddyGroup("answer", 50, { "ans@x" });
    buddyGroup("fav", 4, {});
    // The user's own me@x is put both here and among the company buddies, and must be missing from
    // both rows: c1@x, me@x, c2@x comes out as c1@x,c2@x.
    buddyGroup("other", 0, { "o@x", "me@x" });
    contact("c1@x", "C1");
    contact("c2@x", "C2");
    messenger().setCompanyBuddies(std::vector<QorString> { "c1@x", "me@x", "c2@x" });
    events->updateBuddyList();
    // The whole log is compared, so the sequence counts: the lists are emptied first and told of
    // the end last. The empty favorites are still listed, followed by their tip, and the company
    // contacts come between favorites and the other contacts.
    EXPECT_EQ(log->lines, (std::vector<std::string> {
                              "cleanUpAllUesrContacts",
                              "addGroup answer|Auto Answer Group|ans@x|contacts|small|-1",
                              "addGroup Favorites|Favorites||contacts|small|-1",
                              "addTipToGroup Favorites",
                              "setHasLargeGroup NO",
                              "addGroup Contacts|Company Contacts|c1@x,c2@x|contacts|small|-1",
                              "addGroup other|Other Contacts|o@x|contacts|small|-1",
                              "fininshUpdateAllUserContacts",
                          }));
}

TEST_F(VMIMUserListEventsTest, InDirectoryModeGroupsAreListedOneByOne)
{
    setDirectoryMode(true);
    // In this mode the company group gets no row of its own. Its members only have their chats
    // refreshed, as the check on the chat lines shows.
    buddyGroup("company", 1, { "staff@x", "me@x" });
    // This group has the same type as team but must not be listed; the two differ in the xmpp name
    // and in the IsDirectoryGroup answer.
    buddyGroup("room", 3, { "r@x" }, "Rooms", "VM.room");
    // The IsDirectoryGroup answer is what turns the size field of this row from small to large.
    buddyGroup("team", 3, { "t@x" }, "Team").setAnswer(&IVelaBuddyGroup::IsDirectoryGroup, true);
    buddyGroup("phone", 5, { "p@x" });
    events->updateBuddyList();
    // Favorites is listed, with no members, although this test makes no such group.
    EXPECT_EQ(log->starting("addGroup"), (std::vector<std::string> {
                                             "addGroup Favorites|Favorites||contacts|small|-1",
                                             "addGroup team|Team|t@x|contacts|large|-1",
                                             // Listed among the groups, then replaced under its own name.
                                             "addGroup phone||p@x|contacts|small|-1",
                                             "addGroup phone|Phone Contacts|p@x|contacts|small|-1",
                                         }));
    // The list is compared whole, so a refresh for me@x, the other member of the company group,
    // would fail it.
    EXPECT_EQ(log->starting("chat "), std::vector<std::string> { "chat updateUserInfo staff@x NO" });
    EXPECT_EQ(log->count("setHasLargeGroup"), 0u);
}

TEST_F(VMIMUserListEventsTest, WithoutTheAnswerSettingThereIsNoAnswerGroup)
{
    // The group is the same as in the full rebuild test and setAutoResponse is not called, so the
    // test relies on the fixture starting with the setting off.
    buddyGroup("answer", 50, { "ans@x" });
    events->updateBuddyList();
    EXPECT_EQ(log->count("addGroup answer"), 0u);
}

TEST_F(VMIMUserListEventsTest, RemovingAContactLeavesItsThreeGroups)
{
    // None of the three groups holds a@x. The removal is sent to each of them all the same,
    // without looking at the members first.
    buddyGroup("answer", 50, {});
    buddyGroup("fav", 4, { "f@x" });
    buddyGroup("other", 0, { "o@x" });
    events->onRemoveContact("a@x");
    EXPECT_EQ(log->starting("removeuserFromBuddyGroup"), (std::vector<std::string> {
                                                              "removeuserFromBuddyGroup answer|a@x",
                                                              "removeuserFromBuddyGroup Favorites|a@x",
                                                              "removeuserFromBuddyGroup other|a@x",
                                                          }));
    // An empty id must be ignored. The log is not cleared in between, so the count has to stay at
    // the three lines from above.
    events->onRemoveContact("");
    EXPECT_EQ(log->count("removeuserFromBuddyGroup"), 3u);
}

TEST_F(VMIMUserListEventsTest, GroupsChangingArePlacedByTheirKind)
{
    struct Case {
        const char* id;
        int32_t type;
        const char* xmpp;
        bool directory;
        std::vector<std::string> added;
        std::string removed;
    };
    // Only the answer group is inserted at 0; the others pass -1. The VM.rooms group goes into the
    // shared Vela Rooms row, while vx.team and vm keep their own id and name. The company group in
    // directory mode adds nothing, yet its removal is still passed on, under its own id instead of
    // Contacts.
    const std::vector<Case> cases = {
        { "answer", 50, "", false, { "addGroup answer|Auto Answer Group|m@x|contacts|small|0" }, "removeBuddyGroups answer" },
        { "fav", 4, "", false, { "removeTipToGroup Favorites", "addGroup Favorites|Favorites|m@x|contacts|small|-1" },
          "removeBuddyGroups Favorites" },
        { "upper-case rooms", 3, "VM.rooms", false, { "addGroup Vela Rooms|Vela Rooms|m@x|contacts|small|-1" },
          "removeBuddyGroups Vela Rooms" },
        { "company", 2, "", false, { "setHasLargeGroup NO", "addGroup Contacts|Company Contacts|m@x|contacts|small|-1" },
          "removeBuddyGroups Contacts" },
        { "directory company", 2, "", true, {}, "removeBuddyGroups directory company" },
        { "team", 3, "vx.team", true, { "addGroup team|Team|m@x|contacts|small|-1" }, "removeBuddyGroups team" },
        { "short xmpp", 3, "vm", true, { "addGroup short xmpp|Team|m@x|contacts|small|-1" },
          "removeBuddyGroups short xmpp" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The mode is set on every pass because it would otherwise carry over from the row before.
        setDirectoryMode(c.directory);
        buddyGroup(c.id, c.type, { "m@x" }, "Team", c.xmpp);
        log->lines.clear();
        // Of the three ids only m@x belongs to the group, and only m@x may show up in the added
        // row.
        events->onBuddyGroupMembersAdded(c.id, std::vector<std::string> { "m@x", "me@x", "unknown@x" });
        EXPECT_EQ(log->lines, c.added);
        log->lines.clear();
        // Removal has to translate the id as adding did, so fav must go out as Favorites or its
        // row would stay behind.
        events->onBuddyGroupsRemoved({ c.id });
        EXPECT_EQ(log->lines, std::vector<std::string> { c.removed });
    }
}

TEST_F(VMIMUserListEventsTest, EmptyingTheFavoritesPutsTheTipBack)
{
    // The group is already empty when the event arrives, and that is why the tip returns once f@x
    // is taken out.
    buddyGroup("fav", 4, {});
    events->onBuddyGroupMembersRemoved("fav", { "f@x" });
    EXPECT_EQ(log->lines, (std::vector<std::string> { "removeuserFromBuddyGroup Favorites|f@x", "addTipToGroup Favorites" }));
    log->lines.clear();
    // No group with this id exists, so the whole row is dropped and not just the member.
    events->onBuddyGroupMembersRemoved("gone", { "f@x" });
    EXPECT_EQ(log->lines, std::vector<std::string> { "removeBuddyGroups gone" });
}

TEST_F(VMIMUserListEventsTest, OwnStatusGoesToTheMessengerAndTheHeader)
{
    struct Case {
        const char* notification;
        int32_t status;
        bool messengerThere;
        int turnedOff;
        const char* alert;
        size_t refreshed;
    };
    messenger().addOutsideBuddy("me@x"); // the user's own card, found by the JID
    const char* changed = VMIMUserListEvents::kUserStatusChangedNotification;
    const char* messageChanged = VMIMUserListEvents::kUserStatusMessageChangedNotification;
    // Status 1 and 3 turn do-not-disturb off even without a messenger, status 2 does not, and a
    // message change never does. Only a message change without a messenger raises the alert, and
    // without a messenger neither the chats nor the header are refreshed.
    const Case cases[] = {
        { changed, 1, true, 1, "", 1 },
        { changed, 3, true, 1, "", 1 },
        { changed, 2, true, 0, "", 1 },
        { changed, 1, false, 1, "", 0 },
        { messageChanged, 1, true, 0, "", 1 },
        { messageChanged, 3, false, 0, "Set your custom message failed.", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notification) + " " + std::to_string(c.status));
        // An alert still open from an earlier case would be read as this case's text.
        if (auto alerts = ptmanagers::alertMgr())
            alerts->closeAlert();
        // Turning do-not-disturb off announces it first.
        base::test::NotificationRecorder turnedOff({ "SettingDndStatusNotification" });
        log->lines.clear();
        ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, c.messengerThere);
        // The status travels in the user info under kUserStatusKey. Posting the notification, in
        // place of calling a method, covers the observing side as well.
        base::NotificationCenter::defaultCenter()->post(
            c.notification, base::Value(), base::Dictionary { { VMIMUserListEvents::kUserStatusKey, base::Value(c.status) } });
        // Without the messenger, last would return the call of an earlier case, so the presence is
        // compared only when it is there.
        if (c.messengerThere) {
            EXPECT_EQ(calls().last(&Messenger::SetMyPresence).arguments, std::tuple(c.status));
        }
        EXPECT_EQ(turnedOff.count(), static_cast<size_t>(c.turnedOff));
        EXPECT_EQ(shownAlertText(), c.alert);
        EXPECT_EQ(log->count("chat updateUserInfo me@x NO"), c.refreshed);
        EXPECT_EQ(log->count("updateMyInfo me@x"), c.refreshed);
    }
}

TEST_F(VMIMUserListEventsTest, SearchResultsGoToEveryListThatShowsThem)
{
    contact("ann@x", "Ann");
    contact("anna@x", "Anna");
    messenger().setBuddySearchDataAvailable(true);
    // The user's own record sits between the two contacts, so leaving it out must not cut the
    // results short or change their order.
    messenger().buddySearchData()->setBuddies({ messenger().GetBuddyByJID("ann@x", true, true), messenger().GetMyself(),
                                                messenger().GetBuddyByJID("anna@x", true, true) });
    // The invite window on screen, waiting for the directory's answer to "ann".
    VPHangoutWindow2Controller& invite = *login().hangoutWindow2Controller();
    messenger().setConnected(true);
    invite.resetWindowLevel(base::Value(3), std::string("m-1"), base::Value(123456789));
    invite.showHangoutWindow();
    // Background work is finished first and then the run loop is drained, so that whatever the
    // window queued is done before its view is used.
    base::dispatch::waitForBackgroundWork();
    runLoop().runPending();
    ASSERT_NE(invite.inviteContactView(), nullptr);
    std::vector<std::string> invitable;
    // The handler notes the key and the number of results, with a missing result counted as 0, so
    // a single entry also proves it ran once.
    invite.inviteViewAdvanceFilterWithKey(*invite.inviteContactView(), "ann", [&](const auto& found, const std::string& key) {
        invitable.push_back(key + "|" + std::to_string(found ? found->size() : 0));
    });
    // The recorder has to exist before the event, or it would miss the notification.
    base::test::NotificationRecorder posted({ VMIMUserListEvents::kSearchBuddyByKeyNotification });
    events->onSearchResultReturn("ann", 0);

    // Three records were found but only two cards are refreshed, while both presence calls below
    // name all three, the user included.
    EXPECT_EQ(calls().calls(&Messenger::RefreshBuddyVCard).size(), 2u);
    EXPECT_EQ(calls().last(&Messenger::GetBuddiesPresence).arguments,
              std::tuple(std::vector<QorString> { "ann@x", "me@x", "anna@x" }, false));
    EXPECT_EQ(calls().last(&Messenger::SubscribeContactsPresence_V2).arguments,
              std::tuple(std::vector<QorString> { "ann@x", "me@x", "anna@x" }, 1));
    EXPECT_EQ(log->lines, (std::vector<std::string> {
                              "addSearchResultFromWeb ann|ann@x,anna@x",
                              "files addSearchResultFromWeb ann|ann@x,anna@x",
                          }));
    EXPECT_EQ(invitable, std::vector<std::string> { "ann|2" }) << "the invite window took the two others found";
    // The answer has been used up, so the window no longer waits for a key.
    EXPECT_EQ(invite.lastWebSearchKey(), std::nullopt);
    const auto notices = posted.notifications();
    // The assertion stops the test here, since front on an empty list is undefined.
    ASSERT_EQ(notices.size(), 1u);
    const base::Dictionary& info = *notices.front().userInfo();
    EXPECT_EQ(info["search_key"].stringValue(), "ann");
    ASSERT_NE(info["search_result"].array(), nullptr);
    EXPECT_EQ(info["search_result"].array()->size(), 2u);
}

TEST_F(VMIMUserListEventsTest, TheUserNeverGetsARowAndEachContactHasOne)
{
    contact("a@x", "A");
    contact("b@x", "B");
    messenger().setMyBuddies({ "a@x", "b@x", "me@x" });
    // The result is optional, so it is checked before use; isUserInArray accepts the optional
    // itself and answers false for an empty one.
    auto rows = events->getAllUsersArray();
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(jidsOf(*rows), "a@x,b@x");
    EXPECT_TRUE(VMIMUserListEvents::isUserInArray(rows, "b@x"));
    EXPECT_FALSE(VMIMUserListEvents::isUserInArray(std::nullopt, "b@x"));
}

TEST_F(VMIMUserListEventsTest, TheHeaderShowsTheOwnRecord)
{
    events->updateMyInfo();
    // The whole log is compared, so this call must not refresh the chats as a status change does.
    EXPECT_EQ(log->lines, std::vector<std::string> { "updateMyInfo me@x" });
}

} // namespace
} // namespace ptui::test
