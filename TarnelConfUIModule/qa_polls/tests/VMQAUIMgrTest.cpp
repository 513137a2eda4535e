// The Q&A manager and its sink in a ready webinar: what it answers with and
// without the Q&A component, what it sends, how the component's events reach
// the window controller and the Q&A buttons, the connect result and the
// registration notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorPollAPI.h"
#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAQuestion.h"
#include "business/IVelaQAUI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/LeaveCommands.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/ShownAlerts.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAUISink.h"
#include "qa_polls/VMQAWindowController.h"
#include "VCommonUI/VMButton.h"
#include "qa_polls/qa/QAQuestionComposer.h"
#include "qa_polls/qa/QAQuestionLists.h"
#include "qa_polls/qa/VMQAQuestionInput.h"
#include "qa_polls/qa/VMQAView.h"
#include "qa_polls/tests/QAWebinarMeetingTest.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimChatInWebinar.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimQAComponent.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Journal = std::vector<std::string>;

// The floating sharing toolbar's manager, noting the Q&A refreshes and the
// showing for a notification.
class RecordingFitMgr final : public VMFitMgr {
public:
    // The journal is kept by reference, so it has to outlive this manager.
    explicit RecordingFitMgr(Journal& journal)
        : m_journal(journal)
    {
    }
    // Neither override calls the base class, so a call leaves only its line in the journal. Tests
    // compare the whole journal, which checks the order and that nothing else was called.
    void updateQA() override { m_journal.push_back("fit updateQA"); }
    void showToolbarWindowForNotify() override { m_journal.push_back("fit showForNotify"); }

private:
    Journal& m_journal;
};

// A ready webinar whose conference has a Q&A component: the module's own Q&A
// manager, sink, window and chat, with a recording sharing toolbar manager
// in place of the one not watched.
class QAMeetingTest : public QAWebinarMeetingTest {
protected:
    void SetUp() override
    {
        QAWebinarMeetingTest::SetUp();
        // A failed ASSERT in the base set-up only returns from that function. Without this check
        // the lines below would go on with a manager that may not have been made.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(qa().eventSink(), manager->sink()) << "its sink is registered with the component";
        auto share = managers::shareMgr();
        ASSERT_NE(share, nullptr);
        VMShareMgr::Makers makers;
        // The maker hands out the same recording manager at each call, so all notes end in one
        // journal. It captures the fixture, so it may only be called while the fixture lives.
        makers.fitMgr = [this] { return std::static_pointer_cast<VMFitMgr>(m_fit); };
        share->setMakers(std::move(makers));
    }
    // The manager goes with the meeting's UI, while the module is still up.
    void TearDown() override
    {
        // The shared workspace outlives the test, and an opener set by a test may refer to that
        // test's local variables. Clearing it here also covers a test that ended early at a failed
        // ASSERT.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        QAWebinarMeetingTest::TearDown();
    }

    // Passes an event on by the member pointer of the sink's interface. The argument types are
    // deduced as given, not taken from the operation's signature, so callers pass ids as
    // QorString.
    bool raise(auto operation, auto... args) { return layer().raise(operation, args...); }
    // Gives an empty string when there is no alert manager, so a test can compare the text without
    // checking for null first.
    std::string shownAlert()
    {
        auto alerts = managers::alertManager();
        return alerts ? shownNotice(*alerts) : std::string();
    }
    // Only the component's questions and answers: q1 with a1 and a2, q2
    // dismissed, q3 open.
    void threeQuestions()
    {
        // Nothing is raised here, so the window stays without these questions until a test raises
        // an event for one of them or a reload.
        qa().addQuestion({ "q1", "ann@x", "Ann", "Why?" });
        qa().addAnswer("q1", { "a1", "host@x", "Host", "Because" });
        qa().addAnswer("q1", { "a2", "host@x", "Host", "Also" });
        qa().addQuestion({ "q2", "bob@x", "Bob", "How?" }).setDismissed(true);
        qa().addQuestion({ "q3", "me@x", "Me", "When?" });
    }

    // The question ids of a list of the window, top to bottom; none before
    // the window is made.
    std::vector<std::string> idsIn(QAQuestionLists::List which) const
    {
        // The order of the subviews is taken as the order on screen. The cast is not checked, so
        // the list may hold nothing but question blocks.
        std::vector<std::string> ids;
        if (auto list = window->lists()->list(which)) {
            for (const auto& block : list->subviews())
                ids.push_back(std::static_pointer_cast<VMQAView>(block)->questionId());
        }
        return ids;
    }
    bool holdsAnswer(QAQuestionLists::List which, const char* questionId, const char* answerId)
    {
        // The block is looked up within the given list only, so an answer filed under another list
        // gives false. So does an answer id that the component does not know.
        auto block = window->lists()->getQAViewWithQuestionId(questionId, window->lists()->list(which));
        auto* answer = qa().GetAnswerByID(QorString(answerId));
        return block && answer && block->isAnswerExisting(answer);
    }

    // Must stay declared before m_fit, whose initializer takes a reference to it: members are made
    // in the order of their declaration and destroyed in reverse.
    Journal journal;

private:
    std::shared_ptr<RecordingFitMgr> m_fit = std::make_shared<RecordingFitMgr>(journal);
};

TEST_F(QAMeetingTest, WithoutTheComponentQueriesAnswerTheFixedValuesAndEventsAreDropped)
{
    // The questions are added while the component is still there, so the events below name a
    // question that exists and only the component's absence can drop them.
    threeQuestions();
    confApp().setPartAvailable(sim::ConfPart::QAComponent, false);
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    // The queries run while this table is being filled, so both parts have to be switched off
    // before it. The fixed answers are not all false: attendee, stream conflict, old webinar and
    // the support for anonymous questions read true.
    const struct Case {
        const char* query;
        bool answer;
        bool expected;
    } cases[] = {
        { "isWebinarAttendee", manager->isWebinarAttendee(), true },
        { "isStreamConflict", manager->isStreamConflict(), true },
        { "isOldWebinar", manager->isOldWebinar(), true },
        { "isQAOff", manager->isQAOff(), false },
        { "isWebSupportAskQuestionAnonymously", manager->isWebSupportAskQuestionAnonymously(), true },
        { "isWebSupportAttendViewAllQuestion", manager->isWebSupportAttendViewAllQuestion(), false },
        { "isWebSupportAttendeeUpvoteQuestion", manager->isWebSupportAttendeeUpvoteQuestion(), false },
        { "isWebSupportAttendeeAnswerQuestion", manager->isWebSupportAttendeeAnswerQuestion(), false },
        { "no questions counted", manager->getQuestionCount() + manager->getOpenQuestionCount() + manager->getUnreadCount() > 0, false },
        { "no question listed", !manager->getAllQuestionsArray().empty(), false },
        { "no JID", manager->getJIDByUserId(12).has_value(), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.query;
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("q1")));
    ASSERT_TRUE(raise(&IVelaQAUI::OnReloadAll));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(idsIn(QAQuestionLists::Open).empty()) << "nothing reached the window";
}

TEST_F(QAMeetingTest, EachOptionSendsItsConferenceCommand)
{
    const struct Case {
        void (VMQAUIMgr::*set)(bool);
        // The number sent to allow the option. The one to forbid it is the next number, so 110
        // goes with 111 and 116 with 117.
        int32_t allow;
    } cases[] = {
        { &VMQAUIMgr::setAllowAskQuestionAnonymously, 110 },
        { &VMQAUIMgr::setAllowAttendViewAllAction, 112 },
        { &VMQAUIMgr::setAllowAttendUpvote, 114 },
        { &VMQAUIMgr::setAllowAttendAnswer, 116 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allow);
        ((*manager).*c.set)(true);
        // Only the newest command is read. As the two numbers of an option differ, a setter that
        // sent nothing the second time would leave the first number here and fail.
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendConfCommand).arg<0>(), c.allow);
        ((*manager).*c.set)(false);
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendConfCommand).arg<0>(), c.allow + 1);
    }
}

// The options the host sets come back from the conference, and the web
// service's offer and the Q&A switch from the meeting's context.
TEST_F(QAMeetingTest, OptionsAndTheirWebSupportFollowTheMeeting)
{
    // Each row ties a setter and its getter to a flag of the context and the query that reads it.
    // The two pairs are independent: the setter changes what is allowed, the flag what the web
    // service supports.
    const struct Case {
        const char* name;
        void (VMQAUIMgr::*set)(bool);
        bool (VMQAUIMgr::*allowed)() const;
        bool sim::SimConfContext::Flags::*support;
        bool (VMQAUIMgr::*supported)() const;
    } cases[] = {
        { "anonymous questions", &VMQAUIMgr::setAllowAskQuestionAnonymously, &VMQAUIMgr::isAllowAskQuestionAnonymously,
          &sim::SimConfContext::Flags::webSupportAskAnonymously, &VMQAUIMgr::isWebSupportAskQuestionAnonymously },
        { "view all", &VMQAUIMgr::setAllowAttendViewAllAction, &VMQAUIMgr::isAllowAttendViewAllQuestion,
          &sim::SimConfContext::Flags::webSupportAttendeeViewAll, &VMQAUIMgr::isWebSupportAttendViewAllQuestion },
        { "upvote", &VMQAUIMgr::setAllowAttendUpvote, &VMQAUIMgr::isAllowAttendeeUpvoteQuestion,
          &sim::SimConfContext::Flags::webSupportAttendeeUpvote, &VMQAUIMgr::isWebSupportAttendeeUpvoteQuestion },
        { "answer", &VMQAUIMgr::setAllowAttendAnswer, &VMQAUIMgr::isAllowAttendeeAnswerQuestion,
          &sim::SimConfContext::Flags::webSupportAttendeeAnswer, &VMQAUIMgr::isWebSupportAttendeeAnswerQuestion },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each option starts forbidden, so the true that follows must come from the setter, and
        // the false after it shows that the option can be taken back.
        EXPECT_FALSE(((*manager).*c.allowed)());
        ((*manager).*c.set)(true);
        EXPECT_TRUE(((*manager).*c.allowed)());
        ((*manager).*c.set)(false);
        EXPECT_FALSE(((*manager).*c.allowed)());
        // Both values are tried, so a query with a fixed answer would fail one of the rounds.
        for (bool offered : { true, false }) {
            confApp().confContext().flags().*c.support = offered;
            EXPECT_EQ(((*manager).*c.supported)(), offered);
        }
    }
    EXPECT_FALSE(manager->isQAOff());
    confApp().confContext().flags().qaOff = true;
    EXPECT_TRUE(manager->isQAOff());
}

TEST_F(QAMeetingTest, QuestionsAndAnswersAreSentAsTypedAndNothingWithoutText)
{
    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?" });
    manager->sendQuestionWithText(std::nullopt, std::nullopt, true);
    // This answer does have a text. It is not sent because it names no question.
    manager->sendAnswerWithText("Because", std::nullopt, std::nullopt);
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddQuestion).empty());
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddAnswer).empty());
    manager->sendQuestionWithText("When?", std::nullopt, true);
    const auto question = calls().last(&IVelaQAComponent::AddQuestion);
    // The missing second argument reaches the component as an empty string, and the flag passes
    // through unchanged.
    EXPECT_EQ(question.arguments, std::tuple(QorString("When?"), QorString(), true));
    manager->sendAnswerWithText("Soon", "q1", "ann@x");
    const auto answer = calls().last(&IVelaQAComponent::AddAnswer);
    // The manager takes the text first and the question id second, while the component wants the
    // id first. Swapping the two would still compile, so the full argument list is compared.
    EXPECT_EQ(answer.arguments, std::tuple(QorString("q1"), QorString("Soon"), QorString("ann@x")));
    manager->dismissQuestionWithQuestionId("");
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::DismissQuestion).empty());
    manager->dismissQuestionWithQuestionId("q1");
    EXPECT_EQ(calls().last(&IVelaQAComponent::DismissQuestion).arg<0>(), "q1");
}

TEST_F(QAMeetingTest, AQuestionWithAnEmptyIdOrUnknownToTheComponentIsDropped)
{
    // Both events are delivered, and both end before any toolbar is refreshed. The second has a
    // proper id, but no question was added to the component, so there is nothing to show.
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("")));
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("nope")));
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(idsIn(QAQuestionLists::Open).empty());
}

TEST_F(QAMeetingTest, AnAnswerIsFiledAndWhileTheWindowIsVisibleMarkedRead)
{
    threeQuestions();
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveAnswer, QorString("a1")));
    // Three questions and two answers are unread, and filing a1 leaves all five so.
    EXPECT_EQ(qa().GetUnreadCount(), 5) << "the window is not visible";
    window->showWindow();
    qa().addAnswer("q3", { "a3", "host@x", "Host", "Soon" });
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveAnswer, QorString("a3")));
    // The whole count goes to zero, not just the one for a3.
    EXPECT_EQ(qa().GetUnreadCount(), 0);
    // No question event was raised for q1 or q3, so the answer's own event has to bring the
    // question's block into the window.
    EXPECT_TRUE(holdsAnswer(QAQuestionLists::Answered, "q1", "a1")) << "an answer marks its question answered";
    EXPECT_TRUE(holdsAnswer(QAQuestionLists::Answered, "q3", "a3"));
    // Each answer refreshes the toolbar once. Unlike a new question, it does not ask for the
    // toolbar to be shown.
    EXPECT_EQ(journal, (Journal { "fit updateQA", "fit updateQA" }));
}

TEST_F(QAMeetingTest, ANewQuestionShowsBothToolbarsUnlessProjectorModeIsOnWhileSharing)
{
    threeQuestions();
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("q1")));
    EXPECT_EQ(journal, (Journal { "fit updateQA", "fit showForNotify" }));
    EXPECT_EQ(idsIn(QAQuestionLists::Open), std::vector<std::string> { "q1" });
    journal.clear();
    // Both settings are in place before the second event. The question is still filed, behind q1
    // in the order of arrival, and only the showing is left out.
    confApp().options().projectorMode = 1;
    confApp().share().setShareStatus(2);
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("q3")));
    EXPECT_EQ(journal, (Journal { "fit updateQA" })) << "refreshed, not shown";
    EXPECT_EQ(idsIn(QAQuestionLists::Open), (std::vector<std::string> { "q1", "q3" }));
}

TEST_F(QAMeetingTest, UpvoteAndRevokeBothReachTheQuestionWithTheOrderFlag)
{
    threeQuestions();
    manager->setAllowAttendUpvote(true);
    // The order of these two events puts q3 above q1. The count of 2 set below then gives q1 a
    // reason to move up, which it may do only when an event reports a change of order.
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("q3")));
    ASSERT_TRUE(raise(&IVelaQAUI::OnRecieveQuestion, QorString("q1")));
    qa().question(QorString("q1"))->setUpvoteCount(2);
    ASSERT_TRUE(raise(&IVelaQAUI::OnQuestionUpvoteRevoked, QorString("q1"), false));
    EXPECT_EQ(idsIn(QAQuestionLists::Open), (std::vector<std::string> { "q3", "q1" })) << "no order change reported";
    // The flag is true here, but with an empty id there is no question to act on, so the order
    // must not change.
    ASSERT_TRUE(raise(&IVelaQAUI::OnQuestionUpvoted, QorString(""), true));
    EXPECT_EQ(idsIn(QAQuestionLists::Open), (std::vector<std::string> { "q3", "q1" }));
    ASSERT_TRUE(raise(&IVelaQAUI::OnQuestionUpvoted, QorString("q1"), true));
    EXPECT_EQ(idsIn(QAQuestionLists::Open), (std::vector<std::string> { "q1", "q3" }));
}

TEST_F(QAMeetingTest, AReloadReplaysEveryQuestionWithItsAnswersThenMovesTheDismissedOnes)
{
    threeQuestions();
    // The window has no blocks before this, so all of them come from the reload. q1 lands among
    // the answered ones because it has answers, q2 goes by its dismissed mark, and q3 has neither.
    ASSERT_TRUE(raise(&IVelaQAUI::OnReloadAll));
    EXPECT_EQ(idsIn(QAQuestionLists::Open), std::vector<std::string> { "q3" });
    EXPECT_EQ(idsIn(QAQuestionLists::Answered), std::vector<std::string> { "q1" });
    EXPECT_EQ(idsIn(QAQuestionLists::Dismissed), std::vector<std::string> { "q2" });
    EXPECT_TRUE(holdsAnswer(QAQuestionLists::Answered, "q1", "a1"));
    EXPECT_TRUE(holdsAnswer(QAQuestionLists::Answered, "q1", "a2"));
}

TEST_F(QAMeetingTest, ASuccessfulConnectionSelectsAllQuestionsForAnAttendeeAndOpenForOthers)
{
    const struct Case {
        bool attendee;
        QAQuestionLists::List shown;
    } cases[] = { { true, QAQuestionLists::All }, { false, QAQuestionLists::Open } };
    manager->showQAWindow();
    for (const auto& c : cases) {
        // The role is set before the event, as the list is chosen while the event is handled. Both
        // rounds use the same window, so the second one has to switch from All to Open.
        qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, c.attendee);
        ASSERT_TRUE(raise(&IVelaQAUI::NotifyConnectResult, true));
        for (auto which : { QAQuestionLists::All, QAQuestionLists::Open })
            EXPECT_EQ(window->lists()->scrollView(which)->isHidden(), which != c.shown) << c.attendee << " " << which;
    }
}

TEST_F(QAMeetingTest, AFailedConnectionShowsTheConflictOnlyWhenTheSessionIsActiveElsewhere)
{
    // The window is opened first so that its closing can be seen. The first failure leaves it
    // open, and only the second, with the conflict set, closes it.
    manager->showQAWindow();
    ASSERT_TRUE(raise(&IVelaQAUI::NotifyConnectResult, false));
    EXPECT_TRUE(manager->isQAWindowVisible()) << "no conflict: nothing happens";
    EXPECT_EQ(shownAlert(), "");

    qa().answers().set(&IVelaQAComponent::IsStreamConflict, true);
    ASSERT_TRUE(raise(&IVelaQAUI::NotifyConnectResult, false));
    EXPECT_FALSE(manager->isQAWindowVisible());
    EXPECT_EQ(shownAlert(), "You are logged in from another device. Your Q&A session is inactive.");
}

TEST_F(QAMeetingTest, OutsideAWebinarOrWithQAOffTheConflictIsThePollsOneWhenPollsAreOffered)
{
    qa().answers().set(&IVelaQAComponent::IsStreamConflict, true);
    // These two answers make polls count as offered. Without them the test would not reach the
    // polls' wording.
    confApp().poll().answers().set(&IQorPollAPI::IsWebinarHost, true);
    confApp().poll().answers().set(&IQorPollAPI::HasPollCapability, true);
    const struct Case {
        const char* name;
        bool webinar;
        bool qaOff;
    } cases[] = { { "no webinar", false, false }, { "webinar with Q&A off", true, true } };
    // Either condition is enough by itself: the first row has no webinar with Q&A on, the second a
    // webinar with Q&A off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confApp().confContext().flags().webinar = c.webinar;
        confApp().confContext().flags().qaOff = c.qaOff;
        ASSERT_TRUE(raise(&IVelaQAUI::NotifyConnectResult, false));
        EXPECT_EQ(shownAlert(), VPBundleHelper::localizedString("LN_Polling_Conflict_32870"));
        // The alert is closed after each round. Otherwise the second round could read the text
        // left by the first and pass without showing anything.
        managers::alertManager()->oneBtnAlert()->window()->orderOut();
    }
}

TEST_F(QAMeetingTest, TheRegistrationNoticeOpensOnlyAWebPageBeforeLeaving)
{
    std::vector<std::string> opened;
    // Returning true tells the workspace that the request was handled, so the page is only noted.
    // The list is captured by reference, which is why the tear-down removes the opener.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    // An empty address and one with a scheme other than the web's must neither open nor leave.
    // Only the https row does both.
    const struct Case {
        const char* url;
        bool opensAndLeaves;
    } cases[] = {
        { "", false },
        { "smb://x.example/r", false },
        { "https://x.example/r", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        calls().clear();
        confApp().confContext().meetingItem()->setAnswer(&ITNMeetingItem::GetWebinarRegisterURL, QorString(c.url));
        // The number in the notice picks the branch: 1 goes for the page at the meeting's register
        // URL, while 0 shows a window instead, as the next test checks.
        base::NotificationCenter::defaultCenter()->post("Noti_QA_Webinar_Need_Register", base::Value(uint32_t { 1 }));
        // Time moves on before the checks in each round, so a page opened or a leave sent shortly
        // after the notice is counted in the rows that expect none, too.
        advance(0.2);
        EXPECT_EQ(opened, c.opensAndLeaves ? std::vector<std::string> { c.url } : std::vector<std::string> {});
        EXPECT_EQ(leaveCommandsIn(calls()), c.opensAndLeaves ? 1u : 0u);
    }
}

TEST_F(QAMeetingTest, TheRegistrationNoticeWithObjectZeroShowsTheRegistrationWindow)
{
    base::NotificationCenter::defaultCenter()->post("Noti_QA_Webinar_Need_Register", base::Value(uint32_t { 0 }));
    auto alerts = managers::alertManager();
    ASSERT_NE(alerts, nullptr);
    EXPECT_NE(alerts->registerWebinarAlert(), nullptr) << "the alert manager made and showed its registration window";
    // With 0 the user stays in the meeting; only the branch with the web page leaves it.
    EXPECT_EQ(leaveCommandsIn(calls()), 0u);
}

} // namespace
} // namespace confui::test

namespace confui::test {
namespace {

// Focusing the question input starts typing only while the window waits for it.
TEST_F(QAMeetingTest, FocusingTheQuestionInputStartsTypingOnlyWhenTheWindowWaitsForIt)
{
    qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, true);
    manager->showQAWindow();
    auto input = window->composer()->inputTextView();
    ASSERT_NE(input, nullptr);
    for (bool waits : { false, true }) {
        SCOPED_TRACE(waits ? "waiting" : "not waiting");
        // Both flags are set anew in each round, so a typing state from an earlier round cannot
        // pass for the result of this focus.
        window->setStartTyping(waits);
        window->setIsTyping(false);
        ASSERT_TRUE(window->window()->makeFirstResponder(input));
        EXPECT_EQ(window->window()->firstResponder(), input);
        EXPECT_EQ(window->isTyping(), waits);
        EXPECT_EQ(window->composer()->sendButton()->isHidden(), !waits) << "the window is laid out for typing";
        // Focus is given up so that the next round really moves it to the input again.
        window->window()->makeFirstResponder(nullptr);
    }
}

} // namespace
} // namespace confui::test
