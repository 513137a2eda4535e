// The parts of a Q&A question block: the heights of the question and answer
// items, the answers toggle, the cut sender name, and the action bar with
// its growing answer field.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/TimeZone.h"
#include "qa_polls/qa/VMAnswerInputView.h"
#include "qa_polls/qa/VMQAInputTextView.h"
#include "qa_polls/qa/VMQAItemView.h"
#include "ui/Font.h"
#include "ui/SyntheticEvents.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

// The fixed metric: a line is 1.2 x the font size high and a character
// advances half the size.
class QAItemViewsTest : public ui::test::UITest {
protected:
    // The base set-up runs first and the metric is chosen after it. The expected sizes below are
    // worked out from the Fixed metric, so with another metric the literal heights and widths
    // would no longer hold.
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }

    // One line of text at 29 points is 34.8 high: the item's text height T
    // is that rounded up, plus 5, so 40.
    static void giveTextHeight40(VMQAItemView& item)
    {
        // Four characters at 29 points are 4 x 14.5 = 58 wide, so the text stays on one line at
        // the widths used here. The text field is found by its tag, and the caller still has to
        // lay the item out afterwards.
        item.setText("Why?");
        item.textField(VMQAItemView::kTextTag)->setFont(ui::Font::systemFontOfSize(29));
    }
};

TEST_F(QAItemViewsTest, ItemHeightsFollowTheTextAndTheShownParts)
{
    struct Case {
        const char* name;
        bool question;
        bool toggle;
        bool liveNotice;
        bool privateMark;
        double height;
    };
    // The heights add up from the parts shown. The text's 40 and a fixed 47 make the question's
    // 87, the toggle adds 20 to give 107 and the live notice 30 more to give 137. An answer is 15
    // lower than a question at 72, and the private mark adds 15 to bring it to 87.
    const Case cases[] = {
        { "question", true, false, false, false, 87 },
        { "question with the answers toggle", true, true, false, false, 107 },
        { "question with toggle and live notice", true, true, true, false, 137 },
        { "answer", false, false, false, false, 72 },
        { "answer with the private mark", false, false, false, true, 87 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<VMQAItemView> item;
        if (c.question)
            item = VMQuestionView::create(ui::Rect(0, 0, 400, 50));
        else
            item = VMAnswerView::create(ui::Rect(0, 0, 400, 50));
        giveTextHeight40(*item);
        // Each height in the table includes these 40, so the test stops here if the text measures
        // differently instead of failing later with a less clear number.
        ASSERT_DOUBLE_EQ(item->getRequiredTextHeightWithWidth(365), 40);
        if (c.toggle)
            item->addAnswerNumber();
        // The notice's button is shown directly, without a live answer being started: the layout
        // only has to look at which parts are visible.
        if (c.liveNotice)
            item->button(VMQAItemView::kLiveNoticeTag)->setHidden(false);
        if (c.privateMark)
            item->setPrivate();
        // The item starts 50 high, which is none of the expected heights, so the result has to
        // come from this layout. The second one must give the same value, which fails if a layout
        // adds to the height it finds.
        item->relayout();
        EXPECT_DOUBLE_EQ(item->frame().size.height, c.height);
        item->relayout();
        EXPECT_DOUBLE_EQ(item->frame().size.height, c.height) << "laid out again, the same";
        const auto text = item->viewWithTag(VMQAItemView::kTextTag)->frame();
        const auto name = item->viewWithTag(VMQAItemView::kSenderNameTag)->frame();
        // The y axis grows upwards, so the name's row has the larger y: the top of the text plus a
        // gap of 5. The private mark, when there is one, lies between the two and pushes the name
        // up by its own height.
        EXPECT_DOUBLE_EQ(name.origin.y, text.origin.y + text.size.height + 5 + (c.privateMark ? item->viewWithTag(VMQAItemView::kPrivateMarkTag)->frame().size.height : 0))
            << "the name's row sits above the text";
        EXPECT_DOUBLE_EQ(text.origin.x, c.question ? 15 : 60);
    }
}

// An item whose text is empty counts no text height, so it keeps its height
// however often it is laid out.
TEST_F(QAItemViewsTest, AnItemWithoutTextKeepsItsHeightAcrossLayouts)
{
    // This is the 87 of a question with text less the 40 of that text. The empty case matters
    // because the line's extra 5 must not be counted when there is no line.
    auto item = VMQuestionView::create(ui::Rect(0, 0, 300, 50));
    item->relayout();
    EXPECT_DOUBLE_EQ(item->frame().size.height, 47);
    item->relayout();
    EXPECT_DOUBLE_EQ(item->frame().size.height, 47);
}

TEST_F(QAItemViewsTest, TheAnswersToggleCountsAnswersAndFlipsBetweenCollapseAndShow)
{
    auto question = VMQuestionView::create(ui::Rect(0, 0, 400, 80));
    auto toggle = question->button(VMQAItemView::kAnswersToggleTag);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isHidden()) << "hidden until the first answer";
    const std::string collapse = VPBundleHelper::localizedString("LN_Meeting_QA_Collapse_40651");
    const std::string show = VPBundleHelper::localizedString("LN_Meeting_QA_Show_40651");
    // If the lookup handed back the key itself, the titles below would be compared with a key on
    // both sides and prove nothing.
    ASSERT_NE(collapse, "LN_Meeting_QA_Collapse_40651") << "the toggle's words are in the table";

    // The first answer both shows the toggle and starts the count, which is appended to the word
    // in brackets.
    question->addAnswerNumber();
    EXPECT_FALSE(toggle->isHidden());
    EXPECT_EQ(toggle->title(), collapse + " (1)");
    question->addAnswerNumber();
    EXPECT_EQ(toggle->title(), collapse + " (2)");

    // The title names what the next click will do, so it reads the opposite of the current state.
    // The count stays at 2, since a click changes only the word.
    toggle->performClick();
    EXPECT_EQ(toggle->state(), ui::ControlState::On) << "on: the answers are collapsed";
    EXPECT_EQ(toggle->title(), show + " (2)");
    toggle->performClick();
    EXPECT_EQ(toggle->title(), collapse + " (2)");

    auto answer = VMAnswerView::create(ui::Rect(0, 0, 400, 80));
    answer->addAnswerNumber();
    EXPECT_EQ(answer->answerNum(), 0) << "an answer has no toggle to count in";
}

TEST_F(QAItemViewsTest, ASenderNameTooWideIsCutAndShownInFullAsTooltip)
{
    struct Case {
        const char* name;
        bool cut;
    };
    // The long name has 51 characters. At half the font size each, it passes the room of 160 at
    // any size above about 6.3 points, while the short one needs only 1.5 times the size.
    const Case cases[] = {
        { "Ann", false },
        { "Annabelle Marguerite Featherstonehaugh-Cholmondeley", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = VMAnswerView::create(ui::Rect(0, 0, 300, 50));
        answer->setText("Because");
        answer->setSenderName(c.name);
        answer->setTime(base::Date::dateWithTimeIntervalSince1970(0));
        answer->relayout();
        auto name = answer->textField(VMQAItemView::kSenderNameTag);
        // The 300 of the item less the 60 where an answer's text starts and a further 80 leaves
        // 160 for the name.
        const double room = 300 - 60 - 80;
        if (c.cut) {
            EXPECT_DOUBLE_EQ(name->frame().size.width, room);
            EXPECT_EQ(name->toolTip(), c.name);
        } else {
            EXPECT_LT(name->frame().size.width, room);
            EXPECT_EQ(name->toolTip(), "");
        }
        // The time is placed from the name's final width, so it must be laid out after the name is
        // cut.
        const auto time = answer->viewWithTag(VMQAItemView::kTimeTag)->frame();
        EXPECT_DOUBLE_EQ(time.origin.x, name->frame().origin.x + name->frame().size.width + 10) << "the time follows the name";
        EXPECT_DOUBLE_EQ(answer->viewWithTag(VMQAItemView::kAvatarTag)->frame().origin.x, 20);
    }
}

TEST_F(QAItemViewsTest, EmptyTextsAreIgnoredAndTheTimeReadsHoursAndMinutes)
{
    auto answer = VMAnswerView::create(ui::Rect(0, 0, 300, 50));
    answer->setSenderName("Ann");
    answer->setSenderName("");
    EXPECT_EQ(answer->textField(VMQAItemView::kSenderNameTag)->stringValue(), "Ann");
    // The default zone is shared by the whole process. It is fixed to GMT so that the text does
    // not depend on the machine, and put back at the end for the tests that follow. The date is
    // 50700 seconds, or 14:05, which reads 02:05 PM.
    base::TimeZone::setDefaultTimeZone(base::TimeZone::gmt());
    answer->setTime(base::Date::dateWithTimeIntervalSince1970(14 * 3600 + 5 * 60));
    EXPECT_EQ(answer->textField(VMQAItemView::kTimeTag)->stringValue(), "02:05 PM");
    base::TimeZone::resetDefaultTimeZone();
}

// The action bar as a question block builds it: the answer buttons, Send,
// Cancel, "Send privately" and the answer field, at 13 points.
class QAAnswerBarTest : public QAItemViewsTest {
protected:
    void SetUp() override
    {
        QAItemViewsTest::SetUp();
        bar = VMAnswerInputView::create(ui::Rect(13, 13, 374, 35));
        // The bar gets its buttons only as tagged subviews, so the tag is what tells them apart.
        // They share one title, which leaves their text equally wide.
        for (long tag : { VMAnswerInputView::kAnswerByTextTag, VMAnswerInputView::kAnswerLiveTag, VMAnswerInputView::kSendTag,
                          VMAnswerInputView::kCancelTag }) {
            auto button = VMButton::create();
            button->setTag(tag);
            button->setTitle("Send");
            bar->addSubview(button);
        }
        scroll = VMAnswerInputScrollView::create(ui::Rect(0, 0, 100, 30));
        field = VMQAInputTextView::create(ui::Rect(0, 0, 100, 30));
        field->setFont(ui::Font::systemFontOfSize(13));
        scroll->setDocumentView(field);
        // The field starts hidden, which is the one-row state. A test that wants the editing
        // layout shows the scroll view before it lays out the bar.
        scroll->setHidden(true);
        bar->addSubview(scroll);
    }

    // A count of n gives n - 1 line breaks, so 3 gives three lines. Anything below 1 still gives
    // one line.
    static std::string linesOfText(int count)
    {
        std::string text = "line";
        for (int line = 1; line < count; ++line)
            text += "\nline";
        return text;
    }

    std::shared_ptr<VMAnswerInputView> bar;
    std::shared_ptr<VMAnswerInputScrollView> scroll;
    std::shared_ptr<VMQAInputTextView> field;
};

TEST_F(QAAnswerBarTest, WithoutTheAnswerFieldTheBarIsOneRow)
{
    // The bar is made much too high on purpose, so that 35 can only come from the layout.
    bar->setFrame(ui::Rect(13, 13, 374, 120));
    bar->relayout();
    EXPECT_DOUBLE_EQ(bar->frame().size.height, 35);
    EXPECT_FALSE(bar->isEditing());
    // With a bar 374 wide, the text button runs from 286 to 374 and the live button ends at 276,
    // 10 to its left.
    const auto byText = bar->viewWithTag(VMAnswerInputView::kAnswerByTextTag)->frame();
    const auto live = bar->viewWithTag(VMAnswerInputView::kAnswerLiveTag)->frame();
    EXPECT_DOUBLE_EQ(byText.origin.x + byText.size.width, 374) << "the answer button keeps to the right edge";
    EXPECT_DOUBLE_EQ(byText.size.width, 88) << "at least 88 wide";
    EXPECT_DOUBLE_EQ(live.origin.x + live.size.width, byText.origin.x - 10);
}

TEST_F(QAAnswerBarTest, TheAnswerFieldGrowsWithTheTextUpToSevenLinesAndOneSpare)
{
    const double line = std::ceil(13 * 1.2);
    struct Case {
        int lines;
        double fieldHeight;
    };
    // One line is 15.6 rounded up to 16. Three lines are 46.8, rounded up to 47, plus the spare
    // 16: 63. Twelve lines would need 188 + 16 = 204 but stop at 8 x 16 = 128.
    const Case cases[] = {
        { 3, std::ceil(3 * 13 * 1.2) + line },
        { 12, 8 * line },
    };
    scroll->setHidden(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        field->setString(linesOfText(c.lines));
        bar->relayout();
        EXPECT_DOUBLE_EQ(scroll->frame().size.height, c.fieldHeight);
        EXPECT_DOUBLE_EQ(scroll->frame().origin.y, 44) << "above the row of Send and Cancel";
        // Counted from the bottom, the buttons' row starts at 10, the field at 44, and 10 stay
        // free above it. The bar is thus 117 high for three lines and 182 for twelve.
        EXPECT_DOUBLE_EQ(bar->frame().size.height, 44 + c.fieldHeight + 10);
        EXPECT_DOUBLE_EQ(bar->viewWithTag(VMAnswerInputView::kSendTag)->frame().origin.y, 10);
    }
}

} // namespace
