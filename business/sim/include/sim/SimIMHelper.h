/*
 * Simulates the older IM service by combining stored answers with objects it owns: sessions,
 * subscription requests and created messages. A test prepares these first, then the module reaches
 * them through the overridden interface as raw pointers or references. Those stay valid only while
 * the helper keeps the object, so the helper must outlive their use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/ITTNIMHelper.h"
#include <map>
#include <optional>
#include "business/ITNIMSubscription.h"
#include "sim/SimContactItems.h"
#include "sim/SimIMItems.h"
#include "sim/SimStub.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The older pre-meeting IM helper (GetIMHelper): sessions by name, the
// messages it creates, the subscription requests a test sets; other answers
// set with setAnswer.
class SimIMHelper final : public ITTNIMHelper {
public:
    explicit SimIMHelper(CallLog& log);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    // Reaches the stored answer without going through the recorder, so a test can inspect it and
    // leave the call log unchanged.
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    SimIMSession& addSession(const QorString& name);
    // A subscription request the helper owns, for the list below.
    SimIMSubscription* makeSubscription();
    // The list GetUnhandledSubscriptions fills; it answers NO while unset.
    void setUnhandledSubscriptions(std::optional<std::vector<ITNIMSubscription*>> list) { m_unhandled = std::move(list); }
    // The messages CreateIMMessage made.
    const std::vector<std::unique_ptr<SimIMMessage>>& createdMessages() const { return m_createdMessages; }

    bool StartIMSession(const QorString& jid) override;
    int32_t SendIMMessage(ITTNBuddyItem* buddy, const QorString& message, bool toMyself) override;
    int32_t SendIMMessageByJID(const QorString& jid, const QorString& message, bool toMyself) override;
    bool IsIMSignedOn() override;
    ITTNIMSession* GetSessionBySessionName(const QorString& name) override;
    const QorString& GetJIDMyself() override;
    ITTNIMMessage* CreateIMMessage(const QorString& text) override;
    bool IsIMDisconnected() override;
    bool SetInputState(const QorString& jid, int32_t state) override;
    bool SubscribeBuddy(const QorString& jid) override;
    bool UnsubscribeBuddy(const QorString& jid) override;
    bool AcknowledgeSubscription(const QorString& jid, bool accept) override;
    bool CancelSubscription(const QorString& jid) override;
    bool GetUnhandledSubscriptions(std::vector<ITNIMSubscription*>& subscriptions) override;

private:
    // Logs the call, then returns the answer by reference, not as a copy: a getter such as
    // GetJIDMyself returns a reference itself and would dangle on a local.
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    // Held by reference, so the log must outlive the helper.
    CallLog& m_log;
    std::map<QorString, std::unique_ptr<SimIMSession>> m_sessions;
    // Each request sits behind its own pointer, so its address survives when the vector grows and
    // entries in m_unhandled stay usable.
    std::vector<std::unique_ptr<SimIMSubscription>> m_subscriptions;
    // Does not own its entries. Unset differs from an empty vector, which is a list that was set
    // and holds no requests.
    std::optional<std::vector<ITNIMSubscription*>> m_unhandled;
    std::vector<std::unique_ptr<SimIMMessage>> m_createdMessages;
};

} // namespace sim
