#pragma once

#include "phone/sipcall/ISIPCallAPI.h"

// The SIP call service's event listener in this module: hands every event to
// the SIP call helper of the pre-meeting root, texts as UTF-8 strings and
// flags as booleans. One exists in the process, made on first use.
class VelaSIPCallWrapper final : public ISIPCallEventListener {
public:
    static VelaSIPCallWrapper* sharedWrapper();

    void OnSIPCallServiceStarted() override;
    void OnSIPCallServiceStopped(bool restart) override;
    void OnRegister(int error, int respCode, const Qor::CStringT<char>& respDescription) override;
    void OnCallStatusUpdate(const Qor::CStringT<char>& callID, int status, const Qor::CStringT<char>& peerURI,
                            const Qor::CStringT<char>& peerNumber, const Qor::CStringT<char>& peerDisplayName,
                            int isIncomingCall) override;
    void OnCallTerminated(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI, const Qor::CStringT<char>& peerNumber,
                          const Qor::CStringT<char>& peerDisplayName, int reason, int isIncomingCall) override;
    void OnCallIncoming(const Qor::CStringT<char>& callID, const Qor::CStringT<char>& peerURI, const Qor::CStringT<char>& peerNumber,
                        const Qor::CStringT<char>& peerDisplayName, int needRing) override;
    void OnSIPServiceStatusChanged(int status) override;
    void OnCallPeer(int result) override;
    void OnMuteCall(int muted) override;
    void OnEnableAudio(int) override { }
    void OnUnloadSIPService(int) override { }
};
