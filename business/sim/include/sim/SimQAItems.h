#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "business/IVelaQAAnswer.h"
#include "business/IVelaQAQuestion.h"
#include "sim/Recorder.h"

namespace sim {

// What a question or an answer of the simulated Q&A component carries.
struct SimQAText {
    using QorString = Qor::CStringT<char>;
    SimQAText(QorString id = {}, QorString senderJid = {}, QorString senderName = {}, QorString text = {}, int64_t timeStamp = 0)
        : id(std::move(id))
        , senderJid(std::move(senderJid))
        , senderName(std::move(senderName))
        , text(std::move(text))
        , timeStamp(timeStamp)
    {
    }

    Qor::CStringT<char> id;
    Qor::CStringT<char> senderJid;
    Qor::CStringT<char> senderName;
    Qor::CStringT<char> text;
    int64_t timeStamp { 0 };
};

// A typed or live answer; its calls are logged as made on "answer <id>".
class SimQAAnswer final : public IVelaQAAnswer {
public:
    SimQAAnswer(CallLog& log, SimQAText text, QorString questionId);

    const QorString& GetID() override;
    const QorString& GetQuestionID() override;
    const QorString& GetSenderJID() override;
    const QorString& GetSenderName() override;
    const QorString& GetText() override;
    int64_t GetTimeStamp() override;
    bool IsPrivate() override;
    bool IsLiveAnswer() override;

    const QorString& id() const { return m_text.id; }
    const QorString& senderJid() const { return m_text.senderJid; }
    const QorString& senderName() const { return m_text.senderName; }
    void setPrivate(bool isPrivate) { m_private = isPrivate; }
    void setLiveAnswer(bool live) { m_live = live; }

private:
    Recorder m_recorder;
    SimQAText m_text;
    QorString m_questionId;
    bool m_private { false };
    bool m_live { false };
};

// A question with its answers in the order they came; its calls are logged
// as made on "question <id>".
class SimQAQuestion final : public IVelaQAQuestion {
public:
    SimQAQuestion(CallLog& log, SimQAText text);
    ~SimQAQuestion();

    const QorString& GetID() override;
    const QorString& GetSenderJID() override;
    const QorString& GetSenderName() override;
    const QorString& GetText() override;
    int64_t GetTimeStamp() override;
    bool IsAnonymous() override;
    bool IsMarkedAsAnswered() override;
    bool IsDismissed() override;
    int32_t GetAnswerCount() override;
    IVelaQAAnswer* GetAnswerAt(int32_t index) override;
    uint32_t GetUpvoteCount() override;
    int32_t GetLiveAnswerUserCount() override;
    const QorString& GetLiveAnswerUserJIDAt(int32_t index) override;
    bool HasLiveAnswer() override;
    bool IsMySelfUpvoted() override;
    bool AmILiveAnswering() override;

    const QorString& id() const { return m_text.id; }
    const QorString& senderName() const { return m_text.senderName; }
    const QorString& senderJid() const { return m_text.senderJid; }
    bool answered() const { return m_answered; }
    bool dismissed() const { return m_dismissed; }
    void setAnonymous(bool anonymous) { m_anonymous = anonymous; }
    void setAnswered(bool answered) { m_answered = answered; }
    void setDismissed(bool dismissed) { m_dismissed = dismissed; }
    void setUpvoteCount(uint32_t count) { m_upvotes = count; }
    // The local user's upvote: adding one counts it, withdrawing uncounts it;
    // NO when there was nothing to change.
    bool setMySelfUpvoted(bool upvoted);
    // Who announced a live answer, in the order they did; `mine` marks the
    // local user's own announcement.
    void addLiveAnswerUser(const QorString& jid, bool mine = false);
    void removeLiveAnswerUser(const QorString& jid, bool mine = false);
    // Appends an answer; a typed one marks the question as answered.
    SimQAAnswer& addAnswer(SimQAText text);
    SimQAAnswer* answer(const QorString& answerId);
    const std::vector<std::unique_ptr<SimQAAnswer>>& answers() const { return m_answers; }

private:
    CallLog& m_log;
    Recorder m_recorder;
    SimQAText m_text;
    bool m_anonymous { false };
    bool m_answered { false };
    bool m_dismissed { false };
    uint32_t m_upvotes { 0 };
    bool m_mySelfUpvoted { false };
    std::vector<QorString> m_liveAnswerUsers;
    bool m_myLiveAnswer { false };
    std::vector<std::unique_ptr<SimQAAnswer>> m_answers;
};

} // namespace sim
