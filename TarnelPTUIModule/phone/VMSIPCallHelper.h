#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "core/VMPNetworkConnectionHelper.h"
#include "phone/VMSIPCallDownloadMgr.h"

class IQorAudioAPI;
class IQorConfContext;
class IQorConfMgrAPI;
class ISIPCallAPI;
class VMIncomingCallMgr;
class VMSIPCallItem;
class VMSIPConfiguration;
class VMSIPUtil;
class VMSIPWarningDlgController;
class VMSipUIMgr;

// The controller of the phone: after sign-in it takes the user's SIP account
// from the web configuration, starts the SIP call service in the assistant
// program, registers the account with the local address and follows the
// service's status; it places, answers, declines, hangs up and mutes calls
// and sends keys, keeps the active call in one record, records the call
// history, drives the ring tones, reports every change to the phone's user
// interface, keeps a headset's microphone mute in step with the call, and
// tells the meeting side when it must release or may take the audio session.
// Main thread only.
class VMSIPCallHelper : public base::Object, public VMPNetworkConnectionSinkProtocol, public VMSIPCallDownloadDelegate {
public:
    // Service statuses the helper acts on.
    static constexpr int32_t kStatusNone = 0;
    static constexpr int32_t kStatusNotRegistered = 4;
    static constexpr int32_t kStatusRegisterFailed = 5;
    static constexpr int32_t kStatusRegistered = 6;
    static constexpr int32_t kStatusCalling = 10;
    static constexpr int32_t kStatusRinging = 20;
    static constexpr int32_t kStatusInCall = 50;
    // Call actions of ResponseCall; the service takes 1 to 52.
    static constexpr int kActionAccept = 50;
    static constexpr int kActionDecline = 51;
    static constexpr int kActionHangup = 52;
    // Package code of the SIP add-on's update check; data code of the audio session.
    static constexpr int32_t kSipPackageCode = 4;
    static constexpr int32_t kAudioSessionDataCode = 5;
    static constexpr double kDeviceSyncDelay = 3.0;
    static constexpr double kWebPingDelay = 3.0;

    using Text = std::optional<std::string>;

    static std::shared_ptr<VMSIPCallHelper> create();
    ~VMSIPCallHelper() override;

    // The helper's collaborators; a test puts recording ones in their places
    // here.
    struct Components {
        std::shared_ptr<VMSipUIMgr> sipCallUIHelper;
        std::shared_ptr<VMIncomingCallMgr> incomingCallMgr;
        std::shared_ptr<VMSIPWarningDlgController> sipWarningDlgMgr;
        std::shared_ptr<VMSIPCallDownloadMgr> sipCallDownloadMgr;
    };
    void setComponents(Components components);

    virtual void cleanUp();

    // Account and environment.
    virtual void onVelaLoginFinished();
    virtual void onVelaLougoutFinished();
    void checkSIPCallUpdate();
    virtual void onSipCallSDKCheckUpdate(const Text& version, const Text& downloadURL, const Text& releaseNote, const Text& requestId,
                                         int32_t result);
    void sipDownloadDidFinished() override;
    void sipDownloadDidFailed() override { }
    void onSipConfigurationUpdated(const std::shared_ptr<VMSIPConfiguration>& configuration);
    // The machine's address changed (nil when the business layer had none).
    virtual void onIPChanged(const Text& oldIP, const Text& newIP);
    void onVMPNetworkAddrUpdated() override;
    void notifyWebAboutNetworkStatusUpdate();
    void try2RegisterWithNewPwd(const Text& password);
    void onUpdateServerInfoReady(const Text&) { }

    // Service control.
    void initSIPCall();
    void reinitSIPCall();
    void uninitSIPCall();
    void registrar();
    void unregistrar();

    // The SIP call service's events, as the assistant link hands them over.
    virtual void onSipCallServiceStarted();
    virtual void onSipCallServiceStoped();
    virtual void onRegister(int error, int respCode, const std::string& respDescription);
    virtual void onSIPServiceStatusChanged(int status);
    virtual void onCallStatusUpdate(const std::string& callID, int status, const std::string& peerUri, const std::string& peerNumber,
                                    const std::string& peerDisplayName, bool isIncomingCall);
    virtual void onCallTerminated(const std::string& callID, const std::string& peerUri, const std::string& peerNumber,
                                  const std::string& peerDisplayName, int reason, bool isIncomingCall);
    virtual void onCallIncoming(const std::string& callID, const std::string& peerUri, const std::string& peerNumber,
                                const std::string& peerDisplayName, bool isNeedRing);
    virtual void onCallPeer(int result);
    virtual void onMuteCall(int muted);
    void onCallEstablished();

    // Calls. Every request answers NO without a SIP call service, without a
    // call id, or when its own condition fails; nothing is queued.
    bool callPeer(const Text& number);
    void acceptCall(const Text& callID);
    void declineCall(const Text& callID);
    // Ends the active call as the user's own hang-up; non-zero when sent.
    virtual int hangupActiveCall();
    bool responseCall(const Text& callID, int action);
    bool responseCallWithReason(const Text& callID, int action, int reason);
    void resetCurrentCall();
    bool autoDeclineIncomingCall(const std::shared_ptr<VMSIPCallItem>&) { return false; }

    // Mute, keys and devices.
    bool muteActiveCall(bool mute);
    bool muteCall(const Text& callID, bool mute);
    bool sendDTMF2ActiveCall(const Text& key);
    bool sendDTMF(const Text& callID, const Text& key);
    // The selected microphone or speaker changed.
    virtual void onAudioDeviceUpdated();
    void scheduleSync2VVHostDevice();
    void try2SyncMuteStatus2vvHostDevice();
    void try2UnmuteVVHostDeviceWhenCallTerminate();
    void try2CleanupSelectedAudioDeviceWhenCallEnd();
    bool isUsingExternalDevice();
    void resetAudioDevice() { }

    // Meeting coordination.
    void notifyToSetSIPStatus();
    void notifyConfWhenSIPServiceStatusChanged();
    void notifyConfToTurnOnOffAudioSession(bool turnOn);
    void notifyOnConfReady() { (void)isInSIPCall(); }
    void notifyOnConfLeave() { (void)isInSIPCall(); }
    void onConfAudioReady() { (void)isInSIPCall(); }
    bool isInMeetingWithAudioOn();
    IQorConfMgrAPI* getConfAPI();
    IQorAudioAPI* getAudioApi();
    IQorConfContext* getConfContext();
    bool hasVelaIM();

    // Status reports.
    void notifyWebSipStatus();
    void notifySIPServiceStatus();
    void notifySipStatus();

    // Derived states and configuration queries.
    virtual bool isInSIPCall();
    virtual bool isCallingOrInCall();
    virtual bool isSIPRegistered();
    bool isWebSIPConfigurationEnabled();
    std::shared_ptr<VMSIPConfiguration> webSIPConfiguration();
    virtual bool isSIPFeatureEnabled();
    int32_t sipRegisterErrCode() const;

    // Properties.
    int32_t serviceStatus() const { return m_serviceStatus; }
    bool isCallServiceReady() const { return m_isCallServiceReady; }
    bool isMuted() const { return m_isMuted; }
    bool hasFirstRegistered() const { return m_hasFirstRegistered; }
    const std::shared_ptr<VMSIPCallItem>& activeCallItem() const { return m_activeCallItem; }
    const std::shared_ptr<VMSIPConfiguration>& sipConfig() const { return m_sipConfig; }
    VMSipUIMgr* sipCallUIHelper() const { return m_sipCallUIHelper.get(); }
    VMSIPCallDownloadMgr* sipCallDownloadMgr() const { return m_sipCallDownloadMgr.get(); }
    VMSIPUtil* sipCallUtil() const { return m_sipCallUtil.get(); }
    VMIncomingCallMgr* incomingCallMgr() const { return m_incomingCallMgr.get(); }
    // The warning shown before entering a meeting during a call, or nil.
    virtual VMSIPWarningDlgController* sipWarningDlgMgr() { return m_sipWarningDlgMgr.get(); }
    const Text& localIP() const { return m_localIP; }
    const Text& callPeerURI() const { return m_callPeerURI; }
    bool isNeedCleanupAudioWhenCallEnd() const { return m_isNeedCleanupAudioWhenCallEnd; }
    // The device-status prompts: release the selected audio device once the call ends.
    virtual void setIsNeedCleanupAudioWhenCallEnd(bool need) { m_isNeedCleanupAudioWhenCallEnd = need; }
    const std::string& sipCallDownloadRequestId() const { return m_sipCallDownloadRequestId; }

protected:
    VMSIPCallHelper() = default;

private:
    void initComponents();
    static ISIPCallAPI* sipCallService();
    // The active call takes the values of a record built from an event.
    std::shared_ptr<VMSIPCallItem> adoptCallRecord(int32_t status, const std::string& callID, const std::string& peerUri,
                                                   const std::string& peerNumber, const std::string& peerDisplayName,
                                                   bool isIncomingCall);
    void actOnCallStatus(int status);
    void stopAllRinging();
    void recordCallEnd();
    bool hasActiveCallID() const;

    int32_t m_serviceStatus { kStatusNone };
    bool m_isCallServiceReady { false };
    bool m_isMuted { false };
    bool m_isSelfDeclined { false };
    bool m_hasFirstRegistered { false };
    bool m_isNeedCleanupAudioWhenCallEnd { false };
    std::shared_ptr<VMSIPCallItem> m_activeCallItem;
    std::shared_ptr<VMSIPConfiguration> m_sipConfig;
    std::shared_ptr<VMSipUIMgr> m_sipCallUIHelper;
    std::shared_ptr<VMSIPUtil> m_sipCallUtil;
    std::shared_ptr<VMIncomingCallMgr> m_incomingCallMgr;
    std::shared_ptr<VMSIPWarningDlgController> m_sipWarningDlgMgr;
    std::shared_ptr<VMSIPCallDownloadMgr> m_sipCallDownloadMgr;
    std::shared_ptr<VMPNetworkConnectionHelper> m_networkConnectionHelper;
    Text m_localIP;
    Text m_callPeerURI;
    std::string m_sipCallDownloadRequestId;
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_deviceSyncDelay;
    base::Subscriptions m_webPingDelay;
};
