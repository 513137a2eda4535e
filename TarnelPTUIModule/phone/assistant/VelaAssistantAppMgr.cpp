/*
 * Builds the link to the assistant in steps and tears it down in reverse: process first, then a
 * channel named after its id, then the listeners. Messages queue up in the server until
 * EnergizeIdle delivers them. The start message sets m_started and attaches the SIP call service,
 * while a stop or a death takes the link down and tells that service's listener. The SIP call
 * service itself outlives a restart and is attached again when the new assistant reports its
 * start.
 */
#include "phone/assistant/VelaAssistantAppMgr.h"

#include "base/Singleton.h"
#include "phone/assistant/AssistantMessageDispatch.h"
#include "phone/assistant/VelaAssistantApp.h"
#include "phone/assistant/VelaAssistantIPCServer.h"
#include "phone/assistant/VelaAssistantProcessHelper.h"
#include "phone/sipcall/VelaSIPCallDelegate.h"
#include "qorlib/Time.h"

namespace {

base::Singleton<VelaAssistantAppMgr>& sharedAppMgr()
{
    static base::Singleton<VelaAssistantAppMgr> instance([] { return std::make_shared<VelaAssistantAppMgr>(); });
    return instance;
}

} // namespace

VelaAssistantAppMgr* VelaAssistantAppMgr::sharedManager() { return sharedAppMgr().get(); }

ISIPCallAPI* GetSIPCallAPI()
{
    VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager();
    return manager ? manager->GetSIPCallDelegate() : nullptr;
}

// Only when the platform state is reset (tests): the link goes without
// signalling any process.
VelaAssistantAppMgr::~VelaAssistantAppMgr()
{
    m_sipCallDelegate.reset();
    // The app's destructor would call RemoveListener on the server, so its pointer is cleared
    // before the server goes.
    if (m_app)
        m_app->SetServer(nullptr);
    m_server.reset();
    m_app.reset();
}

bool VelaAssistantAppMgr::StartAssistant()
{
    if (m_app && m_server)
        return true;
    // Clears what an earlier failed launch left behind: an app without a server.
    StopAssistant();
    m_app = std::make_unique<VelaAssistantApp>(this);
    VelaAssistantProcessHelper* process = m_app->GetProcessHelper();
    const bool launched = process->startAssistantProcess();
    m_app->SetProcessID(static_cast<int32_t>(process->processIdentifier()));
    if (!launched)
        return false;

    auto server = std::make_shared<VelaAssistantIPCServer>(m_app->GetProcessID());
    // A failure here does not fail the start: EnergizeIdle tries again on later steps, and the
    // creation time stamped next limits how long it stays quiet about it.
    server->OpenChannel();
    server->StampCreationTime();
    m_server = server;
    m_app->SetServer(server.get());
    server->AddListener(m_app.get());
    return true;
}

void VelaAssistantAppMgr::StopAssistant()
{
    // The service and the app hold the server by bare pointer, so both let go of it before it is
    // released.
    if (m_sipCallDelegate)
        m_sipCallDelegate->SetServer(nullptr);
    if (m_app)
        m_app->SetServer(nullptr);
    m_server.reset();
    if (!m_app)
        return;
    if (VelaAssistantProcessHelper* process = m_app->GetProcessHelper()) {
        process->stopAssistantProcess();
        m_app->SetProcessID(0);
    }
    m_app.reset();
}

bool VelaAssistantAppMgr::InitSIPCallDelegate(ISIPCallEventListener* listener)
{
    DestroySIPCallDelegate();
    if (!StartAssistant())
        return false;
    m_sipCallDelegate = std::make_unique<VelaSIPCallDelegate>();
    m_sipCallDelegate->SetEventListener(listener);
    // When the start message has already come, no other will follow for this assistant, so the
    // service is attached here. Otherwise OnAssistantAppStarted does it.
    if (m_started)
        AttachSIPCallDelegate();
    return true;
}

void VelaAssistantAppMgr::DestroySIPCallDelegate()
{
    if (!m_sipCallDelegate)
        return;
    m_sipCallDelegate->SetEventListener(nullptr);
    m_sipCallDelegate.reset();
}

void VelaAssistantAppMgr::AttachSIPCallDelegate()
{
    m_sipCallDelegate->SetServer(m_server.get());
    if (m_server)
        m_server->AddListener(m_sipCallDelegate.get());
    if (ISIPCallEventListener* listener = m_sipCallDelegate->GetEventListener())
        listener->OnSIPCallServiceStarted();
}

void VelaAssistantAppMgr::OnAssistantAppStarted()
{
    m_started = 1;
    if (m_sipCallDelegate)
        AttachSIPCallDelegate();
}

void VelaAssistantAppMgr::OnAssistantAppStopped(bool restart)
{
    m_started = 0;
    StopAssistant();
    if (m_sipCallDelegate) {
        if (ISIPCallEventListener* listener = m_sipCallDelegate->GetEventListener())
            listener->OnSIPCallServiceStopped(restart);
    }
    // Only deaths are counted, and the count is never set back. The 24th death still gives a
    // restart (24 <= 24); the 25th does not.
    if (restart && ++m_restartCount <= kMaxRestarts)
        StartAssistant();
}

void VelaAssistantAppMgr::OpenChannelOrReportMissing(VelaAssistantIPCServer& server)
{
    if (server.GetChannelThread() || server.OpenChannel())
        return;
    // Whole seconds, rounded down: 14.9 s counts as 14 and stays quiet, 15.0 s is reported. The
    // notice is repeated on later steps while the channel is still missing.
    const int64_t waited = (Qor::Time::Now().ToMicroseconds() - server.GetCreationTime().ToMicroseconds()) / 1'000'000;
    if (waited >= kChannelDisconnectedAfterSeconds)
        server.NotifyChannelDisconnected();
}

void VelaAssistantAppMgr::EnergizeIdle()
{
    if (!m_server)
        return;
    OpenChannelOrReportMissing(*m_server);
    // A listener may take the link down, and so destroy the server, while it
    // is told; the drain then stops and the rest of the queue goes with it.
    std::weak_ptr<VelaAssistantIPCServer> weakServer = m_server;
    for (;;) {
        auto server = weakServer.lock();
        if (!server || !server->HasQueuedMessage())
            return;
        auto [msg, type] = server->PopMessage();
        // The strong reference is dropped before delivery. Kept, it would hold the server alive
        // through a teardown by a listener, and the next lock would not notice.
        server.reset();
        if (msg)
            DispatchAssistantMessage(*msg, type, weakServer);
    }
}
