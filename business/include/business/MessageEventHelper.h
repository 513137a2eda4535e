#pragma once

// The messenger's helper that sets values on interactive messages.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class MessageEventHelper {
protected:
    MessageEventHelper() = default;
    MessageEventHelper(const MessageEventHelper&) = default;
    MessageEventHelper& operator=(const MessageEventHelper&) = default;
    ~MessageEventHelper() = default;
};
