// The simulated Q&A component: questions and answers in their order, the
// counts derived from them, the posts it takes, and its reports to the
// registered sink.
#include "sim/SimQAComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/IQorConfMgrAPI.h"
#include "business/IVelaQAQuestion.h"
#include "business/IVelaQAUI.h"
#include "sim/SimConfApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;
using SimQAComponentTest = test::BusinessTest;

TEST_F(SimQAComponentTest, CountsFollowTheQuestionsStates)
{
    SimQAComponent& qa = confApp().qaComponent();
    // Decides whose questions count as the local user's; q1 carries the same address as its
    // sender.
    qa.answers().set(&IVelaQAComponent::GetMyJID, QorString("me@x"));
    qa.addQuestion({ "q1", "me@x", "Me", "Why?" });
    qa.addQuestion({ "q2", "ann@x", "Ann", "How?" });
    qa.addQuestion({ "q3", "bob@x", "Bob", "When?" });
    // Answering q2 and dismissing q3 leaves q1 open, so the three state counts below are 1 each.
    ASSERT_NE(qa.addAnswer("q2", { "a1", "host@x", "Host", "Like this" }), nullptr);
    ASSERT_TRUE(qa.DismissQuestion("q3"));
    EXPECT_EQ(qa.GetQuestionCount(), 3);
    EXPECT_EQ(qa.GetMyQuestionCount(), 1);
    EXPECT_EQ(qa.GetOpenQuestionCount(), 1);
    EXPECT_EQ(qa.GetAnsweredQuestionCount(), 1);
    EXPECT_EQ(qa.GetDismissedQuestionCount(), 1);
    // Three questions and one answer. The local user's own question is included until it is marked
    // as read.
    EXPECT_EQ(qa.GetUnreadCount(), 4);
    qa.MarkAllAsRead();
    EXPECT_EQ(qa.GetUnreadCount(), 0);
    // An answer is found by its id alone, and its question id leads back to the question it was
    // added to.
    ASSERT_NE(qa.GetAnswerByID("a1"), nullptr);
    EXPECT_EQ(qa.GetAnswerByID("a1")->GetQuestionID(), "q2");
    // With three questions the last index is 2, so this is the first one past the end.
    EXPECT_EQ(qa.GetQuestionAt(3), nullptr);
    EXPECT_EQ(qa.GetQuestionByID(""), nullptr);
    EXPECT_TRUE(qa.IsMyJID("me@x"));
    // An empty address is not taken for the local user.
    EXPECT_FALSE(qa.IsMyJID(""));
}

TEST_F(SimQAComponentTest, UpvotesLiveAnswersAndNamesFollowTheLocalUsersRequests)
{
    SimQAComponent& qa = confApp().qaComponent();
    qa.answers().set(&IVelaQAComponent::GetMyJID, QorString("me@x"));
    qa.addAttendee(21, "a@x", "A");
    // Starts with two upvotes that are not the local user's, so the count goes from 2 to 3 and
    // back to 2 below.
    qa.addQuestion({ "q1", "ann@x", "Ann", "Why?" }).setUpvoteCount(2);
    IVelaQAQuestion* question = qa.GetQuestionByID("q1");
    ASSERT_NE(question, nullptr);

    // Refused although the count is 2, because withdrawing depends on the local user's own upvote
    // and not on the total.
    EXPECT_FALSE(qa.RevokeUpvoteQuestion("q1")) << "nothing to withdraw";
    EXPECT_TRUE(qa.UpvoteQuestion("q1"));
    EXPECT_FALSE(qa.UpvoteQuestion("q1")) << "one upvote each";
    EXPECT_EQ(question->GetUpvoteCount(), 3u);
    EXPECT_TRUE(question->IsMySelfUpvoted());
    EXPECT_TRUE(qa.RevokeUpvoteQuestion("q1"));
    EXPECT_EQ(question->GetUpvoteCount(), 2u);
    EXPECT_FALSE(qa.UpvoteQuestion("nope"));

    // Someone else is answering live first, so the local user joins at index 1 and the question
    // still has a live answer after the local user stops.
    qa.question("q1")->addLiveAnswerUser("a@x");
    ASSERT_TRUE(qa.StartLivingReply("q1"));
    EXPECT_TRUE(question->HasLiveAnswer());
    EXPECT_TRUE(question->AmILiveAnswering());
    ASSERT_EQ(question->GetLiveAnswerUserCount(), 2);
    EXPECT_EQ(question->GetLiveAnswerUserJIDAt(1), "me@x");
    // An index past the end gives an empty string.
    EXPECT_EQ(question->GetLiveAnswerUserJIDAt(2), "");
    ASSERT_TRUE(qa.EndLivingReply("q1"));
    EXPECT_FALSE(question->AmILiveAnswering());
    EXPECT_TRUE(question->HasLiveAnswer()) << "A still answers live";

    // A name can come from the attendee list or from the sender of a question. An address found in
    // neither gives an empty name.
    EXPECT_EQ(qa.GetUserNameByJID("a@x"), "A");
    EXPECT_EQ(qa.GetUserNameByJID("ann@x"), "Ann") << "the name the question came under";
    EXPECT_EQ(qa.GetUserNameByJID("nobody@x"), "");
}

TEST_F(SimQAComponentTest, ConferenceCommandsTurnTheQAOptionsOnAndOff)
{
    const struct Case {
        int32_t on;
        // A pointer to the getter lets one loop check all four options; it is called as
        // (api.*c.option)().
        bool (IQorConfMgrAPI::*option)();
    } cases[] = {
        { 110, &IQorConfMgrAPI::IsAllowAskQuestionAnonymously },
        { 112, &IQorConfMgrAPI::IsAllowAttendeeViewAllQuestion },
        { 114, &IQorConfMgrAPI::IsAllowAttendeeUpvoteQuestion },
        { 116, &IQorConfMgrAPI::IsAllowAttendeeAnswerQuestion },
    };
    IQorConfMgrAPI& api = confApp();
    for (const auto& c : cases) {
        // Adds the command number to a failure message, since the checks below look the same for
        // each row.
        SCOPED_TRACE(c.on);
        EXPECT_FALSE((api.*c.option)());
        api.SendConfCommand(c.on);
        EXPECT_TRUE((api.*c.option)());
        // The command that turns an option off is one above the one that turns it on: 110 allows
        // anonymous questions and 111 stops them.
        api.SendConfCommand(c.on + 1);
        EXPECT_FALSE((api.*c.option)());
    }
    // The numbers just outside the pairs, which run from 110 to 117. The last option was left off
    // by 117, so a range reaching one too far could switch it on here.
    api.SendConfCommand(118);
    api.SendConfCommand(109);
    EXPECT_FALSE(api.IsAllowAttendeeAnswerQuestion()) << "other commands leave the options alone";
}

TEST_F(SimQAComponentTest, PostsAreTakenFromTheLocalUserUnlessRefused)
{
    SimQAComponent& qa = confApp().qaComponent();
    qa.answers().set(&IVelaQAComponent::GetMyJID, QorString("me@x"));
    QorString questionId, answerId;
    // The new id comes back through the last argument and is needed for the lookups and the answer
    // below. The sender is not passed in; it is taken from GetMyJID.
    ASSERT_TRUE(qa.AddQuestion("Why?", "", true, questionId));
    ASSERT_NE(qa.question(questionId), nullptr);
    EXPECT_TRUE(qa.question(questionId)->IsAnonymous());
    EXPECT_EQ(qa.question(questionId)->GetSenderJID(), "me@x");
    // Naming a receiver is what makes the answer private, as the next check shows.
    ASSERT_TRUE(qa.AddAnswer(questionId, "Because", "ann@x", answerId));
    EXPECT_TRUE(qa.GetAnswerByID(answerId)->IsPrivate());
    EXPECT_FALSE(qa.AddAnswer("nope", "Because", "", answerId)) << "no such question";
    qa.setAcceptsPosts(false);
    EXPECT_FALSE(qa.AddQuestion("Again?", "", false, questionId));
    // Still the one question from the start: the refused post was not stored, although the call
    // log has it.
    EXPECT_EQ(qa.GetQuestionCount(), 1);
    EXPECT_EQ(calls().last(&IVelaQAComponent::AddQuestion).arg<0>(), "Again?");
}

// Writes down connection results, reloads and received questions and answers. The other callbacks
// are empty, so a report through one of them would leave no trace in heard.
class HeardQA final : public IVelaQAUI {
public:
    void OnStartConnecting() override { }
    void NotifyConnectResult(bool result) override { heard.push_back(result ? "connected" : "failed"); }
    void OnReloadAll() override { heard.push_back("reload"); }
    void OnAddQuestion(const QorString&, bool) override { }
    void OnAddAnswer(const QorString&, bool) override { }
    void OnAnswerSenderNameChanged(const QorString&, const QorString&) override { }
    void OnRecieveQuestion(const QorString& id) override { heard.push_back("question " + id.str()); }
    void OnRecieveAnswer(const QorString& id) override { heard.push_back("answer " + id.str()); }
    void OnQuestionMarkedAsAnswered(const QorString&) override { }
    void OnChattedAttendeeUpdated(const uint32_t&) override { }
    void OnQuestionDismissed(const QorString&) override { }
    void OnQuestionReopened(const QorString&) override { }
    void OnQuestionUpvoted(const QorString&, bool) override { }
    void OnQuestionUpvoteRevoked(const QorString&, bool) override { }
    void OnUserStartComposing(const QorString&) override { }
    void OnUserEndComposing(const QorString&) override { }
    void OnUserStartLivingReply(const QorString&) override { }
    void OnUserEndLivingReply(const QorString&) override { }
    void OnUserListChanged() override { }
    void OnAttendeeRemoved(const uint32_t&) override { }
    void OnWebinarAttendeeRaisedHand(uint32_t) override { }
    void OnWebinarAttendeeLoweredHand(uint32_t) override { }
    void OnWebinarAttendeeGuestStatusChanged(uint32_t, bool) override { }
    std::vector<std::string> heard;
};

TEST_F(SimQAComponentTest, ReportsReachTheRegisteredSinkOnly)
{
    SimQAComponent& qa = confApp().qaComponent();
    // raise() returns whether a sink was there to take the report.
    EXPECT_FALSE(layer().raise(&IVelaQAUI::OnReloadAll)) << "no sink yet";
    HeardQA sink;
    qa.SetEventSink(&sink);
    EXPECT_TRUE(layer().raise(&IVelaQAUI::NotifyConnectResult, true));
    EXPECT_TRUE(layer().raise(&IVelaQAUI::OnRecieveQuestion, QorString("q1")));
    // Unregistering takes effect at once: the answer raised next returns false and must be missing
    // from the list compared at the end.
    qa.SetEventSink(nullptr);
    EXPECT_FALSE(layer().raise(&IVelaQAUI::OnRecieveAnswer, QorString("a1")));
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "connected", "question q1" }));
}

} // namespace
} // namespace sim
