#pragma once

#include "qorlib/QorMQ_Msg.h"

namespace Qor {

// What a loaded module is to the host's message queue: it takes the host's
// messages by name and can be asked for interfaces by class name.
// Virtual operations in slot order; the reserved slots answer 0.
class IQorMessageQueueClient {
public:
    virtual ~IQorMessageQueueClient() = default;                                            // 0, 1
    virtual int MQClientReserved2() { return 0; }                                            // 2
    // `message` is owned by the caller and may be null.
    virtual int OnMessage(const char* name, void* reserved, const QorMQ_Msg* message) = 0;   // 3
    virtual const char* GetClientName() = 0;                                                 // 4
    virtual int MQClientReserved5() { return 0; }                                            // 5
    virtual int MQClientReserved6() { return 0; }                                            // 6
    virtual void* QueryInterface(const char* className) = 0;                                 // 7
};

} // namespace Qor
