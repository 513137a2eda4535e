/*
 * Shows a poll question's results as a row: the title, then for each answer its text, tally and
 * percentage bar. QuestionResultView builds one AnswerResultView per answer, which works out its
 * percentage and tally text once, in its constructor. layoutRows places them again on frame
 * changes, while calculateViewHeight predicts the height without a row, so both must use the same
 * fonts, gaps and bar height.
 */
#include "qa_polls/polls/QuestionResultView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "qa_polls/PollingMgr.h"
#include "qa_polls/polls/PollRowStyle.h"
#include "qa_polls/polls/PollText.h"
#include "qa_polls/polls/PollingUtility.h"
#include "ui/GraphicsContext.h"

namespace {

using poll_rows::kMargin;

constexpr double kLabelTop = 16;
constexpr double kAnswerGap = 16;
constexpr double kBarHeight = 4;
constexpr int32_t kMultipleChoice = 1;

double answerHeight(const std::string& text, double width)
{
    return PollingUtility::calculateStringHeightWithWidth(text, width, {}).height;
}

// "2. Lunch?" or "2. Lunch?(Multiple Choice)"; `number` is the index's text.
std::string questionTitle(const PollingQuestion& question, const std::string& number)
{
    if (question.questionType == kMultipleChoice)
        return pollText("%d. %@(%@)", { number, question.questionContent, VPBundleHelper::localizedString("Multiple Choice") });
    return pollText("%d. %@", { number, question.questionContent });
}

} // namespace

std::shared_ptr<AnswerResultView> AnswerResultView::create(const PollingAnswerRef& answer, int32_t voteCount, bool multiChoice)
{
    std::shared_ptr<AnswerResultView> view(new AnswerResultView(answer, voteCount, multiChoice));
    view->layoutAreas();
    return view;
}

AnswerResultView::AnswerResultView(const PollingAnswerRef& answer, int32_t voteCount, bool multiChoice)
    : ui::TextField(ui::Rect())
    , m_answer(answer)
    , m_voteCount(voteCount)
    , m_multiChoiceQuestion(multiChoice)
{
    setBordered(false);
    setSelectable(false);
    setEditable(false);
    setDrawsBackground(false);
    auto* polls = PollingMgr::sharedInstance();
    m_bAttendee = polls && polls->isWebinarAttendee();
    const int32_t count = answer ? answer->selectedCount : 0;
    // Adding 0.5 before the cast rounds to the nearest whole: 1 of 3 voters gives 33, 2 of 3 gives
    // 67. With no voters the division is skipped.
    if (m_voteCount > 0)
        m_percent = static_cast<int32_t>(count * 100.0 / m_voteCount + 0.5);
    const std::string percent = std::to_string(m_percent);
    // For 2 of 3 voters an attendee reads "67%"; others read "(2/3) 67%" on a multiple choice
    // question and "(2) 67%" otherwise.
    if (m_bAttendee)
        m_resultText = pollText("%d%%", { percent });
    else if (m_multiChoiceQuestion)
        m_resultText = pollText("(%d/%d) %d%%", { std::to_string(count), std::to_string(m_voteCount), percent });
    else
        m_resultText = pollText("(%d) %d%%", { std::to_string(count), percent });
    setAccessibilityDescription(pollText("%@: %@", { answerContent(), m_resultText }));
}

std::string AnswerResultView::answerContent() const
{
    // The answer is held weakly, so once its poll data is gone the text reads as empty.
    auto answer = m_answer.lock();
    return answer ? answer->answerContent : std::string();
}

void AnswerResultView::enableHighlightColor(bool enable)
{
    m_bEnable = enable;
    setNeedsDisplay(true);
}

double AnswerResultView::barWidth() const { return m_percent * bounds().size.width / 100; }

// Splits the row into text, tally and a 4-point strip for the bar. At 432 by 20 with a 60-point
// tally, the text gets x 0 to 372, the tally 372 to 432, and the strip y 16 to 20.
void AnswerResultView::layoutAreas()
{
    const ui::Rect b = bounds();
    const double textBottom = b.size.height - kBarHeight;
    const double resultWidth = std::trunc(PollingUtility::calculateStringWidthWithHeight(m_resultText, textBottom, {}).width);
    m_rcAnswer = ui::Rect(b.origin.x, b.origin.y, b.size.width - resultWidth - b.origin.x, textBottom - b.origin.y);
    m_rcResult = ui::Rect(b.size.width - resultWidth, b.origin.y, resultWidth, textBottom - b.origin.y);
    m_rcPercent = ui::Rect(b.origin.x, textBottom, b.size.width - b.origin.x, kBarHeight);
}

void AnswerResultView::frameDidChange(const ui::Rect& oldFrame)
{
    ui::TextField::frameDidChange(oldFrame);
    layoutAreas();
}

void AnswerResultView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->drawText(answerContent(), m_rcAnswer);
    context->drawText(m_resultText, m_rcResult);
    context->setFillColor(ui::Color::colorWithCalibratedWhite(0.918, 1));
    // The grey track spans the full width and the bar is painted over it, so the order matters.
    context->fillRect(m_rcPercent);
    ui::Rect bar = m_rcPercent;
    bar.size.width = barWidth();
    context->setFillColor(m_bEnable ? ui::Color::colorWithCalibratedRed(0.984, 0.310, 0.0, 1)
                                    : ui::Color::colorWithCalibratedRed(0.176, 0.686, 1.0, 1));
    context->fillRect(bar);
}

std::shared_ptr<QuestionResultView> QuestionResultView::create(const PollingQuestionRef& question, int32_t index, int32_t voteCount,
                                                               bool inProgress)
{
    std::shared_ptr<QuestionResultView> view(new QuestionResultView(question, index));
    view->init(voteCount, inProgress);
    return view;
}

int32_t QuestionResultView::getMaxAnswerSelectedCount() const
{
    int32_t highest = 0;
    if (m_question)
        for (const auto& answer : m_question->answers())
            highest = std::max(highest, answer->selectedCount);
    return highest;
}

void QuestionResultView::init(int32_t voteCount, bool inProgress)
{
    // Such a row stays empty, with no label or answers, which agrees with the height of 0 from
    // calculateViewHeight.
    if (!m_question || m_question->questionContent.empty())
        return;
    const int32_t highest = getMaxAnswerSelectedCount();
    for (const auto& answer : m_question->answers()) {
        auto view = AnswerResultView::create(answer, voteCount, m_question->questionType == kMultipleChoice);
        // Highlights the leaders when the poll is not in progress; answers tied for the highest
        // count are all highlighted.
        view->enableHighlightColor(!inProgress && answer->selectedCount == highest);
        addSubview(view);
        m_answers.push_back(view);
    }
    // The shown number is 1-based. The label must exist before layoutRows, which does nothing
    // without it.
    questionLabel()->setStringValue(questionTitle(*m_question, std::to_string(m_index + 1)));
    layoutRows();
}

// Predicts the height without building a row. There is no index here, so "01" stands in for the
// number. At width 480 the text gets 432; a 16-point title and two 15-point answers give 24 + 16 +
// 2 * (16 + 15 + 4) = 110.
double QuestionResultView::calculateViewHeight(const PollingQuestionRef& question, double width)
{
    if (!question || question->questionContent.empty())
        return 0;
    const double textWidth = width - 2 * kMargin;
    double height = kMargin
        + PollingUtility::calculateStringHeightWithWidth(questionTitle(*question, "01"), textWidth, poll_rows::questionAttributes()).height;
    for (const auto& answer : question->answers())
        if (!answer->answerContent.empty())
            height += kAnswerGap + answerHeight(answer->answerContent, textWidth) + kBarHeight;
    return height;
}

// Stacks the title and answers downward. With a 16-point title and two 15-point answers, the title
// ends at 32 and the answers run from 48 to 67 and 83 to 102, which leaves 8 points below within
// the predicted 110. Gaps changed here must change in calculateViewHeight too.
void QuestionResultView::layoutRows()
{
    const auto& title = label();
    if (!title)
        return;
    const double width = std::trunc(bounds().size.width - 2 * kMargin);
    const double labelHeight = PollingUtility::calculateStringHeightWithWidth(title->stringValue(), width, poll_rows::questionAttributes()).height;
    m_rcQuestion = ui::Rect(kMargin, kLabelTop, width, labelHeight);
    title->setFrame(m_rcQuestion);
    double y = std::trunc(m_rcQuestion.origin.y + m_rcQuestion.size.height) + kAnswerGap;
    for (const auto& view : m_answers) {
        const ui::Rect frame(kMargin, y, width, answerHeight(view->answerContent(), width) + kBarHeight);
        view->setFrame(frame);
        y = std::trunc(frame.origin.y + frame.size.height) + kAnswerGap;
    }
}

void QuestionResultView::frameDidChange(const ui::Rect& oldFrame)
{
    PollQuestionRowView::frameDidChange(oldFrame);
    // A new width can wrap the texts differently, so the heights are measured again.
    layoutRows();
}
