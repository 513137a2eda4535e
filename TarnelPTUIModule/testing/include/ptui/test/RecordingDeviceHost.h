#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "phone/VVHostExports.h"

namespace ptui::test {

// Stands in for the headset device host where a test is about what the client
// asks of the host rather than about a device: it writes down the requests,
// answers the device's mute state a test sets, and lets a test press the
// device's buttons through the client's callback.
class RecordingDeviceHost final : public IVVHost {
public:
    struct Log {
        std::vector<std::string> targets;
        std::vector<std::pair<int32_t, unsigned char>> sent;
        std::vector<int32_t> commands;
        int syncs { 0 };
        unsigned char deviceMuted { 0 };
        bool readable { true };
        IVVHostCallback* callback { nullptr };
        bool destroyed { false };
    };

    // Puts a recording host in CreateVVHost's place with these supported devices.
    static std::shared_ptr<Log> install(std::vector<std::pair<std::string, std::string>> supported)
    {
        auto log = std::make_shared<Log>();
        vvhost::setDeviceHostForTesting(
            [log](IVVHostCallback* callback) -> IVVHost* {
                log->callback = callback;
                return new RecordingDeviceHost(log);
            },
            std::move(supported));
        return log;
    }

    ~RecordingDeviceHost() override { m_log->destroyed = true; }
    void SetTargetPluginID(const char* pluginId) override { m_log->targets.emplace_back(pluginId ? pluginId : "(null)"); }
    void SendCommand(VVCommand command, void*) override { m_log->commands.push_back(command); }
    void SendState(VVState kind, void* payload) override
    {
        m_log->sent.emplace_back(kind, *static_cast<const unsigned char*>(payload));
    }
    bool GetCurState(VVState kind, void* payload) override
    {
        if (kind != VVState_MicMute || !m_log->readable)
            return false;
        *static_cast<unsigned char*>(payload) = m_log->deviceMuted;
        return true;
    }
    bool StartSync() override
    {
        ++m_log->syncs;
        return true;
    }

private:
    explicit RecordingDeviceHost(std::shared_ptr<Log> log) : m_log(std::move(log)) { }
    std::shared_ptr<Log> m_log;
};

} // namespace ptui::test
