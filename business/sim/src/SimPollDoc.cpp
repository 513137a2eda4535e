/*
 * Holds polls as a tree: a document owns its questions, and a question owns its answers. The add
 * functions build the tree from the top down and pass the same call log to every level, where a
 * label with the item's ID tells the entries apart. Interface getters log the call and then return
 * stored values, while lookups by index or ID share two templates that give null when nothing
 * fits.
 */
#include "sim/SimPollDoc.h"

#include <algorithm>
#include <string_view>

namespace sim {

namespace {

// Serves both questions and answers. An empty list or an index outside 0 to size - 1 gives null;
// with three items, 2 is the last valid index.
template <class T>
T* itemAt(const std::vector<std::unique_ptr<T>>& items, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    return items[static_cast<size_t>(index)].get();
}

// The caller supplies idOf because the item types share no base that this template could ask for
// an ID. Empty slots are skipped, and with duplicate IDs the first one added is returned.
template <class T, class Id>
T* itemWithId(const std::vector<std::unique_ptr<T>>& items, const std::string& id, Id idOf)
{
    auto found = std::ranges::find_if(items, [&](const auto& item) { return item && idOf(*item) == id; });
    return found == items.end() ? nullptr : found->get();
}

} // namespace

// The ID is copied into the log label rather than moved, because m_id is still to be built from
// the same string.
SimPollAnswer::SimPollAnswer(CallLog& log, std::string id, std::string content, int32_t selectedCount)
    : m_recorder(log, "answer " + id)
    , m_id(std::string_view(id))
    , m_content(std::string_view(content))
    , m_selectedCount(selectedCount)
{
}

const SimPollAnswer::QorString& SimPollAnswer::GetAnswerID()
{
    m_recorder.log<&IVelaPollingAnswer::GetAnswerID>();
    return m_id;
}

const SimPollAnswer::QorString& SimPollAnswer::GetAnswerContent()
{
    m_recorder.log<&IVelaPollingAnswer::GetAnswerContent>();
    return m_content;
}

int32_t SimPollAnswer::GetSelectedCount()
{
    m_recorder.log<&IVelaPollingAnswer::GetSelectedCount>();
    return m_selectedCount;
}

int SimPollAnswer::SetChecked(bool checked)
{
    m_recorder.log<&IVelaPollingAnswer::SetChecked>(checked);
    // Only this answer's tick changes. Other answers to the question keep theirs, and
    // m_selectedCount is not adjusted, so a caller that wants a single choice has to clear the
    // others itself.
    m_checked = checked;
    return 1;
}

bool SimPollAnswer::IsChecked()
{
    m_recorder.log<&IVelaPollingAnswer::IsChecked>();
    return m_checked;
}

// Keeps the log itself as well as a recorder, because addAnswer has to hand it to the answers
// created later.
SimPollQuestion::SimPollQuestion(CallLog& log, std::string id, std::string content, int32_t type)
    : m_log(log)
    , m_recorder(log, "question " + id)
    , m_id(std::string_view(id))
    , m_content(std::string_view(content))
    , m_type(type)
{
}

SimPollQuestion::~SimPollQuestion() = default;

int32_t SimPollQuestion::GetQuestionType()
{
    m_recorder.log<&IVelaPollingQuestion::GetQuestionType>();
    return m_type;
}

const SimPollQuestion::QorString& SimPollQuestion::GetQuestionID()
{
    m_recorder.log<&IVelaPollingQuestion::GetQuestionID>();
    return m_id;
}

const SimPollQuestion::QorString& SimPollQuestion::GetQuestionContent()
{
    m_recorder.log<&IVelaPollingQuestion::GetQuestionContent>();
    return m_content;
}

int32_t SimPollQuestion::GetAnswerCount()
{
    m_recorder.log<&IVelaPollingQuestion::GetAnswerCount>();
    return static_cast<int32_t>(m_answers.size());
}

IVelaPollingAnswer* SimPollQuestion::GetAnswerByIndex(int32_t index)
{
    m_recorder.log<&IVelaPollingQuestion::GetAnswerByIndex>(index);
    return itemAt(m_answers, index);
}

IVelaPollingAnswer* SimPollQuestion::GetAnswerByID(const QorString& answerId)
{
    m_recorder.log<&IVelaPollingQuestion::GetAnswerByID>(answerId);
    // answer() does the search without logging, so this call leaves one entry, with the ID as the
    // client passed it.
    return answer(answerId.str());
}

SimPollAnswer& SimPollQuestion::addAnswer(std::string id, std::string content, int32_t selectedCount)
{
    // Answers are held by pointer, so references returned earlier survive growth of the list. They
    // end with the question, which owns them.
    m_answers.push_back(std::make_unique<SimPollAnswer>(m_log, std::move(id), std::move(content), selectedCount));
    return *m_answers.back();
}

SimPollAnswer* SimPollQuestion::answer(const std::string& id)
{
    return itemWithId(m_answers, id, [](const SimPollAnswer& a) { return a.id(); });
}

// As in SimPollQuestion, m_log is kept so that addQuestion can pass it down the tree.
SimPollDoc::SimPollDoc(CallLog& log, std::string id, std::string name, int32_t state)
    : m_log(log)
    , m_recorder(log, "poll " + id)
    , m_id(std::string_view(id))
    , m_name(std::string_view(name))
    , m_state(state)
{
}

SimPollDoc::~SimPollDoc() = default;

const SimPollDoc::QorString& SimPollDoc::GetPollingID()
{
    m_recorder.log<&IVelaPollingDoc::GetPollingID>();
    return m_id;
}

int32_t SimPollDoc::GetPollingState()
{
    m_recorder.log<&IVelaPollingDoc::GetPollingState>();
    // The number is whatever was last stored; SimPoll::reportStatusChanged updates it through
    // setState.
    return m_state;
}

const SimPollDoc::QorString& SimPollDoc::GetPollingName()
{
    m_recorder.log<&IVelaPollingDoc::GetPollingName>();
    return m_name;
}

uint32_t SimPollDoc::GetElapsedTime()
{
    m_recorder.log<&IVelaPollingDoc::GetElapsedTime>();
    // Returns the stored value; no clock is read here, so the time doesn't advance by itself
    // between calls.
    return m_elapsed;
}

int32_t SimPollDoc::GetVoteCount()
{
    m_recorder.log<&IVelaPollingDoc::GetVoteCount>();
    // Stored separately, not summed from the answers' selected counts. Whoever sets up a poll has
    // to keep the two in step if they should agree.
    return m_voteCount;
}

int32_t SimPollDoc::GetQuestionCount()
{
    m_recorder.log<&IVelaPollingDoc::GetQuestionCount>();
    return static_cast<int32_t>(m_questions.size());
}

IVelaPollingQuestion* SimPollDoc::GetQuestionByIndex(int32_t index)
{
    m_recorder.log<&IVelaPollingDoc::GetQuestionByIndex>(index);
    return itemAt(m_questions, index);
}

IVelaPollingQuestion* SimPollDoc::GetQuestionByID(const QorString& questionId)
{
    m_recorder.log<&IVelaPollingDoc::GetQuestionByID>(questionId);
    return question(questionId.str());
}

SimPollQuestion& SimPollDoc::addQuestion(std::string id, std::string content, int32_t type)
{
    // Appends without checking for a duplicate ID. The order of adding is the order that
    // GetQuestionByIndex shows.
    m_questions.push_back(std::make_unique<SimPollQuestion>(m_log, std::move(id), std::move(content), type));
    return *m_questions.back();
}

SimPollQuestion* SimPollDoc::question(const std::string& id)
{
    return itemWithId(m_questions, id, [](const SimPollQuestion& q) { return q.id(); });
}

} // namespace sim
