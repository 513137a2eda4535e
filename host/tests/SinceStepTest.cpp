// What the checks look among stays small however long or large the meeting:
// the first match of each announced call check, each distinct notification
// once, the last few of the rest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/test/PlatformTest.h"
#include "business/IQorConfMgrAPI.h"
#include "host/CallsSinceStep.h"
#include "host/LastSeen.h"
#include "host/NotificationsSinceStep.h"
#include "host/Scenario.h"
#include "host/ScenarioChecks.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"

namespace host {
namespace {

// LastSeen keeps a run of texts for a failure message: list() joins up to eight of the latest,
// oldest first, while count() goes on counting everything added.
TEST(LastSeenTest, ListsTheLastEightOfARunAndSaysWhenThereWereMore)
{
    struct Case {
        int items;
        const char* list;
    };
    // The edges are an empty run, which reads "none" and not an empty text, and exactly eight
    // items, which are listed whole without the leading "... ". That mark appears only once
    // something has been dropped: after 100,000 items, 99,992 to 99,999 are left.
    const Case cases[] = {
        { 0, "none" },
        { 3, "item 0, item 1, item 2" },
        { 8, "item 0, item 1, item 2, item 3, item 4, item 5, item 6, item 7" },
        { 100'000, "... item 99992, item 99993, item 99994, item 99995, item 99996, item 99997, item 99998, item 99999" },
    };
    for (const Case& c : cases) {
        LastSeen<> seen;
        for (int i = 0; i < c.items; ++i)
            seen.add("item " + std::to_string(i));
        EXPECT_EQ(seen.list(), c.list) << c.items;
        EXPECT_EQ(seen.count(), static_cast<size_t>(c.items));
    }
}

// Feeds every call the simulated conference app records straight into a CallsSinceStep. The log is
// declared before the app because the app is built on it, and the listener writes to m_calls
// through this, so it is taken off the log before the members go.
class CallsSinceStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With a kept limit of zero the log stores no call and only passes it on, so whatever
        // m_calls answers later it must have kept for itself.
        m_log.setKeptLimit(0);
        m_listener = m_log.addListener([this](const sim::CallRecord& call) { m_calls.add(call); });
    }
    void TearDown() override { m_log.removeListener(m_listener); }

    sim::CallLog m_log;
    sim::CallLog::ListenerId m_listener { 0 };
    sim::SimConfApp m_conf { m_log };
    CallsSinceStep m_calls;
};

// A poll repeated every tenth of a second for an hour, and every user of a
// thousand asked the same few questions: only the first match of each
// watched check and the last few calls are kept, and the first match is
// found after any number of calls.
TEST_F(CallsSinceStepTest, OnlyTheWatchedChecksFirstMatchesAndTheLastFewCallsAreKept)
{
    // Watches have to be announced before the calls they are to catch. One without arguments takes
    // the first call of the operation whatever it was given; one with a text takes the first call
    // whose arguments contain it. So HandleUserCmd(3, 7) answers the first watch, the later
    // HandleUserCmd(3, 8) answers the second, and "4, " stays unanswered.
    const auto command = sim::operationKey(&IQorConfMgrAPI::HandleUserCmd);
    m_calls.watch(command, std::nullopt);
    m_calls.watch(command, std::string("3, 8"));
    m_calls.watch(command, std::string("4, "));
    m_calls.watch(command, std::string("3, 8")); // the same check twice is one watch
    m_conf.HandleUserCmd(3, 7);
    // The argument alternates between 0 and 1. The last tick, 35,999, passes 1, which fixes the
    // order of the calls listed further down.
    for (int tick = 0; tick < 36'000; ++tick)
        m_conf.HandleConfCmd(tick % 2);
    // A thousand users answer three questions each, 3,000 calls in all. Every user is an object of
    // its own, yet all their calls go under the single interface IQorUser. Adding a user is not a
    // recorded call, as the total below shows.
    for (uint32_t user = 0; user < 1'000; ++user)
        for (int question = 0; question < 3; ++question)
            m_conf.addUser(16778240 + user).IsPureCallInUser();
    m_conf.HandleUserCmd(3, 8);

    EXPECT_EQ(m_log.total(), 1u + 36'000u + 3'000u + 1u);
    // 39,002 calls were made, but what is kept depends only on the watches answered and the
    // interfaces called: with lists of eight that is at most 2 + 2 * 8 = 18 entries, and neither
    // the ticks nor the users add to it.
    EXPECT_LE(m_calls.keptCount(), 2u + 2u * LastSeen<>::kListLength) << "two matches, the last few of two interfaces";
    EXPECT_EQ(m_calls.find(command, std::nullopt), "IQorConfMgrAPI#10 HandleUserCmd(3, 7)");
    EXPECT_EQ(m_calls.find(command, std::string("3, 8")), "IQorConfMgrAPI#10 HandleUserCmd(3, 8)");
    EXPECT_EQ(m_calls.find(command, std::string("4, ")), std::nullopt);
    // The call HandleUserCmd(3, 7) did happen and is even kept as the match of the watch without
    // arguments. A find is answered by its own watch alone, so the same question has to be
    // announced first and then asked.
    EXPECT_EQ(m_calls.find(command, std::string("3, 7")), std::nullopt) << "a check nobody announced sees nothing";
    // The last eight calls on this interface are seven ticks, 35,993 to 35,999, and the closing
    // user command. Calls on IQorUser made in between take no place in this list, as each
    // interface has its own.
    EXPECT_EQ(m_calls.seenOn("IQorConfMgrAPI"),
              "... IQorConfMgrAPI#11 HandleConfCmd(1), IQorConfMgrAPI#11 HandleConfCmd(0), IQorConfMgrAPI#11 HandleConfCmd(1), "
              "IQorConfMgrAPI#11 HandleConfCmd(0), IQorConfMgrAPI#11 HandleConfCmd(1), IQorConfMgrAPI#11 HandleConfCmd(0), "
              "IQorConfMgrAPI#11 HandleConfCmd(1), IQorConfMgrAPI#10 HandleUserCmd(3, 8)")
        << "every call counts in what was seen, repeats too";
    EXPECT_NE(m_calls.seenOn("IQorUser").find("IQorUser[user "), std::string::npos) << m_calls.seenOn("IQorUser");
    EXPECT_EQ(m_calls.seenOn("IQorAudioAPI"), "none");

    // Clearing forgets the matches and the last calls but not what is watched. The "4, " watch,
    // unanswered until now, therefore catches the call made after it without being announced
    // again.
    m_calls.clear();
    EXPECT_EQ(m_calls.keptCount(), 0u);
    EXPECT_EQ(m_calls.find(command, std::nullopt), std::nullopt);
    EXPECT_EQ(m_calls.seenOn("IQorConfMgrAPI"), "none");
    m_conf.HandleUserCmd(4, 1);
    EXPECT_EQ(m_calls.find(command, std::string("4, ")), "IQorConfMgrAPI#10 HandleUserCmd(4, 1)") << "the watches stay";
}

// The description is handed over as a function and run only for a name not seen before, so a
// notification repeated thousands of times costs no more text. The counter inside the function
// shows how often it ran: once for Noti_Level at i = 0 and once for Noti_Poll at i = 1.
TEST(NotificationsSinceStepTest, EachNameKeepsItsFirstDescriptionAndTheRestAreCounted)
{
    NotificationsSinceStep seen;
    int described = 0;
    for (int i = 0; i < 50'000; ++i)
        seen.add(i % 2 ? "Noti_Poll" : "Noti_Level", [&] { return "described " + std::to_string(++described); });

    EXPECT_EQ(seen.distinctCount(), 2u);
    EXPECT_EQ(described, 2) << "only the first of a name is described";
    EXPECT_EQ(seen.find("Noti_Level"), "described 1");
    EXPECT_EQ(seen.find("Noti_Poll"), "described 2");
    EXPECT_EQ(seen.find("Noti_User_Join"), std::nullopt);
    // Unlike the descriptions, this list holds bare names with their repeats, in the order they
    // came. The last eight adds are i = 49,992 to 49,999, so it begins with Noti_Level and ends
    // with Noti_Poll.
    EXPECT_EQ(seen.seen(), "... Noti_Level, Noti_Poll, Noti_Level, Noti_Poll, Noti_Level, Noti_Poll, Noti_Level, Noti_Poll");
}

class ScenarioChecksBoundTest : public base::test::PlatformTest {
protected:
    // Reads one step the way a scenario file is read, by wrapping its JSON in an events list and
    // taking the first step. A text that can't be read fails the test and yields an empty
    // expectation, so nothing is dereferenced. The step must be an expectation: std::get throws
    // for another kind.
    Expectation expectation(const std::string& step)
    {
        auto read = ScenarioReader::readText(R"({ "events": [ )" + step + " ] }");
        EXPECT_TRUE(read.scenario) << read.error;
        if (!read.scenario || read.scenario->steps.empty())
            return {};
        return std::get<Expectation>(read.scenario->steps.front());
    }
};

// The host's log keeps no calls: the checks still see what the last step
// caused, however many calls and notifications came after.
TEST_F(ScenarioChecksBoundTest, ChecksSeeTheCallsAndNotificationsOfTheLastStepThroughALongStretch)
{
    sim::SimBusinessLayer business;
    business.calls().setKeptLimit(0);
    ScenarioChecks checks(business.calls());
    const char* const sevenCheck = R"({ "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd", "args": "3, 7" })";
    const char* const twoCheck = R"({ "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd", "args": "1, 2" })";
    // Both call checks are announced before the first call, because a call check finds only
    // matches caught since it was announced. The notification checks below need no such notice, as
    // the first of every name is kept.
    checks.willCheck(expectation(sevenCheck));
    checks.willCheck(expectation(twoCheck));
    auto* center = base::NotificationCenter::defaultCenter();
    business.confApp().HandleUserCmd(1, 2);
    // Taking a step starts a new stretch. HandleUserCmd(1, 2) came before it and no longer counts,
    // although its check was already announced, which is why twoCheck must fail below.
    checks.stepTaken();
    business.confApp().HandleUserCmd(3, 7);
    center->post("Noti_Muted", {}, base::Dictionary { { "Param_User_ID", int32_t { 7 } } });
    // The 20,000 repeats push HandleUserCmd(3, 7) and Noti_Muted far out of the last few, so they
    // can be found only as a kept first match and a kept first description.
    for (int tick = 0; tick < 20'000; ++tick) {
        business.confApp().HandleConfCmd(8);
        center->post("Noti_Poll");
    }

    struct Case {
        const char* step;
        bool ok;
        const char* text;
    };
    // Each text is only the beginning of the outcome, compared with rfind at position 0, so the
    // failing cases needn't spell out all eight entries of the list.
    const Case cases[] = {
        { sevenCheck, true, "sees business call IQorConfMgrAPI#10 HandleUserCmd(3, 7)" },
        { twoCheck, false, "expected business call IQorConfMgrAPI::HandleUserCmd with arguments containing \"1, 2\" but saw on "
                 "IQorConfMgrAPI: ... IQorConfMgrAPI#11 HandleConfCmd(8), IQorConfMgrAPI#11 HandleConfCmd(8), " },
        { R"({ "time": 1, "expect": "notification", "name": "Noti_Muted" })", true,
          "sees notification Noti_Muted {Param_User_ID: 7}" },
        { R"({ "time": 1, "expect": "notification", "name": "Noti_User_Left" })", false,
          "expected notification Noti_User_Left but saw: ... Noti_Poll, Noti_Poll, " },
    };
    for (const Case& c : cases) {
        const auto outcome = checks.check(expectation(c.step));
        EXPECT_EQ(outcome.ok, c.ok) << c.step << "\n" << outcome.text;
        EXPECT_EQ(outcome.text.rfind(c.text, 0), 0u) << outcome.text;
    }
    // The log itself kept nothing, so the outcomes came from what the checks gathered. Its total
    // still counts the call before the step as well: 1 + 1 + 20,000.
    EXPECT_EQ(business.calls().size(), 0u);
    EXPECT_EQ(business.calls().total(), 20'002u);
}

} // namespace
} // namespace host
