/*
 * Simulates the group-member reader, message-event helper and unsupported-message helper by
 * logging each interface call and then answering it. Answers come either from an answer table
 * through logAndAnswer or from state held here: the items created by addItem and the stored
 * m_messages. Sinks are only stored here, so none of these methods calls back into the user
 * interface.
 */
#include "sim/SimMessengerHelpers.h"

namespace sim {

namespace {

// The table is built on the first call and then shared by the readers, each of which takes it in
// its constructor. SetUISink is listed because it returns its own fixed result instead of going
// through logAndAnswer.
const OwnAnswers& simGroupMemberReaderOwnAnswers()
{
    static const OwnAnswers table("group-member reader", {
        answeredByCall<&GroupMemberReader::SetUISink>(),
    });
    return table;
}

} // namespace

SimGroupMemberReader::SimGroupMemberReader(CallLog& log)
    : m_recorder(log)
    , m_answers(simGroupMemberReaderOwnAnswers())
{
}

bool SimGroupMemberReader::ReadMemberList(const QorString& groupId)
{
    return logAndAnswer<&GroupMemberReader::ReadMemberList>(m_recorder, m_answers, groupId);
}

bool SimGroupMemberReader::SyncMemberList(const QorString& groupId)
{
    return logAndAnswer<&GroupMemberReader::SyncMemberList>(m_recorder, m_answers, groupId);
}

int32_t SimGroupMemberReader::HasMemberList(const QorString& groupId)
{
    return logAndAnswer<&GroupMemberReader::HasMemberList>(m_recorder, m_answers, groupId);
}

int32_t SimGroupMemberReader::NeedsMemberSync(const QorString& groupId)
{
    return logAndAnswer<&GroupMemberReader::NeedsMemberSync>(m_recorder, m_answers, groupId);
}

// Succeeds for a null sink too, and a later call replaces the earlier sink.
bool SimGroupMemberReader::SetUISink(ns_vela_messager::AsynReadGroupMemberUICallback* sink)
{
    m_recorder.log<&GroupMemberReader::SetUISink>(sink);
    m_sink = sink;
    return true;
}

SimMessageEventItem::SimMessageEventItem(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

bool SimMessageEventItem::SetValue(const QorString& eventId, const QorString& value)
{
    return logAndAnswer<&MessageEventItem::SetValue>(m_recorder, m_answers, eventId, value);
}

SimMessageEventHelper::SimMessageEventHelper(CallLog& log)
    : m_recorder(log)
{
}

// Calling this again for the same session and message replaces the earlier item, so references or
// pointers to that one must no longer be used.
SimMessageEventItem& SimMessageEventHelper::addItem(const QorString& sessionId, const QorString& messageId)
{
    auto& item = m_items[{ sessionId, messageId }];
    item = std::make_unique<SimMessageEventItem>(m_recorder.callLog(), "message item " + messageId.str());
    return *item;
}

MessageEventItem* SimMessageEventHelper::GetMessageItem(const QorString& sessionId, const QorString& messageId)
{
    m_recorder.log<&MessageEventHelper::GetMessageItem>(sessionId, messageId);
    // Looking up with find rather than operator[] keeps a query for an unknown message from adding
    // an empty entry.
    const auto found = m_items.find({ sessionId, messageId });
    return found == m_items.end() ? nullptr : found->second.get();
}

SimUnsupportMessageHelper::SimUnsupportMessageHelper(CallLog& log)
    : m_recorder(log)
{
}

// Only the session selects the result; serverTime is logged but filters nothing. For an unknown
// session the output string is left as the caller passed it.
bool SimUnsupportMessageHelper::SearchUnsupportMessages(const QorString& sessionId, const QorString& serverTime,
                                                        QorString& messages)
{
    m_recorder.log<&UnsupportMessageHelper::SearchUnsupportMessages>(sessionId, serverTime);
    const auto found = m_messages.find(sessionId);
    if (found == m_messages.end())
        return false;
    messages = found->second;
    return true;
}

bool SimUnsupportMessageHelper::SetUISink(ns_unsupport_message::UnsupportMessageUICallBack* sink)
{
    m_recorder.log<&UnsupportMessageHelper::SetUISink>(sink);
    m_sink = sink;
    return true;
}

} // namespace sim
