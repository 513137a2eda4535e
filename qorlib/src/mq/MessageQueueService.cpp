/*
 * Registers modules and clients and passes each message to the registered clients in order of
 * registration. Lists are guarded by the service's own mutex, while callbacks run outside it. The
 * free functions below create, find and destroy the single instance under a separate mutex.
 */
#include "MessageQueueService.h"

#include <algorithm>
#include <memory>

#include "base/Singleton.h"

namespace Qor {

IQorMessageQueueModule* MessageQueueService::GetModule(const char* name)
{
    if (!name)
        return nullptr;
    std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_modules.begin(), m_modules.end(), [&](const NamedModule& m) { return m.name == name; });
    return found == m_modules.end() ? nullptr : found->module;
}

bool MessageQueueService::RegisterModule(IQorMessageQueueModule* module)
{
    const char* name = module ? module->GetModuleName() : nullptr;
    std::lock_guard lock(m_mutex);
    // GetModule locks the mutex again while it is held here. Keeping it held makes the check and
    // the insertion one step, so two threads cannot both register a name.
    if (!name || !*name || GetModule(name))
        return false;
    m_modules.push_back({ name, module });
    return true;
}

void MessageQueueService::UnregisterModule(IQorMessageQueueModule* module)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_modules, [&](const NamedModule& m) { return m.module == module; });
}

// Takes no lock itself; callers must hold m_mutex.
bool MessageQueueService::isRegistered(IQorMessageQueueClient* client) const
{
    return std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end();
}

bool MessageQueueService::RegisterClient(IQorMessageQueueClient* client)
{
    std::lock_guard lock(m_mutex);
    if (!client || isRegistered(client))
        return false;
    m_clients.push_back(client);
    return true;
}

void MessageQueueService::UnregisterClient(IQorMessageQueueClient* client)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_clients, client);
}

int MessageQueueService::SendMessageToClients(const char* name, const QorMQ_Msg* message)
{
    std::vector<IQorMessageQueueClient*> clients;
    {
        std::lock_guard lock(m_mutex);
        // A copy lets clients register or unregister from within OnMessage without upsetting the
        // loop. Those added meanwhile wait for the next message.
        clients = m_clients;
    }
    int reached = 0;
    for (auto* client : clients) {
        // A client that an earlier one unregistered is skipped.
        bool stillRegistered = false;
        {
            std::lock_guard lock(m_mutex);
            stillRegistered = isRegistered(client);
        }
        if (!stillRegistered)
            continue;
        client->OnMessage(name, nullptr, message);
        ++reached;
    }
    return reached;
}

namespace {
std::mutex g_serviceMutex;
std::unique_ptr<MessageQueueService> g_service;

// Its initializer runs at static initialization and hands the registry a callback that destroys
// the service.
[[maybe_unused]] const bool g_queueResetRegistered = [] {
    base::SingletonRegistry::add([] { QorMQ_DestroyService(); });
    return true;
}();
} // namespace

} // namespace Qor

Qor::IQorMessageQueueService* QorMQ_GetService()
{
    std::lock_guard lock(Qor::g_serviceMutex);
    return Qor::g_service.get();
}

// Repeated calls return the same service until it is destroyed, after which a new one is made.
Qor::IQorMessageQueueService* QorMQ_CreateService()
{
    std::lock_guard lock(Qor::g_serviceMutex);
    if (!Qor::g_service)
        Qor::g_service = std::make_unique<Qor::MessageQueueService>();
    return Qor::g_service.get();
}

void QorMQ_DestroyService()
{
    // Declared before the lock and so destroyed after it: the service's destructor runs with the
    // mutex already released.
    std::unique_ptr<Qor::MessageQueueService> dropped;
    std::lock_guard lock(Qor::g_serviceMutex);
    dropped = std::move(Qor::g_service);
}
