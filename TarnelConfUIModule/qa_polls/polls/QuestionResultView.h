#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qa_polls/PollingData.h"
#include "qa_polls/polls/PollQuestionRowView.h"
#include "ui/TextField.h"

// One answer's result: its text, the count and percentage ("(1) 33%",
// "(3/4) 75%", or "75%" for an attendee) and a 4-point bar under them, in
// orange when highlighted and blue otherwise. Flipped.
class AnswerResultView : public ui::TextField {
public:
    static std::shared_ptr<AnswerResultView> create(const PollingAnswerRef& answer, int32_t voteCount, bool multiChoice);

    void enableHighlightColor(bool enable);
    bool highlighted() const { return m_bEnable; }
    // The answer's text, "" without an answer.
    std::string answerContent() const;
    // Share of the voters who chose the answer, rounded half up; 0 without voters.
    int32_t percent() const { return m_percent; }
    const std::string& resultText() const { return m_resultText; }
    const ui::Rect& percentRect() const { return m_rcPercent; }
    // The width of the bar's coloured part.
    double barWidth() const;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void frameDidChange(const ui::Rect& oldFrame) override;

protected:
    AnswerResultView(const PollingAnswerRef& answer, int32_t voteCount, bool multiChoice);

private:
    void layoutAreas();

    // The answer its question view holds.
    std::weak_ptr<PollingAnswer> m_answer;
    int32_t m_voteCount { 0 };
    bool m_multiChoiceQuestion { false };
    int32_t m_percent { 0 };
    bool m_bEnable { false };
    bool m_bAttendee { false };
    std::string m_resultText;
    ui::Rect m_rcAnswer;
    ui::Rect m_rcResult;
    ui::Rect m_rcPercent;
};

// One question's results: the numbered question (with "(Multiple Choice)"
// for a multiple-choice one) over one AnswerResultView per answer. In a
// finished poll the answers with the highest count get the orange bar.
// Flipped; lays itself out again on every frame change.
class QuestionResultView : public PollQuestionRowView {
public:
    static std::shared_ptr<QuestionResultView> create(const PollingQuestionRef& question, int32_t index, int32_t voteCount, bool inProgress);

    static double calculateViewHeight(const PollingQuestionRef& question, double width);
    // The highest count among the answers, 0 when none is positive.
    int32_t getMaxAnswerSelectedCount() const;

    void frameDidChange(const ui::Rect& oldFrame) override;

    const std::vector<std::shared_ptr<AnswerResultView>>& answerViews() const { return m_answers; }

protected:
    QuestionResultView(const PollingQuestionRef& question, int32_t index) : PollQuestionRowView(question, index) { }
    void init(int32_t voteCount, bool inProgress);

private:
    void layoutRows();

    ui::Rect m_rcQuestion;
    std::vector<std::shared_ptr<AnswerResultView>> m_answers;
};
