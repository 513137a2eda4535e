// The Q&A window as the running client makes it: the Q&A manager's own
// window controller in a ready webinar, fed by the simulated Q&A component's
// events. Filing by role, order, texts, the question input, the settings
// popover and the reading position across a resize.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPopController.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaQAUI.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAQuestionComposer.h"
#include "qa_polls/qa/QAQuestionLists.h"
#include "qa_polls/qa/QASettingsPopover.h"
#include "qa_polls/qa/VMQAQuestionInput.h"
#include "qa_polls/qa/VMQATabView.h"
#include "qa_polls/qa/VMQAView.h"
#include "qa_polls/tests/QAWebinarMeetingTest.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimQAComponent.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;
using QALists = QAQuestionLists;
using Ids = std::vector<std::string>;

// The webinar of the Q&A tests, with ways to play the component's events
// and read the window's lists.
class QAWindowTest : public QAWebinarMeetingTest {
public:
    // Open to the rows of the tables, which play on the fixture.
    void beAttendee() { qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, true); }
    void beHost(bool host) { confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, host); }
    void raise(auto operation, auto... args) { ASSERT_TRUE(layer().raise(operation, args...)); }
    void receive(const char* questionId) { raise(&IVelaQAUI::OnRecieveQuestion, QorString(questionId)); }
    void receiveAnswer(const char* answerId) { raise(&IVelaQAUI::OnRecieveAnswer, QorString(answerId)); }
    ui::ViewRef list(QALists::List which) { return window->lists()->list(which); }
    Ids idsIn(QALists::List which)
    {
        Ids ids;
        if (auto view = list(which)) {
            for (const auto& block : view->subviews())
                ids.push_back(std::static_pointer_cast<VMQAView>(block)->questionId());
        }
        return ids;
    }
    std::shared_ptr<VMQAView> block(QALists::List which, const char* questionId)
    {
        return window->lists()->getQAViewWithQuestionId(questionId, list(which));
    }
    bool holdsAnswer(QALists::List which, const char* questionId, const char* answerId)
    {
        auto view = block(which, questionId);
        auto* answer = qa().GetAnswerByID(QorString(answerId));
        return view && answer && view->isAnswerExisting(answer);
    }
    std::shared_ptr<ui::Button> tab(int64_t tag) { return std::dynamic_pointer_cast<ui::Button>(window->tabContainer()->viewWithTag(tag)); }
    static std::string word(const char* key) { return VPBundleHelper::localizedString(key); }
};

TEST_F(QAWindowTest, TheWindowIsMadeOnFirstUseAndShowsTheOpenTabForAPanelist)
{
    manager->showQAWindow();
    ASSERT_TRUE(window->isWindowLoaded());
    EXPECT_TRUE(manager->isQAWindowVisible());
    EXPECT_EQ(window->titleTextfield()->stringValue(), "Q&A");
    EXPECT_TRUE(window->needUpdateTabView());
    EXPECT_EQ(window->tabContainer()->getSelectedTabItemTag(), VMQAWindowController::kOpenTag);
    EXPECT_FALSE(window->lists()->scrollView(QALists::Open)->isHidden());
    EXPECT_TRUE(window->lists()->scrollView(QALists::All)->isHidden());
    EXPECT_EQ(tab(VMQAWindowController::kAllQuestionsTag), nullptr) << "no attendee tabs";
    EXPECT_TRUE(window->inputContainer()->isHidden());
    EXPECT_EQ(window->noQuestionTextField()->stringValue(), word("LN_Meeting_QA_No_Open_Question_21381"));
    window->close();
    EXPECT_FALSE(manager->isQAWindowVisible());
}

// Each row sets the role, plays the component's events and checks where the
// question's blocks and answers are.
TEST_F(QAWindowTest, QuestionsAndAnswersAreFiledIntoTheListsOfTheRole)
{
    const struct Case {
        const char* name;
        bool attendee;
        std::function<void(QAWindowTest&)> play;
        std::function<void(QAWindowTest&)> check;
    } cases[] = {
        { "an attendee's own question and its answers are in All and Mine", true,
          [](QAWindowTest& t) {
              t.qa().addQuestion({ "q1", "me@x", "Me", "Why?", 100 });
              t.qa().addQuestion({ "q2", "ann@x", "Ann", "How?", 200 });
              t.receive("q1");
              t.receive("q2");
              t.qa().addAnswer("q1", { "a1", "host@x", "Host", "Because" });
              t.receiveAnswer("a1");
          },
          [](QAWindowTest& t) {
              EXPECT_EQ(t.idsIn(QALists::All), (Ids { "q1", "q2" }));
              EXPECT_EQ(t.idsIn(QALists::Mine), (Ids { "q1" }));
              EXPECT_TRUE(t.holdsAnswer(QALists::All, "q1", "a1"));
              EXPECT_TRUE(t.holdsAnswer(QALists::Mine, "q1", "a1"));
          } },
        { "a question marked answered with two answers moves from Open to Answered with both", false,
          [](QAWindowTest& t) {
              t.qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
              t.receive("q1");
              t.qa().addAnswer("q1", { "a1", "bob@x", "Bob", "One" });
              t.qa().question(QorString("q1"))->setAnswered(false);
              t.receiveAnswer("a1");
              EXPECT_TRUE(t.holdsAnswer(QALists::Open, "q1", "a1"));
              t.qa().question(QorString("q1"))->setAnswered(true);
              t.qa().addAnswer("q1", { "a2", "bob@x", "Bob", "Two" });
              t.receiveAnswer("a2");
          },
          [](QAWindowTest& t) {
              EXPECT_EQ(t.idsIn(QALists::Open), Ids {});
              EXPECT_EQ(t.idsIn(QALists::Answered), (Ids { "q1" }));
              EXPECT_TRUE(t.holdsAnswer(QALists::Answered, "q1", "a1"));
              EXPECT_TRUE(t.holdsAnswer(QALists::Answered, "q1", "a2"));
          } },
        { "dismiss and reopen move the block between the lists", false,
          [](QAWindowTest& t) {
              t.qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
              t.qa().addQuestion({ "q2", "bob@x", "Bob", "How?", 200 });
              t.receive("q1");
              t.receive("q2");
              t.qa().question(QorString("q1"))->setDismissed(true);
              t.raise(&IVelaQAUI::OnQuestionDismissed, QorString("q1"));
              EXPECT_EQ(t.idsIn(QALists::Open), (Ids { "q2" }));
              EXPECT_EQ(t.idsIn(QALists::Dismissed), (Ids { "q1" }));
              t.qa().question(QorString("q1"))->setDismissed(false);
              t.raise(&IVelaQAUI::OnQuestionReopened, QorString("q1"));
          },
          [](QAWindowTest& t) {
              EXPECT_EQ(t.idsIn(QALists::Open), (Ids { "q1", "q2" })) << "back in time order";
              EXPECT_EQ(t.idsIn(QALists::Dismissed), Ids {});
          } },
        { "events before the window's first use are there on first show", false,
          [](QAWindowTest& t) {
              t.window->cleanUp();
              t.window = VMQAWindowController::initWithQAMgr(t.manager);
              t.manager->setQaWindowController(t.window);
              t.qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
              t.receive("q1");
              t.manager->showQAWindow();
          },
          [](QAWindowTest& t) { EXPECT_EQ(t.idsIn(QALists::Open), (Ids { "q1" })); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, c.attendee);
        manager->showQAWindow();
        c.play(*this);
        c.check(*this);
        window->cleanUp();
        window = VMQAWindowController::initWithQAMgr(manager);
        manager->setQaWindowController(window);
    }
}

TEST_F(QAWindowTest, APanelistTypingInTheOpenBlockKeepsItUntilCancel)
{
    manager->showQAWindow();
    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
    receive("q1");
    auto open = block(QALists::Open, "q1");
    ASSERT_NE(open, nullptr);
    open->onAnswerByTextButtonClicked();
    ASSERT_TRUE(open->isTyping());
    qa().question(QorString("q1"))->setAnswered(true);
    qa().addAnswer("q1", { "a1", "bob@x", "Bob", "Done" });
    receiveAnswer("a1");
    EXPECT_TRUE(holdsAnswer(QALists::Answered, "q1", "a1"));
    EXPECT_TRUE(holdsAnswer(QALists::Open, "q1", "a1")) << "the typing is not lost";
    open->onAnswerCancelButtonClicked();
    EXPECT_EQ(idsIn(QALists::Open), Ids {});
}

TEST_F(QAWindowTest, UpvotesOrderTheListWhenAllowedAndTimeOtherwise)
{
    manager->showQAWindow();
    qa().addQuestion({ "q1", "ann@x", "Ann", "Old", 100 });
    qa().addQuestion({ "q2", "bob@x", "Bob", "New", 200 });
    receive("q1");
    receive("q2");
    qa().question(QorString("q2"))->setUpvoteCount(3);
    raise(&IVelaQAUI::OnQuestionUpvoted, QorString("q2"), true);
    EXPECT_EQ(idsIn(QALists::Open), (Ids { "q1", "q2" })) << "upvoting off by default: oldest first";
    manager->setAllowAttendUpvote(true);
    raise(&IVelaQAUI::OnQuestionUpvoted, QorString("q2"), true);
    EXPECT_EQ(idsIn(QALists::Open), (Ids { "q2", "q1" }));
    manager->setAllowAttendUpvote(false);
    window->resortAllQuestion();
    EXPECT_EQ(idsIn(QALists::Open), (Ids { "q1", "q2" })) << "resortAllQuestion re-sorts the list";
}

TEST_F(QAWindowTest, EqualTimeAndNameKeepTheirOrder)
{
    manager->showQAWindow();
    for (const char* id : { "q3", "q1", "q2" }) {
        qa().addQuestion({ id, "ann@x", "Ann", "Same", 100 });
        receive(id);
    }
    window->resortAllQuestion();
    EXPECT_EQ(idsIn(QALists::Open), (Ids { "q3", "q1", "q2" }));
}

TEST_F(QAWindowTest, AnAttendeeWithoutQuestionsSeesTheWelcomeAndAnEmptyMine)
{
    beAttendee();
    manager->showQAWindow();
    EXPECT_EQ(window->noQuestionTextField()->stringValue(), word("LN_Meeting_QA_Welcome_Title_40651"));
    EXPECT_EQ(window->noQuestionMessage()->stringValue(), word("LN_Meeting_QA_Welcome_Message_40651"));
    EXPECT_FALSE(window->noQuestionMessage()->isHidden());
    EXPECT_TRUE(window->tabContainer()->isHidden());
    EXPECT_TRUE(window->qaContainer()->isHidden());

    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
    receive("q1");
    EXPECT_TRUE(window->noQuestionTextField()->isHidden());
    EXPECT_FALSE(window->tabContainer()->isHidden());
    tab(VMQAWindowController::kMyQuestionsTag)->performClick();
    EXPECT_EQ(window->noQuestionTextField()->stringValue(), word("LN_Meeting_QA_No_Asked_Questions_40651"));
    EXPECT_FALSE(window->noQuestionTextField()->isHidden());
    EXPECT_TRUE(window->qaContainer()->isHidden());
}

TEST_F(QAWindowTest, TheOpenTabKeepsItsListWhileTheUserAnswersTheLastOpenQuestion)
{
    manager->showQAWindow();
    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
    receive("q1");
    block(QALists::Open, "q1")->onAnswerByTextButtonClicked();
    qa().question(QorString("q1"))->setAnswered(true);
    window->updateNoQuestionTextField();
    EXPECT_TRUE(window->noQuestionTextField()->isHidden());
    EXPECT_FALSE(window->qaContainer()->isHidden());
}

// A reload replays every item; the lists are ordered and stacked once at
// the end, so the question look-ups grow with the items, not their square.
TEST_F(QAWindowTest, AReloadFilesEverythingAndOrdersEachListOnceAtTheEnd)
{
    manager->setAllowAttendUpvote(true);
    manager->showQAWindow();
    constexpr int questions = 40;
    for (int index = 0; index < questions; ++index) {
        const std::string id = "q" + std::to_string(index);
        auto& question = qa().addQuestion({ QorString(id), "ann@x", "Ann", "Why?", 100 + index });
        question.setUpvoteCount(index == 7 ? 9u : 0u);
        question.setDismissed(index == 3);
        for (const char* answer : { "-a", "-b" })
            qa().addAnswer(QorString(id), { QorString(id + answer), "bob@x", "Bob", "Because" });
    }
    calls().clear();
    raise(&IVelaQAUI::OnReloadAll);

    EXPECT_LT(calls().calls(&IVelaQAComponent::GetQuestionByID).size(), 6u * 3 * questions) << "look-ups grow with the items";
    EXPECT_EQ(idsIn(QALists::Open), Ids {}) << "every question has its answers";
    const Ids answered = idsIn(QALists::Answered);
    ASSERT_EQ(answered.size(), static_cast<size_t>(questions - 1));
    EXPECT_EQ(answered[0], "q7") << "the upvoted question first";
    EXPECT_EQ(answered[1], "q0");
    EXPECT_EQ(idsIn(QALists::Dismissed), Ids { "q3" }) << "and not left in Answered or Open";
    EXPECT_TRUE(holdsAnswer(QALists::Answered, "q39", "q39-b"));
    const auto openList = list(QALists::Answered);
    EXPECT_DOUBLE_EQ(openList->subviews().front()->frame().maxY(), openList->frame().size.height) << "stacked from the top";
    EXPECT_EQ(tab(VMQAWindowController::kAnsweredTag)->title(), word("Answered") + "(39)");
}

TEST_F(QAWindowTest, TabTitlesCarryTheComponentsCounts)
{
    manager->showQAWindow();
    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
    qa().addQuestion({ "q2", "bob@x", "Bob", "How?", 200 }).setDismissed(true);
    receive("q1");
    const std::string open = word("LN_Meeting_QA_Open_21381");
    const std::string dismissed = word("LN_Meeting_QA_Tablist_Dismiss_21381");
    EXPECT_EQ(tab(VMQAWindowController::kOpenTag)->title(), open + "(1)");
    EXPECT_EQ(tab(VMQAWindowController::kAnsweredTag)->title(), word("Answered")) << "the name alone at 0";
    EXPECT_EQ(tab(VMQAWindowController::kDismissedTag)->title(), dismissed + "(1)");
    EXPECT_EQ(tab(VMQAWindowController::kOpenTag)->accessibilityDescription(), open + ", " + word("count") + " 1");
    EXPECT_EQ(tab(VMQAWindowController::kAnsweredTag)->accessibilityDescription(), word("Answered") + ", " + word("count") + " 0");
}

// ---- The attendee's question input ----

class QAQuestionInputTest : public QAWindowTest {
protected:
    void SetUp() override
    {
        QAWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        beAttendee();
        manager->showQAWindow();
        input = window->composer()->inputTextView();
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(window->window()->makeFirstResponder(input)) << "a click into the input starts typing";
        ASSERT_TRUE(window->isTyping());
    }
    void type(const std::string& text)
    {
        input->setString(text);
        window->textDidChange(*input);
    }

    std::shared_ptr<VMQAQuestionInputTextView> input;
};

TEST_F(QAQuestionInputTest, CollapsedTheInputIs64HighWithA44HighField)
{
    window->onCancel();
    EXPECT_FALSE(window->isTyping());
    EXPECT_TRUE(window->startTyping());
    EXPECT_EQ(window->inputContainer()->frame().size.height, 64);
    EXPECT_EQ(window->composer()->inputScrollView()->frame().size.height, 44);
    EXPECT_TRUE(window->composer()->sendButton()->isHidden());
}

TEST_F(QAQuestionInputTest, ALongPasteIsCutAtTheLastWholeCharacter)
{
    type(std::string(1025, 'x'));
    EXPECT_EQ(input->string(), std::string(1024, 'x'));
    EXPECT_TRUE(window->composer()->sendButton()->isEnabled());
    type(std::string(1023, 'x') + "\xF0\x9F\x98\x80");
    EXPECT_EQ(input->string(), std::string(1023, 'x')) << "an emoji across the limit is dropped whole";
    EXPECT_TRUE(base::isValidUtf8(input->string()));
}

TEST_F(QAQuestionInputTest, ReturnInsertsALineAndBlanksSendNothing)
{
    type("Hello");
    input->setSelectedRange(base::Range { 5, 0 });
    EXPECT_TRUE(window->doCommandBySelector(*input, "insertNewline:"));
    EXPECT_EQ(input->string(), "Hello\n");
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddQuestion).empty());

    type(" \n\t ");
    window->onSendQuestion();
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddQuestion).empty());
    EXPECT_EQ(input->string(), " \n\t ") << "left as it was";
    EXPECT_TRUE(window->isTyping());
}

TEST_F(QAQuestionInputTest, ALineCountChangeRefreshesTheWindowExceptAtTheFirstLineAndPastNine)
{
    // A refresh shows itself in the check box, which follows the option.
    const struct Case {
        int from, to;
        bool refreshes;
    } cases[] = { { 0, 1, false }, { 1, 0, false }, { 9, 12, false }, { 8, 9, true } };
    auto lines = [](int count) {
        std::string text;
        for (int line = 0; line < count; ++line)
            text += line ? "\nx" : "x";
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        type(lines(c.from));
        manager->setAllowAskQuestionAnonymously(!manager->isAllowAskQuestionAnonymously());
        type(lines(c.to));
        EXPECT_EQ(window->composer()->sendAnonymousCheckBox()->isEnabled() == manager->isAllowAskQuestionAnonymously(), c.refreshes);
        window->updateUI();
    }
}

TEST_F(QAQuestionInputTest, TheAnonymousFlagGoesOnlyWhenTheCheckBoxIsEnabledVisibleAndOn)
{
    const struct Case {
        const char* name;
        bool allowed;
        bool checked;
        bool expected;
    } cases[] = {
        { "not allowed", false, true, false },
        { "allowed, off", true, false, false },
        { "allowed and on", true, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->setAllowAskQuestionAnonymously(c.allowed);
        window->updateUI();
        window->composer()->sendAnonymousCheckBox()->setState(c.checked ? ui::ControlState::On : ui::ControlState::Off);
        EXPECT_EQ(window->composer()->sendAnonymousCheckBox()->isEnabled(), c.allowed);
        type("Why?");
        window->composer()->sendButton()->performClick();
        EXPECT_EQ(calls().last(&IVelaQAComponent::AddQuestion).arguments, std::tuple(QorString("Why?"), QorString(), c.expected));
        EXPECT_EQ(input->string(), "");
        EXPECT_FALSE(window->isTyping());
        EXPECT_FALSE(window->inputContainer()->isHidden()) << "the collapsed input shows again";
        ASSERT_TRUE(window->window()->makeFirstResponder(input));
    }
}

// ---- Settings ----

TEST_F(QAWindowTest, ThePopoverFollowsTheOptionsAndTheirWebSupport)
{
    beHost(true);
    confApp().confContext().flags().webSupportAttendeeViewAll = false;
    manager->setAllowAttendViewAllAction(true);
    manager->setAllowAttendUpvote(true);
    manager->showQAWindow();
    EXPECT_FALSE(window->settingButton()->isHidden());
    EXPECT_NE(window->settingButton()->normalImage(), nullptr) << "the button shows its artwork";
    EXPECT_EQ(window->settingButton()->imagePosition(), ui::ImagePosition::ImageOnly);
    auto* settings = window->settings();
    EXPECT_EQ(settings->attendViewAnsweredButton()->state(), ui::ControlState::On);
    for (const auto& button : { settings->attendViewAllButton(), settings->attendCanUpvoteButton(), settings->attendCanAnswerButton() }) {
        EXPECT_EQ(button->state(), ui::ControlState::Off);
        EXPECT_FALSE(button->isEnabled());
    }

    confApp().confContext().flags().webSupportAskAnonymously = true;
    manager->setAllowAskQuestionAnonymously(true);
    window->updateUI();
    EXPECT_EQ(settings->allowAnonyBtn()->state(), ui::ControlState::On);
    settings->allowAnonyBtn()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendConfCommand).arg<0>(), 111);

    window->settingButton()->performClick();
    ASSERT_NE(settings->settingPopover(), nullptr);
    EXPECT_TRUE(settings->settingPopover()->isShown());
    EXPECT_TRUE(settings->settingPopover()->showArrow());
}

TEST_F(QAWindowTest, APanelistWhoIsNotHostNeverSeesTheSettingsButton)
{
    beHost(false);
    manager->showQAWindow();
    EXPECT_TRUE(window->settingButton()->isHidden());
    window->becomeHost();
    EXPECT_TRUE(window->settingButton()->isHidden());
}

// ---- Resize ----

TEST_F(QAWindowTest, AResizeKeepsTheLastVisibleBlockInPlaceHalfASecondAfterTheLastResize)
{
    manager->showQAWindow();
    for (int index = 0; index < 30; ++index) {
        const std::string id = "q" + std::to_string(100 + index);
        // Long enough to take more lines in a narrower window.
        qa().addQuestion({ QorString(id), "ann@x", "Ann", QorString("Question " + id + " about the slides, the recording, the questions we could not take and the next session of this webinar, which starts next week"),
                           100 + index });
        receive(id.c_str());
    }
    auto scroll = window->lists()->scrollView(QALists::Open);
    auto open = list(QALists::Open);
    scroll->contentView()->scrollToPoint(ui::Point(0, open->frame().size.height / 2));
    scroll->reflectScrolledClipView(*scroll->contentView());
    auto lastVisible = [&]() -> std::pair<ui::ViewRef, double> {
        const ui::Rect visible = scroll->documentVisibleRect();
        ui::ViewRef last;
        for (const auto& view : open->subviews()) {
            if (ui::rectIntersects(view->frame(), visible))
                last = view;
        }
        return { last, last ? visible.origin.y - last->frame().origin.y : 0 };
    };
    ASSERT_NE(lastVisible().first, nullptr);
    auto top = open->subviews().front();
    const double oldHeight = top->frame().size.height;
    auto frame = window->window()->frame();
    frame.size.width -= 60;
    window->window()->setFrame(frame, true);
    advance(0.3);
    frame.size.width -= 40;
    window->window()->setFrame(frame, true);
    const auto anchor = lastVisible();
    ASSERT_NE(anchor.first, nullptr);
    advance(0.4);
    EXPECT_EQ(top->frame().size.height, oldHeight) << "the first resize's update was cancelled; the second's is not due yet";
    advance(0.1);
    EXPECT_GT(top->frame().size.height, oldHeight) << "the whole list is laid out again for the narrower width";
    const ui::Rect visible = scroll->documentVisibleRect();
    EXPECT_NEAR(visible.origin.y - anchor.first->frame().origin.y, anchor.second, 1e-3) << "the last visible block is back in place";
}

// ---- Bad input ----

TEST_F(QAWindowTest, UnknownIdsAndMissingItemsChangeNothing)
{
    manager->showQAWindow();
    qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 100 });
    receive("q1");
    receive("");
    receive("nope");
    receiveAnswer("nope");
    raise(&IVelaQAUI::OnQuestionDismissed, QorString("nope"));
    window->addQuestion(nullptr);
    window->addAnswer(nullptr);
    window->addDismiss(nullptr);
    window->reopenQuestion(nullptr);
    window->upvoteQuestionWithId(nullptr, true);
    window->changeNameWithId("x@x", "nope");
    window->tabItemSelectedWithTag(999);
    EXPECT_EQ(idsIn(QALists::Open), (Ids { "q1" }));
    EXPECT_FALSE(window->lists()->scrollView(QALists::Open)->isHidden());
}

} // namespace
} // namespace confui::test
