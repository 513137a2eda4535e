// The question block in a ready webinar with the module's own Q&A manager:
// what it shows for each role and state, what its buttons send, and the
// answer field's limits and keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "business/IVelaQAComponent.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "qa_polls/VMQAUIMgr.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAQuestionComposer.h"
#include "qa_polls/qa/VMAnswerInputView.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQAItemView.h"
#include "qa_polls/qa/VMQAView.h"
#include "qa_polls/tests/QAWebinarMeetingTest.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimQAComponent.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;

// A ready webinar whose Q&A component holds q1 from Ann; the local user is
// "me@x" and a panelist unless a test makes them an attendee.
class QABlockTest : public QAWebinarMeetingTest {
protected:
    void SetUp() override
    {
        QAWebinarMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The time is deliberately not 0, because a block replaces 0 by the current time.
        qa().addQuestion({ "q1", "ann@x", "Ann", "Why?", 1'700'000'000 });
    }
    void TearDown() override
    {
        // There is no block when the set-up stopped early, hence the check. The block is cleaned
        // up and released before the base class takes the meeting down.
        if (block)
            block->cleanUp();
        block = nullptr;
        QAWebinarMeetingTest::TearDown();
    }

    void beAttendee() { qa().answers().set(&IVelaQAComponent::IsWebinarAttendee, true); }
    // The block of q1 as the window files it.
    VMQAView& showQuestion(const char* questionId = "q1")
    {
        // The block is given its id, then the question, and is laid out last. The fixture holds
        // it, so a second call replaces the first block and a reference returned earlier must not
        // be used any more. The question must already be in the component.
        block = VMQAView::create(ui::Rect(0, 0, 360, 50));
        block->setQuestionId(questionId);
        block->addQuestion(qa().question(QorString(questionId)));
        block->relayout();
        return *block;
    }
    static bool colorIs(const ui::ColorRef& color, double red, double green, double blue)
    {
        // Takes the channels as 0 to 255 and compares in sRGB with full opacity. A null color
        // counts as not equal.
        return color && color->isEqualToColor(*ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1));
    }

    std::shared_ptr<VMQAView> block;
};

TEST_F(QABlockTest, TheLiveNoticeNamesTheAnnouncersOrTellsTheLocalHostTheyAnswer)
{
    // The question records who answers live by JID only, so the attendees are added for the notice
    // to find the names A and B.
    qa().addAttendee(21, QorString("a@x"), QorString("A"));
    qa().addAttendee(22, QorString("b@x"), QorString("B"));
    qa().question(QorString("q1"))->addLiveAnswerUser(QorString("a@x"));
    qa().question(QorString("q1"))->addLiveAnswerUser(QorString("b@x"));
    auto& view = showQuestion();
    view.startLivingReply(qa().question(QorString("q1")));
    view.relayout();
    ASSERT_NE(view.getLiveAnswerView(), nullptr);
    EXPECT_FALSE(view.getLiveAnswerView()->isHidden());
    EXPECT_EQ(view.getLiveAnswerView()->title(), "A, B is going to answer this question live.");
    EXPECT_TRUE(view.getAnswerByLiveButton()->isHidden()) << "no Answer Live while somebody answers live";

    // A and B are still announced, but once the local user answers too, the notice speaks to them
    // alone. The manager's call does not stand in for the block's, so startLivingReply is called
    // again to update the view.
    manager->startLivingReplyWithQuesionId("q1");
    view.startLivingReply(qa().question(QorString("q1")));
    view.relayout();
    EXPECT_EQ(view.getLiveAnswerView()->title(), "You would like to answer this question live.");
    EXPECT_EQ(view.getAnswerByTextButton()->title(), "Done");
    view.getAnswerByTextButton()->performClick();
    EXPECT_EQ(calls().last(&IVelaQAComponent::EndLivingReply).arg<0>(), "q1") << "Done ends the live answer";
}

TEST_F(QABlockTest, ADismissedQuestionOffersTheHostToReopenAndGreysForAnAttendee)
{
    qa().question(QorString("q1"))->setDismissed(true);
    auto& host = showQuestion();
    EXPECT_EQ(host.getAnswerByTextButton()->title(), VPBundleHelper::localizedString("LN_Meeting_QA_Reopen_40651"));
    EXPECT_TRUE(host.getAnswerByLiveButton()->isHidden());
    host.getAnswerByTextButton()->performClick();
    EXPECT_EQ(calls().last(&IVelaQAComponent::ReopenQuestion).arg<0>(), "q1");

    beAttendee();
    // The click above asked the component to reopen q1, so the mark is set again before the
    // attendee's block is built.
    qa().question(QorString("q1"))->setDismissed(true);
    // Attendees are allowed to answer here, so the hidden bar must come from the dismissal and not
    // from a lack of permission.
    manager->setAllowAttendAnswer(true);
    auto& attendee = showQuestion();
    auto question = attendee.getQuestionView();
    ASSERT_NE(question, nullptr);
    for (long tag : { VMQAItemView::kSenderNameTag, VMQAItemView::kTextTag, VMQAItemView::kTimeTag })
        EXPECT_TRUE(colorIs(question->textField(tag)->textColor(), 186, 186, 204)) << tag;
    EXPECT_TRUE(attendee.getInputView()->isHidden()) << "no comments on a dismissed question, and no upvoting";
}

TEST_F(QABlockTest, TheUpvoteCountHidesAtZeroAndShowsTheUsersOwnUpvoteInOrange)
{
    manager->setAllowAttendUpvote(true);
    auto& view = showQuestion();
    ASSERT_NE(view.getPraiseTextfield(), nullptr);
    EXPECT_FALSE(view.getPraiseButton()->isHidden());
    EXPECT_TRUE(view.getPraiseTextfield()->isHidden()) << "a count of 0";

    view.getPraiseButton()->performClick();
    EXPECT_EQ(calls().last(&IVelaQAComponent::UpvoteQuestion).arg<0>(), "q1");
    // The click sends the request. The block is then told to show the new count, which goes from 0
    // to 1 and makes the field visible.
    view.upvoteQuestion();
    EXPECT_FALSE(view.getPraiseTextfield()->isHidden());
    EXPECT_EQ(view.getPraiseTextfield()->stringValue(), "1");
    EXPECT_TRUE(colorIs(view.getPraiseTextfield()->textColor(), 255, 115, 46));
    EXPECT_EQ(view.getPraiseButton()->state(), ui::ControlState::On);
}

TEST_F(QABlockTest, TheSenderAndTimeOfAQuestion)
{
    auto& mine = qa().addQuestion({ "q2", "me@x", "Me", "How?", 0 });
    // The question is both the user's own and anonymous, to show which of the two texts wins.
    mine.setAnonymous(true);
    auto& view = showQuestion("q2");
    EXPECT_EQ(view.getSenderName(), VPBundleHelper::localizedString("LN_Meeting_QA_My_Question_40651")) << "not the anonymous text";
    ASSERT_TRUE(view.timeDate().has_value());
    // The two readings of the clock must agree almost to the last digit, so this relies on a clock
    // that does not move between them.
    EXPECT_DOUBLE_EQ(view.timeDate()->timeIntervalSince1970(), base::Date::now().timeIntervalSince1970()) << "a time of 0 is now";
}

TEST_F(QABlockTest, ALiveAnswerNeverBecomesAnAnswerViewAndTypedOnesAreCountedOnce)
{
    auto* live = qa().addAnswer(QorString("q1"), { "a1", "host@x", "Host", "", 1'700'000'100 });
    ASSERT_NE(live, nullptr);
    live->setLiveAnswer(true);
    auto* typed = qa().addAnswer(QorString("q1"), { "a2", "host@x", "Host", "Because", 1'700'000'200 });
    auto& view = showQuestion();
    // The state is set by hand so that the live answer has something to end. A live answer only
    // closes the live reply and leaves no view.
    view.setIsLivingReply(true);
    view.addAnswer(live);
    EXPECT_FALSE(view.isLivingReply());
    // The answer was in the component before the block was built and is handed over here as well.
    // There must still be one view and a count of 1.
    view.addAnswer(typed);
    EXPECT_TRUE(view.isAnswerExisting(typed));
    EXPECT_FALSE(view.isAnswerExisting(live));
    int answerViews = 0;
    for (const auto& subview : view.subviews())
        answerViews += std::dynamic_pointer_cast<VMAnswerView>(subview) ? 1 : 0;
    EXPECT_EQ(answerViews, 1);
    EXPECT_EQ(view.getQuestionView()->answerNum(), 1);
}

// The answer field of a panelist who clicked the answer button.
class QABlockFieldTest : public QABlockTest {
protected:
    void SetUp() override
    {
        QABlockTest::SetUp();
        if (HasFatalFailure())
            return;
        // The click starts typing, but the field is checked only after a layout.
        showQuestion().getAnswerByTextButton()->performClick();
        block->relayout();
        field = block->getInputTextView();
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(block->getInputScrollView()->isHidden()) << "typing shows the field";
    }
    void typeText(const std::string& text)
    {
        // The length limit and the button states are handled in textDidChange, so it is called
        // here after the text is set.
        field->setString(text);
        block->textDidChange(*field);
    }
    // A count of 0 still gives one line, so a test that needs an empty field has to pass an empty
    // string itself.
    static std::string linesOf(int count)
    {
        std::string text = "x";
        for (int line = 1; line < count; ++line)
            text += "\nx";
        return text;
    }

    std::shared_ptr<VMQAInputTextView> field;
};

TEST_F(QABlockFieldTest, TextIsCutAt1024UnitsWithoutSplittingACharacter)
{
    typeText(std::string(1025, 'a'));
    EXPECT_EQ(field->string(), std::string(1024, 'a'));
    EXPECT_TRUE(block->getSubmitButton()->isEnabled());
    // The emoji takes four bytes in UTF-8 and two units in UTF-16, so with 1023 letters before it
    // the text passes 1024 either way. Cutting at exactly 1024 would leave half a character.
    typeText(std::string(1023, 'a') + "\xF0\x9F\x98\x80");
    EXPECT_EQ(field->string(), std::string(1023, 'a')) << "the emoji would cross the limit: it goes whole";
}

TEST_F(QABlockFieldTest, ReturnAddsALineAndBlanksSendNothing)
{
    typeText("Because");
    // The cursor is put behind the seven letters with nothing selected, so the line break is added
    // at the end and replaces nothing.
    field->setSelectedRange(base::Range { 7, 0 });
    field->doCommandBySelector("insertNewline:");
    EXPECT_EQ(field->string(), "Because\n");
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddAnswer).empty()) << "Return never sends";

    typeText("  \n ");
    // The button is enabled by force so that the click gets through and the check for blank text
    // at sending is tested, not only the button's state.
    block->getSubmitButton()->setEnabled(true);
    block->getSubmitButton()->performClick();
    EXPECT_TRUE(calls().calls(&IVelaQAComponent::AddAnswer).empty());
    EXPECT_EQ(field->string(), "  \n ") << "left as typed";

    // The spaces around the word are dropped on sending. With the private box on, the third
    // argument is the asker's JID, and the field is emptied afterwards.
    typeText(" Soon ");
    block->getAnswerPrivateCheckBox()->setState(ui::ControlState::On);
    block->getSubmitButton()->performClick();
    const auto sent = calls().last(&IVelaQAComponent::AddAnswer);
    EXPECT_EQ(sent.arguments, std::tuple(QorString("q1"), QorString("Soon"), QorString("ann@x"))) << "privately: to the asker";
    EXPECT_EQ(field->string(), "");
}

TEST_F(QABlockFieldTest, OnlyLineCountChangesThatMoveTheBarRefreshTheWindow)
{
    struct Step {
        int lines;
        int refreshes;
    };
    // The steps run in order on one field, so each depends on the line count before it: going from
    // empty to 8 lines refreshes the window, going from 9 to 12 does not.
    const Step steps[] = { { 1, 0 }, { 0, 0 }, { 8, 1 }, { 9, 1 }, { 12, 0 } };
    // A refresh of the Q&A window shows in its anonymous check box, which
    // follows the option the business layer reports.
    window->updateUI();
    auto anonymous = window->composer()->sendAnonymousCheckBox();
    ASSERT_NE(anonymous, nullptr);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.lines);
        // The option is flipped without refreshing the window, so the check box is now out of
        // date. If it agrees with the option after typing, the typing caused a refresh.
        manager->setAllowAskQuestionAnonymously(!manager->isAllowAskQuestionAnonymously());
        typeText(step.lines == 0 ? std::string() : linesOf(step.lines));
        EXPECT_EQ(anonymous->isEnabled() == manager->isAllowAskQuestionAnonymously() ? 1 : 0, step.refreshes);
        // Brings the check box back in line with the option. Without this, the next flip could
        // make them agree by chance and look like a refresh.
        window->updateUI();
    }
}

} // namespace
} // namespace confui::test
