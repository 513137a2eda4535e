/*
 * Runs the pre-meeting application, and briefly the conference, on a simulated layer seeded with
 * one user's account, meetings and recording. A call answers at once, while its outcome reaches
 * the registered sink only after the clock has moved by a report delay. The tests therefore look
 * at the sink twice: empty just after the call, filled after advance(). The sink's lists grow
 * through a test, so a test that signs in or loops clears them before the step it wants to see
 * alone.
 */
#include "sim/SimWorkingDay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "business/IQorConfContext.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNMeetingItem.h"
#include "sim/SimConfApp.h"
#include "sim/SimHostControls.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;
using Event = std::pair<uint32_t, uint32_t>;

// Notes the application and schedule events the layer reports.
class EventSink : public ITNPTAppSink {
public:
    // Pairs of event and value in order of arrival, so { 0, 0 }, { 7, 0 } means event 0 came
    // before event 7.
    std::vector<Event> appEvents;
    // Event numbers only; the result and the record are dropped, as these tests ask just which
    // reports came and in what order.
    std::vector<uint32_t> scheduleEvents;
    void OnPTAppEvent(uint32_t event, uint32_t value) override { appEvents.emplace_back(event, value); }
    void OnScheduleEvent(uint32_t event, uint32_t, void*) override { scheduleEvents.push_back(event); }
};

// The layer with the working day seeded and a module's sink registered.
class SimWorkingDayTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        SimWorkingDay::seed(layer(), kNow);
        ptApp().RegisterSink(&sink);
    }
    // Returns the immediate answer, not the outcome: a wrong password also answers 0, and its
    // refusal is told only by the later events.
    int32_t signIn(const char* email, const char* password)
    {
        return ptApp().LoginVelaWithEmail(QorString(std::string(email)), QorString(std::string(password)), true);
    }

    // The seeded start times are compared with this value, so it must be the same time that is
    // passed to seed().
    static constexpr int64_t kNow = 1'800'000'000;
    EventSink sink;
};

TEST_F(SimWorkingDayTest, SigningInAnswersByAccountAndReportsTheOutcomeAMomentLater)
{
    struct Case {
        const char* email;
        const char* password;
        int32_t answer;
        std::vector<Event> reported;
        bool signedIn;
    };
    // The three ways a sign-in can go. An unknown address is refused in the answer itself and
    // nothing is reported. A wrong password answers 0 and the refusal follows as events. The right
    // password succeeds even with the address in mixed case. The success stands last, because the
    // two earlier cases expect that nobody is signed in.
    const Case cases[] = {
        { "nobody@example.com", SimWorkingDay::kPassword, SimAccounts::kUnknownEmail, {}, false },
        { SimWorkingDay::kEmail, "harbour-lights-42", 0, { { 0, SimAccounts::kWrongPassword }, { 8, 2 } }, false },
        { "Alex.Morgan@Example.com", SimWorkingDay::kPassword, 0, { { 0, 0 }, { 7, 0 } }, true },
    };
    for (const Case& c : cases) {
        sink.appEvents.clear();
        EXPECT_EQ(signIn(c.email, c.password), c.answer) << c.email << " " << c.password;
        // Runs the work already due without moving the clock, so a report sent with no delay would
        // be caught here.
        runLoop().runPending();
        EXPECT_TRUE(sink.appEvents.empty()) << "nothing reported before the module handled the answer";
        advance(SimPTApp::kReportDelay);
        EXPECT_EQ(sink.appEvents, c.reported) << c.email << " " << c.password;
        EXPECT_EQ(ptApp().isSignedIn(), c.signedIn) << c.email << " " << c.password;
    }
    EXPECT_EQ(ptApp().userName().str(), SimWorkingDay::kName);
    EXPECT_EQ(ptApp().GetPTLoginType(), 100) << "signed in by e-mail";
    const auto attempts = calls().calls(&ITNPTAppPrimaryAPI::LoginVelaWithEmail);
    // Stops the test on a wrong count, since attempts[0] is read next. The refused attempts are
    // counted too.
    ASSERT_EQ(attempts.size(), 3u) << "every attempt is in the call log";
    EXPECT_EQ(attempts[0].arg<0>().str(), "nobody@example.com");
    // Goes through the whole log, not only the sign-in lines. The call's recorded arguments stay
    // readable, as the line above shows for the address; it is the printed text that must not hold
    // the password.
    for (const std::string& line : calls().lines())
        EXPECT_EQ(line.find(SimWorkingDay::kPassword), std::string::npos) << "the log line hides the password: " << line;
}

TEST_F(SimWorkingDayTest, SigningOutEndsTheSessionAndReportsItFinished)
{
    signIn(SimWorkingDay::kEmail, SimWorkingDay::kPassword);
    advance(SimPTApp::kReportDelay);
    // The sign-in has left its own events here. Without clearing them, the comparison with the
    // single event { 1, 0 } would fail.
    sink.appEvents.clear();

    EXPECT_TRUE(ptApp().Logout(0, 0));
    advance(SimPTApp::kReportDelay);
    EXPECT_FALSE(ptApp().isSignedIn());
    EXPECT_EQ(sink.appEvents, (std::vector<Event> { { 1, 0 } }));
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::Logout), 1u);
}

TEST_F(SimWorkingDayTest, FeedbackIsRecordedAndItsOutcomeReportedAMomentLater)
{
    struct Case {
        std::optional<uint32_t> result;
        uint32_t reported;
    };
    // The case with no result set must run first, as it shows the default outcome 0; after
    // setFeedbackResult(5) the default could no longer be seen.
    for (const Case& c : { Case { std::nullopt, 0 }, Case { 5, 5 } }) {
        sink.appEvents.clear();
        if (c.result)
            ptApp().setFeedbackResult(*c.result);
        ptApp().SendFeedback(QorString(std::string("words")), false, FeedbackFields());
        EXPECT_TRUE(sink.appEvents.empty()) << "not before the service answers";
        advance(SimPTApp::kReportDelay);
        EXPECT_EQ(sink.appEvents, (std::vector<Event> { { 29, c.reported } }));
    }
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 2u);
}

TEST_F(SimWorkingDayTest, NameAndPictureChangesAreRecordedAndAnswerWhatWasSet)
{
    // With no answer set, the change is recorded but returns false. setAnswer() then makes the
    // same call return true, and the count of 2 below covers both.
    EXPECT_FALSE(ptApp().ChangeMyName(QorString(std::string("Ann")), QorString(std::string("Lee"))));
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::ChangeMyName, true);
    EXPECT_TRUE(ptApp().ChangeMyName(QorString(std::string("Ann")), QorString(std::string("Lee"))));
    ptApp().UploadMyProfilePicture(QorString(std::string("/p/a_1.jpg")));
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::ChangeMyName), 2u);
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::UploadMyProfilePicture).arg<0>(), QorString("/p/a_1.jpg"));
}

TEST_F(SimWorkingDayTest, WithoutAccountsSignInAnswersWhatWasSetAndReportsNothing)
{
    replaceLayer({});
    // SetUp registered the sink with the layer that has just been replaced, so the new one needs
    // it again. Otherwise the empty list at the end would prove nothing.
    layer().ptApp().RegisterSink(&sink);
    // The 5 is an arbitrary value that only has to come back unchanged: with no accounts to check
    // against, the set answer is used. Logout returns false, as no session was opened.
    layer().ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginVelaWithEmail, int32_t { 5 });
    EXPECT_EQ(layer().ptApp().LoginVelaWithEmail(QorString(std::string("a@x")), QorString(std::string("pw")), false), 5);
    EXPECT_FALSE(layer().ptApp().Logout(0, 0));
    runLoop().runPending();
    EXPECT_TRUE(sink.appEvents.empty());
}

TEST_F(SimWorkingDayTest, TheCalendarHoldsThreeUpcomingMeetingsAndTheHistoryOneRecording)
{
    SimMeetingHelper& meetings = ptApp().meetingHelper();
    ASSERT_EQ(meetings.GetMeetingCount(), 3);
    ITNMeetingItem* own = meetings.GetMeetingItemByIndex(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetMeetingNumber(), SimWorkingDay::kOwnMeetingNumber);
    EXPECT_EQ(own->GetMeetingTopic().str(), SimWorkingDay::kOwnMeetingTopic);
    EXPECT_EQ(own->GetMeetingHostName().str(), SimWorkingDay::kName);
    // Starting from kNow lets one comparison check two things: the first meeting lies in the
    // future, and the later ones start strictly after the one before.
    int64_t previousStart = kNow;
    for (int32_t i = 0; i < 3; ++i) {
        const int64_t start = meetings.GetMeetingItemByIndex(i)->GetStartTime();
        EXPECT_GT(start, previousStart) << "upcoming, in order: meeting " << i;
        previousStart = start;
    }
    // Starting a new meeting, the user is offered only the one due within minutes.
    std::vector<ITNMeetingItem*> close;
    EXPECT_TRUE(meetings.CheckCloseUpcomingMeeting(close));
    // Compares pointers, so the helper must hand out the very item that GetMeetingItemByIndex(0)
    // returned, not an equal copy.
    EXPECT_EQ(close, (std::vector<ITNMeetingItem*> { own }));
    ASSERT_EQ(meetings.GetHistoryCount(), 1);
    ITNMeetingHistoryItem* recording = meetings.GetHistoryByID(SimWorkingDay::kRecordingHistoryId);
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(recording->HasRecording());
    EXPECT_EQ(recording->GetMeetingTopic().str(), SimWorkingDay::kRecordingTopic);
}

TEST_F(SimWorkingDayTest, AListingTheModuleAsksForIsReportedDone)
{
    EXPECT_TRUE(ptApp().meetingHelper().ListMeetingUpcoming());
    EXPECT_TRUE(ptApp().meetingHelper().ListMeetingHistory());
    EXPECT_TRUE(sink.scheduleEvents.empty());
    advance(SimPTApp::kReportDelay);
    // Both requests were made at the same moment, so one delay is enough for both. The reports
    // keep the order of the calls: 4 for the upcoming meetings, 5 for the history.
    EXPECT_EQ(sink.scheduleEvents, (std::vector<uint32_t> { 4, 5 }));
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ListMeetingUpcoming), 1u);
}

// In the user's meetings arrivals wait for the host, the participants list
// opens in its own window, the controls stay shown, and the host's commands
// are answered.
TEST_F(SimWorkingDayTest, TheUsersMeetingsHoldArrivalsAndAnswerTheHostsCommands)
{
    IQorConfContext* meeting = confApp().GetConfContext();
    ASSERT_NE(meeting, nullptr);
    EXPECT_TRUE(meeting->IsSupportWaitingOnEntry());
    EXPECT_TRUE(meeting->IsAccessibilityNotAllowAutoHidden());
    EXPECT_TRUE(confApp().IsPopupParticipantWindowEnabled());

    // Puts user 7 on hold by hand; the admit command must bring the state from 1 back to 0.
    confApp().addUser(7).info().silentModeState = 1;
    confApp().HandleUserCmd(SimHostControls::kAdmit, 7);
    // The conference has a report delay of its own, separate from the application's.
    advance(SimConfApp::kReportDelay);
    EXPECT_EQ(confApp().user(7)->GetSilentModeState(), 0) << "admitted a moment after the command";
}

TEST_F(SimWorkingDayTest, OnceSignedInTheMeetingsAndRecordingsAreListedAMomentAfterTheSignIn)
{
    signIn(SimWorkingDay::kEmail, "harbour-lights-42");
    // Three delays are one more than a successful sign-in needs for its listings, so silence here
    // means that none is coming.
    advance(SimPTApp::kReportDelay * 3);
    EXPECT_TRUE(sink.scheduleEvents.empty()) << "a refused sign-in lists nothing";

    signIn(SimWorkingDay::kEmail, SimWorkingDay::kPassword);
    advance(SimPTApp::kReportDelay);
    // Only the last event is compared, because the list still holds those of the refused sign-in.
    EXPECT_EQ(sink.appEvents.back(), (Event { 7, 0 }));
    EXPECT_TRUE(sink.scheduleEvents.empty()) << "not in the pass that opens the main window";
    // The listings take a second delay, counted from the report of the sign-in: events 0 and 7
    // after the first, 4 and 5 after the second.
    advance(SimPTApp::kReportDelay);
    EXPECT_EQ(sink.scheduleEvents, (std::vector<uint32_t> { 4, 5 }));
}

} // namespace
} // namespace sim
