// The simulated poll component: its documents, which requests it takes, the
// local user's choices, and its reports to the registered sink.
#include "sim/SimPoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/IVelaPollUI.h"
#include "sim/SinkEvents.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

// A sink that turns each report into a line of text, so a single comparison checks order, kind and
// arguments together. A request result of (1, "p1", 5) becomes "request 1 p1 5".
class HeardPolls final : public IVelaPollUI {
public:
    void OnPollingDocReceived() override { heard.push_back("documents"); }
    void OnPollingStatusChanged(int32_t state, const QorString& pollId) override
    {
        heard.push_back("state " + std::to_string(state) + " " + pollId.str());
    }
    void OnPollingResultUpdated(const QorString& pollId) override { heard.push_back("results " + pollId.str()); }
    void OnPollingRequestResult(int32_t request, const QorString& pollId, int32_t result) override
    {
        heard.push_back("request " + std::to_string(request) + " " + pollId.str() + " " + std::to_string(result));
    }
    std::vector<std::string> heard;
};

using SimPollTest = test::BusinessTest;

TEST_F(SimPollTest, DocumentsAreFoundByIndexAndIdAndMissingSlotsAnswerNull)
{
    SimPoll& poll = confApp().poll();
    // Takes up a slot without a document. It goes in first, so the count is 2, index 0 answers
    // null and p1 sits at index 1.
    poll.addMissingPoll();
    auto& doc = poll.addPoll("p1", "Lunch", 1);
    doc.addQuestion("q1", "Where?").addAnswer("a1", "Inside", 4);
    EXPECT_EQ(poll.GetPollingCount(), 2);
    EXPECT_EQ(poll.GetPollingByIndex(0), nullptr);
    EXPECT_EQ(poll.GetPollingByIndex(1), &doc);
    EXPECT_EQ(poll.GetPollingByIndex(2), nullptr);
    EXPECT_EQ(poll.GetPollingByID(QorString("p1")), &doc);
    // Starts at a value no slot has, so the 1 checked below must have been written by the lookup.
    int32_t index = -1;
    EXPECT_TRUE(poll.GetPollingIndexByID(QorString("p1"), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(poll.GetPollingIndexByID(QorString("nope"), index));
    auto* answer = doc.GetQuestionByID(QorString("q1"))->GetAnswerByID(QorString("a1"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetSelectedCount(), 4);
    answer->SetChecked(true);
    EXPECT_TRUE(answer->IsChecked());
    // The entry also names the object called, which tells calls on different answers apart.
    EXPECT_EQ(calls().last(&IVelaPollingAnswer::SetChecked).object, "answer a1");
}

TEST_F(SimPollTest, RequestsAreTakenUnlessRefusedAndEveryOneIsLogged)
{
    SimPoll& poll = confApp().poll();
    EXPECT_TRUE(poll.StartPoll(QorString("p1")));
    // Refusal is set by kind of request: submitting is turned down while starting and closing
    // still go through.
    poll.setAccepts(SimPoll::Submit, false);
    EXPECT_FALSE(poll.SubmitPoll(QorString("p1")));
    EXPECT_TRUE(poll.ClosePoll(QorString("p1")));
    // A refused request is recorded with its arguments just like an accepted one.
    EXPECT_EQ(calls().last(&IQorPollAPI::SubmitPoll).arg<0>().str(), "p1");
    QorString url;
    EXPECT_FALSE(poll.GetPollingEditUrl(url));
    poll.setEditUrl("https://polls.example/e");
    EXPECT_TRUE(poll.GetPollingEditUrl(url));
    EXPECT_EQ(url.str(), "https://polls.example/e");
}

TEST_F(SimPollTest, ReportsReachTheRegisteredSinkAndScenariosRaiseThemByName)
{
    SimPoll& poll = confApp().poll();
    poll.addPoll("p1", "Lunch");
    // The result says whether a sink took the report, so it is false until SetPollUI() is called.
    EXPECT_FALSE(poll.reportDocumentsReceived()) << "no sink yet";
    HeardPolls sink;
    poll.SetPollUI(&sink);
    EXPECT_TRUE(poll.reportDocumentsReceived());
    EXPECT_TRUE(poll.reportStatusChanged(1, "p1"));
    // Reporting a status also changes the document, so a module that asks the poll afterwards sees
    // the state it was told.
    EXPECT_EQ(poll.poll("p1")->state(), 1);
    EXPECT_TRUE(poll.reportResultUpdated("p1"));
    EXPECT_TRUE(poll.reportRequestResult(SimPoll::Launch, "p1", 5));
    // Scenarios know events by name and pass loosely typed values, here the state and then the
    // poll id. If no event had this name the loop would raise nothing, and the check for state 3
    // after it would fail.
    for (const SinkEvent& event : SinkEvents::inMeeting()) {
        if (event.name == "pollStatusChanged") {
            EXPECT_TRUE(event.raise(layer(), { base::Value(3), base::Value("p1") }));
        }
    }
    EXPECT_EQ(poll.poll("p1")->state(), 3);
    // The last entry came through the named event and reads the same as a direct report. "request
    // 1" is SimPoll::Launch printed as its number.
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "documents", "state 1 p1", "results p1", "request 1 p1 5", "state 3 p1" }));
}

} // namespace
} // namespace sim
