#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// What the webinar Q&A component tells the in-meeting module, on the main
// thread, in the slot order the component calls. Ids are UTF-8. Implemented
// by the module; the component never deletes it, and the interface has no
// destructor in its table.
class IVelaQAUI {
public:
    using QorString = Qor::CStringT<char>;

    virtual void OnStartConnecting() = 0;                                           // 0
    // `result`: whether the Q&A connection was established.
    virtual void NotifyConnectResult(bool result) = 0;                              // 1
    virtual void OnReloadAll() = 0;                                                 // 2
    // The component took (or refused) the local user's question or answer.
    virtual void OnAddQuestion(const QorString& questionId, bool success) = 0;      // 3
    virtual void OnAddAnswer(const QorString& answerId, bool success) = 0;          // 4
    virtual void Reserved_5() { }                                                   // 5
    virtual void OnAnswerSenderNameChanged(const QorString& senderJid, const QorString& questionId) = 0; // 6
    virtual void OnRecieveQuestion(const QorString& questionId) = 0;                // 7
    virtual void OnRecieveAnswer(const QorString& answerId) = 0;                    // 8
    virtual void OnQuestionMarkedAsAnswered(const QorString& questionId) = 0;       // 9
    virtual void OnChattedAttendeeUpdated(const uint32_t& nodeId) = 0;              // 10
    virtual void OnQuestionDismissed(const QorString& questionId) = 0;              // 11
    virtual void OnQuestionReopened(const QorString& questionId) = 0;               // 12
    virtual void OnQuestionUpvoted(const QorString& questionId, bool orderChanged) = 0; // 13
    virtual void OnQuestionUpvoteRevoked(const QorString& questionId, bool orderChanged) = 0; // 14
    virtual void OnUserStartComposing(const QorString& questionId) = 0;             // 15
    virtual void OnUserEndComposing(const QorString& questionId) = 0;               // 16
    virtual void OnUserStartLivingReply(const QorString& questionId) = 0;           // 17
    virtual void OnUserEndLivingReply(const QorString& questionId) = 0;             // 18
    virtual void OnUserListChanged() = 0;                                           // 19
    virtual void Reserved_20() { }                                                  // 20
    virtual void Reserved_21() { }                                                  // 21
    virtual void Reserved_22() { }                                                  // 22
    virtual void OnAttendeeRemoved(const uint32_t& nodeId) = 0;                     // 23
    virtual void OnWebinarAttendeeRaisedHand(uint32_t userId) = 0;                  // 24
    virtual void OnWebinarAttendeeLoweredHand(uint32_t userId) = 0;                 // 25
    virtual void OnWebinarAttendeeGuestStatusChanged(uint32_t userId, bool isGuest) = 0; // 26

protected:
    IVelaQAUI() = default;
    IVelaQAUI(const IVelaQAUI&) = default;
    IVelaQAUI& operator=(const IVelaQAUI&) = default;
    ~IVelaQAUI() = default;
};
