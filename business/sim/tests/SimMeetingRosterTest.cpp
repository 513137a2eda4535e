/*
 * Checks the scripted meeting that other tests build on: who is in it after joinMeeting, and how
 * joins, leaves, speech, chat, mutes, video and the waiting room change it. Each SimMeetingRoster
 * call changes the simulated conference's state and tells the registered sink within the same
 * call, so no test here moves the clock. The tests then compare the sink's lines with what the
 * conference's interfaces answer. The sink must be registered before the join, because that join
 * is itself one of the events checked.
 */
#include "sim/SimMeetingRoster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/ConfUIRecords.h"
#include "business/IQorConfContext.h"
#include "sim/SimChatStore.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"
#include "sim/test/BusinessTest.h"
#include "sim/test/RosterSink.h"

namespace sim {
namespace {

using test::RosterSink;

class SimMeetingRosterTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        layer().setConfUISink(&sink);
    }
    // The layer holds a plain pointer to the sink member, so it is cleared before the base class
    // takes its own setup down.
    void TearDown() override
    {
        layer().setConfUISink(nullptr);
        BusinessTest::TearDown();
    }

    SimConfApp& conf() { return layer().confApp(); }
    RosterSink sink;
};

TEST_F(SimMeetingRosterTest, JoiningAMeetingGivesTheLocalUserAndNamedParticipantsInOneRosterEvent)
{
    // Local user 100 and 30 participants, who get the ids 101 to 130.
    ASSERT_TRUE(SimMeetingRoster::joinMeeting(layer(), 100, 30));

    // All 31 people arrive in a single event. The size is asserted because the next lines read
    // element 0.
    ASSERT_EQ(sink.heard.size(), 1u);
    EXPECT_TRUE(sink.heard[0].starts_with("roster 2: 100/1 101/1 102/1")) << sink.heard[0];
    // The last entry is the thirtieth participant: 100 + 30 = 130.
    EXPECT_TRUE(sink.heard[0].ends_with(" 130/1")) << sink.heard[0];
    // 30 participants and the local user, who is in the list too.
    EXPECT_EQ(conf().GetUserList()->GetUserCount(), 31);
    EXPECT_EQ(conf().GetUserList()->GetMySelf()->GetUserId(), 100u);
    EXPECT_EQ(conf().GetConfContext()->GetMeetingNumber().str(), SimMeetingRoster::kMeetingNumber);
    // The local user is in the meeting's audio by computer, unmuted, and sends video from a camera.
    EXPECT_TRUE(conf().confStatus().IsMyself(100));
    EXPECT_EQ(conf().audio().GetAudioType(), 0);
    EXPECT_EQ(conf().user(100)->GetAudioStatus()->audioType, 0);
    EXPECT_FALSE(conf().user(100)->GetAudioStatus()->isMuted);
    EXPECT_NE(conf().user(100)->GetVideoStatus()->hasSource, 0);
    EXPECT_TRUE(conf().confContext().IsAutoStartVideo()) << "the video on from the start, as the meeting tells";
    // 101 is the first id after the local user's own.
    EXPECT_EQ(conf().video().GetActiveUserOfMainWindow(), 101u) << "the first participant's video before anyone speaks";
    std::vector<QorDeviceInfo_s> cameras;
    conf().video().GetCameraList(cameras);
    EXPECT_EQ(cameras.size(), 1u);
    int32_t gallery = 0;
    // The answer comes in two places, the return value and the gallery output. The two outputs the
    // test does not need are passed as null.
    EXPECT_NE(conf().video().CheckVideoPerformance(&gallery, nullptr, nullptr), 0);
    EXPECT_EQ(gallery, 1) << "a computer that can show the gallery";
    // Names, with video and audio states that vary across the roster.
    struct Case {
        uint32_t userId;
        const char* name;
        bool sendsVideo;
        bool muted;
    };
    // The rows cover the four combinations of video and mute. Names go by position after the local
    // user: 101 is index 0 and 130 is index 29, the last name before the list repeats.
    const Case cases[] = {
        { 101, "Ada Okafor", true, false },
        { 103, "Chen Wei", false, false },
        { 105, "Elif Demir", true, true },
        { 130, "Dev Malhotra", false, true },
    };
    for (const auto& c : cases) {
        SimUser* user = conf().user(c.userId);
        // A missing user ends the test here, since the checks that follow use the pointer.
        ASSERT_TRUE(user) << c.userId;
        EXPECT_EQ(user->GetScreenName().str(), c.name);
        // isSending is a number and not a bool, so it is compared with 0 before it is matched with
        // the expected value.
        EXPECT_EQ(user->GetVideoStatus()->isSending != 0, c.sendsVideo) << c.name;
        EXPECT_EQ(user->GetAudioStatus()->isMuted, c.muted) << c.name;
        EXPECT_EQ(user->GetAudioStatus()->audioType, 0) << c.name << " is in the audio by computer, muted or not";
    }
}

TEST_F(SimMeetingRosterTest, ParticipantsJoinLeaveAndSpeakAsTheSinkHearsIt)
{
    SimMeetingRoster::joinMeeting(layer(), 100, 2);
    // Drops the join's own roster event, so the list below holds only what the three calls cause.
    sink.heard.clear();

    EXPECT_TRUE(SimMeetingRoster::participantJoins(layer(), 200, "Priya Nair", false, true));
    EXPECT_TRUE(SimMeetingRoster::activeSpeaker(layer(), 200));
    EXPECT_TRUE(SimMeetingRoster::participantLeaves(layer(), 101));

    // A new speaker is told with two user events, 10 and 12, for the same id. In roster lines the
    // number after the slash tells a join (1) from a leave (3).
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "roster 2: 200/1", "user 10 200", "user 12 200", "roster 2: 101/3" }));
    EXPECT_EQ(conf().user(200)->GetScreenName().str(), "Priya Nair");
    EXPECT_TRUE(conf().user(200)->GetAudioStatus()->isTalking);
    EXPECT_FALSE(conf().user(101)) << "a participant who left is no member";
    // Three people at the start, one joined and one left: 3 + 1 - 1 = 3.
    EXPECT_EQ(conf().GetUserList()->GetUserCount(), 3);
}

// A participant's chat message is kept by the conference under a new id
// with the sender's name, and the chat event names that id.
TEST_F(SimMeetingRosterTest, AParticipantsChatMessageIsKeptAndToldByItsId)
{
    SimMeetingRoster::joinMeeting(layer(), 100, 2);
    sink.heard.clear();
    EXPECT_TRUE(SimMeetingRoster::participantChats(layer(), 101, "Morning all"));
    // The sender is not looked up as a condition: a message from an unknown id is kept and told
    // like the others, and only its name stays empty.
    EXPECT_TRUE(SimMeetingRoster::participantChats(layer(), 999, "from nobody known"));
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "chat chat-1", "chat chat-2" }));
    // The event carries just the id, so whoever hears it has to fetch the text and sender from the
    // chat store, as done here.
    SimChatMessageItem* first = conf().chat().message("chat-1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->contents().content.str(), "Morning all");
    EXPECT_EQ(first->contents().senderId, 101);
    // The name is stored in the message itself and has to equal the one the roster gives for user
    // 101.
    EXPECT_EQ(first->contents().senderName.str(), conf().user(101)->GetScreenName().str());
    EXPECT_GT(first->contents().sendTime, 0);
    EXPECT_EQ(conf().chat().message("chat-2")->contents().senderName.str(), "") << "an unknown sender has no name";
}

TEST_F(SimMeetingRosterTest, MutesAndVideoChangesAreToldAsTheConferenceTellsThem)
{
    SimMeetingRoster::joinMeeting(layer(), 100, 2);
    sink.heard.clear();

    // True means muted for participantAudio, while for participantVideo below it means that video
    // is being sent.
    EXPECT_TRUE(SimMeetingRoster::participantAudio(layer(), 100, true));
    EXPECT_TRUE(SimMeetingRoster::participantAudio(layer(), 101, true));
    EXPECT_TRUE(SimMeetingRoster::participantVideo(layer(), 100, false));
    EXPECT_TRUE(SimMeetingRoster::participantVideo(layer(), 102, true));

    // A mute is a roster event for anyone. A video change is user event 8 in the local user's case
    // and user event 3 in the other participant's.
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "roster 9: 100/0", "roster 9: 101/0", "user 8 100", "user 3 102" }));
    EXPECT_TRUE(conf().user(100)->GetAudioStatus()->isMuted);
    EXPECT_TRUE(conf().user(101)->GetAudioStatus()->isMuted);
    EXPECT_EQ(conf().user(100)->GetVideoStatus()->isSending, 0);
    EXPECT_NE(conf().user(102)->GetVideoStatus()->isSending, 0);
    // A participant who is not in the meeting is only told of.
    EXPECT_TRUE(SimMeetingRoster::participantAudio(layer(), 999, false));
}

// A view binds a participant only when the video interface says they can be
// subscribed, and shows their video or their avatar by the viewport type.
TEST_F(SimMeetingRosterTest, TheVideoInterfaceKnowsWhoCanBeSubscribedAndWhoSendsVideo)
{
    SimMeetingRoster::joinMeeting(layer(), 100, 3);
    // Folds the two answers of GetViewPortType into one: -1 when the call fails, otherwise the
    // type it wrote. The tables below can then hold a single number.
    auto viewPortType = [this](uint32_t userId) {
        int32_t type = -1;
        return conf().video().GetViewPortType(userId, type) ? type : -1;
    };
    struct Case {
        uint32_t userId;
        bool subscribable;
        int32_t type;
    };
    // The same check runs before and after the changes, and the label says which round failed.
    const auto check = [&](const std::vector<Case>& cases, const char* when) {
        for (const auto& c : cases) {
            EXPECT_EQ(conf().video().HasVideo(c.userId) != 0, c.subscribable) << when << " " << c.userId;
            EXPECT_EQ(viewPortType(c.userId), c.type) << when << " " << c.userId;
        }
    };
    // Users who send video have type 2. User 103 joined without video and has type 0 but can still
    // be subscribed. An id that was never in the meeting has no type.
    check({ { 100, true, 2 }, { 101, true, 2 }, { 103, true, 0 }, { 999, false, -1 } }, "joined");

    // Turns 100 off and 103 on, so their types swap. The call for 999 must not bring an unknown
    // user into being.
    SimMeetingRoster::participantVideo(layer(), 100, false);
    SimMeetingRoster::participantVideo(layer(), 103, true);
    SimMeetingRoster::participantVideo(layer(), 999, true);
    SimMeetingRoster::participantLeaves(layer(), 101);
    SimMeetingRoster::participantJoins(layer(), 200, "Priya Nair", false, false);
    // User 101 left while sending video: the type is still 2, but HasVideo now says no. A view
    // therefore has to ask HasVideo first and must not rely on the type alone.
    check({ { 100, true, 0 }, { 101, false, 2 }, { 103, true, 2 }, { 999, false, -1 }, { 200, true, 0 } }, "changed");
}

// The context and the local user's object both say the user waits, and the
// sink hears that the silent mode changed; admitting the user undoes both.
TEST_F(SimMeetingRosterTest, TheWaitingRoomIsReportedByTheContextAndTheLocalUserAndToldToTheSink)
{
    SimMeetingRoster::joinMeeting(layer(), 100, 2);
    sink.heard.clear();

    EXPECT_TRUE(SimMeetingRoster::waitingRoom(layer(), true));
    EXPECT_TRUE(conf().confContext().IsInSilentMode());
    EXPECT_EQ(conf().user(100)->GetSilentModeState(), 1);
    EXPECT_EQ(conf().user(101)->GetSilentModeState(), 0) << "only the local user waits";

    EXPECT_TRUE(SimMeetingRoster::waitingRoom(layer(), false));
    EXPECT_FALSE(conf().confContext().IsInSilentMode());
    EXPECT_EQ(conf().user(100)->GetSilentModeState(), 0);
    // Entering and leaving give the same event with the same value, so the sink cannot tell them
    // apart and has to ask the context for the current state.
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "status 40 0", "status 40 0" }));
}

TEST_F(SimMeetingRosterTest, NamesRepeatWithANumberPastTheListAndNothingIsToldWithoutASink)
{
    // The list has 30 names. Index 30 starts the second round, hence the 2, and index 61 is 2 * 30
    // + 1: the second name in the third round.
    EXPECT_EQ(SimMeetingRoster::participantName(0), "Ada Okafor");
    EXPECT_EQ(SimMeetingRoster::participantName(30), "Ada Okafor 2");
    EXPECT_EQ(SimMeetingRoster::participantName(61), "Bruno Salas 3");
    // Takes away the sink that SetUp registered. TearDown sets it to null again, which changes
    // nothing.
    layer().setConfUISink(nullptr);
    EXPECT_FALSE(SimMeetingRoster::activeSpeaker(layer(), 12345)) << "no sink, and an unknown user";
}

} // namespace
} // namespace sim
