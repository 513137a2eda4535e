#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Snapshots of the business layer's polls, built by the poll manager when a
// window asks for a poll and never refreshed in place: a window keeps the
// snapshot it shows and takes a new one when something changed. A poll holds
// its questions and a question its answers. An empty text stands for a text
// the business layer left empty.

// One choice of a question.
struct PollingAnswer {
    std::string answerID;
    std::string answerContent;
    // Voters who chose it.
    int32_t selectedCount { 0 };
    // Not 0 when the local user has chosen it.
    int32_t checked { 0 };
};
using PollingAnswerRef = std::shared_ptr<PollingAnswer>;

// One question: type 0 single choice, 1 multiple choice; other types get no
// answer controls.
class PollingQuestion {
public:
    std::string pollingID;
    int32_t questionType { 0 };
    std::string questionID;
    std::string questionContent;

    int32_t answerCount() const { return static_cast<int32_t>(m_answers.size()); }
    // Null for a negative or too large index.
    PollingAnswerRef getAnswerByIndex(int32_t index) const;
    // Null is ignored.
    void addAnswer(PollingAnswerRef answer);
    const std::vector<PollingAnswerRef>& answers() const { return m_answers; }

private:
    std::vector<PollingAnswerRef> m_answers;
};
using PollingQuestionRef = std::shared_ptr<PollingQuestion>;

// One poll: state 1 running, 2 ended, 3 results shared, anything else not
// launched yet.
class PollingData {
public:
    static constexpr int32_t kRunning = 1;
    static constexpr int32_t kEnded = 2;
    static constexpr int32_t kResultsShared = 3;

    std::string pollingID;
    std::string pollingName;
    int32_t pollingState { 0 };
    // Milliseconds it has been running, as reported.
    uint32_t elaspedTime { 0 };
    // Users who have voted.
    int32_t voteCount { 0 };

    int32_t questionCount() const { return static_cast<int32_t>(m_questions.size()); }
    // Null out of range.
    PollingQuestionRef getQuestionByIndex(int32_t index) const;
    // Null is ignored.
    void addQuestion(PollingQuestionRef question);

private:
    std::vector<PollingQuestionRef> m_questions;
};
using PollingDataRef = std::shared_ptr<PollingData>;
