// The SIP call helper's calls: placing, answering, ending and muting them,
// the call events of the service, and the audio devices of a call.
#include <algorithm>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VPDeviceStatusHelper.h"
#include "core/VPPTMediaHelper.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/callhelper/PhoneText.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/VMSIPUtil.h"
#include "phone/VMSIPWarningDlgController.h"
#include "phone/VMSipUIMgr.h"
#include "phone/VPPTSIPRingHelper.h"
#include "phone/sipcall/ISIPCallAPI.h"
#include "settings/VMSettingWindowController.h"
#include "ui/Window.h"

namespace {

using phone_text::hasCharacters;

// The call status of a record built from an incoming or ended call.
constexpr int32_t kRecordStatus = 15;
// End reason used when this side ends the call itself: in resetCurrentCall and after a failed
// onCallPeer.
constexpr int kReasonSelf = 1;
// Lowest action responseCall lets through; the highest is kActionHangup.
constexpr int kFirstAction = 1;

// A nil text becomes an empty one, so callers for whom nil matters must test for it beforehand.
Qor::CStringT<char> qor(const VMSIPCallHelper::Text& text) { return qorTextFromString(text.value_or("")); }

VPPTMediaHelper* mediaHelper() { return VPPTMediaHelper::sharedMediaHelper(); }

VPPTSIPRingHelper* sipRingHelper()
{
    VPPTMediaHelper* media = mediaHelper();
    return media ? media->sipRingHelper().get() : nullptr;
}

// Null when there is no bridge or no helper behind it; the callers test for that.
std::shared_ptr<VMExternalDeviceHelperProtocol> externalDevice()
{
    VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge();
    return bridge ? bridge->vmPExternalDeviceHelper() : nullptr;
}

VPCMDWindowManager* invitationCallMgr()
{
    auto main = ptmanagers::mainWindowController();
    return main ? main->invitationCallMgr() : nullptr;
}

} // namespace

// The active item is reset and reused between calls, so its mere existence does not mean there is
// a call. A non-empty call id does.
bool VMSIPCallHelper::hasActiveCallID() const { return m_activeCallItem && hasCharacters(m_activeCallItem->callID); }

// Builds a new record and updates the active item from it in place, so m_activeCallItem stays the
// same object for those who hold it. Without an active item the record is only returned.
std::shared_ptr<VMSIPCallItem> VMSIPCallHelper::adoptCallRecord(int32_t status, const std::string& callID, const std::string& peerUri,
                                                                const std::string& peerNumber, const std::string& peerDisplayName,
                                                                bool isIncomingCall)
{
    auto record = VMSIPCallItem::sipCallItemWithIVelaSIPCall(status, callID, peerUri, peerNumber, peerDisplayName, isIncomingCall);
    if (m_activeCallItem)
        m_activeCallItem->updateCallWithItem(record);
    return record;
}

// ---- Requests ----

// Dashes are dialled as nothing.
bool VMSIPCallHelper::callPeer(const Text& number)
{
    // For example, "555-0100" is dialled as "5550100", while "--" leaves nothing and the call is
    // refused.
    std::string digits = number.value_or("");
    std::erase(digits, '-');
    ISIPCallAPI* service = sipCallService();
    if (!service || digits.empty())
        return false;
    // Kept for onCallPeer, which passes this number to the UI together with the result.
    m_callPeerURI = digits;
    const bool sent = service->CallPeer(qorTextFromString(digits)) != 0;
    // actOnCallStatus picks the ring by this flag: false stands for the calling ring, true for the
    // incoming one.
    if (m_activeCallItem)
        m_activeCallItem->isIncomingCall = false;
    return sent;
}

void VMSIPCallHelper::acceptCall(const Text& callID) { responseCall(callID, kActionAccept); }

void VMSIPCallHelper::declineCall(const Text& callID)
{
    // Set before the request goes out, so that recordCallEnd finds it when the call ends.
    // onCallTerminated clears it again.
    m_isSelfDeclined = true;
    responseCall(callID, kActionDecline);
}

int VMSIPCallHelper::hangupActiveCall()
{
    m_isSelfDeclined = true;
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPHangupActiveCall(m_activeCallItem);
    if (VPPTSIPRingHelper* ring = sipRingHelper())
        ring->playOnceHangUpRinging();
    // Outside a call the id is empty and not nil, because responseCallWithReason refuses nil but
    // sends an empty id on. The hangup request thus goes out even without a known call.
    const Text callID = isCallingOrInCall() && hasActiveCallID() ? m_activeCallItem->callID : Text("");
    return responseCall(callID, kActionHangup) ? 1 : 0;
}

bool VMSIPCallHelper::responseCall(const Text& callID, int action)
{
    // Rejects actions outside kFirstAction to kActionHangup, for instance 0.
    // responseCallWithReason has no such check.
    if (action < kFirstAction || action > kActionHangup)
        return false;
    return responseCallWithReason(callID, action, 0);
}

// An empty call id is sent like any other.
bool VMSIPCallHelper::responseCallWithReason(const Text& callID, int action, int reason)
{
    ISIPCallAPI* service = sipCallService();
    if (!callID || !service)
        return false;
    // When the active call is accepted, the incoming call manager hears of it before the service
    // is asked, whatever the service then answers.
    if (action == kActionAccept && m_activeCallItem && m_activeCallItem->callID == callID && m_incomingCallMgr)
        m_incomingCallMgr->onReceivedCall(m_activeCallItem);
    return service->ResponseCall(qor(callID), action, reason) != 0;
}

void VMSIPCallHelper::resetCurrentCall()
{
    // A call in progress is ended first, while m_serviceStatus still has its in-call value,
    // because the history entry is made with that status.
    if (isCallingOrInCall() && m_activeCallItem) {
        const VMSIPCallItem& call = *m_activeCallItem;
        // value_or copies the texts, so the arguments stay valid when onCallTerminated updates and
        // resets the item they come from.
        onCallTerminated(call.callID.value_or(""), call.peerURI.value_or(""), call.peerNumber.value_or(""),
                         call.peerDisplayName.value_or(""), kReasonSelf, call.isIncomingCall);
    }
    m_isMuted = false;
    // Changed before the two notices, so whoever reads the status while being told sees the new
    // one.
    m_serviceStatus = kStatusNone;
    notifyWebSipStatus();
    notifySIPServiceStatus();
    if (m_activeCallItem)
        m_activeCallItem->reset();
}

bool VMSIPCallHelper::muteActiveCall(bool mute)
{
    if (!isCallingOrInCall() || !hasActiveCallID())
        return false;
    return muteCall(m_activeCallItem->callID, mute);
}

bool VMSIPCallHelper::muteCall(const Text& callID, bool mute)
{
    // An empty or nil id stands for the active call. If that has no id either, the request is
    // refused.
    const Text id = hasCharacters(callID) ? callID : (m_activeCallItem ? m_activeCallItem->callID : std::nullopt);
    ISIPCallAPI* service = sipCallService();
    if (!hasCharacters(id) || !service)
        return false;
    // m_isMuted is not touched here; it changes when the service's answer reaches onMuteCall.
    return service->MuteCall(qor(id), mute) != 0;
}

bool VMSIPCallHelper::sendDTMF2ActiveCall(const Text& key)
{
    if (!hasCharacters(key) || !isCallingOrInCall() || !hasActiveCallID())
        return false;
    return sendDTMF(m_activeCallItem->callID, key);
}

bool VMSIPCallHelper::sendDTMF(const Text& callID, const Text& key)
{
    ISIPCallAPI* service = sipCallService();
    // Only a nil call id is refused. A nil key would be sent as empty text, whereas
    // sendDTMF2ActiveCall turns down an empty key itself.
    if (!callID || !service)
        return false;
    return service->SendDTMF(qor(callID), qor(key)) != 0;
}

// ---- Call events ----

void VMSIPCallHelper::onCallPeer(int result)
{
    if (!m_sipCallUIHelper)
        return;
    m_sipCallUIHelper->notifySIPCallPeer(m_callPeerURI.value_or(""), result);
    // A non-zero result counts as a failed call. The UI is told that it ended, but no history
    // entry is made on this path.
    if (result != 0)
        m_sipCallUIHelper->notifySIPCallTerminated(m_activeCallItem, kReasonSelf);
}

void VMSIPCallHelper::onMuteCall(int muted)
{
    // Takes over the state reported by the service, then brings the external device's microphone
    // in line with it.
    m_isMuted = muted != 0;
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPMuteStatus(m_isMuted);
    try2SyncMuteStatus2vvHostDevice();
}

void VMSIPCallHelper::onCallEstablished()
{
    if (!hasActiveCallID())
        return;
    m_isMuted = false;
    // A new call starts unmuted: the local flag is cleared and the service is asked to do the
    // same.
    muteCall(m_activeCallItem->callID, false);
    m_activeCallItem->acceptCallTime = base::Date::now();
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifyOnSipCallEstablished();
    // Drops a cleanup left over from before this call; the one at its end runs only if the flag is
    // raised again in the meantime.
    m_isNeedCleanupAudioWhenCallEnd = false;
}

void VMSIPCallHelper::onCallStatusUpdate(const std::string& callID, int status, const std::string& peerUri,
                                         const std::string& peerNumber, const std::string& peerDisplayName, bool isIncomingCall)
{
    // Comes first, so that the UI and actOnCallStatus see the active item with the new data.
    adoptCallRecord(status, callID, peerUri, peerNumber, peerDisplayName, isIncomingCall);
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPCallStatus(m_activeCallItem);
    actOnCallStatus(status);
}

// Stops both the incoming ring of the media helper and the calling ring, so callers need not know
// the call's direction.
void VMSIPCallHelper::stopAllRinging()
{
    if (VPPTMediaHelper* media = mediaHelper())
        media->stopRinging();
    if (VPPTSIPRingHelper* ring = sipRingHelper())
        ring->stopCallingRing();
}

// Turns a status code into ringing, time stamps and window changes. Codes other than 5 and 20 to
// 29 have no effect here.
void VMSIPCallHelper::actOnCallStatus(int status)
{
    if (!m_activeCallItem)
        return;
    // Status 5 first gets its own start time and history entry, then goes on as 21: the incoming
    // call is closed as declined and the ringing stops.
    if (status == 5) {
        m_activeCallItem->startTime = base::Date::now();
        if (auto history = ptmanagers::callHistoryHelper())
            history->addSipCallHistory(m_activeCallItem, m_serviceStatus, false);
        status = 21;
    }
    if (status == 20) {
        m_activeCallItem->startTime = base::Date::now();
        if (m_activeCallItem->isIncomingCall) {
            if (VPPTMediaHelper* media = mediaHelper())
                media->startRinging();
        } else if (VPPTSIPRingHelper* ring = sipRingHelper()) {
            ring->startCallingRing();
        }
    } else if (status >= 21 && status <= 25) {
        if (m_incomingCallMgr)
            m_incomingCallMgr->onDeclinedCall(m_activeCallItem);
        stopAllRinging();
    } else if (status == 26 || status == 28) {
        if (m_incomingCallMgr)
            m_incomingCallMgr->onReceivedCall(m_activeCallItem);
        stopAllRinging();
        // An invitation window that is still open is denied, as the SIP call has been taken.
        VPCMDWindowManager* invitations = invitationCallMgr();
        if (invitations && invitations->existsCMDWindow())
            invitations->denyCallFromDevice();
    } else if (status == 27 || status == 29) {
        // Unlike 26 and 28, these two also stamp the time of acceptance, and they leave the
        // incoming call manager and invitations alone.
        stopAllRinging();
        m_activeCallItem->acceptCallTime = base::Date::now();
    }
}

// The callee declined unless the user declined or hung up this call.
void VMSIPCallHelper::recordCallEnd()
{
    if (auto history = ptmanagers::callHistoryHelper()) {
        history->setSipConfig(m_sipConfig);
        history->addSipCallHistory(m_activeCallItem, m_serviceStatus, !m_isSelfDeclined);
    }
}

void VMSIPCallHelper::onCallTerminated(const std::string& callID, const std::string& peerUri, const std::string& peerNumber,
                                       const std::string& peerDisplayName, int reason, bool isIncomingCall)
{
    adoptCallRecord(kRecordStatus, callID, peerUri, peerNumber, peerDisplayName, isIncomingCall);
    // Must run before the in-call status is lowered and m_isSelfDeclined is cleared below, since
    // the entry depends on both.
    recordCallEnd();
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPCallTerminated(m_activeCallItem, reason);
    if (m_incomingCallMgr)
        m_incomingCallMgr->onDeclinedCall(m_activeCallItem);
    // Only an in-call status falls back to registered; any other value is kept.
    if (m_serviceStatus == kStatusInCall)
        m_serviceStatus = kStatusRegistered;
    m_isMuted = false;
    resetAudioDevice();
    stopAllRinging();
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifyOnSipCallTerminated();
    if (m_sipWarningDlgMgr)
        m_sipWarningDlgMgr->onSIPCallTerminated();
    // The notices above are given the active item, so it is emptied only after them.
    if (m_activeCallItem)
        m_activeCallItem->reset();
    // Left set, it would mark the end of the next call as the user's own doing.
    m_isSelfDeclined = false;
    try2UnmuteVVHostDeviceWhenCallTerminate();
    try2CleanupSelectedAudioDeviceWhenCallEnd();
}

void VMSIPCallHelper::onCallIncoming(const std::string& callID, const std::string& peerUri, const std::string& peerNumber,
                                     const std::string& peerDisplayName, bool isNeedRing)
{
    if (isNeedRing) {
        // Built without adoptCallRecord, which would update the active item at once. A call that
        // is declined automatically must leave that item as it is.
        auto record = VMSIPCallItem::sipCallItemWithIVelaSIPCall(kRecordStatus, callID, peerUri, peerNumber, peerDisplayName, true);
        if (autoDeclineIncomingCall(record) || !m_activeCallItem)
            return;
        m_activeCallItem->updateCallWithItem(record);
        if (m_incomingCallMgr)
            m_incomingCallMgr->incomesACall(m_activeCallItem);
        m_activeCallItem->startTime = base::Date::now();
        if (m_sipCallUIHelper)
            m_sipCallUIHelper->notifySIPCallIncoming(record);
        return;
    }
    // A call that did not ring is recorded as missed, unless it is a leg of
    // the active call or comes from the user's own SIP account.
    if (m_activeCallItem && m_activeCallItem->peerURI == peerUri && m_activeCallItem->callID != callID)
        return;
    if (m_sipConfig && m_sipConfig->userName == peerNumber)
        return;
    if (auto history = ptmanagers::callHistoryHelper()) {
        history->setSipConfig(m_sipConfig);
        history->addMissedCallIn(callID, peerUri, peerNumber, peerDisplayName);
    }
}

// ---- Devices ----

void VMSIPCallHelper::onAudioDeviceUpdated()
{
    // The audio setup is sent only with calls enabled, the service ready and a status of at least
    // kStatusRegistered.
    if (!m_sipConfig || !m_sipConfig->isSIPCallEnabled() || !m_isCallServiceReady || m_serviceStatus < kStatusRegistered)
        return;
    ISIPCallAPI* service = sipCallService();
    if (!service || !m_sipCallUtil)
        return;
    const VMSIPUtil& util = *m_sipCallUtil;
    service->ConfigureAudio(util.isMicAGCEnabled(), util.isMicAECEnabled(), qorTextFromString(util.selectedSpeakerID()),
                            qorTextFromString(util.selectedSpeakerName()), qorTextFromString(util.selectedMicID()),
                            qorTextFromString(util.selectedMicName()), static_cast<float>(util.selectedSpeakerVolume()),
                            static_cast<float>(util.selectedMicVolume()));
    scheduleSync2VVHostDevice();
}

void VMSIPCallHelper::scheduleSync2VVHostDevice()
{
    // Each new request restarts the delay, so a burst of device changes leads to one sync,
    // kDeviceSyncDelay after the last of them.
    m_deviceSyncDelay.cancelAll();
    std::weak_ptr<VMSIPCallHelper> weak = std::static_pointer_cast<VMSIPCallHelper>(shared_from_this());
    m_deviceSyncDelay.afterDelay(kDeviceSyncDelay, [weak] {
        if (auto helper = weak.lock())
            helper->try2SyncMuteStatus2vvHostDevice();
    });
}

void VMSIPCallHelper::try2SyncMuteStatus2vvHostDevice()
{
    auto device = externalDevice();
    // The helper's own mute state is the one that counts. The device is written to only when it
    // differs, so repeated syncs send nothing.
    if (device && device->isUsingExternalDevice() && isInSIPCall() && device->isDeviceMicMuted() != m_isMuted)
        device->setDeviceMicMuted(m_isMuted);
}

// Has no in-call condition, unlike the sync above, because onCallTerminated has already lowered
// the in-call status when it calls this.
void VMSIPCallHelper::try2UnmuteVVHostDeviceWhenCallTerminate()
{
    auto device = externalDevice();
    if (device && device->isUsingExternalDevice() && device->isDeviceMicMuted())
        device->setDeviceMicMuted(false);
}

void VMSIPCallHelper::try2CleanupSelectedAudioDeviceWhenCallEnd()
{
    if (!m_isNeedCleanupAudioWhenCallEnd)
        return;
    // Cleared before the checks below, so a cleanup they prevent is dropped and not put off to the
    // next call.
    m_isNeedCleanupAudioWhenCallEnd = false;
    auto settings = ptmanagers::settingWindowController();
    if (!settings)
        return;
    ui::WindowRef window = settings->window();
    // With the settings window on screen the selected devices are left alone. A missing window
    // counts as hidden, and the cleanup goes ahead.
    if (window && window->isVisible())
        return;
    if (VPDeviceStatusHelper* status = settings->deviceStatus())
        status->cleanupSelectedAudioDevice();
}

bool VMSIPCallHelper::isUsingExternalDevice()
{
    auto device = externalDevice();
    return device && device->isUsingExternalDevice();
}
