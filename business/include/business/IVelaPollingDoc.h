#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One answer of a poll question: its text, how many voters chose it, and
// whether the local user has chosen it (written as the user answers).
// Implemented by the business layer; never deleted through this interface.
class IVelaPollingAnswer {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetAnswerID() = 0;                     // 0
    virtual const QorString& GetAnswerContent() = 0;                // 1
    virtual int32_t GetSelectedCount() = 0;                         // 2
    virtual int SetChecked(bool checked) = 0;                       // 3
    virtual bool IsChecked() = 0;                                   // 4

protected:
    IVelaPollingAnswer() = default;
    IVelaPollingAnswer(const IVelaPollingAnswer&) = default;
    IVelaPollingAnswer& operator=(const IVelaPollingAnswer&) = default;
    ~IVelaPollingAnswer() = default;
};

// One question of a poll: type 0 single choice, 1 multiple choice.
// Implemented by the business layer; never deleted through this interface.
class IVelaPollingQuestion {
public:
    using QorString = Qor::CStringT<char>;

    virtual int32_t GetQuestionType() = 0;                          // 0
    virtual const QorString& GetQuestionID() = 0;                   // 1
    virtual const QorString& GetQuestionContent() = 0;              // 2
    virtual int32_t GetAnswerCount() = 0;                           // 3
    // Null out of range.
    virtual IVelaPollingAnswer* GetAnswerByIndex(int32_t index) = 0; // 4
    virtual IVelaPollingAnswer* GetAnswerByID(const QorString& answerId) = 0; // 5

protected:
    IVelaPollingQuestion() = default;
    IVelaPollingQuestion(const IVelaPollingQuestion&) = default;
    IVelaPollingQuestion& operator=(const IVelaPollingQuestion&) = default;
    ~IVelaPollingQuestion() = default;
};

// One poll: state 1 running, 2 ended, 3 results shared (anything else: not
// launched yet), the milliseconds it has run and how many have voted.
// Implemented by the business layer; never deleted through this interface.
class IVelaPollingDoc {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetPollingID() = 0;                    // 0
    virtual int32_t GetPollingState() = 0;                          // 1
    virtual const QorString& GetPollingName() = 0;                  // 2
    virtual uint32_t GetElapsedTime() = 0;                          // 3
    virtual int32_t GetVoteCount() = 0;                             // 4
    virtual int32_t GetQuestionCount() = 0;                         // 5
    // Null out of range.
    virtual IVelaPollingQuestion* GetQuestionByIndex(int32_t index) = 0; // 6
    virtual IVelaPollingQuestion* GetQuestionByID(const QorString& questionId) = 0; // 7

protected:
    IVelaPollingDoc() = default;
    IVelaPollingDoc(const IVelaPollingDoc&) = default;
    IVelaPollingDoc& operator=(const IVelaPollingDoc&) = default;
    ~IVelaPollingDoc() = default;
};
