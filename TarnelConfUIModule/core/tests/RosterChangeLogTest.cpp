// The running meeting's log of roster changes names the users that the
// roster's joins and leaves, the audio status and the user events name, and
// answers nothing for a mark taken before users changed in ways only a walk
// reads: an update of a user's data, a "many users" update closing no
// record, an event that may change many users, a change of roles or of the
// meeting. It keeps a bounded number of names.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/NotificationCenter.h"
#include "business/ConfUIRecords.h"
#include "confui/test/MeetingTest.h"
#include "core/RosterChangeLog.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"

namespace confui::test {
namespace {

constexpr uint32_t kLogMe = 16778240;
constexpr uint32_t kLogOthers = 4;
constexpr uint32_t kLogReady = 8;
constexpr uint32_t kLogRosterChange = 2;
constexpr uint32_t kLogAudioStatus = 9;
constexpr uint32_t kLogJoined = 1;
constexpr uint32_t kLogLeft = 3;
constexpr uint32_t kLogUpdated = 4;
// Stands for a change kind the log doesn't know; the table expects such a record to void earlier
// marks instead of being skipped.
constexpr uint32_t kLogUnknownChange = 99;
// The expected lists below put this id before kLogSecond, so it has to stay the smaller of the
// two.
constexpr uint32_t kLogFirst = kLogMe + 1;
constexpr uint32_t kLogSecond = kLogMe + 2;

class RosterChangeLogTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kLogMe, kLogOthers));
        ASSERT_TRUE(layer().raiseConfStatus(kLogReady, 0));
        advance(1.0);
        // A fatal failure here keeps the test body from running, which is why the tests
        // dereference log() without checking it.
        ASSERT_NE(log(), nullptr);
    }

    static std::shared_ptr<RosterChangeLog> log() { return RosterChangeLog::ofRunningMeeting(); }
    // The assertion ends only this helper when the event is refused; the calling test carries on
    // to its own expectations.
    void roster(uint32_t event, std::vector<QorRosterChange_s> changes) { ASSERT_TRUE(layer().raiseRosterEvent(event, changes)); }
};

TEST_F(RosterChangeLogTest, EachEventNamesItsUsersOrSaysThatUsersChangedUnnamed)
{
    const struct {
        const char* name;
        // Runs inside the loop, once the mark is taken, and not while the table is built.
        std::function<void()> happen;
        // An empty list means that no user the log tracks has changed; nullopt means the log can't
        // tell, so the caller has to walk all users. Names come back ascending and without
        // repeats: joining kLogSecond and then removing kLogFirst gives { kLogFirst, kLogSecond }.
        std::optional<std::vector<uint32_t>> named;
    } cases[] = {
        { "a join and a leave", [this] { roster(kLogRosterChange, { { kLogSecond, kLogJoined }, { kLogFirst, kLogLeft } }); },
          std::vector<uint32_t> { kLogFirst, kLogSecond } },
        { "a join twice", [this] { roster(kLogRosterChange, { { kLogFirst, kLogJoined }, { kLogFirst, kLogJoined } }); },
          std::vector<uint32_t> { kLogFirst } },
        { "an update", [this] { roster(kLogRosterChange, { { kLogFirst, kLogUpdated } }); }, std::nullopt },
        { "an audio status", [this] { roster(kLogAudioStatus, { { kLogSecond, 0 } }); },
          std::vector<uint32_t> { kLogSecond } },
        { "a raised hand", [this] { ASSERT_TRUE(layer().raiseUserEvent(35, kLogFirst)); },
          std::vector<uint32_t> { kLogFirst } },
        { "a video status", [this] { ASSERT_TRUE(layer().raiseUserEvent(3, kLogFirst)); }, std::vector<uint32_t> {} },
        { "a roster record of no known kind", [this] { roster(kLogRosterChange, { { kLogFirst, kLogUnknownChange } }); },
          std::nullopt },
        { "many users updated", [this] { roster(kLogRosterChange, { { 0, kLogUpdated } }); }, std::nullopt },
        { "a new host", [this] { ASSERT_TRUE(layer().raiseUserEvent(1, kLogFirst)); }, std::nullopt },
        { "a user event of no known kind", [this] { ASSERT_TRUE(layer().raiseUserEvent(2, kLogFirst)); }, std::nullopt },
        { "a meeting status", [this] { ASSERT_TRUE(layer().raiseConfStatus(3, 0)); }, std::nullopt },
        { "a change of co-host", [] { base::NotificationCenter::defaultCenter()->post("Noti_CoHost_Changed"); },
          std::nullopt },
    };
    for (const auto& c : cases) {
        // All cases share one log, so each takes its own mark; a case that follows an unnamed
        // change can still expect names.
        const RosterChangeLog::Mark mark = log()->mark();
        c.happen();
        EXPECT_EQ(log()->namedSince(mark), c.named) << c.name;
        // Even right after an unnamed change, a fresh mark gives an empty list and not nullopt.
        EXPECT_EQ(log()->namedSince(log()->mark()), std::vector<uint32_t> {}) << c.name << ": nothing since now";
    }
}

TEST_F(RosterChangeLogTest, AMarkFromBeforeAnUnnamedChangeNoLongerReachesBack)
{
    const RosterChangeLog::Mark before = log()->mark();
    roster(kLogRosterChange, { { kLogFirst, kLogLeft } });
    log()->changedUnnamed();
    const RosterChangeLog::Mark after = log()->mark();
    roster(kLogRosterChange, { { kLogSecond, kLogLeft } });
    // The leave of kLogFirst was named after this mark, yet the later unnamed change voids the
    // whole answer; a partial list would hide that other users changed.
    EXPECT_EQ(log()->namedSince(before), std::nullopt);
    EXPECT_EQ(log()->namedSince(after), (std::vector<uint32_t> { kLogSecond }));
    // A mark ahead of the log's current one gets nullopt, since an empty list would wrongly claim
    // that nothing changed.
    EXPECT_EQ(log()->namedSince(log()->mark() + 1), std::nullopt) << "a mark the log never gave";
}

TEST_F(RosterChangeLogTest, SoManyNamesAreForgottenAsAnUnnamedChange)
{
    const RosterChangeLog::Mark mark = log()->mark();
    // The same user is named 5000 times, so the bound counts entries and not distinct users. The
    // round count must stay above that bound for the expectation below to hold.
    for (uint32_t round = 0; round < 5000; ++round)
        log()->userAudioChanged(kLogFirst);
    EXPECT_EQ(log()->namedSince(mark), std::nullopt);
    // Overflow voids only older marks: one taken afterwards names users as usual.
    const RosterChangeLog::Mark later = log()->mark();
    log()->userAudioChanged(kLogSecond);
    EXPECT_EQ(log()->namedSince(later), (std::vector<uint32_t> { kLogSecond }));
}

} // namespace
} // namespace confui::test
