#pragma once

#include <cstdint>

#include "QorString.h"

// The phone's SIP stack as the SIP call helper sees it (it runs in the
// assistant program), and the events it sends back. Texts are UTF-8.

class ISIPCallEventListener {
public:
    virtual ~ISIPCallEventListener() = default;
    virtual void OnSIPCallServiceStarted() = 0;
    virtual void OnSIPCallServiceStopped(bool restart) = 0;
    virtual void OnRegister(int error, int respCode, const Qor::CStringT<char>& respDescription) = 0;
    virtual void OnCallStatusUpdate(const Qor::CStringT<char>& callID, int status, const Qor::CStringT<char>& peerURI,
                                    const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                    int isIncomingCall) = 0;
    virtual void OnCallTerminated(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                  const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName, int reason,
                                  int isIncomingCall) = 0;
    virtual void OnCallIncoming(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName, int needRing) = 0;
    virtual void OnSIPServiceStatusChanged(int status) = 0;
    virtual void OnCallPeer(int result) = 0;
    virtual void OnMuteCall(int muted) = 0;
    virtual void OnEnableAudio(int result) = 0;
    virtual void OnUnloadSIPService(int result) = 0;
};

// Every request answers non-zero when it was handed to the channel.
class ISIPCallAPI {
public:
    virtual ~ISIPCallAPI() = default;
    // Not owned; null detaches.
    virtual void SetEventListener(ISIPCallEventListener* listener) = 0;
    virtual int32_t Registrar(const Qor::CStringT<char>& localIP, const Qor::CStringT<char>& serverIP, int protocol,
                              const Qor::CStringT<char>& userName, const Qor::CStringT<char>& password,
                              const Qor::CStringT<char>& authName, const Qor::CStringT<char>& displayName,
                              const Qor::CStringT<char>& domain, const Qor::CStringT<char>& proxy, unsigned int registrationExpiry) = 0;
    virtual int32_t UnRegistrar() = 0;
    virtual int32_t ConfigureAudio(bool agcOn, bool aecOn, const Qor::CStringT<char>& speakerID, const Qor::CStringT<char>& speakerName,
                                   const Qor::CStringT<char>& micID, const Qor::CStringT<char>& micName, float speakerVolume,
                                   float micVolume) = 0;
    virtual int32_t CallPeer(const Qor::CStringT<char>& peerURI) = 0;
    virtual int32_t ResponseCall(const Qor::CStringT<char>& callID, int callAction, int reason) = 0;
    virtual int32_t MuteCall(const Qor::CStringT<char>& callID, bool mute) = 0;
    virtual int32_t SendDTMF(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& key) = 0;
    virtual int32_t EnableAudio(int enable) = 0;
    virtual int32_t UnloadSIPService() = 0;
};

// The SIP call service of the process-wide assistant link (the link's owner
// is made if there is none yet); null while no service exists.
ISIPCallAPI* GetSIPCallAPI();
