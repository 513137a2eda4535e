// Group events: what the bridge's event objects tell the chat window and the
// contacts panel, and the lines written into the group's conversation,
// worded from my side (I am me@x, "Me").
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MessagingSinkTestSupport.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "business/IVelaGroup.h"
#include "sim/SimGroup.h"
#include "ui/Alert.h"

namespace ptui::test {
namespace {

using Line = std::tuple<std::string, std::string, std::string, int32_t>;
constexpr const char* kGroup = "g@conference.x";

// Each test raises one messenger event and then reads up to three separate records of it: stored()
// for the system messages inserted into the conversation, handedOn() for the message objects the
// chat window received, and told() for the other calls on the window and the contacts panel. They
// are checked apart because they can differ: a line may be stored under one type and handed on
// under another, or stored and not handed on at all.
class GroupSystemMessagesTest : public MessagingSinkTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because it checks that the sink is registered and the
        // people below are added to its messenger. c@x and unknown@x are deliberately not contacts
        // here; tests use them as jids without a known name.
        MessagingSinkTest::SetUp();
        signInAsMe();
        person("x@x", "Xavier");
        person("a@x", "Ann");
        person("b@x", "Bob");
    }
    void TearDown() override
    {
        // The edition is set through a static call and not on the fixture, so it would outlast the
        // test that switches to Pelto. Without this reset, later tests would find their removal
        // lines missing.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        MessagingSinkTest::TearDown();
    }
    // The group "Team" with the members given; I am in it.
    sim::SimGroup& team(std::vector<const char*> members)
    {
        auto& group = messenger().addGroup(kGroup, "Team");
        // This answer is scripted and does not follow from `members`: leaving me@x out of the list
        // does not take me out of the group.
        group.setAnswer(&IVelaGroup::AmIInGroup, true);
        std::vector<IVelaBuddy*> buddies;
        // Members are looked up and not created, so a jid has to be made known with person()
        // before it is listed here.
        for (const char* jid : members)
            buddies.push_back(messenger().GetBuddyByJID(jid, 0, 0));
        group.setMembers(buddies);
        return group;
    }
    // Raises a successful addition (result 0) with fixed time, message id and trailing numbers, so
    // the tests using it vary just the owner and the members added.
    void membersAdded(const char* owner, std::vector<GroupMember_s> added, std::vector<GroupMember_s> notInvited = {})
    {
        raise(&Messenger::OnGroupMembersAdded, 0, QorString(owner), QorString(kGroup), added, Qor::Time::FromSeconds(50),
              notInvited, QorString("m2"), int64_t(7), int64_t(8));
    }
    void batchRemoved(const char* owner, std::vector<GroupMember_s> removed)
    {
        raise(&Messenger::OnGroupMembersRemoved, 0, QorString(owner), QorString(kGroup), removed,
              Qor::Time::FromSeconds(60), QorString("m3"), int64_t(0), int64_t(0));
    }
    // The messages the chat window was handed, as (type, sender).
    std::vector<std::pair<int32_t, std::string>> handedOn() const
    {
        std::vector<std::pair<int32_t, std::string>> handed;
        // "none" in an expected pair means that the message carries no sender id at all, not that
        // a sender has that name.
        for (const auto& message : shown())
            handed.emplace_back(message->getMessageType(), message->getSenderID().value_or("none"));
        return handed;
    }
    // What the chat window and the contacts panel were told besides the
    // messages handed on.
    std::vector<std::string> told() const
    {
        std::vector<std::string> lines;
        // rfind from position 0 can match only at the very start, so a line is dropped only if it
        // begins with this prefix. The remaining lines keep their order, and since tests compare
        // the whole vector, the order of window and panel calls is part of what they check.
        for (const auto& line : log->lines)
            if (line.rfind("chat receiveMessage ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(GroupSystemMessagesTest, ICreateAGroupWithTwoOthers)
{
    team({ "me@x", "a@x", "b@x" });
    raise(&Messenger::OnGroupCreated, QorString("req1"), 0, QorString("me@x"), QorString(kGroup),
          Qor::Time::FromSeconds(100), std::vector<QorString> {}, QorString("m1"), int64_t(5), int64_t(6));
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "You've created this group chat Team", 20 } }));
    // The time and the two numbers of the event must arrive unchanged in the stored message. They
    // are 5 and 6, not equal values, so swapping them would make the test fail.
    const auto insert = calls().last(&IVelaMessenger::InsertSystemMessage);
    EXPECT_EQ(std::get<3>(insert.arguments).ToSeconds(), 100);
    EXPECT_EQ(std::get<6>(insert.arguments), 5);
    EXPECT_EQ(std::get<7>(insert.arguments), 6);
    // A creation line is handed on with the group's owner as its sender, whereas renames and
    // removals are handed on without one.
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 20, "me@x" } }));
    EXPECT_EQ(shown()[0]->getGroupID(), kGroup);
    EXPECT_EQ(shown()[0]->getBody(), "You've created this group chat Team");
    EXPECT_FALSE(shown()[0]->isUnread());
    EXPECT_EQ(told(), (std::vector<std::string> { "chat addCreatedGroupSession g@conference.x|req1|me@x|0",
                                                  "groupCreatedWithGroupId g@conference.x|me@x" }));
}

TEST_F(GroupSystemMessagesTest, SomeoneCreatesAGroupWithMeAndOthersItCouldNotInvite)
{
    // Cy has to be a contact for the second line to appear; otherwise c@x would be dropped just as
    // unknown@x is.
    person("c@x", "Cy");
    team({ "x@x", "me@x" });
    // Three jids could not be invited, but only c@x yields a line: the empty jid and the one
    // without a contact are skipped. The invitation is written first with type 20, then the
    // refusal with type 100, and both are handed on with the owner x@x as sender.
    raise(&Messenger::OnGroupCreated, QorString("req1"), 0, QorString("x@x"), QorString(kGroup),
          Qor::Time::FromSeconds(100), std::vector<QorString> { "c@x", "", "unknown@x" }, QorString("m1"), int64_t(0),
          int64_t(0));
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier invited you to this group chat", 20 },
                                             { kGroup, "", "Cy can not be invited to this internal group", 100 } }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 20, "x@x" }, { 100, "x@x" } }));
}

TEST_F(GroupSystemMessagesTest, AFailedCreationOnlyReachesTheBridge)
{
    team({ "me@x" });
    // The result 4 stops the event before anything is stored or told, and comes back as the number
    // at the end of the alert text.
    raise(&Messenger::OnGroupCreated, QorString("req1"), 4, QorString("me@x"), QorString(kGroup),
          Qor::Time::FromSeconds(100), std::vector<QorString> {}, QorString("m1"), int64_t(0), int64_t(0));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(shownAlertText(), "Create group chat failed. Error:4");
}

TEST_F(GroupSystemMessagesTest, BatchRemovalNamesAreJoinedAsTextWithoutSpaces)
{
    team({ "x@x", "me@x" });
    // The removed members' names come from the event, not from the contacts: a@x is known as Ann
    // but appears as "A", and c@x is named without being a contact. Only the owner's name, Xavier,
    // is looked up. The last name is a multi-byte UTF-8 character, which must survive the joining
    // intact.
    batchRemoved("x@x", { { "a@x", "A" }, { "b@x", "B" }, { "c@x", "\xC3\x87" } });
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier removed A,B,\xC3\x87 from this group chat", 22 } }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 22, "none" } }));
    // Members are handled one after another in the order of the event, the chat window first and
    // then the panel for each, so the calls alternate and are not grouped by receiver.
    EXPECT_EQ(told(), (std::vector<std::string> { "chat removeGroupUser a@x g@conference.x", "removeUserWithJID a@x|g@conference.x",
                                                  "chat removeGroupUser b@x g@conference.x", "removeUserWithJID b@x|g@conference.x",
                                                  "chat removeGroupUser c@x g@conference.x", "removeUserWithJID c@x|g@conference.x" }))
        << "each removed member reaches the chat window and the panel";
}

TEST_F(GroupSystemMessagesTest, ABatchThatRemovesMeIsStoredButNotHandedOn)
{
    team({ "x@x", "me@x" });
    batchRemoved("x@x", { { "a@x", "Ann" }, { "me@x", "Me" } });
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier removed you from this group chat", 22 } }));
    EXPECT_TRUE(handedOn().empty());
    EXPECT_EQ(told(), (std::vector<std::string> { "chat removeGroupUser a@x g@conference.x", "removeUserWithJID a@x|g@conference.x",
                                                  "chat removeSession g@conference.x 2", "removeChatSession g@conference.x",
                                                  "removeUserWithJID me@x|g@conference.x" }))
        << "my own removal takes the group's chat away";
}

TEST_F(GroupSystemMessagesTest, SingleRemovalsAreWordedFromMySide)
{
    team({ "x@x", "me@x", "a@x" });
    struct Case {
        const char* owner;
        const char* removed;
        const char* text;
        // Only the stored type tells leaving from being removed: it is 23 when owner and removed
        // are the same person and 22 otherwise. The message handed on has type 22 in every case.
        int32_t storedType;
    };
    // The event carries just a jid for the removed member, so Ann's name comes from the contacts
    // here. Unlike in a batch, my own removal is still handed on to the chat window.
    const std::vector<Case> cases = {
        { "x@x", "x@x", "Xavier left this group chat", 23 },
        { "me@x", "a@x", "You've removed Ann from this group chat", 22 },
        { "x@x", "me@x", "Xavier removed you from this group chat", 22 },
        { "x@x", "a@x", "Xavier removed Ann from this group chat", 22 },
    };
    for (const Case& c : cases) {
        // Received messages pile up across the cases, so they are cleared to let handedOn() show
        // this case alone. The stored ones cannot be cleared this way, which is why only the last
        // of them is compared.
        chatWindow->received.clear();
        raise(&Messenger::OnGroupMemberRemoved, 0, QorString(c.owner), QorString(kGroup), QorString(c.removed),
              Qor::Time::FromSeconds(70), QorString("m4"), int64_t(0), int64_t(0));
        EXPECT_EQ(stored().back(), Line(kGroup, "", c.text, c.storedType)) << c.text;
        EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 22, "none" } })) << c.text;
    }
}

TEST_F(GroupSystemMessagesTest, APeltoBuildStoresNoRemovalButTellsTheBridge)
{
    team({ "x@x", "me@x", "a@x" });
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Pelto);
    // In the Base edition this same event stores "Xavier removed Ann from this group chat", as the
    // last case of the test above shows. Here only the edition differs, so the empty results are
    // due to it.
    raise(&Messenger::OnGroupMemberRemoved, 0, QorString("x@x"), QorString(kGroup), QorString("a@x"),
          Qor::Time::FromSeconds(70), QorString("m4"), int64_t(0), int64_t(0));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(handedOn().empty());
    EXPECT_EQ(told(), (std::vector<std::string> { "chat removeGroupUser a@x g@conference.x", "removeUserWithJID a@x|g@conference.x" }));
}

TEST_F(GroupSystemMessagesTest, AFailedRenameReachesNothing)
{
    team({ "x@x", "me@x" });
    // Unlike a failed creation, a failed rename raises no alert.
    raise(&Messenger::OnGroupRenamed, 1, QorString("x@x"), QorString(kGroup), QorString("New"),
          Qor::Time::FromSeconds(80), QorString("m5"), int64_t(0), int64_t(0));
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(shownAlertText(), "") << "the failure is not even reported";
    EXPECT_TRUE(stored().empty());
    // The same event with result 0 writes the line and tells both sides, which shows that the
    // silence above came from the result and not from the set-up.
    raise(&Messenger::OnGroupRenamed, 0, QorString("x@x"), QorString(kGroup), QorString("New"),
          Qor::Time::FromSeconds(80), QorString("m5"), int64_t(0), int64_t(0));
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier changed the group name to \"New\"", 24 } }));
    EXPECT_EQ(told(), (std::vector<std::string> { "chat changeGroupChatNameWithId g@conference.x|New",
                                                  "changeGroupNameWithSessionID g@conference.x|New" }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 24, "none" } }));
}

TEST_F(GroupSystemMessagesTest, AnOwnerAddingOnlyHimselfJoined)
{
    team({ "me@x", "a@x" });
    membersAdded("x@x", { { "x@x", "Xavier" } });
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier joined this group chat", 21 } }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 100, "none" } }));
    EXPECT_EQ(told(), (std::vector<std::string> { "chat addGroupUser x@x g@conference.x", "addUsersWithBuddies x@x|g@conference.x" }));
}

TEST_F(GroupSystemMessagesTest, AdditionsAreWordedFromMySide)
{
    struct Case {
        const char* owner;
        std::vector<GroupMember_s> added;
        bool publicRoom;
        const char* text;
        int32_t shownType;
    };
    const std::vector<Case> cases = {
        { "me@x", { { "me@x", "" } }, true, "You joined this group chat", 21 },
        { "me@x", { { "me@x", "" } }, false, "You've invited Me to this group chat", 21 },
        { "me@x", { { "a@x", "" }, { "b@x", "" } }, false, "You've invited Ann, Bob to this group chat", 100 },
        { "x@x", { { "me@x", "" }, { "a@x", "" } }, false, "Xavier invited you and Ann to this group chat", 21 },
        { "x@x", { { "me@x", "" } }, false, "Xavier invited you to this group chat", 21 },
        { "x@x", { { "a@x", "" }, { "unknown@x", "" } }, false, "Xavier invited Ann to this group chat", 100 },
    };
    auto& group = team({ "me@x" });
    for (const Case& c : cases) {
        // All cases share one group, so the flag has to be set on every pass or it would carry
        // over from the case before.
        group.setAnswer(&IVelaGroup::IsPublicRoom, c.publicRoom);
        chatWindow->received.clear();
        membersAdded(c.owner, c.added);
        EXPECT_EQ(stored().back(), Line(kGroup, "", c.text, 21)) << c.text;
        // This must stop the test when it fails, because the next line reads the first element.
        ASSERT_EQ(handedOn().size(), 1u) << c.text;
        EXPECT_EQ(handedOn()[0].first, c.shownType) << c.text;
    }
}

TEST_F(GroupSystemMessagesTest, AdministratorChangesNameBothSides)
{
    team({ "x@x", "me@x", "a@x" });
    // One event yields a line for each known new administrator, in the order of the list, and me@x
    // is worded as "you". unknown@x has no contact and gets no line.
    raise(&Messenger::OnGroupAdminChanged, 0, QorString("x@x"), QorString(kGroup),
          std::vector<QorString> { "me@x", "a@x", "unknown@x" }, Qor::Time::FromSeconds(90), QorString("m6"),
          int64_t(0), int64_t(0));
    EXPECT_EQ(stored(), (std::vector<Line> { { kGroup, "", "Xavier made you the admin of this group chat", 100 },
                                             { kGroup, "", "Xavier made Ann the admin of this group chat", 100 } }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 100, "x@x" }, { 100, "x@x" } }));
}

TEST_F(GroupSystemMessagesTest, AGroupDeletedByItsAdministratorShowsASheetOnTheChatWindow)
{
    std::vector<std::string> shown;
    // The sheet can be checked only while the alert is up, so the expectation sits inside the
    // script. Comparing the collected texts afterwards proves that the script really ran, and ran
    // once. The local `shown` hides the fixture's method of that name in this test.
    ui::Alert::setScript([&](ui::Alert& alert) {
        shown.push_back(alert.messageText());
        EXPECT_EQ(chatWindow->window()->attachedSheet(), alert.window());
        return ui::kAlertFirstButtonReturn;
    });
    raise(&Messenger::OnGroupDeletedByAdmin, QorString(kGroup), QorString("Team"), Qor::Time::FromSeconds(1));
    EXPECT_EQ(shown, (std::vector<std::string> { "Group \"Team\" has been deleted by admin." }));
    EXPECT_EQ(told(), (std::vector<std::string> { "chat removeSession g@conference.x 2", "saveOrRemoveGroup g@conference.x NO" }));
    // The group's name comes from the event itself; with an empty one there is nothing to put into
    // the text, and the count stays at 1.
    raise(&Messenger::OnGroupDeletedByAdmin, QorString(kGroup), QorString(""), Qor::Time::FromSeconds(1));
    EXPECT_EQ(shown.size(), 1u) << "no name, no sheet";
}

TEST_F(GroupSystemMessagesTest, JoiningAPublicRoomWritesTheLineOnlyWhenItWorked)
{
    messenger().setPublicRoomSearchAvailable(true);
    // The sink is attached to the search object by hand because no search is made here; in the
    // client, a search through the facade attaches it.
    messenger().publicRoomSearch()->SetSink(sink());
    raise(&ns_vela_messager::IVelaPublicRoomSearchSink::OnJoinRoomResult, QorString("r@conference.x"), 0);
    EXPECT_EQ(stored(), (std::vector<Line> { { "r@conference.x", "", "You joined this group chat", 100 } }));
    EXPECT_EQ(handedOn(), (std::vector<std::pair<int32_t, std::string>> { { 100, "me@x" } }));
    raise(&ns_vela_messager::IVelaPublicRoomSearchSink::OnJoinRoomResult, QorString("q@conference.x"), 3);
    EXPECT_EQ(stored().size(), 1u) << "a failed join says nothing false";
    // The notification is posted for the failed join too, with its result, so observers have to
    // look at "result" and cannot take the notification itself as success.
    const auto joined = notes->notifications("kIM_JoinPublicRoom_back");
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(*joined[0].userInfo(), (base::Dictionary { { "roomID", "r@conference.x" }, { "result", 0 } }));
    EXPECT_EQ(*joined[1].userInfo(), (base::Dictionary { { "roomID", "q@conference.x" }, { "result", 3 } }));
}

} // namespace
} // namespace ptui::test
