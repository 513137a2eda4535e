#pragma once

#include "qorlib/QorString.h"

// One interactive message: its fields take values the user enters.
// Implemented by the business layer; never deleted through this interface.
class MessageEventItem {
public:
    using QorString = Qor::CStringT<char>;

    virtual bool SetValue(const QorString& eventId, const QorString& value) = 0; // 0

protected:
    MessageEventItem() = default;
    MessageEventItem(const MessageEventItem&) = default;
    MessageEventItem& operator=(const MessageEventItem&) = default;
    ~MessageEventItem() = default;
};

// The messenger's helper that sets values on interactive messages.
// Implemented by the business layer; never deleted through this interface.
class MessageEventHelper {
public:
    using QorString = Qor::CStringT<char>;

    // Null when the message has no interactive item.
    virtual MessageEventItem* GetMessageItem(const QorString& sessionId, const QorString& messageId) = 0; // 0

protected:
    MessageEventHelper() = default;
    MessageEventHelper(const MessageEventHelper&) = default;
    MessageEventHelper& operator=(const MessageEventHelper&) = default;
    ~MessageEventHelper() = default;
};
