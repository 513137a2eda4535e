#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "qorlib/IPCChannel.h"

namespace ttn_ipc::test {

// What a stand-in channel end did: whether it opened and started, what was
// sent through it. Shared with the test, which keeps it after the end goes.
struct FakeChannelRecord {
    Qor::CStringT<char> name;
    Channel::Listener* listener { nullptr };
    pid_t peerProcessId { 0 };
    bool started { false };
    bool stopped { false };
    bool destroyed { false };
    std::vector<std::unique_ptr<Qor::QorMQ_Msg>> sent;
};

// A channel end without a socket or a thread: the test plays the peer by
// calling the listener from a thread of its own (or its own), and reads what
// was sent. `good` says whether it "opens".
class FakeChannelThread final : public CIPCChannelThread {
public:
    FakeChannelThread(const Qor::CStringT<char>& name, Channel::Listener* listener, bool good,
                      std::shared_ptr<FakeChannelRecord> record)
        : CIPCChannelThread(name, listener)
        , m_good(good)
        , m_record(std::move(record))
    {
        m_record->name = name;
        m_record->listener = listener;
    }
    ~FakeChannelThread() override { m_record->destroyed = true; }

    bool IsServerGood() const override { return m_good; }
    bool IsConnected() const override { return m_good && m_record->started && !m_record->stopped; }
    bool Start() override
    {
        m_record->peerProcessId = PeerProcessId();
        m_record->started = m_good;
        return m_good;
    }
    void Stop() override { m_record->stopped = true; }
    bool SendMessage(std::unique_ptr<Qor::QorMQ_Msg> msg) override
    {
        if (!msg || !IsConnected())
            return false;
        m_record->sent.push_back(std::move(msg));
        return true;
    }

private:
    bool m_good;
    std::shared_ptr<FakeChannelRecord> m_record;
};

} // namespace ttn_ipc::test
