/*
 * Stands in for contact list objects: a subscription, a subscribe request, a buddy search result
 * and a list of pending requests. The first two log each call and answer from a store keyed by the
 * interface method, which marking a request read or unread also updates. The other two answer from
 * lists they hold, by count and index. Callers are expected to ask for the count and then walk the
 * indexes below it, though an index past the end is also answered.
 */
#include "sim/SimContactItems.h"

namespace sim {

// The object text goes to the recorder along with the log, so calls on several subscriptions can
// be told apart.
SimIMSubscription::SimIMSubscription(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

// Returns a reference, so the answer has to live in storage that outlasts this call and cannot be
// a temporary.
const SimIMSubscription::QorString& SimIMSubscription::GetJID()
{
    return logAndAnswer<&ITNIMSubscription::GetJID>(m_recorder, m_answers);
}

const SimIMSubscription::QorString& SimIMSubscription::GetBuddyScreenName()
{
    return logAndAnswer<&ITNIMSubscription::GetBuddyScreenName>(m_recorder, m_answers);
}

int32_t SimIMSubscription::GetSubscriptionType()
{
    return logAndAnswer<&ITNIMSubscription::GetSubscriptionType>(m_recorder, m_answers);
}

SimSubscribeRequest::SimSubscribeRequest(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

int32_t SimSubscribeRequest::GetIndex() { return logAndAnswer<&IVelaSubscribeRequest::GetIndex>(m_recorder, m_answers); }

const SimSubscribeRequest::QorString& SimSubscribeRequest::GetRequestID()
{
    return logAndAnswer<&IVelaSubscribeRequest::GetRequestID>(m_recorder, m_answers);
}

const SimSubscribeRequest::QorString& SimSubscribeRequest::GetMessage()
{
    return logAndAnswer<&IVelaSubscribeRequest::GetMessage>(m_recorder, m_answers);
}

int64_t SimSubscribeRequest::GetTime() { return logAndAnswer<&IVelaSubscribeRequest::GetTime>(m_recorder, m_answers); }

int32_t SimSubscribeRequest::GetStatus() { return logAndAnswer<&IVelaSubscribeRequest::GetStatus>(m_recorder, m_answers); }

int32_t SimSubscribeRequest::GetType() { return logAndAnswer<&IVelaSubscribeRequest::GetType>(m_recorder, m_answers); }

bool SimSubscribeRequest::IsRead() { return logAndAnswer<&IVelaSubscribeRequest::IsRead>(m_recorder, m_answers); }

void SimSubscribeRequest::MarkAsRead()
{
    m_recorder.log<&IVelaSubscribeRequest::MarkAsRead>();
    // Written under the key that IsRead() reads, so the next IsRead() returns true even if a test
    // had set false before.
    m_answers.set(&IVelaSubscribeRequest::IsRead, true);
}

void SimSubscribeRequest::MarkAsUnread()
{
    m_recorder.log<&IVelaSubscribeRequest::MarkAsUnread>();
    m_answers.set(&IVelaSubscribeRequest::IsRead, false);
}

SimBuddySearchData::SimBuddySearchData(CallLog& log)
    : m_recorder(log)
{
}

uint32_t SimBuddySearchData::GetBuddyCount()
{
    m_recorder.log<&IVelaBuddySearchData::GetBuddyCount>();
    return static_cast<uint32_t>(m_buddies.size());
}

IVelaBuddy* SimBuddySearchData::GetBuddyAt(uint32_t index)
{
    m_recorder.log<&IVelaBuddySearchData::GetBuddyAt>(index);
    // Valid indexes run from 0 to GetBuddyCount() - 1. With two buddies, index 2 gives null, and
    // the call is logged all the same.
    return index < m_buddies.size() ? m_buddies[index] : nullptr;
}

SimPendingRequests::SimPendingRequests(CallLog& log)
    : m_recorder(log)
{
}

uint32_t SimPendingRequests::GetCount()
{
    m_recorder.log<&IVelaPendingRequests::GetCount>();
    return static_cast<uint32_t>(m_entries.size());
}

IVelaBuddy* SimPendingRequests::GetBuddyAt(uint32_t index, QorString& message)
{
    m_recorder.log<&IVelaPendingRequests::GetBuddyAt>(index);
    // Past the end the message argument is left untouched, so callers must test the returned
    // pointer before using the text.
    if (index >= m_entries.size())
        return nullptr;
    message = m_entries[index].message;
    return m_entries[index].buddy;
}

} // namespace sim
