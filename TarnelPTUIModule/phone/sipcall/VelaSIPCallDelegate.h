/*
 * Declares the object that sits between the code asking for SIP calls and the assistant program:
 * it is the service on one side and a listener to assistant messages on the other. Two independent
 * pointers steer it: the server decides whether requests go out, the event listener whether
 * answers are passed on. SetServer only stores its pointer, so making this object one of the
 * server's listeners is a separate step for whoever connects the two.
 */
#pragma once

#include "phone/assistant/IVelaAssistantListeners.h"
#include "phone/sipcall/ISIPCallAPI.h"

// A forward declaration is enough for the pointers here; the source file includes the full type,
// which Send and the destructor need.
class VelaAssistantIPCServer;

// The SIP call service: each request becomes one assistant message sent over
// the channel of the server it is attached to, and the assistant's SIP
// answers and notices become events for its one event listener. Detached (no
// server, while the assistant restarts) a request sends nothing.
class VelaSIPCallDelegate final : public ISIPCallAPI, public IVelaAssistantIPCMessageListener {
public:
    // Starts detached and without a listener: until SetServer is called every request returns 0.
    VelaSIPCallDelegate() = default;
    ~VelaSIPCallDelegate() override;
    // A copy would point at the same server without having been added to its listeners, so copying
    // is ruled out.
    VelaSIPCallDelegate(const VelaSIPCallDelegate&) = delete;
    VelaSIPCallDelegate& operator=(const VelaSIPCallDelegate&) = delete;

    VelaAssistantIPCServer* GetServer() const { return m_server; }
    // Neither leaves the old server's listeners nor joins the new one's. Pass null before the
    // server is destroyed, or Send and the destructor would use a dangling pointer.
    void SetServer(VelaAssistantIPCServer* server) { m_server = server; }
    // Lets outside code reach the listener for the service started and stopped events, which this
    // class does not raise itself.
    ISIPCallEventListener* GetEventListener() const { return m_eventListener; }

    // Replaces the previous listener without telling it. The listener must outlive its stay here,
    // since events go straight through the pointer.
    void SetEventListener(ISIPCallEventListener* listener) override { m_eventListener = listener; }
    int32_t Registrar(const Qor::CStringT<char>& localIP, const Qor::CStringT<char>& serverIP, int protocol,
                      const Qor::CStringT<char>& userName, const Qor::CStringT<char>& password, const Qor::CStringT<char>& authName,
                      const Qor::CStringT<char>& displayName, const Qor::CStringT<char>& domain, const Qor::CStringT<char>& proxy,
                      unsigned int registrationExpiry) override;
    int32_t UnRegistrar() override;
    int32_t ConfigureAudio(bool agcOn, bool aecOn, const Qor::CStringT<char>& speakerID, const Qor::CStringT<char>& speakerName,
                           const Qor::CStringT<char>& micID, const Qor::CStringT<char>& micName, float speakerVolume,
                           float micVolume) override;
    int32_t CallPeer(const Qor::CStringT<char>& peerURI) override;
    int32_t ResponseCall(const Qor::CStringT<char>& callID, int callAction, int reason) override;
    int32_t MuteCall(const Qor::CStringT<char>& callID, bool mute) override;
    int32_t SendDTMF(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& key) override;
    int32_t EnableAudio(int enable) override;
    int32_t UnloadSIPService() override;

    void OnRegistrarResponse(unsigned int result) override;
    void OnRegistrarNotification(int error, int respCode, const Qor::CStringT<char>& respDescription) override;
    // The event interface has no counterpart for this answer, so it is dropped; the same holds for
    // the answers to ResponseCall and SendDTMF below.
    void OnConfigureAudioResponse(int) override { }
    void OnResponseCallResponse(int) override { }
    void OnCallPeerResponse(int result) override;
    void OnMuteCallResponse(int muted) override;
    void OnSendDTMFResponse(int) override { }
    void OnEnableAudioResponse(int result) override;
    void OnUnloadSIPServiceResponse(int result) override;
    void OnCallStatusUpdateNotification(const Qor::CStringT<char>& callID, int status, const Qor::CStringT<char>& peerURI,
                                        const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                        int isIncomingCall) override;
    void OnCallTerminatedNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                      const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName, int reason,
                                      int isIncomingCall) override;
    void OnCallIncomingNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                    const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                    int needRing) override;
    void OnSIPServiceStatusChangedNotification(int status) override;
    // A lost channel raises no event and leaves m_server as it is; later requests simply depend on
    // whether the server has a channel that takes them.
    void OnChannelDisconnected() override { }
    // The start and stop of the assistant change nothing here; attaching and detaching come from
    // outside through SetServer.
    void OnAssistantAppStart() override { }
    void OnAssistantAppStop() override { }

private:
    // Builds the message with `values` as its fields, in order, and hands it
    // to the channel.
    template <class Message, class... Values>
    int32_t Send(const Values&... values);

    // Not owned; null means detached.
    VelaAssistantIPCServer* m_server { nullptr };
    ISIPCallEventListener* m_eventListener { nullptr };
};
