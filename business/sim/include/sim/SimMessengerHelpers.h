#pragma once

#include <map>
#include <memory>
#include <utility>

#include "business/GroupMemberReader.h"
#include "business/MessageEventHelper.h"
#include "business/UnsupportMessageHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The group-member reader: every operation answers what a test sets.
class SimGroupMemberReader final : public GroupMemberReader {
public:
    explicit SimGroupMemberReader(CallLog& log);

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    bool ReadMemberList(const QorString& groupId) override;
    bool SyncMemberList(const QorString& groupId) override;
    int32_t HasMemberList(const QorString& groupId) override;
    int32_t NeedsMemberSync(const QorString& groupId) override;
    bool SetUISink(ns_vela_messager::AsynReadGroupMemberUICallback* sink) override;

    // The callback the module registered, or null.
    ns_vela_messager::AsynReadGroupMemberUICallback* sink() const { return m_sink; }

private:
    Recorder m_recorder;
    Answers m_answers;
    ns_vela_messager::AsynReadGroupMemberUICallback* m_sink { nullptr };
};

// One interactive message: the values set on it by event ID.
class SimMessageEventItem final : public MessageEventItem {
public:
    SimMessageEventItem(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    bool SetValue(const QorString& eventId, const QorString& value) override;

private:
    Recorder m_recorder;
    Answers m_answers;
};

// The message-event helper: the interactive messages a test adds.
class SimMessageEventHelper final : public MessageEventHelper {
public:
    explicit SimMessageEventHelper(CallLog& log);

    SimMessageEventItem& addItem(const QorString& sessionId, const QorString& messageId);

    MessageEventItem* GetMessageItem(const QorString& sessionId, const QorString& messageId) override;

private:
    Recorder m_recorder;
    std::map<std::pair<QorString, QorString>, std::unique_ptr<SimMessageEventItem>> m_items;
};

// The unsupported-message helper: the text it finds per session.
class SimUnsupportMessageHelper final : public UnsupportMessageHelper {
public:
    explicit SimUnsupportMessageHelper(CallLog& log);

    void setMessages(const QorString& sessionId, const QorString& messages) { m_messages[sessionId] = messages; }

    bool SearchUnsupportMessages(const QorString& sessionId, const QorString& serverTime, QorString& messages) override;
    bool SetUISink(ns_unsupport_message::UnsupportMessageUICallBack* sink) override;

    // The callback the module registered, or null.
    ns_unsupport_message::UnsupportMessageUICallBack* sink() const { return m_sink; }

private:
    Recorder m_recorder;
    ns_unsupport_message::UnsupportMessageUICallBack* m_sink { nullptr };
    std::map<QorString, QorString> m_messages;
};

} // namespace sim
