#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "QorString.h"
#include "qorlib/IPCChannel.h"
#include "qorlib/Time.h"

class IVelaAssistantIPCMessageListener;

// The serving end of the channel to one assistant process, named after its
// process id. The channel thread only queues what arrives; the main thread
// pops the queue (the drain) and calls the listeners. The listener set is
// the main thread's alone: the channel thread's disconnect notice is handed
// to the main run loop instead of walking the set.
class VelaAssistantIPCServer final : public ttn_ipc::Channel::Listener {
public:
    using ChannelMaker = std::function<std::unique_ptr<ttn_ipc::CIPCChannelThread>(
        const Qor::CStringT<char>& name, ttn_ipc::Channel::Listener* listener)>;
    static constexpr const char* kChannelPrefix = "com.vela.ipc.assistantapp_";

    // The channel named after `assistantProcessId`, which only that process
    // may join; the channel is not opened yet.
    explicit VelaAssistantIPCServer(pid_t assistantProcessId);
    ~VelaAssistantIPCServer() override;
    VelaAssistantIPCServer(const VelaAssistantIPCServer&) = delete;
    VelaAssistantIPCServer& operator=(const VelaAssistantIPCServer&) = delete;

    // Makes the channel thread and starts it when the channel opens; a channel
    // that cannot open is dropped at once. True when there is a channel thread.
    bool OpenChannel();
    ttn_ipc::CIPCChannelThread* GetChannelThread() const { return m_channelThread.get(); }
    const Qor::CStringT<char>& GetChannelName() const { return m_channelName; }
    pid_t GetAssistantProcessId() const { return m_assistantProcessId; }
    const Qor::Time& GetCreationTime() const { return m_creationTime; }
    void StampCreationTime();

    void AddListener(IVelaAssistantIPCMessageListener* listener);
    void RemoveListener(IVelaAssistantIPCMessageListener* listener);
    bool HasListener(IVelaAssistantIPCMessageListener* listener) const { return m_listeners.contains(listener); }
    // The set in its order (by address), as it is now.
    std::vector<IVelaAssistantIPCMessageListener*> GetListeners() const { return { m_listeners.begin(), m_listeners.end() }; }

    // The oldest queued (message, type code), or (null, 0).
    std::pair<std::unique_ptr<Qor::QorMQ_Msg>, int32_t> PopMessage();
    bool HasQueuedMessage() const;
    // The disconnect operation: OnChannelDisconnected on every listener.
    void NotifyChannelDisconnected();

    // Channel thread side.
    void OnMessageReceived(std::unique_ptr<Qor::QorMQ_Msg> msg, int32_t type) override;
    void OnChannelConnected(int32_t peerProcessId) override;
    void OnChannelError() override;

    // How channel threads are made; null restores the real channel (so does
    // resetting the platform state).
    static void setChannelMakerForTesting(ChannelMaker maker);

private:
    std::unique_ptr<ttn_ipc::CIPCChannelThread> m_channelThread;
    std::set<IVelaAssistantIPCMessageListener*> m_listeners;
    std::deque<std::pair<std::unique_ptr<Qor::QorMQ_Msg>, int32_t>> m_queue;
    mutable std::recursive_mutex m_queueMutex;
    Qor::CStringT<char> m_channelName;
    Qor::Time m_creationTime;
    pid_t m_assistantProcessId;
    // Lets a disconnect notice that reaches the main thread after the server
    // went do nothing.
    std::shared_ptr<VelaAssistantIPCServer*> m_alive;
};
