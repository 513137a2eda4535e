#pragma once

#include "business/IMessageTemplate.h"
#include "qorlib/QorString.h"

// The messenger's helper that hands out the template of an app message.
// Implemented by the business layer; never deleted through this interface.
class MessageTemplateHelper {
public:
    using QorString = Qor::CStringT<char>;

    // Null when the message has no template. The messenger keeps the
    // template; the caller only borrows it.
    virtual ns_vela_messager::IMessageTemplate* GetMessageTemplate(const QorString& sessionId,
                                                                   const QorString& messageId) = 0; // 0

protected:
    MessageTemplateHelper() = default;
    MessageTemplateHelper(const MessageTemplateHelper&) = default;
    MessageTemplateHelper& operator=(const MessageTemplateHelper&) = default;
    ~MessageTemplateHelper() = default;
};
