/*
 * Stands in for a webinar's questions and answers: a question owns its answers and the list of
 * users answering it live, and both item kinds hand out stored text and flags. The capitalised
 * interface getters first log the call through m_recorder and then return the stored value. The
 * lower-case methods change that state without logging, so the log shows what the caller under
 * simulation asked for. An answer is made through its question's addAnswer(), which passes on the
 * shared log and the question's id.
 */
#include "sim/SimQAItems.h"

#include <algorithm>

#include <string>
#include <utility>

namespace sim {

// The label reads text.id before text is moved away. Members initialise in the class's declaration
// order, so m_recorder has to stay declared ahead of m_text.
SimQAAnswer::SimQAAnswer(CallLog& log, SimQAText text, QorString questionId)
    : m_recorder(log, "answer " + std::string(text.id.GetString()))
    , m_text(std::move(text))
    , m_questionId(std::move(questionId))
{
}

const SimQAAnswer::QorString& SimQAAnswer::GetID()
{
    m_recorder.log<&IVelaQAAnswer::GetID>();
    return m_text.id;
}

const SimQAAnswer::QorString& SimQAAnswer::GetQuestionID()
{
    m_recorder.log<&IVelaQAAnswer::GetQuestionID>();
    return m_questionId;
}

const SimQAAnswer::QorString& SimQAAnswer::GetSenderJID()
{
    m_recorder.log<&IVelaQAAnswer::GetSenderJID>();
    return m_text.senderJid;
}

const SimQAAnswer::QorString& SimQAAnswer::GetSenderName()
{
    m_recorder.log<&IVelaQAAnswer::GetSenderName>();
    return m_text.senderName;
}

const SimQAAnswer::QorString& SimQAAnswer::GetText()
{
    m_recorder.log<&IVelaQAAnswer::GetText>();
    return m_text.text;
}

int64_t SimQAAnswer::GetTimeStamp()
{
    m_recorder.log<&IVelaQAAnswer::GetTimeStamp>();
    return m_text.timeStamp;
}

bool SimQAAnswer::IsPrivate()
{
    m_recorder.log<&IVelaQAAnswer::IsPrivate>();
    return m_private;
}

bool SimQAAnswer::IsLiveAnswer()
{
    m_recorder.log<&IVelaQAAnswer::IsLiveAnswer>();
    return m_live;
}

SimQAQuestion::SimQAQuestion(CallLog& log, SimQAText text)
    : m_log(log)
    , m_recorder(log, "question " + std::string(text.id.GetString()))
    , m_text(std::move(text))
{
}

SimQAQuestion::~SimQAQuestion() = default;

const SimQAQuestion::QorString& SimQAQuestion::GetID()
{
    m_recorder.log<&IVelaQAQuestion::GetID>();
    return m_text.id;
}

const SimQAQuestion::QorString& SimQAQuestion::GetSenderJID()
{
    m_recorder.log<&IVelaQAQuestion::GetSenderJID>();
    return m_text.senderJid;
}

const SimQAQuestion::QorString& SimQAQuestion::GetSenderName()
{
    m_recorder.log<&IVelaQAQuestion::GetSenderName>();
    return m_text.senderName;
}

const SimQAQuestion::QorString& SimQAQuestion::GetText()
{
    m_recorder.log<&IVelaQAQuestion::GetText>();
    return m_text.text;
}

int64_t SimQAQuestion::GetTimeStamp()
{
    m_recorder.log<&IVelaQAQuestion::GetTimeStamp>();
    return m_text.timeStamp;
}

bool SimQAQuestion::IsAnonymous()
{
    m_recorder.log<&IVelaQAQuestion::IsAnonymous>();
    return m_anonymous;
}

bool SimQAQuestion::IsMarkedAsAnswered()
{
    m_recorder.log<&IVelaQAQuestion::IsMarkedAsAnswered>();
    return m_answered;
}

bool SimQAQuestion::IsDismissed()
{
    m_recorder.log<&IVelaQAQuestion::IsDismissed>();
    return m_dismissed;
}

int32_t SimQAQuestion::GetAnswerCount()
{
    m_recorder.log<&IVelaQAQuestion::GetAnswerCount>();
    return static_cast<int32_t>(m_answers.size());
}

IVelaQAAnswer* SimQAQuestion::GetAnswerAt(int32_t index)
{
    m_recorder.log<&IVelaQAQuestion::GetAnswerAt>(index);
    // The negative check comes first, since -1 cast to size_t would become a huge index. With two
    // answers, 0 and 1 are valid and 2 gives nullptr.
    if (index < 0 || static_cast<size_t>(index) >= m_answers.size())
        return nullptr;
    // The question keeps ownership; callers must not delete the answer.
    return m_answers[static_cast<size_t>(index)].get();
}

uint32_t SimQAQuestion::GetUpvoteCount()
{
    m_recorder.log<&IVelaQAQuestion::GetUpvoteCount>();
    return m_upvotes;
}

int32_t SimQAQuestion::GetLiveAnswerUserCount()
{
    m_recorder.log<&IVelaQAQuestion::GetLiveAnswerUserCount>();
    return static_cast<int32_t>(m_liveAnswerUsers.size());
}

const SimQAQuestion::QorString& SimQAQuestion::GetLiveAnswerUserJIDAt(int32_t index)
{
    m_recorder.log<&IVelaQAQuestion::GetLiveAnswerUserJIDAt>(index);
    // The method returns a reference, so an out-of-range index needs an object that outlives the
    // call.
    static const QorString none;
    if (index < 0 || static_cast<size_t>(index) >= m_liveAnswerUsers.size())
        return none;
    // This refers into the vector, so adding or removing a live-answer user can invalidate it.
    return m_liveAnswerUsers[static_cast<size_t>(index)];
}

bool SimQAQuestion::HasLiveAnswer()
{
    m_recorder.log<&IVelaQAQuestion::HasLiveAnswer>();
    return !m_liveAnswerUsers.empty();
}

bool SimQAQuestion::IsMySelfUpvoted()
{
    m_recorder.log<&IVelaQAQuestion::IsMySelfUpvoted>();
    return m_mySelfUpvoted;
}

bool SimQAQuestion::AmILiveAnswering()
{
    m_recorder.log<&IVelaQAQuestion::AmILiveAnswering>();
    return m_myLiveAnswer;
}

bool SimQAQuestion::setMySelfUpvoted(bool upvoted)
{
    // True means something changed. From 3 upvotes, setting true gives 4, and setting true again
    // returns false and stays at 4. The zero check keeps the count from being lowered below zero.
    if (m_mySelfUpvoted == upvoted || (!upvoted && m_upvotes == 0))
        return false;
    m_mySelfUpvoted = upvoted;
    m_upvotes = upvoted ? m_upvotes + 1 : m_upvotes - 1;
    return true;
}

void SimQAQuestion::addLiveAnswerUser(const QorString& jid, bool mine)
{
    // A user is listed once however often added, which keeps the count right; mine still takes
    // effect on a repeated add.
    if (std::find(m_liveAnswerUsers.begin(), m_liveAnswerUsers.end(), jid) == m_liveAnswerUsers.end())
        m_liveAnswerUsers.push_back(jid);
    m_myLiveAnswer = m_myLiveAnswer || mine;
}

void SimQAQuestion::removeLiveAnswerUser(const QorString& jid, bool mine)
{
    // An unknown jid removes nothing, yet mine clears the own-answer flag regardless of the list.
    std::erase(m_liveAnswerUsers, jid);
    m_myLiveAnswer = m_myLiveAnswer && !mine;
}

SimQAAnswer& SimQAQuestion::addAnswer(SimQAText text)
{
    // Answers live on the heap, so the returned reference survives later growth of the vector.
    m_answers.push_back(std::make_unique<SimQAAnswer>(m_log, std::move(text), m_text.id));
    m_answered = true;
    return *m_answers.back();
}

SimQAAnswer* SimQAQuestion::answer(const QorString& answerId)
{
    for (const auto& answer : m_answers) {
        // Comparing through GetID() would put a call into the log that the caller never made.
        if (answer->id() == answerId)
            return answer.get();
    }
    return nullptr;
}

} // namespace sim
