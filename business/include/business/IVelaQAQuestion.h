#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

class IVelaQAAnswer;

// One webinar question as the Q&A component keeps it, with its typed and
// live answers. Implemented by the business layer; never deleted through this
// interface, and valid only until the component's next report.
class IVelaQAQuestion {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetID() = 0;                           // 0
    // The asker's messaging id.
    virtual const QorString& GetSenderJID() = 0;                    // 1
    virtual const QorString& GetSenderName() = 0;                   // 2
    virtual const QorString& GetText() = 0;                         // 3
    // Seconds since 1970.
    virtual int64_t GetTimeStamp() = 0;                             // 4
    virtual bool IsAnonymous() = 0;                                 // 5
    virtual bool IsMarkedAsAnswered() = 0;                          // 6
    virtual bool IsDismissed() = 0;                                 // 7
    virtual int32_t GetAnswerCount() = 0;                           // 8
    // Null past the end.
    virtual IVelaQAAnswer* GetAnswerAt(int32_t index) = 0;          // 9
    virtual uint32_t GetUpvoteCount() = 0;                          // 10
    // Those who announced that they answer the question live, by messaging
    // id (an empty id past the end).
    virtual int32_t GetLiveAnswerUserCount() = 0;                   // 11
    virtual const QorString& GetLiveAnswerUserJIDAt(int32_t index) = 0; // 12
    // Somebody answers the question live.
    virtual bool HasLiveAnswer() = 0;                               // 13
    virtual bool IsMySelfUpvoted() = 0;                             // 14
    // The local user is the one answering live.
    virtual bool AmILiveAnswering() = 0;                            // 15

protected:
    IVelaQAQuestion() = default;
    IVelaQAQuestion(const IVelaQAQuestion&) = default;
    IVelaQAQuestion& operator=(const IVelaQAQuestion&) = default;
    ~IVelaQAQuestion() = default;
};
