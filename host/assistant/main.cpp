// VelaAssistant, the project's stand-in of the phone's assistant program: it
// joins the channel that the pre-meeting module serves under its process id
// and plays the SIP and HDMI-CEC peer from a scenario (the file named by
// VELA_ASSISTANT_SCENARIO, else a built-in one that answers every request
// with success). It ends when the channel closes or on SIGTERM.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "AssistantScenario.h"
#include "qorlib/IPCChannel.h"

namespace {

// The module's channel name: this prefix and the assistant's process id.
constexpr const char* kChannelPrefix = "com.vela.ipc.assistantapp_";
// The module opens its end right after it started the program.
constexpr int kConnectAttempts = 500;
constexpr auto kConnectRetry = std::chrono::milliseconds(20);

// Hands what the channel thread receives to the main thread.
class Inbox final : public ttn_ipc::Channel::Listener {
public:
    void OnMessageReceived(std::unique_ptr<Qor::QorMQ_Msg>, int32_t type) override
    {
        std::lock_guard lock(m_mutex);
        m_types.push_back(type);
        m_changed.notify_one();
    }
    void OnChannelConnected(int32_t) override { }
    void OnChannelError() override
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_one();
    }
    // The next received type code; nullopt once the channel closed.
    std::optional<int32_t> next()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closed || !m_types.empty(); });
        if (m_types.empty())
            return std::nullopt;
        const int32_t type = m_types.front();
        m_types.pop_front();
        return type;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<int32_t> m_types;
    bool m_closed { false };
};

std::optional<assistant::AssistantScenario> loadScenario()
{
    std::string text = assistant::AssistantScenario::defaultScenarioText();
    if (const char* path = std::getenv("VELA_ASSISTANT_SCENARIO"); path && *path) {
        std::ifstream file(path);
        std::stringstream content;
        content << file.rdbuf();
        if (!file) {
            std::cerr << "VelaAssistant: cannot read " << path << "\n";
            return std::nullopt;
        }
        text = content.str();
    }
    std::string error;
    auto scenario = assistant::AssistantScenario::parse(text, error);
    if (!scenario)
        std::cerr << "VelaAssistant: bad scenario: " << error << "\n";
    return scenario;
}

std::unique_ptr<ttn_ipc::CIPCChannelThread> connect(const Qor::CStringT<char>& name, Inbox& inbox)
{
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        auto channel = std::make_unique<ttn_ipc::CIPCChannelThread>(name, ttn_ipc::Channel::MODE_CLIENT, &inbox, 1);
        if (channel->IsServerGood() && channel->Start())
            return channel;
        std::this_thread::sleep_for(kConnectRetry);
    }
    return nullptr;
}

void sendAll(ttn_ipc::CIPCChannelThread& channel, std::vector<std::unique_ptr<Qor::QorMQ_Msg>> messages)
{
    for (auto& msg : messages)
        channel.SendMessage(std::move(msg));
}

} // namespace

int main()
{
    auto scenario = loadScenario();
    if (!scenario)
        return 2;
    const auto processId = static_cast<uint32_t>(::getpid());
    Qor::CStringT<char> name;
    ttn_ipc::CIPCChannelThread::GenChannelName(kChannelPrefix, processId, name);
    Inbox inbox;
    auto channel = connect(name, inbox);
    if (!channel) {
        std::cerr << "VelaAssistant: no channel " << name.c_str() << "\n";
        return 1;
    }
    sendAll(*channel, scenario->onConnect(processId));
    while (const std::optional<int32_t> type = inbox.next())
        sendAll(*channel, scenario->repliesTo(*type, processId));
    return 0;
}
