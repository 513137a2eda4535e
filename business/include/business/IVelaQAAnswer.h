#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One answer to a webinar question. Implemented by the business layer; never
// deleted through this interface.
class IVelaQAAnswer {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetID() = 0;                           // 0
    // The id of the question it answers.
    virtual const QorString& GetQuestionID() = 0;                   // 1
    virtual const QorString& GetSenderJID() = 0;                    // 2
    virtual const QorString& GetSenderName() = 0;                   // 3
    virtual const QorString& GetText() = 0;                         // 4
    // Seconds since 1970.
    virtual int64_t GetTimeStamp() = 0;                             // 5
    // Sent to the asker alone.
    virtual bool IsPrivate() = 0;                                   // 6
    // Announces a live answer rather than carrying a typed one.
    virtual bool IsLiveAnswer() = 0;                                // 7

protected:
    IVelaQAAnswer() = default;
    IVelaQAAnswer(const IVelaQAAnswer&) = default;
    IVelaQAAnswer& operator=(const IVelaQAAnswer&) = default;
    ~IVelaQAAnswer() = default;
};
