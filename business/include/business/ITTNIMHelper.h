/*
 * Covers sending messages, finding sessions and handling contact subscriptions for one account.
 * Contacts are addressed either by item pointer or by JID, and the calls that act on a
 * subscription all take the JID. Sessions, messages and subscriptions come back as raw pointers to
 * interfaces.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The business layer's IM helper: the signed-in user's messaging account.
// Implemented by the business layer; never deleted through this interface.
class ITTNIMHelper {
public:
    using QorString = Qor::CStringT<char>;

    // Returns only success or failure; a session object is fetched separately through slot 6.
    virtual bool StartIMSession(const QorString& jid) = 0;          // 0
    // Differs from slot 2 only in how the recipient is named. The result is an int32_t, so do not
    // read it as if it were the bool of slot 0.
    virtual int32_t SendIMMessage(ITTNBuddyItem* buddy, const QorString& message, bool toMyself) = 0; // 1
    virtual int32_t SendIMMessageByJID(const QorString& jid, const QorString& message, bool toMyself) = 0; // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual bool IsIMSignedOn() = 0;                                // 5
    virtual ITTNIMSession* GetSessionBySessionName(const QorString& name) = 0; // 6
    virtual const QorString& GetJIDMyself() = 0;                    // 7
    // The caller cannot delete the returned message, because the destructor of ITTNIMMessage is
    // protected.
    virtual ITTNIMMessage* CreateIMMessage(const QorString& text) = 0; // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual bool IsIMDisconnected() = 0;                            // 10
    virtual bool SetInputState(const QorString& jid, int32_t state) = 0; // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual bool SubscribeBuddy(const QorString& jid) = 0;          // 13
    virtual bool UnsubscribeBuddy(const QorString& jid) = 0;        // 14
    // One call answers a request either way: accept is true to allow it and false to decline.
    virtual bool AcknowledgeSubscription(const QorString& jid, bool accept) = 0; // 15
    virtual bool CancelSubscription(const QorString& jid) = 0;      // 16
    // The vector belongs to the caller, but it holds pointers, so clearing it frees no
    // subscription.
    virtual bool GetUnhandledSubscriptions(std::vector<ITNIMSubscription*>& subscriptions) = 0; // 17

protected:
    ITTNIMHelper() = default;
    ITTNIMHelper(const ITTNIMHelper&) = default;
    ITTNIMHelper& operator=(const ITTNIMHelper&) = default;
    ~ITTNIMHelper() = default;
};

