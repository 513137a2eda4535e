/*
 * Exercises the simulated share service from both ends: the user's own share, started and stopped
 * through the share interface, and a participant's share, raised as a named in-meeting event. The
 * answer to the user's own share comes only once simulated time has moved on by
 * SimPTApp::kReportDelay, so tests make their calls, advance the clock and then compare what the
 * sink noted. A participant's share also reaches any view subscribed to it, where a SimShareFrame
 * draws it. The fixture seeds the meeting and registers the sink on the current layer, so a test
 * that replaces the layer has to do both again.
 */
#include "sim/SimShare.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/RunLoop.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"
#include "sim/SimShareFrame.h"
#include "sim/SimUser.h"
#include "sim/SimWorkingDay.h"
#include "sim/SinkEvents.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

// Notes the share events as "name userId".
class ShareEvents : public IQorShareEventSink {
public:
    // Kept in order of arrival, so comparing the whole vector checks the sequence of the events as
    // well as their presence.
    std::vector<std::string> seen;
    void OnStartSendShare() override { seen.push_back("started"); }
    void OnStopSendShare() override { seen.push_back("stopped"); }
    void OnNewShareSourceStarted(int32_t userId) override { seen.push_back("new " + std::to_string(userId)); }
    void OnShareSourceStopped(int32_t userId) override { seen.push_back("gone " + std::to_string(userId)); }
    void OnShareSourceContentReceived(int32_t userId) override { seen.push_back("content " + std::to_string(userId)); }
};

// The share of the working day's meeting, with a module's sink registered.
class SimShareAnswersTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        SimWorkingDay::seedSharing(layer());
        // Registered after the seeding, so nothing the seeding might report ends up in the events
        // a test compares.
        share().SetEventSink(&events);
        // The sharer needs a name here because the frame's caption is built from it: "Priya Nair's
        // screen".
        confApp().addUser(kSharer).info().screenName = Qor::CStringT<char>("Priya Nair");
    }
    SimShare& share() { return confApp().share(); }
    // Raises an in-meeting event by its name, as a scenario does.
    bool raise(std::string_view name, uint32_t userId)
    {
        // An unknown name records a failure besides returning false. Otherwise a misspelt event
        // would satisfy the tests that expect a raise to be refused.
        for (const SinkEvent& event : SinkEvents::inMeeting())
            if (event.name == name)
                return event.raise(layer(), { userId });
        ADD_FAILURE() << "no event " << name;
        return false;
    }

    // Fits in a signed 32-bit integer too, so the cast in the tests and the int32_t ids in the
    // sink's texts keep the same number.
    static constexpr uint32_t kSharer = 16778300;
    ShareEvents events;
};

TEST_F(SimShareAnswersTest, TheServiceAnswersTheUsersOwnShareAMomentLater)
{
    struct Case {
        const char* name;
        std::function<void(SimShare&)> calls;
        std::vector<std::string> reported;
        // The status once the clock has advanced: 2 when the share is sending, 1 when it was
        // started but never answered, 0 when there is no share.
        int32_t status;
    };
    const Case cases[] = {
        { "a start", [](SimShare& s) { s.StartShare(0); }, { "started" }, 2 },
        { "a start and a stop once sending",
          [](SimShare& s) {
              s.StartShare(0);
              // Moves the clock inside the case so that the start is answered before the stop.
              // Without it this would be the same sequence as the next case, which reports
              // nothing.
              base::RunLoop::main()->advance(SimPTApp::kReportDelay);
              s.StopShare();
          },
          { "started", "stopped" }, 0 },
        { "a stop before the start was answered",
          [](SimShare& s) {
              s.StartShare(0);
              // Stopping cancels the pending answer: neither "started" nor "stopped" may arrive,
              // since the share never got as far as sending.
              s.StopShare();
          },
          {}, 0 },
        { "a refused start",
          [](SimShare& s) {
              s.setStartRefused(true);
              EXPECT_EQ(s.StartShare(0), 0);
          },
          {}, 0 },
        { "a stop of nothing", [](SimShare& s) { s.StopShare(); }, {}, 0 },
        { "a service that does not answer",
          [](SimShare& s) {
              s.setAnswersSending(false);
              s.StartShare(0);
          },
          {}, 1 },
    };
    for (const Case& c : cases) {
        // Each case runs on a fresh layer, because switches such as setStartRefused and
        // setAnswersSending would otherwise carry over into the next case. The new layer has
        // neither the seeded meeting nor the sink, so both are set up again.
        replaceLayer({});
        SimWorkingDay::seedSharing(layer());
        share().SetEventSink(&events);
        // The sink belongs to the fixture and outlives the replaced layers, so its notes from the
        // case before must be dropped by hand.
        events.seen.clear();
        c.calls(share());
        runLoop().runPending();
        advance(SimPTApp::kReportDelay);
        EXPECT_EQ(events.seen, c.reported) << c.name;
        EXPECT_EQ(share().GetShareStatus(), c.status) << c.name;
    }
}

TEST_F(SimShareAnswersTest, ASendingSharePausesAndResumesAndNobodyControlsIt)
{
    // Starts as neither 0 nor 1, so the later checks for those values show that the call really
    // wrote to it.
    uint8_t paused = 7;
    share().PauseShare();
    EXPECT_FALSE(share().IsSharePaused(&paused)) << "nothing is sending yet";
    EXPECT_EQ(share().GetMyShareRemoteControlStatus(), nullptr) << "no record before the share sends";

    share().StartShare(0);
    advance(SimPTApp::kReportDelay);
    // The record exists only while the share sends: null before the start is answered and null
    // again after the stop, so it is fetched anew each time.
    const ShareRemoteControlStatus_s* record = share().GetMyShareRemoteControlStatus();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->viewerId, 0u);
    EXPECT_FALSE(record->controlling);

    share().PauseShare();
    EXPECT_TRUE(share().IsSharePaused(&paused));
    EXPECT_EQ(paused, 1);
    share().ResumeShare();
    EXPECT_FALSE(share().IsSharePaused(&paused));
    EXPECT_EQ(paused, 0);

    // Stops the share while it is paused, to show that the pause does not outlive it. The null
    // argument shows that the flag's address may be left out.
    share().PauseShare();
    share().StopShare();
    EXPECT_FALSE(share().IsSharePaused(nullptr)) << "a stopped share is not paused";
    EXPECT_EQ(share().GetMyShareRemoteControlStatus(), nullptr);
}

TEST_F(SimShareAnswersTest, AnAnswerATestSetWinsOverThePauseState)
{
    // Nothing is being sent here, so without the preset answer the result would be false.
    share().answers().set(&IQorShareAPI::IsSharePaused, true);
    EXPECT_TRUE(share().IsSharePaused(nullptr));
}

TEST_F(SimShareAnswersTest, NothingIsReportedToASinkThatWentAway)
{
    share().StartShare(0);
    // The sink goes away between the start and its answer. The service therefore has to look at
    // the sink when it reports, not when the share was started.
    share().SetEventSink(nullptr);
    advance(SimPTApp::kReportDelay);
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(SimShareAnswersTest, AParticipantsShareIsReceivedWithItsFramesUntilItStops)
{
    auto view = ui::View::create({ 0, 0, 640, 360 });
    ASSERT_TRUE(raise("participantStartsSharing", kSharer));
    EXPECT_EQ(events.seen, (std::vector<std::string> { "new 16778300" }));
    EXPECT_EQ(share().IsReceivingShare(), 1);
    IQorShareSource* source = share().GetShareSourceAt(0);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetUserId(), kSharer);
    EXPECT_EQ(source->GetContentState(), 1) << "its content has arrived";
    // Width and height are packed into one number, the width in the low 16 bits and the height
    // above them: 1920 + 1080 * 65536 = 70780800.
    EXPECT_EQ(share().GetShareContentSize(kSharer), 1920u | (1080u << 16));

    share().Subscribe(view.get(), kSharer, 1);
    auto frame = SimShareFrame::findIn(*view);
    ASSERT_TRUE(frame) << "the subscribed view shows the share";
    EXPECT_EQ(frame->caption(), "Priya Nair's screen");
    advance(SimPTApp::kReportDelay);
    // The sharer is announced within the raise itself, but the content event needs the report
    // delay to pass, which is why it is looked for only after the advance.
    EXPECT_EQ(events.seen.back(), "content 16778300");
    EXPECT_FALSE(raise("participantStartsSharing", kSharer)) << "shares already";

    ASSERT_TRUE(raise("participantStopsSharing", kSharer));
    EXPECT_EQ(events.seen.back(), "gone 16778300");
    EXPECT_EQ(share().IsReceivingShare(), 0);
    EXPECT_FALSE(share().GetShareSourceByUserId(static_cast<int32_t>(kSharer)));
    // Subscribing a view to user 0 takes its subscription away.
    share().Subscribe(view.get(), 0, 0);
    EXPECT_FALSE(SimShareFrame::findIn(*view)) << "unsubscribed: nothing drawn";
    EXPECT_FALSE(raise("participantStopsSharing", kSharer)) << "nothing to stop";
    // The three are new, content and gone. The refused second start and second stop added nothing.
    EXPECT_EQ(events.seen.size(), 3u);
}

TEST_F(SimShareAnswersTest, AViewShowsAShareOnlyWhileSubscribedToOneReceived)
{
    auto view = ui::View::create({ 0, 0, 640, 360 });
    share().Subscribe(view.get(), kSharer, 1);
    EXPECT_FALSE(SimShareFrame::findIn(*view)) << "nobody shares";
    raise("participantStartsSharing", kSharer);
    // Subscribed again once the share is there; the call made while nobody shared drew nothing.
    share().Subscribe(view.get(), kSharer, 1);
    EXPECT_EQ(share().subscribedSource(view.get()), kSharer);
    EXPECT_TRUE(SimShareFrame::findIn(*view));
    EXPECT_TRUE(SimShareFrame::findIn(*view)->isFitted()) << "a view never told fits the share";
    share().SetViewMode(view.get(), 0, 0);
    EXPECT_FALSE(SimShareFrame::findIn(*view)->isFitted()) << "shown at its own size";
    share().SetViewMode(view.get(), SimShare::kFitViewMode, SimShare::kFitViewMode);
    EXPECT_TRUE(SimShareFrame::findIn(*view)->isFitted()) << "fitted to the window";
    // Takes the frame out of the view and also forgets the subscription, so the view's source
    // falls back to 0.
    share().DestroyRender(view.get());
    EXPECT_FALSE(SimShareFrame::findIn(*view));
    EXPECT_EQ(share().subscribedSource(view.get()), 0u);
    EXPECT_EQ(share().Subscribe(nullptr, kSharer, 1), 0) << "no view: only logged";
}

TEST_F(SimShareAnswersTest, WithoutASinkAShareNeitherStartsNorStops)
{
    share().SetEventSink(nullptr);
    EXPECT_FALSE(raise("participantStartsSharing", kSharer));
    EXPECT_EQ(share().IsReceivingShare(), 0) << "nothing half done";
    share().SetEventSink(&events);
    raise("participantStartsSharing", kSharer);
    share().SetEventSink(nullptr);
    // Refused for want of a sink, so the share stays in the list and the count remains 1. State
    // and reports cannot drift apart in either direction.
    EXPECT_FALSE(raise("participantStopsSharing", kSharer));
    EXPECT_EQ(share().IsReceivingShare(), 1);
}

} // namespace
} // namespace sim
