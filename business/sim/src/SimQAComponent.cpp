/*
 * Simulates a Q&A session with its attendees, questions and answers. Attendees live in m_attendees
 * by user ID, with m_idsByJid as a second index that has to change together with it. Client posts
 * and questions added by the simulation's owner both end in addQuestion or addAnswer, which also
 * raise the unread counter. The user's own JID is not a field but the answer set for GetMyJID, and
 * posting, live replies and ownership checks all read it. Interface calls are logged first, so
 * failed ones are recorded too.
 */
#include "sim/SimQAComponent.h"

#include <iterator>
#include <string>

namespace sim {

namespace {

// What the Q&A component answers from its own state.
const OwnAnswers& simQAComponentOwnAnswers()
{
    // Links the calls answered from own fields to the setup that feeds them. IsMyJID is a special
    // case: it is computed here, but from the answer set for GetMyJID, which is itself absent from
    // the table because m_answers supplies it.
    static const OwnAnswers table("Q&A component", {
        answeredByField<&IVelaQAComponent::GetJIDByUserId>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeByJID>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeCount>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeAt>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetFilterBuddyList>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeByUserId>("addAttendee(...)"),
        answeredByCall<&IVelaQAComponent::SetEventSink>(),
        answeredByField<&IVelaQAComponent::GetQuestionCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetQuestionAt>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetMyQuestionCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetQuestionByID>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetAnswerByID>("addAnswer(...)"),
        answeredByField<&IVelaQAComponent::AddQuestion>("setAcceptsPosts(...)"),
        answeredByField<&IVelaQAComponent::AddAnswer>("setAcceptsPosts(...)"),
        answeredByField<&IVelaQAComponent::MarkQuestionAsAnswered>("addQuestion(...)"),
        answeredByCall<&IVelaQAComponent::MarkAllAsRead>(),
        answeredByField<&IVelaQAComponent::DismissQuestion>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::ReopenQuestion>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::StartLivingReply>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::EndLivingReply>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetOpenQuestionCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetAnsweredQuestionCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetUnreadCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetDismissedQuestionCount>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::IsMyJID>("answers().set(&IVelaQAComponent::GetMyJID, ...)"),
        answeredByField<&IVelaQAComponent::UpvoteQuestion>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::RevokeUpvoteQuestion>("addQuestion(...)"),
        answeredByField<&IVelaQAComponent::GetUserNameByJID>("addAttendee(...) or addQuestion(...)"),
    });
    return table;
}

} // namespace

SimQAComponent::SimQAComponent(CallLog& log)
    : m_recorder(log)
    , m_answers(simQAComponentOwnAnswers())
{
}

SimQAComponent::~SimQAComponent() = default;

SimQAComponent::QorString SimQAComponent::GetJIDByUserId(uint32_t userId)
{
    m_recorder.log<&IVelaQAComponent::GetJIDByUserId>(userId);
    const auto found = m_attendees.find(userId);
    // An unknown user gives an empty string, which callers can't tell from an attendee who was
    // added with an empty JID.
    return found == m_attendees.end() ? QorString() : found->second->jid();
}

IVelaQABuddy* SimQAComponent::GetAttendeeByJID(const QorString& jid)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeByJID>(jid);
    const auto id = m_idsByJid.find(std::string(jid.GetString()));
    // An attendee added with an empty JID is indexed under the empty string, so the explicit check
    // keeps an empty query from finding that person. The at() below relies on each indexed user ID
    // having an attendee, and would throw otherwise.
    if (jid.IsEmpty() || id == m_idsByJid.end())
        return nullptr;
    return m_attendees.at(id->second).get();
}

SimQABuddy& SimQAComponent::addAttendee(uint32_t userId, const QorString& jid, const QorString& screenName)
{
    // Clears out the old entry first. If user 7 is added again with a new JID, the old JID would
    // otherwise still lead to that user. The earlier buddy object is destroyed, so pointers to it
    // must not be kept.
    removeAttendee(userId);
    auto& attendee = m_attendees[userId];
    attendee = std::make_unique<SimQABuddy>(m_recorder.callLog(), userId, jid, screenName);
    // If two users are given the same JID, the later one takes over the index entry. The earlier
    // one can still be reached by user ID and by position.
    m_idsByJid[std::string(jid.GetString())] = userId;
    return *attendee;
}

void SimQAComponent::removeAttendee(uint32_t userId)
{
    // The index is keyed by JID, so entries for a user have to be found by value. Both maps are
    // cleaned together, because a leftover entry would make the at() calls in the JID lookups
    // throw.
    std::erase_if(m_idsByJid, [userId](const auto& entry) { return entry.second == userId; });
    m_attendees.erase(userId);
}

const SimQAComponent::QorString& SimQAComponent::GetMyJID()
{
    return logAndAnswer<&IVelaQAComponent::GetMyJID>(m_recorder, m_answers);
}

int32_t SimQAComponent::GetAttendeeCount()
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeCount>();
    return static_cast<int32_t>(m_attendees.size());
}

IVelaQABuddy* SimQAComponent::GetAttendeeAt(int32_t index)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeAt>(index);
    // The range check has to come before std::next, since stepping past the end of the map is
    // undefined. Positions follow the map's own order, not necessarily the order of joining, and
    // can shift when attendees come or go.
    if (index < 0 || static_cast<size_t>(index) >= m_attendees.size())
        return nullptr;
    return std::next(m_attendees.begin(), index)->second.get();
}

int32_t SimQAComponent::GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies)
{
    m_recorder.log<&IVelaQAComponent::GetFilterBuddyList>(filter);
    // Matches any part of the screen name, with case taken into account; an empty filter matches
    // everyone.
    const std::string wanted(filter.GetString());
    int32_t found = 0;
    for (const auto& [userId, attendee] : m_attendees) {
        if (std::string(attendee->screenName().GetString()).find(wanted) == std::string::npos)
            continue;
        // Matches are appended and the list is not cleared first, while the result counts only the
        // new ones. If buddies already holds 2 entries and 3 attendees match, it ends with 5 and
        // the function returns 3.
        buddies.push_back(attendee.get());
        ++found;
    }
    return found;
}

bool SimQAComponent::removeAttendeeByJID(const QorString& jid)
{
    const auto id = m_idsByJid.find(std::string(jid.GetString()));
    if (jid.IsEmpty() || id == m_idsByJid.end())
        return false;
    // The ID is passed by value, so removeAttendee can erase the very entry this iterator points
    // to without losing the ID it still needs for the second map.
    removeAttendee(id->second);
    return true;
}

IVelaQABuddy* SimQAComponent::GetAttendeeByUserId(uint32_t userId)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeByUserId>(userId);
    const auto found = m_attendees.find(userId);
    return found == m_attendees.end() ? nullptr : found->second.get();
}

int32_t SimQAComponent::GetChatStatus()
{
    return logAndAnswer<&IVelaQAComponent::GetChatStatus>(m_recorder, m_answers);
}

void SimQAComponent::SetEventSink(IVelaQAUI* sink)
{
    m_recorder.log<&IVelaQAComponent::SetEventSink>(sink);
    // Only stored: the methods below change questions and answers without calling the sink.
    m_eventSink = sink;
}

int32_t SimQAComponent::GetQuestionCount()
{
    m_recorder.log<&IVelaQAComponent::GetQuestionCount>();
    return static_cast<int32_t>(m_questions.size());
}

IVelaQAQuestion* SimQAComponent::GetQuestionAt(int32_t index)
{
    m_recorder.log<&IVelaQAComponent::GetQuestionAt>(index);
    if (index < 0 || static_cast<size_t>(index) >= m_questions.size())
        return nullptr;
    return m_questions[static_cast<size_t>(index)].get();
}

int32_t SimQAComponent::GetMyQuestionCount()
{
    m_recorder.log<&IVelaQAComponent::GetMyQuestionCount>();
    // Reads the JID directly, so no GetMyJID call that the client didn't make appears in the log.
    // If it is empty the count is 0, so questions without a sender aren't taken for the user's
    // own.
    const QorString& me = m_answers.get(&IVelaQAComponent::GetMyJID);
    int32_t mine = 0;
    for (const auto& question : m_questions)
        mine += !me.IsEmpty() && question->senderJid() == me ? 1 : 0;
    return mine;
}

IVelaQAQuestion* SimQAComponent::GetQuestionByID(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::GetQuestionByID>(questionId);
    return question(questionId);
}

IVelaQAAnswer* SimQAComponent::GetAnswerByID(const QorString& answerId)
{
    m_recorder.log<&IVelaQAComponent::GetAnswerByID>(answerId);
    // The caller gives no question, so the answers of each question are searched in turn and the
    // first match wins.
    for (const auto& question : m_questions) {
        if (auto* found = question->answer(answerId))
            return found;
    }
    return nullptr;
}

SimQAText SimQAComponent::postFromMe(const QorString& text, const char* prefix)
{
    // Questions and answers share the counter: with m_posted at 4, a new question becomes "q5" and
    // the next answer "a6". Callers check for refusal first, so a refused post uses no number.
    ++m_posted;
    SimQAText post;
    post.id = QorString((prefix + std::to_string(m_posted)).c_str());
    post.senderJid = m_answers.get(&IVelaQAComponent::GetMyJID);
    post.text = text;
    return post;
}

bool SimQAComponent::AddQuestion(const QorString& text, const QorString& destId, bool anonymous, QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::AddQuestion>(text, destId, anonymous);
    if (!m_acceptsPosts)
        return false;
    // Goes through the same addQuestion as prepared questions, so the user's own post also raises
    // the unread count, and a stored question that already has the generated ID is replaced.
    // destId is only logged.
    SimQAQuestion& added = addQuestion(postFromMe(text, "q"));
    added.setAnonymous(anonymous);
    questionId = added.id();
    return true;
}

bool SimQAComponent::AddAnswer(const QorString& questionId, const QorString& text, const QorString& destId, QorString& answerId)
{
    m_recorder.log<&IVelaQAComponent::AddAnswer>(questionId, text, destId);
    // Checking the question here is what allows the result of addAnswer to be used below without a
    // null test, since it returns null only for an unknown question. When refused, answerId stays
    // untouched.
    if (!m_acceptsPosts || !question(questionId))
        return false;
    SimQAAnswer* added = addAnswer(questionId, postFromMe(text, "a"));
    // Any non-empty destination makes the answer private; the destination itself is not stored on
    // it here.
    added->setPrivate(!destId.IsEmpty());
    answerId = added->id();
    return true;
}

bool SimQAComponent::MarkQuestionAsAnswered(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::MarkQuestionAsAnswered>(questionId);
    SimQAQuestion* found = question(questionId);
    // Sets the flag whether or not an answer exists and leaves the dismissed flag alone. The
    // result only says whether the question was found, so marking it twice returns true both
    // times.
    if (found)
        found->setAnswered(true);
    return found != nullptr;
}

void SimQAComponent::MarkAllAsRead()
{
    m_recorder.log<&IVelaQAComponent::MarkAllAsRead>();
    // Unread state is this one counter, not a mark on single items, so reading can only be
    // recorded for everything at once.
    m_unread = 0;
}

bool SimQAComponent::DismissQuestion(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::DismissQuestion>(questionId);
    SimQAQuestion* found = question(questionId);
    // The question stays in the list and keeps its answered flag. After ReopenQuestion, one that
    // had been answered counts as answered again, not as open.
    if (found)
        found->setDismissed(true);
    return found != nullptr;
}

bool SimQAComponent::ReopenQuestion(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::ReopenQuestion>(questionId);
    SimQAQuestion* found = question(questionId);
    if (found)
        found->setDismissed(false);
    return found != nullptr;
}

bool SimQAComponent::StartLivingReply(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::StartLivingReply>(questionId);
    SimQAQuestion* found = question(questionId);
    // The entry is made under the own JID as set at this moment. EndLivingReply reads the JID
    // again, so it should not change between the two calls, or the removal will name a different
    // user.
    if (found)
        found->addLiveAnswerUser(m_answers.get(&IVelaQAComponent::GetMyJID), true);
    return found != nullptr;
}

bool SimQAComponent::EndLivingReply(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::EndLivingReply>(questionId);
    SimQAQuestion* found = question(questionId);
    if (found)
        found->removeLiveAnswerUser(m_answers.get(&IVelaQAComponent::GetMyJID), true);
    return found != nullptr;
}

bool SimQAComponent::UpvoteQuestion(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::UpvoteQuestion>(questionId);
    SimQAQuestion* found = question(questionId);
    // Unlike the calls above, this passes on the result of the setter, so false can mean an
    // unknown question or a setter that returned false.
    return found && found->setMySelfUpvoted(true);
}

bool SimQAComponent::RevokeUpvoteQuestion(const QorString& questionId)
{
    m_recorder.log<&IVelaQAComponent::RevokeUpvoteQuestion>(questionId);
    SimQAQuestion* found = question(questionId);
    return found && found->setMySelfUpvoted(false);
}

SimQAComponent::QorString SimQAComponent::GetUserNameByJID(const QorString& jid)
{
    m_recorder.log<&IVelaQAComponent::GetUserNameByJID>(jid);
    if (jid.IsEmpty())
        return {};
    // A present attendee's name wins over a name stored on a post. GetScreenName is the logged
    // getter, so a hit here adds a second log entry, under the attendee's label.
    if (const auto found = m_idsByJid.find(jid.str()); found != m_idsByJid.end())
        return m_attendees.at(found->second)->GetScreenName();
    // Covers senders who aren't attendees, for instance after removeAttendee. A question's sender
    // is checked before its answers, and the first match ends the search even if its stored name
    // is empty.
    for (const auto& item : m_questions) {
        if (item->senderJid() == jid)
            return item->senderName();
        for (const auto& answer : item->answers()) {
            if (answer->senderJid() == jid)
                return answer->senderName();
        }
    }
    return {};
}

bool SimQAComponent::IsWebinarAttendee()
{
    return logAndAnswer<&IVelaQAComponent::IsWebinarAttendee>(m_recorder, m_answers);
}

// Takes a plain function pointer, so only lambdas without captures fit. The questions are
// dereferenced unchecked, which holds because addQuestion only stores newly created objects.
int32_t SimQAComponent::countQuestions(bool (*counted)(const SimQAQuestion&)) const
{
    int32_t count = 0;
    for (const auto& question : m_questions)
        count += counted(*question) ? 1 : 0;
    return count;
}

int32_t SimQAComponent::GetOpenQuestionCount()
{
    m_recorder.log<&IVelaQAComponent::GetOpenQuestionCount>();
    // Dismissal is tested first in all three counts, so a question falls into exactly one group:
    // one that is answered and then dismissed counts only as dismissed. Open, answered and
    // dismissed therefore add up to GetQuestionCount.
    return countQuestions([](const SimQAQuestion& q) { return !q.dismissed() && !q.answered(); });
}

int32_t SimQAComponent::GetAnsweredQuestionCount()
{
    m_recorder.log<&IVelaQAComponent::GetAnsweredQuestionCount>();
    return countQuestions([](const SimQAQuestion& q) { return !q.dismissed() && q.answered(); });
}

int32_t SimQAComponent::GetUnreadCount()
{
    m_recorder.log<&IVelaQAComponent::GetUnreadCount>();
    return m_unread;
}

int32_t SimQAComponent::GetDismissedQuestionCount()
{
    m_recorder.log<&IVelaQAComponent::GetDismissedQuestionCount>();
    return countQuestions([](const SimQAQuestion& q) { return q.dismissed(); });
}

bool SimQAComponent::IsMyJID(const QorString& jid)
{
    m_recorder.log<&IVelaQAComponent::IsMyJID>(jid);
    // Without the first test, an empty JID would match while the own JID is empty too.
    return !jid.IsEmpty() && jid == m_answers.get(&IVelaQAComponent::GetMyJID);
}

bool SimQAComponent::IsStreamConflict()
{
    return logAndAnswer<&IVelaQAComponent::IsStreamConflict>(m_recorder, m_answers);
}

SimQAQuestion& SimQAComponent::addQuestion(SimQAText text)
{
    // A question with the same ID is replaced, and the new one goes to the end, so positions can
    // shift and pointers to the old one become invalid. This has to run before text is moved from,
    // because it reads text.id.
    std::erase_if(m_questions, [&](const auto& q) { return q->id() == text.id; });
    m_questions.push_back(std::make_unique<SimQAQuestion>(m_recorder.callLog(), std::move(text)));
    // Counts additions, not stored questions: adding the same ID twice leaves one question but
    // raises the counter by 2.
    ++m_unread;
    return *m_questions.back();
}

SimQAAnswer* SimQAComponent::addAnswer(const QorString& questionId, SimQAText text)
{
    SimQAQuestion* found = question(questionId);
    // Leaves before the counter is raised, so an answer to an unknown question doesn't show up as
    // unread. The null result is the caller's only sign that text was not stored.
    if (!found)
        return nullptr;
    ++m_unread;
    return &found->addAnswer(std::move(text));
}

SimQAQuestion* SimQAComponent::question(const QorString& questionId)
{
    for (const auto& q : m_questions) {
        // An empty ID finds nothing, even if a question was stored with one. The lookup doesn't
        // log, so the interface methods can share it and keep one entry per call.
        if (!questionId.IsEmpty() && q->id() == questionId)
            return q.get();
    }
    return nullptr;
}

} // namespace sim
