/*
 * Declares the service that holds named modules and message clients. Both are borrowed pointers,
 * so each must be unregistered before its object goes away.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "qorlib/IQorMessageQueueService.h"

namespace Qor {

// The process's message-queue service (see IQorMessageQueueService.h).
class MessageQueueService final : public IQorMessageQueueService {
public:
    IQorMessageQueueModule* GetModule(const char* name) override;
    bool RegisterModule(IQorMessageQueueModule* module) override;
    void UnregisterModule(IQorMessageQueueModule* module) override;
    bool RegisterClient(IQorMessageQueueClient* client) override;
    void UnregisterClient(IQorMessageQueueClient* client) override;
    int SendMessageToClients(const char* name, const QorMQ_Msg* message) override;

private:
    struct NamedModule {
        // Copied at registration, so lookups do not call into the module.
        std::string name;
        IQorMessageQueueModule* module;
    };

    bool isRegistered(IQorMessageQueueClient* client) const;

    // Recursive because RegisterModule calls GetModule with the lock held.
    mutable std::recursive_mutex m_mutex;
    std::vector<NamedModule> m_modules;
    std::vector<IQorMessageQueueClient*> m_clients;
};

} // namespace Qor
