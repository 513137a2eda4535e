/*
 * Holds a poll row's question and index and makes its label only when questionLabel is first
 * called; until then label() returns null, which subclasses can use to tell an unfilled row.
 */
#include "qa_polls/polls/PollQuestionRowView.h"

#include "qa_polls/polls/PollRowStyle.h"

PollQuestionRowView::PollQuestionRowView(const PollingQuestionRef& question, int32_t index)
    : ui::TableCellView(ui::Rect())
    , m_question(question)
    , m_index(index)
{
}

PollQuestionRowView::~PollQuestionRowView()
{
    // The label exists only if questionLabel was called.
    if (m_label)
        m_label->removeFromSuperview();
}

const ui::TextFieldRef& PollQuestionRowView::questionLabel()
{
    if (m_label)
        return m_label;
    m_label = ui::TextField::create();
    m_label->setEditable(false);
    m_label->setSelectable(false);
    m_label->setBordered(false);
    m_label->setBezeled(false);
    m_label->setDrawsBackground(false);
    m_label->setFont(poll_rows::questionAttributes().font);
    m_label->setTextColor(poll_rows::textColor());
    addSubview(m_label);
    setTextField(m_label);
    return m_label;
}
