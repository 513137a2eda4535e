/*
 * Gives read and write access to a message: sender, recipient, text, time and type each have a
 * getter and a setter. The unread mark can only be set here, and the offline flag can only be
 * read.
 */
#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One message of the older pre-meeting instant messaging. Implemented by the
// business layer; never deleted through this interface.
class ITTNIMMessage {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual const QorString& GetFromScreenName() = 0;               // 1
    virtual const QorString& GetToScreenName() = 0;                 // 2
    virtual const QorString& GetMessage() = 0;                      // 3
    // Seconds since 1970 UTC.
    virtual int64_t GetMessageTime() = 0;                           // 4
    virtual int32_t GetMessageType() = 0;                           // 5
    // There is no matching getter in this type; the number of unread messages is asked of the
    // session, through ITTNIMSession::GetUnreadMessageCount.
    virtual void SetUnread(bool unread) = 0;                        // 6
    virtual void SetFromScreenName(const QorString& name) = 0;      // 7
    virtual void SetToScreenName(const QorString& name) = 0;        // 8
    virtual void SetMessage(const QorString& text) = 0;            // 9
    // Takes a reference although slot 4 returns by value. An override must repeat that exact type,
    // or it declares a different function and the class stays abstract. A time in milliseconds is
    // divided by 1000 first: 1,500,000 becomes 1,500.
    virtual void SetMessageTime(const int64_t& secondsSince1970) = 0; // 10
    virtual void SetMessageType(int32_t type) = 0;                  // 11
    virtual bool IsOfflineMessage() = 0;                            // 12

protected:
    ITTNIMMessage() = default;
    ITTNIMMessage(const ITTNIMMessage&) = default;
    ITTNIMMessage& operator=(const ITTNIMMessage&) = default;
    ~ITTNIMMessage() = default;
};
