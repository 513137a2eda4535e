#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qa_polls/PollingData.h"
#include "qa_polls/polls/PollQuestionRowView.h"
#include "ui/TextField.h"
#include "ui/TrackingArea.h"

class ChoiceButton;
namespace ui {
class Button;
}

// Told when the user chose or cleared an answer of a question.
class QuestionViewDelegate {
public:
    virtual ~QuestionViewDelegate() = default;
    // `answered`: the question has a chosen answer now.
    virtual void onAnswered(bool answered, const std::string& questionId) = 0;
};

// One poll question with its answers as radio buttons (single choice) or
// check boxes (multiple choice), in grey rows. Where replies are enabled a
// click anywhere on a row chooses its answer, and every choice is written to
// the business layer at once through the poll manager; elsewhere it is a
// preview. Flipped; lays itself out again on every frame change.
class QuestionView : public PollQuestionRowView {
public:
    static constexpr int32_t kNoRow = -1;

    static std::shared_ptr<QuestionView> create(const PollingQuestionRef& question, int32_t index);

    // Enables or disables every answer control.
    void enableReply(bool enable);
    bool replyEnabled() const { return m_enableReply; }
    void setDelegate(const std::shared_ptr<QuestionViewDelegate>& delegate) { m_delegate = delegate; }
    // The height of the view for a question at that width; 0 for none or one without text.
    static double calculateViewHeight(const PollingQuestionRef& question, double width);

    void onRadioButtonClicked(ui::Button& sender);
    void onCheckBoxClicked(ui::Button& sender);

    bool acceptsFirstMouse(const ui::Event*) override { return true; }
    void frameDidChange(const ui::Rect& oldFrame) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void scrollWheel(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    const std::vector<std::shared_ptr<ChoiceButton>>& answerButtons() const { return m_btnAnswers; }
    const std::vector<ui::Rect>& answerRects() const { return m_rcAnswers; }
    const ui::Rect& questionRect() const { return m_rcQuestion; }
    int32_t hoverAnswerRow() const { return m_hoverAnswerRow; }

protected:
    QuestionView(const PollingQuestionRef& question, int32_t index) : PollQuestionRowView(question, index) { }
    void init();

private:
    // The answers that have text, in order: one row and one control each.
    std::vector<PollingAnswerRef> shownAnswers() const;
    void layoutRows();
    void replaceTrackingArea();
    // The first row that strictly holds the point (view coordinates), else kNoRow.
    int32_t rowAtPoint(ui::Point point) const;
    int32_t rowAtWindowPoint(ui::Point point) const { return rowAtPoint(convertPointFromView(point, nullptr)); }
    void writeChoice(const ChoiceButton& control, bool chosen) const;
    void tellDelegate(bool answered) const;

    ui::Rect m_rcQuestion;
    std::vector<ui::Rect> m_rcAnswers;
    std::vector<std::shared_ptr<ChoiceButton>> m_btnAnswers;
    int32_t m_hoverAnswerRow { kNoRow };
    bool m_enableReply { false };
    bool m_mouseInside { false };
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    ui::Point m_mouseDownPoint;
    std::weak_ptr<QuestionViewDelegate> m_delegate;
};
