#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/ITTNIMMessage.h"
#include "business/ITTNIMSession.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A message of the older pre-meeting instant messaging. Each setter writes
// what its getter answers; a test sets any getter's answer with setAnswer.
class SimIMMessage final : public ITTNIMMessage {
public:
    SimIMMessage(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    bool isUnread() const { return m_unread; }

    const QorString& GetFromScreenName() override;
    const QorString& GetToScreenName() override;
    const QorString& GetMessage() override;
    int64_t GetMessageTime() override;
    int32_t GetMessageType() override;
    void SetUnread(bool unread) override;
    void SetFromScreenName(const QorString& name) override;
    void SetToScreenName(const QorString& name) override;
    void SetMessage(const QorString& text) override;
    void SetMessageTime(const int64_t& secondsSince1970) override;
    void SetMessageType(int32_t type) override;
    bool IsOfflineMessage() override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }
    template <auto Setter, auto Getter, class V>
    void write(const V& value)
    {
        m_recorder.log<Setter>(value);
        m_answers.set(Getter, value);
    }

    Recorder m_recorder;
    Answers m_answers;
    bool m_unread { false };
};

// A session of the older pre-meeting instant messaging: a name and its
// messages, of which the first `unread` are unread.
class SimIMSession final : public ITTNIMSession {
public:
    SimIMSession(CallLog& log, const QorString& name);

    SimIMMessage& addMessage();
    void setUnreadCount(uint32_t count) { m_unread = count; }

    const QorString& GetSessionName() override;
    uint32_t GetMessageCount() override;
    ITTNIMMessage* GetMessageByIndex(uint32_t index) override;
    uint32_t GetUnreadMessageCount() override;

private:
    Recorder m_recorder;
    CallLog& m_log;
    QorString m_name;
    std::vector<std::unique_ptr<SimIMMessage>> m_messages;
    uint32_t m_unread { 0 };
};

} // namespace sim
