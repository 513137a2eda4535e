// The messenger facade's group chats: lookup, creation, options and member
// reads, on the module brought up over the simulated messenger.
#include <gtest/gtest.h>

#include "business/GroupMemberReader.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "MessengerTestSupport.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Alert.h"
#include "VCommonUI/VPBundleHelper.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using QorText = Qor::CStringT<char>;

// Alerts raised by the facade are answered by a script and their texts collected, so the tests can
// count them without a dialog waiting for a click.
class MessengerGroupsTest : public MessengerFacadeTest {
protected:
    void SetUp() override
    {
        MessengerFacadeTest::SetUp();
        // The script captures this fixture, so it may not outlive it; TearDown takes it out again.
        ui::Alert::setScript([this](ui::Alert& alert) {
            alerts.push_back(alert.messageText());
            return ui::kAlertFirstButtonReturn;
        });
    }
    void TearDown() override
    {
        // The script is shared by all alerts and points into this fixture. Left in place, an alert
        // in a later test would write to a destroyed list.
        ui::Alert::setScript({});
        MessengerFacadeTest::TearDown();
    }
    // A group chat the user is in, with one member.
    sim::SimGroup& room(const char* id, const char* name, uint32_t flags = 0)
    {
        auto& group = messenger().addGroup(id, name);
        group.setAnswer(&IVelaGroup::IsRoom, true);
        group.setAnswer(&IVelaGroup::AmIInGroup, true);
        group.setAnswer(&IVelaGroup::GetOptionFlags, flags);
        // The member matters: a group without any can be left out of the group list while its
        // members are being read.
        group.setMembers({ &messenger().addBuddy(QorText(std::string(id) + ".member")) });
        // These are the JIDs an option edit is expected to send along, and they are set apart from
        // the member object above.
        group.setMemberJIDs(std::vector<QorText> { "a@x", "b@x" });
        return group;
    }

    std::vector<std::string> alerts;
};

// An option is changed by reading the flags, altering one bit and sending the whole group edit
// back, so the members must be sent again and the other bits preserved.
TEST_F(MessengerGroupsTest, AnOptionWriteChangesOneBitAndKeepsTheName)
{
    // Bit 0x20 means that history is withheld from newcomers, so it is set when availability is
    // false: 0x04 becomes 0x24. Making history available clears it: 0x24 becomes 0x04 and 0x21
    // becomes 0x01.
    const struct {
        uint32_t flags;
        bool historyAvailable;
        int32_t written;
    } cases[] = {
        { 0x04, false, 0x24 },
        { 0x24, true, 0x04 },
        { 0x21, true, 0x01 },
    };
    // Each case gets a group ID of its own, so the flags written by one case do not carry over
    // into the next.
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = "g" + std::to_string(n++) + "@conference.x";
        room(id.c_str(), "Team", c.flags);
        EXPECT_TRUE(facade().setGroupHistoryAvailableToNewcome(id, c.historyAvailable));
        const auto args = calls().last(&Messenger::EditGroup).arguments;
        EXPECT_EQ(std::get<0>(args), QorText(id));
        // An empty name in the edit stands for no change; the group still reads "Team" at the end
        // of the case.
        EXPECT_EQ(std::get<1>(args), "") << "the name stays";
        EXPECT_EQ(std::get<2>(args), (std::vector<QorText> { "a@x", "b@x" }));
        EXPECT_EQ(std::get<3>(args), c.written);
        EXPECT_EQ(facade().groupHistoryAvailableToNewcome(id), c.historyAvailable);
        // This call asks the opposite question of the one above, so the two answers must differ
        // for the same flags.
        EXPECT_EQ(facade().editGroupGetAvalableHistoryForNewbie(id), !c.historyAvailable);
        EXPECT_EQ(facade().getGroupByID(id)->getGroupName(), "Team");
    }
    EXPECT_FALSE(facade().groupAllowOutsideOrgJoin("g2@conference.x"));
    // The group was left with 0x01 by the third case. Allowing outsiders adds 0x04, which gives
    // the 0x05 checked below.
    EXPECT_TRUE(facade().setGroupAllowOutsideOrgJoin("g2@conference.x", true));
    EXPECT_TRUE(facade().groupAllowOutsideOrgJoin("g2@conference.x"));
    EXPECT_EQ(std::get<3>(calls().last(&Messenger::EditGroup).arguments), 0x05) << "the other bits stay";
    EXPECT_FALSE(facade().groupAllowOutsideOrgJoin("unknown@conference.x"));
    EXPECT_FALSE(facade().setGroupAllowOutsideOrgJoin("unknown@conference.x", true));
    EXPECT_FALSE(facade().groupHistoryAvailableToNewcome(std::nullopt));
}

// An empty ID with createEditGroupChatWithId means create. Which keys the answer holds depends on
// what came back, so whole dictionaries are compared and an extra key would fail.
TEST_F(MessengerGroupsTest, CreatingAGroupChatAnswersByWhatTheMessengerGaveBack)
{
    // A group ID wins and is returned alone, even with a request ID present. Without one the
    // result code is returned, joined by the request ID if there is one. The first row, marked 1
    // at its end, is the taken name: it alerts and leaves out its request ID "r1".
    const struct {
        sim::SimMessenger::CreateGroupChatResult result;
        base::Dictionary answer;
        size_t alerts;
    } cases[] = {
        { { 7, "r1", "", 1 }, { { "result", base::Value(7u) } }, 1 },
        { { 0, "r1", "g1", 0 }, { { "groupID", base::Value("g1") } }, 0 },
        { { 3, "r2", "", 0 }, { { "requestID", base::Value("r2") }, { "result", base::Value(3u) } }, 0 },
        { { 4, "", "", 0 }, { { "result", base::Value(4u) } }, 0 },
    };
    for (const auto& c : cases) {
        alerts.clear();
        messenger().setCreateGroupChatResult(c.result);
        const auto answer = facade().createEditGroupChatWithId("", "Team", std::vector<std::string> { "a@x" }, true, 2);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.answer);
        EXPECT_EQ(alerts.size(), c.alerts);
    }
    const GroupChatCreate_s parameters = std::get<0>(calls().last(&Messenger::CreateGroupChat).arguments);
    EXPECT_EQ(parameters.members, (std::vector<QorText> { "a@x" }));
    EXPECT_EQ(parameters.name, "Team");
    EXPECT_EQ(parameters.groupType, 2);
    EXPECT_EQ(alerts, std::vector<std::string>()) << "only the taken name alerts";
}

// The two paths learn of a taken name differently. Creating calls the messenger and reads it from
// the result, while renaming is stopped before the messenger is called.
TEST_F(MessengerGroupsTest, ATakenNameAlertsOnceAndNothingIsCreatedOrRenamed)
{
    room("g@conference.x", "Team");
    messenger().setCreateGroupChatResult({ 9, "", "", 1 });
    facade().createEditGroupChatWithId("", "Team", std::vector<std::string> { "a@x" }, true, 0);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], VPBundleHelper::localizedString("LN_Create_Duplicate_Name_Group_22373"));

    // Emptied so that the single alert counted next belongs to the rename.
    alerts.clear();
    EXPECT_FALSE(facade().renameGroup("h@conference.x", "Team"));
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(calls().count(&Messenger::RenameGroup), 0u);
    // A free name goes through, and the title read afterwards shows that the rename took effect.
    EXPECT_TRUE(facade().renameGroup("g@conference.x", "Crew"));
    EXPECT_EQ(facade().getSessionTitle("g@conference.x"), "Crew");
}

// A non-empty ID turns the same call into an edit, whose answer holds a boolean result where
// creating gives a number.
TEST_F(MessengerGroupsTest, EditingAndBadInputOfTheCreateEditCall)
{
    room("g@conference.x", "Team");
    const auto edited = facade().createEditGroupChatWithId("g@conference.x", "New", std::vector<std::string> { "a@x" }, false, 0x20);
    EXPECT_EQ(edited, (base::Dictionary { { "result", base::Value(true) } }));
    EXPECT_EQ(std::get<3>(calls().last(&Messenger::EditGroup).arguments), 0x20) << "the group type goes in the options";

    // The log is cleared so that the zero below covers just the three refused calls.
    calls().clear();
    EXPECT_EQ(facade().createEditGroupChatWithId("", "T", std::vector<std::string> {}, true, 0), std::nullopt);
    // A missing ID is not the same as an empty one: empty asks for a new group, missing is refused
    // even with a member given.
    EXPECT_EQ(facade().createEditGroupChatWithId(std::nullopt, "T", std::vector<std::string> { "a" }, true, 0), std::nullopt);
    EXPECT_EQ(facade().createEditGroupChatWithId("", "T", std::nullopt, true, 0), std::nullopt);
    EXPECT_EQ(calls().count(&Messenger::CreateGroupChat), 0u);
    EXPECT_FALSE(facade().createGroup(std::vector<std::string> {}, "T"));
    EXPECT_FALSE(facade().addBuddyToGroup("g@conference.x", std::vector<std::string> {}));
    EXPECT_FALSE(facade().adminOfGroup("g@conference.x", {}));
}

// Five groups are added and two drop out, one the user has left and one that is not a room. The
// rest are expected in descending order of name, which differs from the order they were added in.
TEST_F(MessengerGroupsTest, AllGroupsAreTheRoomsTheUserIsInFromZToA)
{
    room("b@conference.x", "beta");
    room("a@conference.x", "Alpha").setAnswer(&IVelaGroup::IsPublicRoom, true);
    room("c@conference.x", "gamma");
    room("left@conference.x", "delta").setAnswer(&IVelaGroup::AmIInGroup, false);
    room("notroom@conference.x", "epsilon").setAnswer(&IVelaGroup::IsRoom, false);

    const auto groups = facade().getAllGroups();
    std::vector<std::string> names;
    for (const auto& group : groups)
        names.push_back(group->friendName().value_or(""));
    EXPECT_EQ(names, (std::vector<std::string> { "gamma", "beta", "Alpha" }));
    EXPECT_EQ(groups.back()->JID(), "a@conference.x");
    EXPECT_EQ(groups.back()->friendId(), "a@conference.x");
    EXPECT_TRUE(groups.back()->isPublicRoom());
}

// The list itself starts the member read for an empty group and holds the group back meanwhile.
// Once no sync is needed the group is listed although it is still empty, so being empty is not
// what hides it.
TEST_F(MessengerGroupsTest, AnEmptyGroupWhoseMemberReadJustStartedWaits)
{
    room("e@conference.x", "empty").setMembers({});
    ptApp().groupMemberReader().setAnswer(&GroupMemberReader::NeedsMemberSync, 1);
    EXPECT_TRUE(facade().getAllGroups().empty());
    EXPECT_EQ(calls().count(&GroupMemberReader::SyncMemberList), 1u);

    ptApp().groupMemberReader().setAnswer(&GroupMemberReader::NeedsMemberSync, 0);
    EXPECT_EQ(facade().getAllGroups().size(), 1u);
}

// The two calls weigh the same reader answers differently. The check starts a sync when there is
// no list and one is needed; the refresh syncs whenever one is needed, reads the list if it
// already has one, and otherwise does nothing.
TEST_F(MessengerGroupsTest, MemberReadsFollowTheReadersAnswers)
{
    const struct {
        int32_t hasList;
        int32_t needsSync;
        bool checkStarts;
        bool refreshStarts;
        const char* refreshCall;
    } cases[] = {
        { 0, 1, true, true, "SyncMemberList" },
        { 1, 1, false, true, "SyncMemberList" },
        { 0, 0, false, false, "" },
        { 1, 0, false, true, "ReadMemberList" },
    };
    auto& reader = ptApp().groupMemberReader();
    auto group = VMSessionGroupAdapter::initWithSessionGroup(&room("g@conference.x", "Team"));
    for (const auto& c : cases) {
        reader.setAnswer(&GroupMemberReader::HasMemberList, c.hasList);
        reader.setAnswer(&GroupMemberReader::NeedsMemberSync, c.needsSync);
        calls().clear();
        EXPECT_EQ(facade().checkIfNeedSyncGroupInfo(group), c.checkStarts);
        EXPECT_EQ(calls().count(&GroupMemberReader::SyncMemberList), c.checkStarts ? 1u : 0u);
        // Both facade calls can start a sync, so the log is cleared between them to count each on
        // its own.
        calls().clear();
        EXPECT_EQ(facade().refreshGroupMemberList("g@conference.x"), c.refreshStarts);
        EXPECT_EQ(calls().count(&GroupMemberReader::SyncMemberList), std::string(c.refreshCall) == "SyncMemberList" ? 1u : 0u);
        EXPECT_EQ(calls().count(&GroupMemberReader::ReadMemberList), std::string(c.refreshCall) == "ReadMemberList" ? 1u : 0u);
    }
    // The reader's last answers would let the refresh start, so the failure below comes from the
    // missing helper.
    ptApp().setHelperAvailable(sim::PTAppHelper::GroupMemberReader, false);
    EXPECT_FALSE(facade().refreshGroupMemberList("g@conference.x"));
    EXPECT_FALSE(facade().checkIfNeedSyncGroupInfo(nullptr));
}

// Ownership compares the group's owner with the JID the facade remembers, so the same question
// changes from false to true once getMySelfJID has run.
TEST_F(MessengerGroupsTest, OwnershipNeedsTheCachedOwnJID)
{
    room("g@conference.x", "Team").setAnswer(&IVelaGroup::GetOwnerJID, QorText("me@x"));
    messenger().setMyself("me@x");
    EXPECT_FALSE(facade().amIGroupOwner("g@conference.x")) << "not cached yet";
    facade().getMySelfJID();
    EXPECT_TRUE(facade().amIGroupOwner("g@conference.x"));
    EXPECT_FALSE(facade().amIGroupOwner(std::nullopt));
    EXPECT_TRUE(facade().amIInGroup("g@conference.x"));
    EXPECT_FALSE(facade().amIInGroup("none@conference.x"));
}

// Without an order from the messenger the input comes back untouched, even with its empty entry.
// Once an order is set the empty entry is gone and "a" comes before "z".
TEST_F(MessengerGroupsTest, SortingGroupsWithoutTheFlagGivesTheVeryListBack)
{
    const std::vector<std::string> given { "z@conference.x", "", "a@conference.x" };
    EXPECT_EQ(facade().sortGroupByIDs(given), given);
    messenger().setGroupSortOrder(std::vector<QorText> { "a@conference.x", "z@conference.x" });
    EXPECT_EQ(facade().sortGroupByIDs(given), (std::vector<std::string> { "a@conference.x", "z@conference.x" }));
    // Without the messenger the answer is absent, not the unsorted input, so callers have to
    // handle both outcomes.
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    EXPECT_EQ(facade().sortGroupByIDs(given), std::nullopt);
}

// The ID is judged by its text alone, as no group exists yet when the table runs. "x@conference"
// counts without anything after it, while "ann@x", empty and missing IDs do not.
TEST_F(MessengerGroupsTest, GroupIDsAndTitles)
{
    const struct {
        std::optional<std::string> id;
        bool group;
    } cases[] = {
        { "g@conference.x", true }, { "x@conference", true }, { "ann@x", false }, { "", false }, { std::nullopt, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(facade().isGroupID(c.id), c.group) << c.id.value_or("nil");
    room("g@conference.x", "Team");
    contact("ann@x", "Ann");
    EXPECT_EQ(facade().getSessionTitle("g@conference.x"), "Team");
    EXPECT_EQ(facade().getSessionTitle("ann@x"), "Ann");
    // An ID that is neither a group nor a contact has no title; the ID is not used in its place.
    EXPECT_EQ(facade().getSessionTitle("none@x"), std::nullopt);
}

} // namespace
} // namespace ptui::test
