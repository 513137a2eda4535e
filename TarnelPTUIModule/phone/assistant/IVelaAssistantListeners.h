#pragma once

#include "QorString.h"

// Who hears what the assistant program sends over its channel, and who hears
// of the program's own start, stop and death. Every operation runs on the
// main thread (the drain of the channel's queue, the process watch).

// The HDMI-CEC answers: the module drives no CEC device, so by default each
// does nothing.
class IVelaAssistantCECMessageListener {
public:
    virtual ~IVelaAssistantCECMessageListener() = default;
    virtual void OnCECLoadResponse(unsigned int /*cecDeviceCounts*/) { }
    virtual void OnCECUnloadResponse(int /*result*/) { }
    virtual void OnCECPowerOnResponse(int /*result*/) { }
    virtual void OnCECStandByResponse(int /*result*/) { }
};

// The SIP answers and notices.
class IVelaAssistantSIPMessageListener {
public:
    virtual void OnRegistrarResponse(unsigned int result) = 0;
    virtual void OnRegistrarNotification(int error, int respCode, const Qor::CStringT<char>& respDescription) = 0;
    virtual void OnConfigureAudioResponse(int result) = 0;
    virtual void OnResponseCallResponse(int result) = 0;
    virtual void OnCallPeerResponse(int result) = 0;
    virtual void OnMuteCallResponse(int muted) = 0;
    virtual void OnSendDTMFResponse(int result) = 0;
    virtual void OnEnableAudioResponse(int result) = 0;
    virtual void OnUnloadSIPServiceResponse(int result) = 0;
    virtual void OnCallStatusUpdateNotification(const Qor::CStringT<char>& callID, int status, const Qor::CStringT<char>& peerURI,
                                                const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                                int isIncomingCall) = 0;
    virtual void OnCallTerminatedNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                              const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                              int reason, int isIncomingCall) = 0;
    virtual void OnCallIncomingNotification(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI,
                                            const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                                            int needRing) = 0;
    virtual void OnSIPServiceStatusChangedNotification(int status) = 0;

protected:
    ~IVelaAssistantSIPMessageListener() = default;
};

// The state of the link itself.
class IVelaAssistantStatusMessageListener {
public:
    virtual ~IVelaAssistantStatusMessageListener() = default;
    virtual void OnChannelDisconnected() = 0;
    virtual void OnAssistantAppStart() = 0;
    virtual void OnAssistantAppStop() = 0;
};

// What the channel server's listener set holds.
class IVelaAssistantIPCMessageListener : public IVelaAssistantCECMessageListener,
                                         public IVelaAssistantSIPMessageListener,
                                         public IVelaAssistantStatusMessageListener {
public:
    ~IVelaAssistantIPCMessageListener() override = default;
};

// The assistant process ended (told 5 s after its end).
class IVelaAssistantProcessEventListener {
public:
    virtual void OnAssistantProcessStopped() = 0;

protected:
    ~IVelaAssistantProcessEventListener() = default;
};

// The link's owner: the assistant reported its start, or the link went down
// (restart: because the process died).
class IVelaAssistantAppEventListener {
public:
    virtual void OnAssistantAppStarted() = 0;
    virtual void OnAssistantAppStopped(bool restart) = 0;
    virtual ~IVelaAssistantAppEventListener() = default;
};
