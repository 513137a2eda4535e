/*
 * Binds one process helper and one channel server to the manager that reacts to them. Messages
 * from the channel and the death notice from the helper come in through the two listener bases and
 * leave as calls on m_manager. The helper is held here, while the server is only pointed to.
 * Whoever destroys the server must therefore call SetServer(nullptr) first, because the destructor
 * still uses the pointer to leave the listener set.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "phone/assistant/IVelaAssistantListeners.h"

class VelaAssistantIPCServer;
class VelaAssistantProcessHelper;

// The link's own listener: turns the assistant's start and stop messages and
// the death of its process into start, stop and restart of the link by its
// owner. Every SIP and CEC message is someone else's.
class VelaAssistantApp final : public IVelaAssistantIPCMessageListener, public IVelaAssistantProcessEventListener {
public:
    explicit VelaAssistantApp(IVelaAssistantAppEventListener* manager);
    ~VelaAssistantApp() override;
    VelaAssistantApp(const VelaAssistantApp&) = delete;
    VelaAssistantApp& operator=(const VelaAssistantApp&) = delete;

    VelaAssistantProcessHelper* GetProcessHelper() const { return m_processHelper.get(); }
    int32_t GetProcessID() const { return m_processID; }
    void SetProcessID(int32_t processID) { m_processID = processID; }
    VelaAssistantIPCServer* GetServer() const { return m_server; }
    // Only stores the pointer. Joining the server's listener set is a separate AddListener call,
    // which the manager makes right after this one.
    void SetServer(VelaAssistantIPCServer* server) { m_server = server; }

    void OnAssistantAppStart() override;
    void OnAssistantAppStop() override;
    void OnAssistantProcessStopped() override;
    void OnChannelDisconnected() override { }

    void OnRegistrarResponse(unsigned int) override { }
    void OnRegistrarNotification(int, int, const Qor::CStringT<char>&) override { }
    void OnConfigureAudioResponse(int) override { }
    void OnResponseCallResponse(int) override { }
    void OnCallPeerResponse(int) override { }
    void OnMuteCallResponse(int) override { }
    void OnSendDTMFResponse(int) override { }
    void OnEnableAudioResponse(int) override { }
    void OnUnloadSIPServiceResponse(int) override { }
    void OnCallStatusUpdateNotification(const Qor::CStringT<char>&, int, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                                        const Qor::CStringT<char>&, int) override { }
    void OnCallTerminatedNotification(const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                                      const Qor::CStringT<char>&, int, int) override { }
    void OnCallIncomingNotification(const Qor::CStringT<char>&, const Qor::CStringT<char>&, const Qor::CStringT<char>&,
                                    const Qor::CStringT<char>&, int) override { }
    void OnSIPServiceStatusChangedNotification(int) override { }

private:
    // Not owned. Calls to it are skipped when it is null.
    IVelaAssistantAppEventListener* m_manager;
    std::shared_ptr<VelaAssistantProcessHelper> m_processHelper;
    // Copied by the manager from the helper after a launch attempt, and set back to 0 when the
    // link is stopped.
    int32_t m_processID { 0 };
    VelaAssistantIPCServer* m_server { nullptr };
};
