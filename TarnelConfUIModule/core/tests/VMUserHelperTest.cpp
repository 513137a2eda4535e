// The participant query helper: counts with their rules, the waiting room,
// raised hands and the users automatic sharing can address.
#include "confui/test/QueryHelperTestSupport.h"

#include <optional>
#include <string>
#include <vector>

#include "business/IQorUser.h"
#include "participants/VMUser.h"

namespace confui::test {
namespace {

// Fills a simulated meeting with participants in chosen roles and compares what the query helper
// reports about them. Each test sets up its users first and then queries, since the answers depend
// on the roles, flags and breakout state at the time of the call. Much of the checking is about
// which rule wins when one user has several roles, so the user numbers in a test matter: each
// stands for one combination.
class VMUserHelperTest : public MeetingTest, public QueryHelpers {
protected:

    struct Counts {
        int64_t total;
        int32_t host, coHost, waiting, tempTalk;
        bool operator==(const Counts&) const = default;
    };
    Counts roleCounts()
    {
        // The counters start at -1, a value no count can have, so one that the helper leaves
        // unwritten shows up as a mismatch instead of passing for 0.
        Counts counts { 0, -1, -1, -1, -1 };
        counts.total = users().getAllUserCount(&counts.host, &counts.coHost, &counts.waiting, &counts.tempTalk);
        return counts;
    }
    void setInBreakoutSession(bool in) { confApp().boMgr().setInBOMeeting(in); }
};

TEST_F(VMUserHelperTest, EveryParticipantLandsInOneCounterAtMost)
{
    participant(1, { asHost, asWaiting });
    participant(2, { asHost });
    participant(3, { asCoHost });
    participant(4, { asViewOnly, asAllowedToTalk });
    participant(5, { asViewOnly });
    participant(6);
    participant(7, { asViewOnly, asAllowedToTalk, asCoHost });

    // Total 6 is the seven users without user 5. Waiting wins over host for user 1, and co-host
    // wins over the permission to talk for user 7, which gives two co-hosts (3 and 7) and leaves
    // user 4 alone in the last counter.
    EXPECT_EQ(roleCounts(), (Counts { 6, 1, 2, 1, 1 }))
        << "the waiting host counts as waiting; a view-only attendee only while allowed to talk; user 6 "
           "counts in no counter";
}

TEST_F(VMUserHelperTest, BreakoutUsersCountOnlyFromInsideABreakoutSession)
{
    participant(1);
    participant(2, { inBreakoutRoom, asCoHost });
    participant(3, { inBreakoutRoom, sendingVideo });

    struct Case {
        bool inBreakoutSession;
        Counts roles;
        int64_t videoTotal;
    };
    // The users stay the same and only the session flag changes. Outside, user 1 alone counts;
    // inside, users 2 and 3 join the total and user 2 also counts as co-host.
    for (const Case& c : { Case { false, { 1, 0, 0, 0, 0 }, 1 }, Case { true, { 3, 0, 1, 0, 0 }, 3 } }) {
        SCOPED_TRACE(c.inBreakoutSession);
        setInBreakoutSession(c.inBreakoutSession);
        EXPECT_EQ(roleCounts(), c.roles);
        // The two-argument form counts by video, and null for both counters asks for the total
        // alone.
        EXPECT_EQ(users().getAllUserCount(nullptr, nullptr), c.videoTotal);
    }
}

TEST_F(VMUserHelperTest, AWaitingUserWithVideoCountsAsWithoutVideo)
{
    participant(1, { sendingVideo });
    participant(2, { sendingVideo, asWaiting });
    participant(3);
    participant(4, { asViewOnly, sendingVideo });
    int32_t withVideo = -1;
    int32_t noVideo = -1;
    // User 4 is view-only and left out altogether. User 2 waits, so the sent video is ignored and
    // the user joins user 3 in the second counter: 1 + 2 = 3.
    EXPECT_EQ(users().getAllUserCount(&withVideo, &noVideo), 3);
    EXPECT_EQ(withVideo, 1);
    EXPECT_EQ(noVideo, 2);
}

TEST_F(VMUserHelperTest, TheVoteCountLeavesOutTheHostAndCoHostsWithBit25)
{
    participant(1, { asHost });
    // 0x02000000 is 1 << 25. The bit excludes a user only together with the co-host role: user 3
    // has the role without the bit, user 7 the bit without the role, and both count.
    participant(2, { asCoHost }).answers().set(&IQorUser::GetCapabilities, 0x02000000u);
    participant(3, { asCoHost });
    participant(4);
    participant(5, { asWaiting });
    participant(6, { asViewOnly });
    participant(7).answers().set(&IQorUser::GetCapabilities, 0x02000000u);
    EXPECT_EQ(users().getEnableVotePanelistCount(), 3) << "users 3, 4 and 7";
}

TEST_F(VMUserHelperTest, TheWaitingRoomInListOrder)
{
    EXPECT_EQ(users().getFirstWaitingUserId(), -1) << "nobody waits: -1, not 0";
    participant(4);
    participant(9, { asWaiting });
    participant(6, { asWaiting, asViewOnly });
    participant(3, { asWaiting });

    const auto waiting = users().getWaitingUsersArray();
    ASSERT_TRUE(waiting.has_value());
    std::vector<uint32_t> ids;
    for (const auto& user : *waiting)
        ids.push_back(user->userId());
    // The order is that of joining, not of the ids, so 9 comes before 3 and is also the first
    // waiting user below.
    EXPECT_EQ(ids, (std::vector<uint32_t> { 9, 3 })) << "view-only attendees are not in the waiting list";
    EXPECT_EQ(users().getWaitingUserCount(), 2);
    EXPECT_EQ(users().getFirstWaitingUserId(), 9);
}

TEST_F(VMUserHelperTest, TheOnlyRaisedHandNamePrefersAPanelist)
{
    auto& qa = confApp().qaComponent();
    qa.addAttendee(20, QorString("jid20"), QorString("Attendee")).setHandRaised(true);
    EXPECT_EQ(users().getTheOnlyRaiseHandUserName(), "Attendee");

    participant(1).info().screenName = QorString("Nobody");
    // The reference is used again after user 3 has been added, so participant() must return one
    // that stays valid when more users join.
    auto& raised = participant(2, { withHandRaised });
    raised.info().screenName = QorString("Panelist");
    participant(3, { withHandRaised, asViewOnly }).info().screenName = QorString("Viewer");
    EXPECT_EQ(users().getTheOnlyRaiseHandUserName(), "Panelist");
    // User 3 also has a hand raised but is view-only, so only user 2 counts as a panelist.
    EXPECT_EQ(users().getPanelistRaiseHandUserCount(), 1);

    raised.info().screenName = QorString();
    EXPECT_EQ(users().getTheOnlyRaiseHandUserName(), "Attendee") << "a panelist without a name gives way";
}

TEST_F(VMUserHelperTest, AutomaticSharingAddressesOtherCapablePanelists)
{
    EXPECT_EQ(users().getSupportAutoShareUsersIdArray(), std::nullopt) << "no local user";
    confApp().setMyUserId(1).answers().set(&IQorUser::GetCapabilities, 0x01u);
    confApp().confStatus().setMyUserId(1);
    // The explicit reference return type is needed: with a deduced type the lambda would return by
    // value, and the chained set() would not reach the simulated user.
    auto remoteCapable = [](sim::SimUser& user) -> sim::SimUser& {
        user.answers().set(&IQorUser::GetCapabilities, 0x01u);
        return user;
    };
    confApp().user(1)->answers().set(&IQorUser::IsSupportAutoShare, true);
    remoteCapable(participant(2)).answers().set(&IQorUser::IsSupportAutoShare, true);
    remoteCapable(participant(3, { asViewOnly })).answers().set(&IQorUser::IsSupportAutoShare, true);
    remoteCapable(participant(4));
    participant(5).answers().set(&IQorUser::IsSupportAutoShare, true);

    // Capability bit 0x01 alone decides this list, so the local user 1 and the view-only user 3
    // are in it and user 5 is not.
    EXPECT_EQ(users().getCanRemoteControlUserIdArray(), (std::vector<uint32_t> { 1, 2, 3, 4 }));
    // User 2 alone passes each condition: 1 is the local user, 3 is view-only, 4 does not support
    // automatic sharing and 5 lacks the capability bit.
    EXPECT_EQ(users().getSupportAutoShareUsersIdArray(), (std::vector<uint32_t> { 2 }));
    // With a local user present, no match gives an empty list, unlike the nullopt at the start.
    EXPECT_EQ(users().getSupportAutoRebootUsersIdArray(), std::vector<uint32_t> {});
}

TEST_F(VMUserHelperTest, WebinarAttendeesByUserIdJidAndFilter)
{
    auto& qa = confApp().qaComponent();
    qa.addAttendee(20, QorString("jid20"), QorString("Ann Lee"));
    qa.addAttendee(21, QorString("jid21"), QorString("Bob"));

    EXPECT_EQ(users().getWebinarUserByUserId(21), users().getWebinarUserByJid("jid21"));
    // Two failed lookups would also compare equal above, so this shows that a user was really
    // found.
    EXPECT_NE(users().getWebinarUserByUserId(21), nullptr);
    EXPECT_EQ(users().getWebinarUserByUserId(99), nullptr);
    EXPECT_EQ(users().getWebinarUserByJid(""), nullptr);
    const auto all = users().getFilterBuddyListByKey("");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 2u) << "an empty filter finds everyone";
    // The key matches inside the name "Ann Lee", not just at its start.
    const auto found = users().getFilterBuddyListByKey("Lee");
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front()->userId(), 20u);
    EXPECT_EQ(found->front()->jid(), "jid20");
}

} // namespace
} // namespace confui::test
