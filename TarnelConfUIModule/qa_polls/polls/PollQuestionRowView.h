#pragma once

#include <cstdint>

#include "qa_polls/PollingData.h"
#include "ui/TableCellView.h"
#include "ui/TextField.h"

// What the question row and the result row of a poll share: the question
// they show (held), its 0-based index, and the label over the row, made once
// in the question font and colour as the cell's text field. Flipped; going,
// the row takes its label away.
class PollQuestionRowView : public ui::TableCellView {
public:
    ~PollQuestionRowView() override;

    bool isFlipped() const override { return true; }
    const PollingQuestionRef& question() const { return m_question; }
    const ui::TextFieldRef& label() const { return m_label; }

protected:
    PollQuestionRowView(const PollingQuestionRef& question, int32_t index);
    // The label, made and added on first use.
    const ui::TextFieldRef& questionLabel();

    PollingQuestionRef m_question;
    int32_t m_index { 0 };

private:
    ui::TextFieldRef m_label;
};
