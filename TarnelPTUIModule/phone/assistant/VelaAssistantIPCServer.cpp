/*
 * Carries messages from the channel thread to the main thread through a queue guarded by a mutex.
 * OnMessageReceived puts them in at the back, and the owner takes them out at the front with
 * PopMessage, so they are delivered in order of arrival. A channel error takes another way: it is
 * posted to the main run loop, where the listeners are told. Opening may fail and be tried again,
 * as nothing of a failed attempt is kept.
 */
#include "phone/assistant/VelaAssistantIPCServer.h"

#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "phone/assistant/IVelaAssistantListeners.h"

namespace {

std::unique_ptr<ttn_ipc::CIPCChannelThread> makeRealChannel(const Qor::CStringT<char>& name, ttn_ipc::Channel::Listener* listener)
{
    return std::make_unique<ttn_ipc::CIPCChannelThread>(name, ttn_ipc::Channel::MODE_SERVER, listener, 1);
}

base::Singleton<VelaAssistantIPCServer::ChannelMaker>& channelMaker()
{
    static base::Singleton<VelaAssistantIPCServer::ChannelMaker> maker(
        [] { return std::make_shared<VelaAssistantIPCServer::ChannelMaker>(makeRealChannel); });
    return maker;
}

} // namespace

VelaAssistantIPCServer::VelaAssistantIPCServer(pid_t assistantProcessId)
    : m_assistantProcessId(assistantProcessId)
    , m_alive(std::make_shared<VelaAssistantIPCServer*>(this))
{
    ttn_ipc::CIPCChannelThread::GenChannelName(kChannelPrefix, assistantProcessId, m_channelName);
}

VelaAssistantIPCServer::~VelaAssistantIPCServer()
{
    // The channel thread calls back into this object, so it is stopped before the listeners and
    // the queue are cleared.
    if (m_channelThread)
        m_channelThread->Stop();
    m_channelThread.reset();
    m_listeners.clear();
    std::lock_guard lock(m_queueMutex);
    m_queue.clear();
}

bool VelaAssistantIPCServer::OpenChannel()
{
    if (m_channelThread)
        return true;
    auto* maker = channelMaker().get();
    // An absent or empty maker gives a null channel, which counts as a failed opening.
    auto channel = maker && *maker ? (*maker)(m_channelName, this) : nullptr;
    if (!channel || !channel->IsServerGood())
        return false;
    // Set before Start, so that the channel knows its permitted peer from the moment it runs.
    channel->SetPeerProcessId(m_assistantProcessId);
    if (!channel->Start())
        return false;
    // Stored only after a successful start: a non-null m_channelThread means a started channel,
    // and makes later calls return true at once.
    m_channelThread = std::move(channel);
    return true;
}

void VelaAssistantIPCServer::StampCreationTime() { m_creationTime = Qor::Time::Now(); }

void VelaAssistantIPCServer::AddListener(IVelaAssistantIPCMessageListener* listener)
{
    if (listener)
        m_listeners.insert(listener);
}

void VelaAssistantIPCServer::RemoveListener(IVelaAssistantIPCMessageListener* listener) { m_listeners.erase(listener); }

std::pair<std::unique_ptr<Qor::QorMQ_Msg>, int32_t> VelaAssistantIPCServer::PopMessage()
{
    std::lock_guard lock(m_queueMutex);
    // Emptiness is tested again under the lock, so a call without a prior HasQueuedMessage gets
    // (null, 0) instead of reading an empty queue.
    if (m_queue.empty())
        return { nullptr, 0 };
    auto front = std::move(m_queue.front());
    m_queue.pop_front();
    return front;
}

bool VelaAssistantIPCServer::HasQueuedMessage() const
{
    std::lock_guard lock(m_queueMutex);
    return !m_queue.empty();
}

void VelaAssistantIPCServer::NotifyChannelDisconnected()
{
    // A listener may leave the set while it is told.
    for (IVelaAssistantIPCMessageListener* listener : GetListeners()) {
        // The loop walks a copy of the set; this check skips a listener that an earlier one has
        // removed in the meantime.
        if (HasListener(listener))
            listener->OnChannelDisconnected();
    }
}

void VelaAssistantIPCServer::OnMessageReceived(std::unique_ptr<Qor::QorMQ_Msg> msg, int32_t type)
{
    if (!msg)
        return;
    std::lock_guard lock(m_queueMutex);
    m_queue.emplace_back(std::move(msg), type);
}

// The channel's connected notice carries nothing the link acts on: the
// assistant announces itself with its own start message.
void VelaAssistantIPCServer::OnChannelConnected(int32_t) { }

void VelaAssistantIPCServer::OnChannelError()
{
    // Captures a weak reference to m_alive, whose one lasting owner is the server, and not a bare
    // this that could dangle by the time the notice runs.
    base::RunLoop::main()->post([alive = std::weak_ptr<VelaAssistantIPCServer*>(m_alive)] {
        if (auto server = alive.lock())
            (*server)->NotifyChannelDisconnected();
    });
}

void VelaAssistantIPCServer::setChannelMakerForTesting(ChannelMaker maker)
{
    channelMaker().setForTesting(maker ? std::make_shared<ChannelMaker>(std::move(maker)) : nullptr);
}
