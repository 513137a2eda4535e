#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VMSIPWarningDlgController;

// The phone-call side of the module (SIP calls through the assistant).
//
// Not built yet: only what the module's core asks of it, answering nil.
class VMSIPCallHelper : public base::Object {
public:
    static std::shared_ptr<VMSIPCallHelper> create();

    // The warning shown before entering a meeting during a call, or nil.
    virtual VMSIPWarningDlgController* sipWarningDlgMgr() { return nullptr; }
    // The machine's address changed (nil when the business layer had none).
    virtual void onIPChanged(const std::optional<std::string>& /*oldIP*/, const std::optional<std::string>& /*newIP*/) { }
    virtual void onSipCallSDKCheckUpdate(const std::optional<std::string>& /*version*/,
                                         const std::optional<std::string>& /*downloadURL*/,
                                         const std::optional<std::string>& /*releaseNote*/,
                                         const std::optional<std::string>& /*requestId*/, int32_t /*result*/) { }
    virtual bool isInSIPCall() { return false; }
    // Ends the active phone call as the user's own hang-up.
    virtual int hangupActiveCall() { return 0; }
    // Whether the SIP phone is registered and ready to call.
    virtual bool isSIPRegistered() { return false; }
    // Whether a phone call is ringing or going on.
    virtual bool isCallingOrInCall() { return false; }
    // The machine's audio devices changed.
    virtual void onAudioDeviceUpdated() { }
    // Whether the SIP phone is offered to this account.
    virtual bool isSIPFeatureEnabled() { return false; }
    // Sign-in finished; sign-out finished (clears the SIP set-up, stops the
    // call service, closes the incoming phone-call window).
    virtual void onVelaLoginFinished() { }
    virtual void onVelaLougoutFinished() { }
    virtual void cleanUp() { }
    // The device-status prompts: release the selected audio device once the
    // call ends.
    virtual void setIsNeedCleanupAudioWhenCallEnd(bool /*need*/) { }

    // The SIP call service's events, as the assistant link hands them over
    // (texts from UTF-8, flags as booleans).
    virtual void onSipCallServiceStarted() { }
    virtual void onSipCallServiceStoped() { }
    virtual void onRegister(int /*error*/, int /*respCode*/, const std::string& /*respDescription*/) { }
    virtual void onCallStatusUpdate(const std::string& /*callID*/, int /*status*/, const std::string& /*peerUri*/,
                                    const std::string& /*peerNumber*/, const std::string& /*peerDisplayName*/,
                                    bool /*isIncomingCall*/) { }
    virtual void onCallTerminated(const std::string& /*callID*/, const std::string& /*peerUri*/, const std::string& /*peerNumber*/,
                                  const std::string& /*peerDisplayName*/, int /*reason*/, bool /*isIncomingCall*/) { }
    virtual void onCallIncoming(const std::string& /*callID*/, const std::string& /*peerUri*/, const std::string& /*peerNumber*/,
                                const std::string& /*peerDisplayName*/, bool /*isNeedRing*/) { }
    virtual void onSIPServiceStatusChanged(int /*status*/) { }
    virtual void onCallPeer(int /*result*/) { }
    virtual void onMuteCall(int /*result*/) { }

protected:
    VMSIPCallHelper() = default;
};
