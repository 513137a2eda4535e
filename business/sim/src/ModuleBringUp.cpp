/*
 * Takes a set of modules through their whole life against the simulated business layer. Starting
 * up offers the layer on the message-queue service, initialises and registers each module's
 * client, sends AfterInit, then looks for the in-meeting sink and creates that client's UI.
 * Shutting down sends BeforeTerm, cleans up the UIs, detaches the sink, ends the modules in
 * reverse order and destroys the service last. m_running holds the live clients in start order,
 * and m_inMeeting is an index into it.
 */
#include "sim/ModuleBringUp.h"

#include "MainboardMessageCodec.h"
#include "business/IQorConfUIAPI.h"
#include "qorlib/IQorMessageQueueService.h"
#include "qorlib/ITNUIProvider.h"
#include "sim/SimBusinessLayer.h"

namespace sim {

namespace {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// The UI-provider part of a module client. The caller does not know the
// client's class, only that it is one object with both interfaces, so it asks
// the object itself (the module's type information is reachable through the
// object even when the module hides its symbols).
Qor::ITNUIProvider* uiProviderOf(Qor::IQorMessageQueueClient* client)
{
    return dynamic_cast<Qor::ITNUIProvider*>(client);
}

} // namespace

ModuleBringUp::ModuleBringUp(SimBusinessLayer& business, Report report)
    : m_business(business)
    , m_report(std::move(report))
{
}

ModuleBringUp::~ModuleBringUp()
{
    if (m_up)
        shutDown();
}

void ModuleBringUp::report(const std::string& text, bool failed)
{
    if (m_report)
        m_report(text, failed);
}

// A second start first shuts the running set down. m_up is set before the steps, so a start in
// which some modules failed is still taken down in full. The service has to exist before the first
// module, since initModule registers clients on it.
void ModuleBringUp::startUp(std::vector<Module> modules)
{
    if (m_up)
        shutDown();
    m_up = true;
    offerBusiness();
    for (auto& module : modules)
        initModule(std::move(module));
    deliverToAll(MainboardMessageKind::AfterInit);
    findInMeetingSink();
    createInMeetingUI();
}

void ModuleBringUp::offerBusiness()
{
    auto* service = QorMQ_CreateService();
    report("message-queue service created");
    if (m_business.registerOn(*service))
        report(std::string("business layer offered: ") + SimBusinessLayer::kPTAppModule + ", "
               + SimBusinessLayer::kConfAppModule);
    else
        report("the business layer could not register its modules on the message-queue service", true);
}

void ModuleBringUp::initModule(Module module)
{
    // A module whose load answers false is skipped without a report from here. The entry points
    // are checked only after load has run.
    if (module.load && !module.load(module))
        return;
    if (!module.initModule || !module.termModule) {
        report(module.label + " module: no entry points", true);
        return;
    }
    auto* client = module.initModule();
    if (!client) {
        report(module.label + " module: InitModule returned no client", true);
        return;
    }
    const char* name = client->GetClientName();
    // A null name becomes empty text, because building a std::string from a null pointer is
    // undefined.
    Running running { std::move(module), client, name ? name : "" };
    report("InitModule -> client " + inQuotes(running.clientName));
    const bool registered = QorMQ_GetService() && QorMQ_GetService()->RegisterClient(client);
    report("client " + inQuotes(running.clientName) + (registered ? " registered" : " NOT registered")
           + " on the message-queue service");
    // The client is kept even when registering failed, so it still gets its messages and its
    // termination. The moved-from local must not be used after this, hence back() below.
    m_running.push_back(std::move(running));
    deliver(m_running.back(), MainboardMessageKind::ClientRegistry, m_running.back().clientName);
}

// Each client gets its lifecycle message directly rather than through the
// service's broadcast, so that its result code is reported.
void ModuleBringUp::deliver(Running& running, MainboardMessageKind kind, const std::string& fieldValue)
{
    // The lambda is generic because it is handed the message object chosen for the kind; field 1
    // carries the client's name or the application's, as the caller decides.
    WithMainboardMessage(kind, [&](auto& message) {
        message.template Value<1>() = fieldValue.c_str();
        const std::string what = inQuotes(MainboardMessageName(kind)) + " (" + message.template FieldName<1>().str() + "="
                                 + inQuotes(fieldValue) + ") to " + inQuotes(running.clientName);
        auto built = message.BuildMsg();
        if (!built) {
            report("cannot build the message " + what, true);
            return;
        }
        // The client gets a plain pointer to the built message, which built owns until this block
        // ends.
        const int result = running.client->OnMessage(MainboardMessageName(kind), nullptr, built.get());
        report("OnMessage " + what + " -> " + std::to_string(result));
    });
}

void ModuleBringUp::deliverToAll(MainboardMessageKind kind)
{
    for (auto& running : m_running)
        deliver(running, kind, kAppName);
}

void ModuleBringUp::findInMeetingSink()
{
    // All clients are asked, so that each answer is reported, but the first sink found wins and
    // later ones are not connected.
    for (size_t i = 0; i < m_running.size(); ++i) {
        void* sink = m_running[i].client->QueryInterface(kInMeetingSinkClass);
        report("QueryInterface(" + inQuotes(kInMeetingSinkClass) + ") on " + inQuotes(m_running[i].clientName)
               + (sink ? " -> found the in-meeting sink" : " -> null"));
        if (sink && !m_inMeeting) {
            m_inMeeting = i;
            // The client hands out its sink part, typed as the interface asked for.
            m_business.setConfUISink(static_cast<IQorConfUIAPI*>(sink));
        }
    }
    if (!m_inMeeting)
        report("no module answered the in-meeting sink; in-meeting events go nowhere");
}

void ModuleBringUp::createInMeetingUI()
{
    if (!m_inMeeting)
        return;
    const auto& running = m_running[*m_inMeeting];
    auto* provider = uiProviderOf(running.client);
    if (!provider) {
        report(inQuotes(running.clientName) + " has no UI provider");
        return;
    }
    report("createUI on " + inQuotes(running.clientName) + " -> " + std::to_string(provider->createUI()));
}

void ModuleBringUp::shutDown()
{
    if (!m_up)
        return;
    // Cleared first, so a call that comes back in during the shutdown returns at once.
    m_up = false;
    deliverToAll(MainboardMessageKind::BeforeTerm);
    for (auto& running : m_running)
        cleanUpUI(running);
    // The in-meeting sink goes with its module; the business layer must not
    // call it any more.
    m_business.setConfUISink(nullptr);
    // Reset before the list is emptied, so inMeetingClient answers null instead of indexing a
    // client that is gone.
    m_inMeeting.reset();
    // Modules A, B, C end as C, B, A, so a later module never outlives an earlier one.
    for (auto it = m_running.rbegin(); it != m_running.rend(); ++it)
        termModule(*it);
    m_running.clear();
    endService();
}

void ModuleBringUp::cleanUpUI(Running& running)
{
    if (auto* provider = uiProviderOf(running.client))
        report("CleanUp on " + inQuotes(running.clientName) + " -> " + std::to_string(provider->CleanUp()));
}

void ModuleBringUp::termModule(Running& running)
{
    // The order matters: the client hears of its unregistering while it still exists, leaves the
    // service before termModule ends it, and the module is unloaded only after its last call has
    // returned. The pointer is nulled so that client() cannot hand out an ended client while the
    // remaining modules close.
    deliver(running, MainboardMessageKind::ClientUnregistry, running.clientName);
    if (auto* service = QorMQ_GetService())
        service->UnregisterClient(running.client);
    const int result = running.module.termModule(running.client);
    running.client = nullptr;
    report("TermModule " + inQuotes(running.clientName) + " -> " + std::to_string(result));
    if (running.module.unload)
        running.module.unload();
}

void ModuleBringUp::endService()
{
    // The layer leaves the service while the service still exists.
    m_business.unregister();
    QorMQ_DestroyService();
    report("message-queue service destroyed");
}

// Matches the module's label, not the name its client reports; with equal labels the first started
// wins, and an unknown one gives null.
Qor::IQorMessageQueueClient* ModuleBringUp::client(std::string_view label) const
{
    for (const auto& running : m_running)
        if (running.module.label == label)
            return running.client;
    return nullptr;
}

Qor::IQorMessageQueueClient* ModuleBringUp::inMeetingClient() const
{
    return m_inMeeting ? m_running[*m_inMeeting].client : nullptr;
}

} // namespace sim
