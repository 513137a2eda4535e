#pragma once

#include <string>
#include <vector>

#include "business/ITNIMSubscription.h"
#include "business/IVelaBuddySearchData.h"
#include "business/IVelaPendingRequests.h"
#include "business/IVelaSubscribeRequest.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A presence subscription of the older instant messaging; every getter
// answers what a test sets with setAnswer.
class SimIMSubscription final : public ITNIMSubscription {
public:
    SimIMSubscription(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    const QorString& GetJID() override;
    const QorString& GetBuddyScreenName() override;
    int32_t GetSubscriptionType() override;

private:
    Recorder m_recorder;
    Answers m_answers;
};

// A contact request of the messenger; every getter answers what a test sets
// with setAnswer, and marking it read or unread sets what IsRead answers.
class SimSubscribeRequest final : public IVelaSubscribeRequest {
public:
    SimSubscribeRequest(CallLog& log, std::string object);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    int32_t GetIndex() override;
    const QorString& GetRequestID() override;
    const QorString& GetMessage() override;
    int64_t GetTime() override;
    int32_t GetStatus() override;
    int32_t GetType() override;
    bool IsRead() override;
    void MarkAsRead() override;
    void MarkAsUnread() override;

private:
    Recorder m_recorder;
    Answers m_answers;
};

// The contacts a contact search found, in order; a null entry stands for one
// the search cannot give.
class SimBuddySearchData final : public IVelaBuddySearchData {
public:
    explicit SimBuddySearchData(CallLog& log);

    void setBuddies(std::vector<IVelaBuddy*> buddies) { m_buddies = std::move(buddies); }

    uint32_t GetBuddyCount() override;
    IVelaBuddy* GetBuddyAt(uint32_t index) override;

private:
    Recorder m_recorder;
    std::vector<IVelaBuddy*> m_buddies;
};

// The contacts whose requests wait for an answer, in order, each with the
// request's text; a null entry stands for one the list cannot give.
class SimPendingRequests final : public IVelaPendingRequests {
public:
    explicit SimPendingRequests(CallLog& log);

    struct Entry {
        IVelaBuddy* buddy { nullptr };
        QorString message;
    };
    void setEntries(std::vector<Entry> entries) { m_entries = std::move(entries); }
    std::vector<Entry>& entries() { return m_entries; }

    uint32_t GetCount() override;
    IVelaBuddy* GetBuddyAt(uint32_t index, QorString& message) override;

private:
    Recorder m_recorder;
    std::vector<Entry> m_entries;
};

} // namespace sim
