#pragma once

#include "qorlib/IQorMessageQueueClient.h"
#include "qorlib/IQorMessageQueueModule.h"
#include "qorlib/QorMQ_Msg.h"

namespace Qor {

// The process's message-queue service: the business modules by name and the
// loaded clients that the host's messages go to. It owns neither; whoever
// registers an object unregisters it before the object goes. Thread-safe.
// Virtual operations in slot order; the reserved slots answer 0.
class IQorMessageQueueService {
public:
    virtual ~IQorMessageQueueService() = default;                                    // 0, 1
    virtual int ServiceReserved2() { return 0; }                                      // 2
    virtual int ServiceReserved3() { return 0; }                                      // 3
    virtual int ServiceReserved4() { return 0; }                                      // 4
    // Null for an unknown or null name.
    virtual IQorMessageQueueModule* GetModule(const char* name) = 0;                  // 5
    // False for null, for a module without a name or when the name is taken.
    virtual bool RegisterModule(IQorMessageQueueModule* module) = 0;                  // 6
    virtual void UnregisterModule(IQorMessageQueueModule* module) = 0;                // 7
    // False for null or a client already registered.
    virtual bool RegisterClient(IQorMessageQueueClient* client) = 0;                  // 8
    virtual void UnregisterClient(IQorMessageQueueClient* client) = 0;                // 9
    // Hands the message to every registered client's OnMessage, in order of
    // registration; answers how many clients it reached. A client may
    // unregister itself while it is called.
    virtual int SendMessageToClients(const char* name, const QorMQ_Msg* message) = 0; // 10
};

} // namespace Qor

// The process's service; null until the host creates it and after it destroys it.
Qor::IQorMessageQueueService* QorMQ_GetService();
// Creates the service when there is none and returns it.
Qor::IQorMessageQueueService* QorMQ_CreateService();
void QorMQ_DestroyService();
