#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/IVelaPollingDoc.h"
#include "sim/Recorder.h"

namespace sim {

// One answer of a simulated poll question; the local user's choice is
// written through SetChecked, as the module writes it.
class SimPollAnswer final : public IVelaPollingAnswer {
public:
    SimPollAnswer(CallLog& log, std::string id, std::string content, int32_t selectedCount);

    const QorString& GetAnswerID() override;
    const QorString& GetAnswerContent() override;
    int32_t GetSelectedCount() override;
    int SetChecked(bool checked) override;
    bool IsChecked() override;

    const std::string& id() const { return m_id.str(); }
    void setSelectedCount(int32_t count) { m_selectedCount = count; }
    bool checked() const { return m_checked; }

private:
    Recorder m_recorder;
    QorString m_id;
    QorString m_content;
    int32_t m_selectedCount { 0 };
    bool m_checked { false };
};

// One question of a simulated poll (type 0 single, 1 multiple choice).
// An answer slot may be empty: the layer then hands out null for it.
class SimPollQuestion final : public IVelaPollingQuestion {
public:
    SimPollQuestion(CallLog& log, std::string id, std::string content, int32_t type);
    ~SimPollQuestion();

    int32_t GetQuestionType() override;
    const QorString& GetQuestionID() override;
    const QorString& GetQuestionContent() override;
    int32_t GetAnswerCount() override;
    IVelaPollingAnswer* GetAnswerByIndex(int32_t index) override;
    IVelaPollingAnswer* GetAnswerByID(const QorString& answerId) override;

    SimPollAnswer& addAnswer(std::string id, std::string content, int32_t selectedCount = 0);
    // A slot the layer answers null for.
    void addMissingAnswer() { m_answers.emplace_back(); }
    SimPollAnswer* answer(const std::string& id);
    const std::string& id() const { return m_id.str(); }

private:
    CallLog& m_log;
    Recorder m_recorder;
    QorString m_id;
    QorString m_content;
    int32_t m_type { 0 };
    std::vector<std::unique_ptr<SimPollAnswer>> m_answers;
};

// One simulated poll document: state 1 running, 2 ended, 3 results shared.
class SimPollDoc final : public IVelaPollingDoc {
public:
    SimPollDoc(CallLog& log, std::string id, std::string name, int32_t state);
    ~SimPollDoc();

    const QorString& GetPollingID() override;
    int32_t GetPollingState() override;
    const QorString& GetPollingName() override;
    uint32_t GetElapsedTime() override;
    int32_t GetVoteCount() override;
    int32_t GetQuestionCount() override;
    IVelaPollingQuestion* GetQuestionByIndex(int32_t index) override;
    IVelaPollingQuestion* GetQuestionByID(const QorString& questionId) override;

    SimPollQuestion& addQuestion(std::string id, std::string content, int32_t type = 0);
    // A slot the layer answers null for.
    void addMissingQuestion() { m_questions.emplace_back(); }
    SimPollQuestion* question(const std::string& id);

    const std::string& id() const { return m_id.str(); }
    int32_t state() const { return m_state; }
    void setState(int32_t state) { m_state = state; }
    void setElapsedMilliseconds(uint32_t elapsed) { m_elapsed = elapsed; }
    void setVoteCount(int32_t count) { m_voteCount = count; }

private:
    CallLog& m_log;
    Recorder m_recorder;
    QorString m_id;
    QorString m_name;
    int32_t m_state { 0 };
    uint32_t m_elapsed { 0 };
    int32_t m_voteCount { 0 };
    std::vector<std::unique_ptr<SimPollQuestion>> m_questions;
};

} // namespace sim
