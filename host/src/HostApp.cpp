#include "host/HostApp.h"

#include "MainboardMessages.h"
#include "base/RunLoop.h"
#include "business/IQorConfUIAPI.h"
#include "devices/PowerNotices.h"
#include "host/NotificationTracer.h"
#include "host/ScenarioPlayer.h"
#include "qorlib/IQorMessageQueueService.h"
#include "qorlib/ITNUIProvider.h"
#include "sim/SimBusinessLayer.h"

namespace host {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The UI-provider part of a module client. The host does not know the
// client's class, only that it is one object with both interfaces, so it
// asks the object itself (the module's type information is reachable through
// the object even though the module hides its symbols).
Qor::ITNUIProvider* uiProviderOf(Qor::IQorMessageQueueClient* client)
{
    return dynamic_cast<Qor::ITNUIProvider*>(client);
}

} // namespace

HostApp::HostApp(Options options)
    : m_options(std::move(options))
    , m_transcript(m_options.out)
    , m_business(std::make_unique<sim::SimBusinessLayer>())
{
}

HostApp::~HostApp() = default;

int HostApp::run()
{
    startUp();
    playScenario();
    shutDown();
    return m_failed ? 1 : 0;
}

void HostApp::error(const std::string& text)
{
    m_failed = true;
    m_transcript.add("host", "error: " + text);
}

void HostApp::startUp()
{
    auto* service = QorMQ_CreateService();
    m_transcript.add("host", "message-queue service created");
    m_business->calls().setListener([this](const sim::CallRecord& call) { m_transcript.add("business", call.text()); });
    if (!m_business->registerOn(*service))
        error("the business layer could not register its modules on the message-queue service");
    else
        m_transcript.add("host", std::string("business layer offered: ") + sim::SimBusinessLayer::kPTAppModule + ", "
                                     + sim::SimBusinessLayer::kConfAppModule);
    m_tracer = std::make_unique<NotificationTracer>(m_transcript);
    // The desktop's sleep and wake notices reach the modules on the workspace's centre.
    devices::PowerNotices::forwardToWorkspace();

    loadModule("pre-meeting", m_options.modules.preMeeting);
    loadModule("in-meeting", m_options.modules.inMeeting);
    deliverToAll<CTNMBMessage_NotifyAfterInit>(kAppName);
    findInMeetingSink();
    createInMeetingUI();
}

void HostApp::loadModule(const std::string& label, const std::string& path)
{
    if (path.empty()) {
        error("no " + label + " module library: the build made none; name a folder with --module-dir or "
              + ModulePaths::kFolderVariable);
        return;
    }
    std::string loadError;
    auto library = ModuleLibrary::open(path, loadError);
    if (!library) {
        error(label + " module: " + loadError);
        return;
    }
    m_transcript.add("host", label + " module loaded: " + path);
    auto* client = library->initModule()();
    if (!client) {
        error(label + " module: InitModule returned no client");
        return;
    }
    const char* name = client->GetClientName();
    LoadedModule module { label, std::move(library), client, name ? name : "" };
    m_transcript.add("host", "InitModule -> client " + quoted(module.clientName));
    const bool registered = QorMQ_GetService() && QorMQ_GetService()->RegisterClient(client);
    m_transcript.add("host", "client " + quoted(module.clientName) + (registered ? " registered" : " NOT registered")
                                 + " on the message-queue service");
    m_modules.push_back(std::move(module));
    deliver<CTNMBMessage_NotifyClientRegistry>(m_modules.back(), m_modules.back().clientName);
}

// The host hands a lifecycle message to each client itself rather than
// broadcasting it through the service, so that every client's result code
// reaches the transcript.
template <class Message>
void HostApp::deliver(LoadedModule& module, const std::string& fieldValue)
{
    Qor::Archive::EnsureMessageDefine<Message>();
    Message message;
    message.template Value<1>() = fieldValue.c_str();
    const std::string what = quoted(Message::kMsgName) + " (" + message.template FieldName<1>().str() + "="
                             + quoted(fieldValue) + ") to " + quoted(module.clientName);
    auto built = message.BuildMsg();
    if (!built) {
        error("cannot build the message " + what);
        return;
    }
    const int result = module.client->OnMessage(Message::kMsgName, nullptr, built.get());
    m_transcript.add("host", "OnMessage " + what + " -> " + std::to_string(result));
}

template <class Message>
void HostApp::deliverToAll(const std::string& fieldValue)
{
    for (auto& module : m_modules)
        deliver<Message>(module, fieldValue);
}

void HostApp::findInMeetingSink()
{
    for (size_t i = 0; i < m_modules.size(); ++i) {
        void* sink = m_modules[i].client->QueryInterface(kInMeetingSinkClass);
        m_transcript.add("host", "QueryInterface(" + quoted(kInMeetingSinkClass) + ") on " + quoted(m_modules[i].clientName)
                                     + (sink ? " -> found the in-meeting sink" : " -> null"));
        if (sink && !m_inMeetingModule) {
            m_inMeetingModule = i;
            // The client hands out its sink part, typed as the interface asked for.
            m_business->setConfUISink(static_cast<IQorConfUIAPI*>(sink));
        }
    }
    if (!m_inMeetingModule)
        m_transcript.add("host", "no module answered the in-meeting sink; in-meeting events go nowhere");
}

void HostApp::createInMeetingUI()
{
    if (!m_inMeetingModule)
        return;
    const auto& module = m_modules[*m_inMeetingModule];
    auto* provider = uiProviderOf(module.client);
    if (!provider) {
        m_transcript.add("host", quoted(module.clientName) + " has no UI provider");
        return;
    }
    m_transcript.add("host", "createUI on " + quoted(module.clientName) + " -> " + std::to_string(provider->createUI()));
}

Scenario HostApp::loadScenario()
{
    if (!m_options.scenarioFile)
        return ScenarioReader::builtInDefault();
    auto result = ScenarioReader::readFile(*m_options.scenarioFile);
    if (result.scenario)
        return *result.scenario;
    error("scenario refused: " + result.error + "; playing no events");
    return { "none", {}, 0 };
}

void HostApp::playScenario()
{
    const Scenario scenario = loadScenario();
    ScenarioPlayer player(m_transcript, *m_business);
    auto* loop = base::RunLoop::main();
    player.play(scenario, [loop] { loop->stop(); });
    loop->run();
}

void HostApp::cleanUpUI(LoadedModule& module)
{
    if (auto* provider = uiProviderOf(module.client))
        m_transcript.add("host", "CleanUp on " + quoted(module.clientName) + " -> " + std::to_string(provider->CleanUp()));
}

void HostApp::unloadModule(LoadedModule& module)
{
    deliver<CTNMBMessage_NotifyClientUnRegistry>(module, module.clientName);
    if (auto* service = QorMQ_GetService())
        service->UnregisterClient(module.client);
    const int result = module.library->termModule()(module.client);
    module.client = nullptr;
    m_transcript.add("host", "TermModule " + quoted(module.clientName) + " -> " + std::to_string(result));
    const std::string path = module.library->path();
    module.library.reset();
    m_transcript.add("host", module.label + " module unloaded: " + path);
}

void HostApp::shutDown()
{
    deliverToAll<CTNMBMessage_NotifyBeforeTerm>(kAppName);
    for (auto& module : m_modules)
        cleanUpUI(module);
    // The in-meeting sink goes with its module; the business layer must not
    // call it any more.
    m_business->setConfUISink(nullptr);
    for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it)
        unloadModule(*it);
    m_modules.clear();
    m_inMeetingModule.reset();
    devices::PowerNotices::stopForwardingToWorkspace();
    m_tracer.reset();
    m_business->unregister();
    m_business->calls().setListener({});
    QorMQ_DestroyService();
    m_transcript.add("host", "message-queue service destroyed");
}

} // namespace host
