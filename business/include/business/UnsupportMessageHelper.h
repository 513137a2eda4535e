#pragma once

#include "qorlib/QorString.h"

namespace ns_unsupport_message {
class UnsupportMessageUICallBack;
}

// The messenger's helper for messages this client cannot show.
// Implemented by the business layer; never deleted through this interface.
class UnsupportMessageHelper {
public:
    using QorString = Qor::CStringT<char>;

    // The session's unsupported messages after the server time, as one text.
    virtual bool SearchUnsupportMessages(const QorString& sessionId, const QorString& serverTime, QorString& messages) = 0; // 0
    // Where refreshed messages are reported; null removes it.
    virtual bool SetUISink(ns_unsupport_message::UnsupportMessageUICallBack* sink) = 0; // 1

protected:
    UnsupportMessageHelper() = default;
    UnsupportMessageHelper(const UnsupportMessageHelper&) = default;
    UnsupportMessageHelper& operator=(const UnsupportMessageHelper&) = default;
    ~UnsupportMessageHelper() = default;
};
