#pragma once

#include <cstdint>
#include <memory>

#include "phone/assistant/IVelaAssistantListeners.h"

class ISIPCallEventListener;
class VelaAssistantApp;
class VelaAssistantIPCServer;
class VelaSIPCallDelegate;

// The process-wide owner of the link to the assistant program: the channel
// server, the link's own listener (which owns the process watch) and the SIP
// call service. It brings the link up, takes it down, and restarts it after
// the program died, at most kMaxRestarts times in the life of the process.
class VelaAssistantAppMgr final : public IVelaAssistantAppEventListener {
public:
    static constexpr int32_t kMaxRestarts = 24;
    static constexpr int64_t kChannelDisconnectedAfterSeconds = 15;

    // Made on first use; null once released.
    static VelaAssistantAppMgr* sharedManager();

    VelaAssistantAppMgr() = default;
    ~VelaAssistantAppMgr() override;
    VelaAssistantAppMgr(const VelaAssistantAppMgr&) = delete;
    VelaAssistantAppMgr& operator=(const VelaAssistantAppMgr&) = delete;

    bool StartAssistant();
    void StopAssistant();
    // Makes the SIP call service for `listener` (an earlier one goes first):
    // false, and no service, when the assistant cannot start. A service made
    // after the assistant reported its start is attached and told at once.
    bool InitSIPCallDelegate(ISIPCallEventListener* listener);
    void DestroySIPCallDelegate();
    // One step of the main thread's drain of the channel's queue.
    void EnergizeIdle();

    void OnAssistantAppStarted() override;
    void OnAssistantAppStopped(bool restart) override;

    VelaAssistantIPCServer* GetServer() const { return m_server.get(); }
    VelaAssistantApp* GetAssistantApp() const { return m_app.get(); }
    VelaSIPCallDelegate* GetSIPCallDelegate() const { return m_sipCallDelegate.get(); }
    int32_t GetRestartCount() const { return m_restartCount; }
    bool IsStarted() const { return m_started != 0; }

private:
    void AttachSIPCallDelegate();
    void OpenChannelOrReportMissing(VelaAssistantIPCServer& server);

    // Shared so that the drain can tell, between two messages, that a listener
    // took the link down: it holds only a weak reference while it delivers.
    std::shared_ptr<VelaAssistantIPCServer> m_server;
    std::unique_ptr<VelaAssistantApp> m_app;
    std::unique_ptr<VelaSIPCallDelegate> m_sipCallDelegate;
    int32_t m_restartCount { 0 };
    uint32_t m_started { 0 };
};
