// The link to the assistant program: its start, watch and restart, the drain
// of what its channel queued, and a channel that cannot open.
#include <csignal>

#include <gtest/gtest.h>

#include "phone/assistant/VelaAssistantApp.h"
#include "phone/sipcall/VelaSIPCallDelegate.h"
#include "phone/tests/AssistantLinkTestSupport.h"

namespace ptui::test {
namespace {

using Str = Qor::CStringT<char>;

// Starts the link and puts two listeners on its server, so that a test can tell delivery to
// everyone from delivery to one.
class AssistantLinkDrainTest : public AssistantLinkTest {
protected:
    void SetUp() override
    {
        AssistantLinkTest::SetUp();
        // A fatal failure here skips the test body, so the tests can use server() without checking
        // it first.
        ASSERT_TRUE(manager().StartAssistant());
        server()->AddListener(&first);
        server()->AddListener(&second);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp or after a test in which the stop message took
        // the server away, so there may be no server to leave.
        if (server()) {
            server()->RemoveListener(&first);
            server()->RemoveListener(&second);
        }
        // Comes last, so that both listeners are off the server before the base fixture cleans up.
        AssistantLinkTest::TearDown();
    }
    RecordingAssistantListener first;
    RecordingAssistantListener second;
};

TEST_F(AssistantLinkDrainTest, CallNoticesQueuedByTheChannelThreadReachEveryListenerInOneTickInOrderWithTheirValues)
{
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallStatusUpdateNotification>(Str("c1"), 3, Str("sip:ann@example.org"), Str("100"),
                                                                                      Str("Ann"), 1));
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallTerminatedNotification>(Str("c1"), Str("sip:ann@example.org"), Str("100"),
                                                                                    Str("Ann"), 2, 1));
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification>(Str("c2"), Str("sip:bo@example.org"), Str("200"),
                                                                                  Str("Bo"), 1));
    // All three notices wait in the queue by now, so this single tick has to deliver the lot.
    tick();
    // Each line is the notice's word followed by its values in argument order: the 3 is the
    // status, the 2 the reason, and the closing 1s are the incoming and ring flags.
    const std::vector<std::string> expected { "status c1 3 sip:ann@example.org 100 Ann 1", "terminated c1 sip:ann@example.org 100 Ann 2 1",
                                              "incoming c2 sip:bo@example.org 200 Bo 1" };
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(second.heard, expected);
    EXPECT_FALSE(server()->HasQueuedMessage());
}

TEST_F(AssistantLinkDrainTest, AMessageQueuedWhileTheDrainRunsArrivesInTheSameTick)
{
    // Runs inside the drain, so the new notice joins the queue being emptied. The test for
    // "incoming" matters: without it the resulting "service 5" would queue another notice, and
    // that one another, without end.
    first.onHeard = [this](const std::string& line) {
        if (line.starts_with("incoming"))
            arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(5));
    };
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnCallIncomingNotification>(Str("c2"), Str("u"), Str("n"), Str("d"), 0));
    tick();
    // The other listener's record shows that the message under way is still delivered to it, and
    // that the late one follows in order.
    EXPECT_EQ(second.heard, (std::vector<std::string> { "incoming c2 u n d 0", "service 5" }));
}

TEST_F(AssistantLinkDrainTest, EveryAnswerOfTheCatalogueReachesItsOperation)
{
    // The messages are held by unique_ptr, so the cases sit in a plain array: a vector cannot be
    // filled from a braced list of move-only elements.
    struct Case {
        std::unique_ptr<Qor::QorMQ_Msg> msg;
        std::string heard;
    };
    // The label tells which operation was called and the number shows that the value came through.
    // The registrar and CEC load answers carry unsigned results, hence 4u and 2u.
    Case cases[] = {
        { assistantMessage<CTNMBMessage_Assistant_SIP_RegistrarResponse>(4u), "registrar 4" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_OnRegistrarNotification>(1, 403, Str("Forbidden")), "onRegistrar 1 403 Forbidden" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_ConfigureAudioResponse>(6), "configureAudio 6" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_ResponseCallResponse>(7), "responseCall 7" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_CallPeerResponse>(8), "callPeer 8" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_MuteCallResponse>(1), "muteCall 1" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_SendDTMFResponse>(9), "sendDTMF 9" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_EnableAudioResponse>(10), "enableAudio 10" },
        { assistantMessage<CTNMBMessage_Assistant_SIP_UnloadServiceResponse>(11), "unload 11" },
        { assistantMessage<CTNMBMessage_Assistant_CEC_LoadResponse>(2u), "cecLoad 2" },
        { assistantMessage<CTNMBMessage_Assistant_CEC_UnloadResponse>(12), "cecUnload 12" },
        { assistantMessage<CTNMBMessage_Assistant_CEC_PowerOnResponse>(13), "cecPowerOn 13" },
        { assistantMessage<CTNMBMessage_Assistant_CEC_StandByResponse>(14), "cecStandBy 14" },
    };
    for (Case& c : cases) {
        // Cleared before each message, so comparing the whole record also catches an answer
        // delivered twice or to a second operation.
        first.heard.clear();
        arrive(std::move(c.msg));
        tick();
        EXPECT_EQ(first.heard, std::vector<std::string> { c.heard });
    }
}

TEST_F(AssistantLinkDrainTest, TheUnregistrationAnswerUnknownTypesAndAMessageLackingItsFirstFieldReachNobody)
{
    // A well-formed answer that no listener operation takes; it has to leave the queue without a
    // trace.
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_UnRegistrarResponse>(0u));
    // A known message under a type code the catalogue does not have.
    arrive(std::make_unique<Qor::QorMQ_Msg>(40999, [] {
        // The bytes are copied out because the message they belong to ends with this lambda. The
        // payload is valid, so only the unknown type code can keep it from being delivered.
        auto msg = assistantMessage<CTNMBMessage_Assistant_SIP_CallPeerResponse>(1);
        return std::vector<uint8_t>(msg->GetData(), msg->GetData() + msg->GetDataLength());
    }()));
    // Has every value of an incoming call notice except the call ID, the first field. The whole
    // notice must be dropped, not delivered with an empty ID.
    Qor::Archive::ArchiveRecord withoutCallID { CTNMBMessage_Assistant_SIP_OnCallIncomingNotification::kMsgName,
                                                CTNMBMessage_Assistant_SIP_OnCallIncomingNotification::kTypeCode,
                                                { { "PeerURI", std::string("u") },
                                                  { "PeerNumber", std::string("n") },
                                                  { "PeerDisplayName", std::string("d") },
                                                  { "NeedRing", int32_t(1) } } };
    arrive(std::make_unique<Qor::QorMQ_Msg>(40114, *Qor::Archive::EncodeArchiveRecord(withoutCallID)));
    // Five bytes cannot hold the fields of a notice, so this covers a payload that ends too early.
    arrive(std::make_unique<Qor::QorMQ_Msg>(40114, std::vector<uint8_t> { 'Q', 'A', 'R', 'C', 1 }));
    tick();
    EXPECT_TRUE(first.heard.empty());
    EXPECT_TRUE(second.heard.empty());
    EXPECT_FALSE(server()->HasQueuedMessage()) << "each went, undelivered";
}

TEST_F(AssistantLinkDrainTest, TheStopMessageInTheMiddleOfADrainStopsItAndTheRestGoesWithTheServer)
{
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(1));
    // Handled within the drain, this takes down the very server whose queue is being emptied, so
    // the loop must not touch the server or its queue afterwards.
    arrive(assistantMessage<CTNMBMessage_NotifyAssistantStop>(1u, Str("VelaAssistant")));
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(2));
    arrive(assistantMessage<CTNMBMessage_Assistant_SIP_OnSIPServiceStatusChangedNotification>(3));
    tick();
    EXPECT_EQ(server(), nullptr);
    for (const auto* listener : { &first, &second }) {
        ASSERT_FALSE(listener->heard.empty());
        // Only the notice ahead of the stop is pinned down, and "service 2" ruled out; what the
        // listeners hear of the stop itself is left open.
        EXPECT_EQ(listener->heard.front(), "service 1");
        EXPECT_EQ(std::ranges::count(listener->heard, "service 2"), 0);
    }
    // The test's record of the channel outlives the channel, so its destruction can be read here.
    EXPECT_TRUE(channels.back()->destroyed);
}

TEST_F(AssistantLinkTest, TheServerServesTheChannelNamedAfterTheAssistantAndAcceptsOnlyThatProcess)
{
    ASSERT_TRUE(manager().StartAssistant());
    ASSERT_EQ(processes->launches().size(), 1u);
    EXPECT_EQ(processes->launches()[0].program, tempDir() / "Host.app/Contents/Frameworks/VelaAssistant");
    EXPECT_EQ(processes->launches()[0].arguments, std::vector<std::string> { "" });
    ASSERT_EQ(channels.size(), 1u);
    // The name ends in the process ID, so each launch gets a channel of its own: process 501 would
    // be served at com.vela.ipc.assistantapp_501.
    EXPECT_EQ(str(channels[0]->name), "com.vela.ipc.assistantapp_" + std::to_string(assistantPid()));
    EXPECT_EQ(channels[0]->peerProcessId, assistantPid());
    EXPECT_TRUE(channels[0]->started);
    // A second start succeeds without launching anything, as the unchanged launch count below
    // confirms.
    EXPECT_TRUE(manager().StartAssistant()) << "a link that is up stays";
    EXPECT_EQ(processes->launches().size(), 1u);
}

TEST_F(AssistantLinkTest, AMissingProgramStartsNothingAndMakesNoSIPService)
{
    // Removed before the first start, so the link fails at the launch, before any process or
    // channel exists.
    std::filesystem::remove(tempDir() / "Host.app/Contents/Frameworks/VelaAssistant");
    RecordingSIPEvents events;
    EXPECT_FALSE(manager().StartAssistant());
    // The service depends on the link, so it is not made either, and the listener passed in stays
    // silent.
    EXPECT_FALSE(manager().InitSIPCallDelegate(&events));
    EXPECT_EQ(GetSIPCallAPI(), nullptr);
    EXPECT_TRUE(processes->launches().empty());
    EXPECT_TRUE(channels.empty());
    // Thirty seconds go well past the five after which a dead assistant is restarted, so a wrongly
    // planned restart would show.
    advance(30);
    tick();
    EXPECT_TRUE(processes->launches().empty()) << "no restart is tried";
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(AssistantLinkTest, AfterADeathTheServiceHearsItStoppedFiveSecondsLaterAndStartsAgainUnderANewChannel)
{
    RecordingSIPEvents events;
    startService(events);
    ASSERT_EQ(events.lines, std::vector<std::string> { "started" });
    // Kept to compare after the restart: callers may hold this pointer across the assistant's
    // death.
    ISIPCallAPI* service = GetSIPCallAPI();
    const pid_t first = assistantPid();

    processes->exit(first, 1);
    // 4.9 and then 0.1 seconds step to either side of the five-second delay: nothing may happen
    // before it, and both the notice and the new launch must come at it.
    advance(4.9);
    EXPECT_EQ(events.lines, std::vector<std::string> { "started" });
    EXPECT_EQ(processes->launches().size(), 1u);
    advance(0.1);
    // The 1 is the restart flag; a stop that is not followed by a restart reads "stopped 0".
    EXPECT_EQ(events.lines, (std::vector<std::string> { "started", "stopped 1" }));
    ASSERT_EQ(processes->launches().size(), 2u);
    EXPECT_NE(assistantPid(), first);
    EXPECT_EQ(str(server()->GetChannelName()), "com.vela.ipc.assistantapp_" + std::to_string(assistantPid()));
    EXPECT_EQ(GetSIPCallAPI(), service) << "the service and its listener stay";
    // The new server already exists, as its channel name shows, so the 0 comes from the service
    // not yet being attached to it.
    EXPECT_EQ(service->CallPeer(Str("sip:x")), 0) << "detached until the new assistant reports its start";

    // Stands for the new assistant reporting its start; the tick then delivers that report, which
    // attaches the service again.
    assistantStarted();
    tick();
    EXPECT_EQ(events.lines, (std::vector<std::string> { "started", "stopped 1", "started" }));
    EXPECT_EQ(service->CallPeer(Str("sip:x")), 1);
}

TEST_F(AssistantLinkTest, TheTwentyFifthDeathIsNotRestarted)
{
    ASSERT_TRUE(manager().StartAssistant());
    // Deaths 1 to 24 each add a launch to the first one, so death 3 leaves 4 launches and death 24
    // leaves 25. Death 25 adds none: min(25, 24) + 1 is still 25.
    for (int death = 1; death <= 25; ++death) {
        // The process ID is read anew in each round because every restart gives the assistant
        // another one.
        processes->exit(assistantPid());
        advance(5.0);
        EXPECT_EQ(processes->launches().size(), size_t(std::min(death, 24) + 1)) << "death " << death;
    }
    EXPECT_EQ(server(), nullptr);
    // Counts the last death too, although no restart followed it.
    EXPECT_EQ(manager().GetRestartCount(), 25);
    advance(60);
    EXPECT_EQ(processes->launches().size(), 25u);
    EXPECT_TRUE(manager().StartAssistant()) << "an explicit start still works";
}

TEST_F(AssistantLinkTest, TheStopMessageTakesTheLinkDownWithoutRestartAndEndsTheAssistantByName)
{
    RecordingSIPEvents events;
    startService(events);
    const pid_t assistant = assistantPid();
    arrive(assistantMessage<CTNMBMessage_NotifyAssistantStop>(1u, Str("VelaAssistant")));
    tick();
    EXPECT_EQ(events.lines, (std::vector<std::string> { "started", "stopped 0" }));
    EXPECT_EQ(server(), nullptr);
    EXPECT_FALSE(manager().IsStarted());
    // Exactly one signal: the assistant is asked to end once, not again by a later step.
    EXPECT_EQ(processes->signalsOf(assistant), std::vector<int> { SIGTERM });
    advance(30);
    // Ending the assistant is itself a process exit, but it must not be taken for a death that
    // calls for a restart.
    EXPECT_EQ(processes->launches().size(), 1u);
    EXPECT_EQ(events.lines.size(), 2u);
}

TEST_F(AssistantLinkTest, AnExplicitStopThenStartNeverYieldsAStoppedNoticeFromTheOldProcess)
{
    RecordingSIPEvents events;
    startService(events);
    const pid_t old = assistantPid();
    manager().StopAssistant();
    // No time passes between stop and start, so the old process's exit may still be unreported
    // when the new link is up; it must not be put down to the new one.
    ASSERT_TRUE(manager().StartAssistant());
    advance(30);
    EXPECT_EQ(processes->signalsOf(old), std::vector<int> { SIGTERM });
    EXPECT_FALSE(processes->isRunning(old));
    EXPECT_EQ(processes->launches().size(), 2u);
    EXPECT_EQ(events.lines, std::vector<std::string> { "started" });

    // Also when the old process dies between the stop and the start.
    processes->exit(assistantPid());
    // Lets the death be noticed without moving the clock, so that the stop comes while the
    // five-second restart delay is still running.
    runLoop().runPending();
    manager().StopAssistant();
    ASSERT_TRUE(manager().StartAssistant());
    advance(30);
    // Two launches from before plus the explicit start; a restart left over from the death would
    // make a fourth.
    EXPECT_EQ(processes->launches().size(), 3u);
}

TEST_F(AssistantLinkTest, AChannelThatCannotOpenIsReportedFromFifteenSecondsOnAtEveryTick)
{
    channelsOpen = false;
    // The start succeeds although the channel does not open: the process runs and the server
    // exists, only without a channel thread.
    ASSERT_TRUE(manager().StartAssistant());
    EXPECT_EQ(server()->GetChannelThread(), nullptr);
    RecordingAssistantListener listener;
    server()->AddListener(&listener);

    // Together with the 0.1 below this makes 15.0 seconds since the start, so the notice is
    // checked just before its limit and at it.
    advance(14.9);
    tick();
    EXPECT_TRUE(listener.heard.empty());
    advance(0.1);
    tick();
    EXPECT_EQ(listener.heard, std::vector<std::string> { "disconnected" });
    tick();
    // No time has passed since the last tick, so the notice is repeated per tick and not per
    // interval.
    EXPECT_EQ(listener.heard.size(), 2u);
    // One attempt at the start and one in each of the three ticks so far.
    EXPECT_GE(channels.size(), 4u) << "every tick tries the channel again";

    channelsOpen = true;
    // This tick opens the channel, and the next one shows that the notices have ended: the count
    // stays at 2.
    tick();
    EXPECT_NE(server()->GetChannelThread(), nullptr);
    tick();
    EXPECT_EQ(listener.heard.size(), 2u);
    // The listener is local to the test, so it has to leave the server before it goes out of
    // scope.
    server()->RemoveListener(&listener);
}

TEST_F(AssistantLinkTest, AChannelThreadsDisconnectReachesTheListenersOnTheMainThreadWhileTheServiceComesAndGoes)
{
    RecordingSIPEvents events;
    startService(events);
    RecordingAssistantListener listener;
    server()->AddListener(&listener);
    // Taken on the main thread and handed to the other one by value, so that the channel thread
    // does not go through the manager.
    VelaAssistantIPCServer* target = server();
    std::thread channelThread([target] {
        for (int i = 0; i < 200; ++i)
            target->OnChannelError();
    });
    // Takes the service away and makes it again while the other thread reports errors, so the set
    // of listeners changes under those reports.
    for (int i = 0; i < 200; ++i) {
        manager().DestroySIPCallDelegate();
        ASSERT_TRUE(manager().InitSIPCallDelegate(&events));
    }
    channelThread.join();
    // All 200 errors are reported once the thread is joined, but the main run loop has not run
    // yet, so nothing may have been delivered.
    EXPECT_TRUE(listener.heard.empty()) << "the notice is the main thread's to give";
    runLoop().runPending();
    // One notice for each error; they are neither merged nor lost while waiting.
    EXPECT_EQ(listener.heard.size(), 200u);
    server()->RemoveListener(&listener);
}

TEST_F(AssistantLinkTest, TerminationDropsTheServiceAndTheLinkAndEndsTheAssistant)
{
    RecordingSIPEvents events;
    startService(events);
    const pid_t assistant = assistantPid();
    // Stands for the end of the application and must undo everything in one call: the service, the
    // server, the assistant object and the process.
    VMAssistantProcessHelper::sharedInstance()->onAppWilTerm();
    EXPECT_EQ(GetSIPCallAPI(), nullptr);
    EXPECT_EQ(server(), nullptr);
    EXPECT_EQ(manager().GetAssistantApp(), nullptr);
    EXPECT_FALSE(processes->isRunning(assistant));
    advance(30);
    // Had the listener still been attached when the link went down, a "stopped" line would follow
    // here.
    EXPECT_EQ(events.lines, std::vector<std::string> { "started" }) << "the listener was let go first";
    EXPECT_EQ(processes->launches().size(), 1u);
}

} // namespace
} // namespace ptui::test
