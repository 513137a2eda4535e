/*
 * Plays scenarios against a simulated business layer and checks what arrives at the sinks, when,
 * and what the transcript says about it. A test registers recording sinks with the business layer,
 * has ScenarioReader turn JSON into a Scenario, gives that to a ScenarioPlayer and moves the clock
 * by hand with advance(). Sinks have to be registered before an event is raised, or the transcript
 * reports it as not delivered. The player has to stay alive until its events are due, since the
 * pending ones are dropped with it.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "business/IQorConfUIAPI.h"
#include "business/IQorShareEventSink.h"
#include "business/IVelaPollUI.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaUserServiceSink.h"
#include "host/ScenarioPlayer.h"
#include "host/SinkEventCatalog.h"
#include "sim/SimBusinessLayer.h"
#include "sim/test/CountingSinks.h"

namespace host {
namespace {

// Sinks that write down what reached them.
class RecordingPTSink final : public ITNPTAppSink, public IVelaUserServiceSink {
public:
    void OnPTAppEvent(uint32_t event, uint32_t value) override
    {
        calls.push_back("appEvent " + std::to_string(event) + " " + std::to_string(value));
    }
    void OnReleaseNote(const QorString& version, const QorString& note) override
    {
        calls.push_back("releaseNote " + version.str() + " " + note.str());
    }
    // One line per call, from both interfaces together, so the order between them can be checked
    // as well.
    std::vector<std::string> calls;
};

// Stands in for the in-meeting side and notes its calls as text, so that a test can compare a
// whole sequence at once.
class RecordingConfSink final : public IQorConfUIAPI {
public:
    // The list is a pointer to one array of count entries, not an array of count pointers, hence
    // (*list)[i]. When either pointer is null, the call is noted without entries.
    int OnRosterEvent(uint32_t event, const QorRosterChange_s* const* list, uint32_t count) override
    {
        std::string text = "rosterEvent " + std::to_string(event);
        for (uint32_t i = 0; list && *list && i < count; ++i)
            text += " {" + std::to_string((*list)[i].userId) + "," + std::to_string((*list)[i].changeCode) + "}";
        calls.push_back(text);
        return 0;
    }
    int ShowMeetingUI(bool show) override
    {
        calls.push_back(std::string("showMeetingUI ") + (show ? "yes" : "no"));
        return 0;
    }
    std::vector<std::string> calls;
};

class ScenarioPlayerTest : public base::test::PlatformTest {
protected:
    // A fault in the JSON is recorded as a test failure and an empty scenario returned, so the
    // caller never reads a missing value.
    Scenario read(const char* text)
    {
        auto result = ScenarioReader::readText(text);
        EXPECT_TRUE(result.scenario) << result.error;
        return result.scenario.value_or(Scenario {});
    }

    // Made after the fixture has set up the fresh run loop and platform state.
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_transcript = std::make_unique<Transcript>();
        m_business = std::make_unique<sim::SimBusinessLayer>();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the business layer goes first and the platform state last.
        m_business.reset();
        m_transcript.reset();
        PlatformTest::TearDown();
    }

    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    Transcript& transcript() { return *m_transcript; }
    sim::SimBusinessLayer& business() { return *m_business; }
    // The sinks are registered by address. As members of the fixture they are destroyed only after
    // TearDown has released the business layer that points to them.
    RecordingPTSink ptSink;
    RecordingConfSink confSink;
};

TEST_F(ScenarioPlayerTest, RaisesEachEventAtItsTimeOnTheSinkWithItsArgumentsThenEnds)
{
    business().ptApp().RegisterSink(&ptSink);
    business().setConfUISink(&confSink);
    int ends = 0;
    ScenarioPlayer player(transcript(), business());
    // The value 4294967295 is the largest for 32 bits without a sign, so it shows that no step on
    // the way treats it as signed. The explicit end at 3 leaves a gap after the last event at 2.
    player.play(read(R"({ "end": 3, "events": [
        { "time": 0.5, "target": "pt", "event": "appEvent", "args": { "event": 0, "value": 4294967295 } },
        { "time": 1, "target": "conf", "event": "rosterEvent", "args": { "event": 2, "userId": 16778240, "change": 1 } },
        { "time": 1, "target": "conf", "event": "showMeetingUI", "args": { "show": true } },
        { "time": 2, "target": "pt", "event": "releaseNote", "args": { "version": "5.1", "note": "fixes" } } ] })"),
                [&] { ++ends; });

    // Stops 0.1 seconds short of the first event, to show that it doesn't come early.
    advance(0.4);
    EXPECT_TRUE(ptSink.calls.empty());
    advance(0.1);
    EXPECT_EQ(ptSink.calls, (std::vector<std::string> { "appEvent 0 4294967295" }));
    advance(0.5);
    // Two events share time 1 and have to arrive in the order the file gives them.
    EXPECT_EQ(confSink.calls, (std::vector<std::string> { "rosterEvent 2 {16778240,1}", "showMeetingUI yes" }));
    advance(1.0);
    EXPECT_EQ(ptSink.calls.back(), "releaseNote 5.1 fixes");
    // All events are out at time 2, but the end has to wait for time 3.
    EXPECT_EQ(ends, 0);
    advance(1.0);
    EXPECT_EQ(ends, 1);

    EXPECT_TRUE(transcript().contains("scenario: raise pt appEvent(event=0, value=4294967295) -> ITNPTAppSink#9"));
    EXPECT_TRUE(transcript().contains("scenario: raise conf rosterEvent(event=2, userId=16778240, change=1) -> IQorConfUIAPI#7"));
    EXPECT_TRUE(transcript().contains("scenario: raise pt releaseNote(version=\"5.1\", note=\"fixes\")"));
    // Compares positions in the transcript: the last event has to be written before the end.
    EXPECT_LT(transcript().find("raise pt releaseNote"), transcript().find("scenario: ended"));
}

TEST_F(ScenarioPlayerTest, ASpeedDividesEveryTimeAndANonsenseSpeedPlaysAtItsOwnPace)
{
    business().ptApp().RegisterSink(&ptSink);
    const char* scenario = R"({ "end": 4, "events": [
        { "time": 2, "target": "pt", "event": "appEvent", "args": { "event": 1, "value": 2 } } ] })";
    // Times are divided by the speed: at 4 the event at 2 comes at 0.5 and the end at 1; at 0.5
    // they come at 4 and 8. Zero, a negative speed and a NaN all play as if the speed were 1.
    struct Case {
        double speed;
        double eventAt;
        double endAt;
    } cases[] { { 4, 0.5, 1 }, { 0.5, 4, 8 }, { 0, 2, 4 }, { -3, 2, 4 }, { std::nan(""), 2, 4 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ptSink.calls.clear();
        int ends = 0;
        ScenarioPlayer player(transcript(), business());
        player.play(read(scenario), [&] { ++ends; }, c.speed);
        // Stops a hundredth of a second early and then takes the last step, so both too early and
        // too late are caught. At speed 4 the four steps are 0.49, 0.01, 0.49 and 0.01, which add
        // up to 1.
        advance(c.eventAt - 0.01);
        EXPECT_TRUE(ptSink.calls.empty());
        advance(0.01);
        EXPECT_EQ(ptSink.calls.size(), 1u);
        advance(c.endAt - c.eventAt - 0.01);
        EXPECT_EQ(ends, 0);
        advance(0.01);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(ScenarioPlayerTest, AnEventForASinkNobodyRegisteredIsReportedAndGoesNowhere)
{
    ScenarioPlayer player(transcript(), business());
    // raise() is called directly, without play(), so neither the clock nor an end is involved. The
    // fields are time, target, kind and arguments.
    player.raise({ 0, SinkTarget::InMeeting, "userEvent", { uint32_t { 1 }, uint32_t { 2 } } });
    player.raise({ 0, SinkTarget::PreMeeting, "ssoSitesFetched", { uint32_t { 1 } } });
    EXPECT_TRUE(transcript().contains("not delivered: the module registered no sink for IQorConfUIAPI#6"));
    EXPECT_TRUE(transcript().contains("not delivered: the module registered no sink for IVelaUserServiceSink#0"));
}

TEST_F(ScenarioPlayerTest, EventsStillPendingWhenThePlayerGoesAreDropped)
{
    business().ptApp().RegisterSink(&ptSink);
    bool ended = false;
    {
        // The inner block destroys the player before the clock has moved at all.
        ScenarioPlayer player(transcript(), business());
        player.play(read(R"({ "events": [ { "time": 1, "target": "pt", "event": "appEvent" } ] })"), [&] { ended = true; });
    }
    // Well past both the event at 1 and the default end, so anything still scheduled would have
    // run.
    advance(5);
    EXPECT_TRUE(ptSink.calls.empty());
    EXPECT_FALSE(ended);
}

TEST_F(ScenarioPlayerTest, EveryCatalogKindReachesItsSinkOnceTheSinksAreThere)
{
    // One object serves both pre-meeting interfaces, and confSink likewise takes two
    // registrations; the remaining sinks each have a place of their own in the business layer.
    business().ptApp().RegisterSink(&ptSink);
    business().ptApp().RegisterUserServiceSink(&ptSink);
    business().confApp().RegisterDeviceUISink(&confSink);
    business().setConfUISink(&confSink);
    IQorShareEventSink shareSink;
    business().confApp().share().SetEventSink(&shareSink);
    struct : IVelaPollUI {
        void OnPollingDocReceived() override { }
        void OnPollingStatusChanged(int32_t, const QorString&) override { }
        void OnPollingResultUpdated(const QorString&) override { }
        void OnPollingRequestResult(int32_t, const QorString&, int32_t) override { }
    } pollSink;
    business().confApp().poll().SetPollUI(&pollSink);
    sim::test::CountingQASink qaSink;
    business().confApp().qaComponent().SetEventSink(&qaSink);
    sim::test::CountingBOSink boSink;
    business().confApp().boMgr().SetEventSink(&boSink);
    ScenarioPlayer player(transcript(), business());
    // Walks the catalogue itself, so a newly added kind is covered without a change here, but it
    // also needs its sink registered above. No arguments are given, so each event goes out with
    // its defaults.
    for (const auto& kind : SinkEventCatalog::kinds()) {
        const auto read = ScenarioReader::readText(std::string(R"({ "events": [ { "time": 0, "target": ")")
                                                   + sinkTargetName(kind.target) + R"(", "event": ")"
                                                   + std::string(kind.name) + R"(" } ] })");
        // An ASSERT, because the next line takes the first step out of the result.
        ASSERT_TRUE(read.scenario) << read.error;
        player.raise(std::get<ScenarioEvent>(read.scenario->steps[0]));
    }
    EXPECT_FALSE(transcript().contains("not delivered"));
    EXPECT_FALSE(transcript().contains("cannot raise"));
    // These sinks are locals, while the business layer lives on until TearDown, so their addresses
    // are taken back before they go out of scope.
    business().confApp().share().SetEventSink(nullptr);
    business().confApp().poll().SetPollUI(nullptr);
    business().confApp().qaComponent().SetEventSink(nullptr);
    business().confApp().boMgr().SetEventSink(nullptr);
    // The transcript only shows that a sink was found; these counts show that calls really
    // arrived.
    EXPECT_GT(qaSink.heard, 0);
    EXPECT_GT(boSink.heard, 0);
}

} // namespace
} // namespace host
