/*
 * Stores poll questions and answers in the order they were added; null items are dropped, so
 * positions count stored items only.
 */
#include "qa_polls/PollingData.h"

namespace {

template <class T>
std::shared_ptr<T> itemAt(const std::vector<std::shared_ptr<T>>& items, int32_t index)
{
    // With 3 items, indexes -1 and 3 both give null, so callers must check the result.
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    return items[static_cast<size_t>(index)];
}

} // namespace

PollingAnswerRef PollingQuestion::getAnswerByIndex(int32_t index) const { return itemAt(m_answers, index); }

void PollingQuestion::addAnswer(PollingAnswerRef answer)
{
    if (answer)
        m_answers.push_back(std::move(answer));
}

PollingQuestionRef PollingData::getQuestionByIndex(int32_t index) const { return itemAt(m_questions, index); }

void PollingData::addQuestion(PollingQuestionRef question)
{
    if (question)
        m_questions.push_back(std::move(question));
}
