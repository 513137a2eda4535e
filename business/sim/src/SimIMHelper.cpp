/*
 * Plays the instant messaging helper: calls are logged, and the replies come either from prepared
 * answers or from objects this helper owns. Sessions, subscriptions and created messages are held
 * by unique_ptr and handed out as raw pointers, so callers must not delete them. Requests such as
 * starting a session, sending or subscribing change none of those collections. What the lookups
 * find has to be put there first, for example with addSession().
 */
#include "sim/SimIMHelper.h"

namespace sim {

using ISimIMHelper = ITTNIMHelper;

namespace {

// What the instant messaging helper answers from its own state.
const OwnAnswers& simIMHelperOwnAnswers()
{
    // Lists the methods below that do not use a prepared answer: two reply from a field, and
    // CreateIMMessage makes its reply during the call.
    static const OwnAnswers table("instant messaging helper", {
        answeredByField<&ITTNIMHelper::GetSessionBySessionName>("addSession(...)"),
        answeredByField<&ITTNIMHelper::GetUnhandledSubscriptions>("setUnhandledSubscriptions(...)"),
        answeredByCall<&ITTNIMHelper::CreateIMMessage>(),
    });
    return table;
}

} // namespace

SimIMHelper::SimIMHelper(CallLog& log)
    : m_recorder(log)
    , m_answers(simIMHelperOwnAnswers())
    , m_log(log)
{
}

bool SimIMHelper::StartIMSession(const SimIMHelper::QorString& jid)
{
    // Opens nothing in m_sessions: GetSessionBySessionName() finds the name only once addSession()
    // has been called for it.
    m_recorder.log<&ISimIMHelper::StartIMSession>(jid);
    return m_answers.get(&ISimIMHelper::StartIMSession);
}

int32_t SimIMHelper::SendIMMessage(ITTNBuddyItem* buddy, const SimIMHelper::QorString& message, bool toMyself)
{
    // The arguments go to the log and the message is not added to a session; the result is the
    // prepared answer.
    m_recorder.log<&ISimIMHelper::SendIMMessage>(buddy, message, toMyself);
    return m_answers.get(&ISimIMHelper::SendIMMessage);
}

int32_t SimIMHelper::SendIMMessageByJID(const SimIMHelper::QorString& jid, const SimIMHelper::QorString& message, bool toMyself)
{
    m_recorder.log<&ISimIMHelper::SendIMMessageByJID>(jid, message, toMyself);
    return m_answers.get(&ISimIMHelper::SendIMMessageByJID);
}

bool SimIMHelper::IsIMSignedOn() { return read<&ISimIMHelper::IsIMSignedOn>(); }

const SimIMHelper::QorString& SimIMHelper::GetJIDMyself() { return read<&ISimIMHelper::GetJIDMyself>(); }

bool SimIMHelper::IsIMDisconnected() { return read<&ISimIMHelper::IsIMDisconnected>(); }

bool SimIMHelper::SetInputState(const SimIMHelper::QorString& jid, int32_t state)
{
    m_recorder.log<&ISimIMHelper::SetInputState>(jid, state);
    return m_answers.get(&ISimIMHelper::SetInputState);
}

bool SimIMHelper::SubscribeBuddy(const SimIMHelper::QorString& jid)
{
    m_recorder.log<&ISimIMHelper::SubscribeBuddy>(jid);
    return m_answers.get(&ISimIMHelper::SubscribeBuddy);
}

bool SimIMHelper::UnsubscribeBuddy(const SimIMHelper::QorString& jid)
{
    m_recorder.log<&ISimIMHelper::UnsubscribeBuddy>(jid);
    return m_answers.get(&ISimIMHelper::UnsubscribeBuddy);
}

bool SimIMHelper::AcknowledgeSubscription(const SimIMHelper::QorString& jid, bool accept)
{
    // The decision is only logged, so the list given by GetUnhandledSubscriptions() stays as it
    // was.
    m_recorder.log<&ISimIMHelper::AcknowledgeSubscription>(jid, accept);
    return m_answers.get(&ISimIMHelper::AcknowledgeSubscription);
}

bool SimIMHelper::CancelSubscription(const SimIMHelper::QorString& jid)
{
    m_recorder.log<&ISimIMHelper::CancelSubscription>(jid);
    return m_answers.get(&ISimIMHelper::CancelSubscription);
}

SimIMSession& SimIMHelper::addSession(const QorString& name)
{
    // Looking the name up creates an empty entry when it is new. For a name already present, the
    // assignment replaces the session and destroys the old one with its messages, so pointers into
    // it end here.
    auto& session = m_sessions[name];
    session = std::make_unique<SimIMSession>(m_log, name);
    return *session;
}

SimIMSubscription* SimIMHelper::makeSubscription()
{
    // The vector holds pointers, so a subscription keeps its address when later ones make the
    // vector grow.
    m_subscriptions.push_back(std::make_unique<SimIMSubscription>(m_log, "subscription"));
    return m_subscriptions.back().get();
}

ITTNIMSession* SimIMHelper::GetSessionBySessionName(const QorString& name)
{
    m_recorder.log<&ITTNIMHelper::GetSessionBySessionName>(name);
    const auto found = m_sessions.find(name);
    // An unknown name gives null and, unlike operator[], find() leaves no empty entry behind.
    return found == m_sessions.end() ? nullptr : found->second.get();
}

ITTNIMMessage* SimIMHelper::CreateIMMessage(const QorString& text)
{
    m_recorder.log<&ITTNIMHelper::CreateIMMessage>(text);
    m_createdMessages.push_back(std::make_unique<SimIMMessage>(m_log, "created message"));
    // The text is stored directly as the answer of GetMessage, without going through SetMessage.
    // The helper keeps the message, so two calls with the same text give two separate objects.
    m_createdMessages.back()->setAnswer(&ITTNIMMessage::GetMessage, text);
    return m_createdMessages.back().get();
}

bool SimIMHelper::GetUnhandledSubscriptions(std::vector<ITNIMSubscription*>& subscriptions)
{
    m_recorder.log<&ITTNIMHelper::GetUnhandledSubscriptions>();
    // An unset list leaves the caller's vector untouched and returns false. A list set to empty
    // clears the vector and returns true, so "none waiting" differs from "not known".
    if (m_unhandled)
        subscriptions = *m_unhandled;
    return m_unhandled.has_value();
}

} // namespace sim
