#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "business/IVelaQAUI.h"
#include "qorlib/QorString.h"

class IVelaQAAnswer;
class IVelaQAQuestion;

// Questions and answers of a webinar, and its attendees. Implemented by the
// business layer; never deleted through this interface. Requests answer only
// whether they were taken; their outcome reaches the registered sink later.
class IVelaQAComponent {
public:
    using QorString = Qor::CStringT<char>;

    // Registers the module's sink (null: none).
    virtual void SetEventSink(IVelaQAUI* sink) = 0;                  // 0
    // The local user's messaging id.
    virtual const QorString& GetMyJID() = 0;                        // 1
    virtual int32_t GetQuestionCount() = 0;                         // 2
    // Null past the end.
    virtual IVelaQAQuestion* GetQuestionAt(int32_t index) = 0;       // 3
    // Questions the local user asked.
    virtual int32_t GetMyQuestionCount() = 0;                       // 4
    virtual IVelaQAQuestion* GetQuestionByID(const QorString& questionId) = 0; // 5
    virtual IVelaQAAnswer* GetAnswerByID(const QorString& answerId) = 0; // 6
    // `destId` empty: to everyone. `questionId` receives the new question's id.
    virtual bool AddQuestion(const QorString& text, const QorString& destId, bool anonymous, QorString& questionId) = 0; // 7
    // `destId`: the asker's messaging id for a private answer, empty for everyone.
    virtual bool AddAnswer(const QorString& questionId, const QorString& text, const QorString& destId, QorString& answerId) = 0; // 8
    virtual bool MarkQuestionAsAnswered(const QorString& questionId) = 0; // 9
    virtual void MarkAllAsRead() = 0;                               // 10
    virtual bool DismissQuestion(const QorString& questionId) = 0;  // 11
    virtual bool ReopenQuestion(const QorString& questionId) = 0;   // 12
    // A panelist announces that they answer the question live, until EndLivingReply.
    virtual bool StartLivingReply(const QorString& questionId) = 0; // 13
    virtual bool EndLivingReply(const QorString& questionId) = 0;   // 14
    // The local user attends the webinar (is neither host nor panelist).
    virtual bool IsWebinarAttendee() = 0;                           // 15
    virtual int32_t GetOpenQuestionCount() = 0;                     // 16
    virtual int32_t GetAnsweredQuestionCount() = 0;                 // 17
    virtual int32_t GetUnreadCount() = 0;                           // 18
    virtual int32_t GetDismissedQuestionCount() = 0;                // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    // The messaging id of a user id; empty when the user has none.
    virtual QorString GetJIDByUserId(uint32_t userId) = 0;          // 33
    virtual bool IsMyJID(const QorString& jid) = 0;                 // 34
    // The attendee of a messaging id; null when there is none.
    virtual IVelaQABuddy* GetAttendeeByJID(const QorString& jid) = 0; // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int32_t GetAttendeeCount() = 0;                         // 37
    // Null past the end.
    virtual IVelaQABuddy* GetAttendeeAt(int32_t index) = 0;         // 38
    // The local user's Q&A session is active on another device.
    virtual bool IsStreamConflict() = 0;                            // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    // Fills `buddies` with the attendees whose names match; answers their number.
    virtual int32_t GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies) = 0; // 43
    // The attendee of a user id; null when there is none.
    virtual IVelaQABuddy* GetAttendeeByUserId(uint32_t userId) = 0;  // 44
    // Read after a webinar message was refused: 0 when the chat is not ready.
    virtual int32_t GetChatStatus() = 0;                             // 45
    // Adds or withdraws the local user's upvote of a question.
    virtual bool UpvoteQuestion(const QorString& questionId) = 0;       // 46
    virtual bool RevokeUpvoteQuestion(const QorString& questionId) = 0; // 47
    // The display name of a messaging id; empty when unknown.
    virtual QorString GetUserNameByJID(const QorString& jid) = 0;      // 48

protected:
    IVelaQAComponent() = default;
    IVelaQAComponent(const IVelaQAComponent&) = default;
    IVelaQAComponent& operator=(const IVelaQAComponent&) = default;
    ~IVelaQAComponent() = default;
};
