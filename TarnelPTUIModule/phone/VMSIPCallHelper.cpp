/*
 * Keeps the user's SIP account registered and passes the service's state on to the phone's user
 * interface, the web, the chat and the meeting. After sign-in the add-on package is checked and,
 * if needed, downloaded; then initSIPCall() has the assistant start the call service. Registration
 * needs an enabled configuration, a local IP address and a ready service; these arrive in no fixed
 * order, so each arrival leads to registrar(), which does nothing until all are there. Service
 * events come back through onRegister() and onSIPServiceStatusChanged(), which keep
 * m_serviceStatus, the state most decisions here rest on.
 */
#include "phone/VMSIPCallHelper.h"
#include "phone/callhelper/PhoneText.h"

#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaWebService.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VMPTHelper.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMIncomingCallMgr.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/VMSIPUtil.h"
#include "phone/VMSIPWarningDlgController.h"
#include "phone/VMSipUIMgr.h"
#include "phone/assistant/VelaAssistantAppMgr.h"
#include "phone/sipcall/ISIPCallAPI.h"
#include "phone/sipcall/VelaSIPCallWrapper.h"

namespace {

using phone_text::hasCharacters;

constexpr const char* kSetSIPStatusNotification = "kNoti_PT_Set_SIP_Status";

std::string utf8(const VMSIPCallHelper::Text& text) { return text.value_or(""); }

// A text the web configuration marks as present.
void copyIfPresent(const WebSipValue_s<Qor::CStringT<char>>& value, VMSIPCallHelper::Text& into)
{
    // A value not marked as present leaves the configuration's default in place.
    if (value.isSet)
        into = value.value.str();
}

template <class T>
void cleanUpAndDrop(std::shared_ptr<T>& member)
{
    // Others may share the object, so it is told to clean up and not merely released.
    if (member)
        member->cleanUp();
    member.reset();
}

} // namespace

std::shared_ptr<VMSIPCallHelper> VMSIPCallHelper::create()
{
    std::shared_ptr<VMSIPCallHelper> helper(new VMSIPCallHelper());
    // Not done in the constructor: shared_from_this() works only once a shared pointer owns the
    // helper.
    helper->initComponents();
    return helper;
}

VMSIPCallHelper::~VMSIPCallHelper() { VMSIPCallHelper::cleanUp(); }

void VMSIPCallHelper::initComponents()
{
    m_isCallServiceReady = false;
    m_isMuted = false;
    m_hasFirstRegistered = false;
    m_isSelfDeclined = false;
    m_isNeedCleanupAudioWhenCallEnd = false;
    m_sipConfig.reset();
    m_activeCallItem = VMSIPCallItem::create();
    m_sipCallUtil = VMSIPUtil::create();
    m_incomingCallMgr = VMIncomingCallMgr::create();
    m_networkConnectionHelper = VMPNetworkConnectionHelper::initWithSink(
        std::static_pointer_cast<VMSIPCallHelper>(shared_from_this()));
    // The helper owns the subscription, so a strong reference in its handler would keep the helper
    // alive for good.
    std::weak_ptr<VMSIPCallHelper> weak = std::static_pointer_cast<VMSIPCallHelper>(shared_from_this());
    m_subscriptions.observe(kSetSIPStatusNotification, nullptr, [weak](const base::Notification&) {
        if (auto helper = weak.lock())
            helper->notifyToSetSIPStatus();
    });
    m_sipWarningDlgMgr = VMSIPWarningDlgController::create();
    m_sipCallUIHelper = VMSipUIMgr::create();
    m_sipCallDownloadMgr = VMSIPCallDownloadMgr::create();
    m_sipCallDownloadMgr->setSipDelegate(std::static_pointer_cast<VMSIPCallHelper>(shared_from_this()));
    m_sipCallDownloadRequestId.clear();
}

void VMSIPCallHelper::setComponents(Components components)
{
    m_sipCallUIHelper = std::move(components.sipCallUIHelper);
    m_incomingCallMgr = std::move(components.incomingCallMgr);
    m_sipWarningDlgMgr = std::move(components.sipWarningDlgMgr);
    m_sipCallDownloadMgr = std::move(components.sipCallDownloadMgr);
    // A replaced download manager does not know its delegate yet; without this its results would
    // not reach the helper.
    if (m_sipCallDownloadMgr)
        m_sipCallDownloadMgr->setSipDelegate(std::static_pointer_cast<VMSIPCallHelper>(shared_from_this()));
}

void VMSIPCallHelper::cleanUp()
{
    // Observers and timers stop first, so that none of them fires into a half-dismantled helper.
    m_subscriptions.cancelAll();
    m_deviceSyncDelay.cancelAll();
    m_webPingDelay.cancelAll();
    cleanUpAndDrop(m_sipCallDownloadMgr);
    if (m_networkConnectionHelper)
        m_networkConnectionHelper->cleanup();
    m_networkConnectionHelper.reset();
    // The service is stopped while the call item and the warning dialog still exist, because
    // unregistrar() uses both. The item is dropped at the end, so a second cleanUp() skips this
    // step.
    if (m_activeCallItem)
        uninitSIPCall();
    cleanUpAndDrop(m_sipCallUIHelper);
    m_sipCallUtil.reset();
    cleanUpAndDrop(m_incomingCallMgr);
    cleanUpAndDrop(m_sipWarningDlgMgr);
    cleanUpAndDrop(m_sipConfig);
    m_callPeerURI.reset();
    m_localIP.reset();
    cleanUpAndDrop(m_activeCallItem);
    m_sipCallDownloadRequestId.clear();
}

// ---- Account and environment ----

void VMSIPCallHelper::onVelaLoginFinished()
{
    if (auto history = ptmanagers::callHistoryHelper())
        history->registerUICallBack();
    m_hasFirstRegistered = false;
    // The answer to this check, in onSipCallSDKCheckUpdate(), leads to the service's start, either
    // directly or after a download.
    if (isWebSIPConfigurationEnabled())
        checkSIPCallUpdate();
}

void VMSIPCallHelper::onVelaLougoutFinished()
{
    m_sipConfig.reset();
    uninitSIPCall();
    if (m_incomingCallMgr)
        m_incomingCallMgr->closeWindow();
    m_hasFirstRegistered = false;
}

void VMSIPCallHelper::checkSIPCallUpdate()
{
    IVelaWebService* web = VMPTHelper::getWebServiceApi();
    if (!web)
        return;
    // Cleared first, so that a check that could not be sent does not leave an older request's ID
    // behind.
    m_sipCallDownloadRequestId.clear();
    Qor::CStringT<char> requestId;
    web->CheckPackageUpdate(kSipPackageCode, requestId);
    if (!requestId.IsEmpty())
        m_sipCallDownloadRequestId = requestId.str();
}

void VMSIPCallHelper::onSipCallSDKCheckUpdate(const Text& version, const Text& downloadURL, const Text&, const Text& requestId, int32_t)
{
    // Only the answer to the latest check counts; one to an earlier check is dropped.
    if (!requestId || *requestId != m_sipCallDownloadRequestId)
        return;
    if (m_sipCallDownloadMgr && m_sipCallDownloadMgr->needDownloadSipWithLatestVersion(utf8(version))) {
        m_sipCallDownloadMgr->requestDownloadWithURL(utf8(downloadURL));
        return;
    }
    // An add-on that needs no download takes the same path as one just installed, so the service
    // starts in both cases.
    sipDownloadDidFinished();
}

void VMSIPCallHelper::sipDownloadDidFinished()
{
    // Asked again because the configuration may have changed during the download; it also confirms
    // that the parts are on disk.
    if (!isSIPFeatureEnabled())
        return;
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->sipDownloadDidFinished();
    initSIPCall();
}

void VMSIPCallHelper::onSipConfigurationUpdated(const std::shared_ptr<VMSIPConfiguration>& configuration)
{
    if (!configuration && !m_sipConfig)
        return;
    // An unchanged configuration normally leaves the service alone. After a failed registration it
    // serves as a cue to try again, provided calling is enabled.
    if (m_sipConfig && !m_sipConfig->isSIPConfigurationChanged(configuration.get())) {
        if (m_sipConfig->isSIPCallEnabled() && m_serviceStatus == kStatusRegisterFailed)
            reinitSIPCall();
        return;
    }
    // Stored before the restart, since registrar() reads its account from the member.
    m_sipConfig = configuration;
    reinitSIPCall();
}

void VMSIPCallHelper::onIPChanged(const Text&, const Text& newIP)
{
    // A blank address is ignored, and the last known one stays in use.
    if (!hasCharacters(newIP))
        return;
    // Moving from one known address to another drops the current call and registers anew. The
    // first address, or a repeat of the same one, only registers.
    if (isSIPFeatureEnabled() && hasCharacters(m_localIP) && *m_localIP != *newIP) {
        m_localIP = newIP;
        resetCurrentCall();
        reinitSIPCall();
        return;
    }
    m_localIP = newIP;
    if (isSIPFeatureEnabled())
        registrar();
}

void VMSIPCallHelper::onVMPNetworkAddrUpdated()
{
    // Each change restarts the wait, so a burst of changes ends in one ping, kWebPingDelay after
    // the last.
    m_webPingDelay.cancelAll();
    std::weak_ptr<VMSIPCallHelper> weak = std::static_pointer_cast<VMSIPCallHelper>(shared_from_this());
    m_webPingDelay.afterDelay(kWebPingDelay, [weak] {
        if (auto helper = weak.lock())
            helper->notifyWebAboutNetworkStatusUpdate();
    });
}

void VMSIPCallHelper::notifyWebAboutNetworkStatusUpdate()
{
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->pingWeb();
}

void VMSIPCallHelper::try2RegisterWithNewPwd(const Text& password)
{
    if (!hasCharacters(password))
        return;
    // registrar() takes the password from the configuration, so it must be stored before the call.
    if (m_sipConfig)
        m_sipConfig->userPassword = password;
    registrar();
}

// ---- Service control ----

ISIPCallAPI* VMSIPCallHelper::sipCallService() { return GetSIPCallAPI(); }

void VMSIPCallHelper::initSIPCall()
{
    // Registration does not happen here: it follows in onSipCallServiceStarted(), once the service
    // runs.
    if (!isWebSIPConfigurationEnabled())
        return;
    if (VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager())
        manager->InitSIPCallDelegate(VelaSIPCallWrapper::sharedWrapper());
}

void VMSIPCallHelper::reinitSIPCall()
{
    // A running service is kept and only registers again; otherwise it is taken down and started
    // from the beginning.
    if (m_isCallServiceReady) {
        unregistrar();
        registrar();
        return;
    }
    uninitSIPCall();
    initSIPCall();
}

// The assistant link stays up: only the SIP call service goes.
void VMSIPCallHelper::uninitSIPCall()
{
    unregistrar();
    if (VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager())
        manager->DestroySIPCallDelegate();
    // Reset only after unregistrar(), which needs the old status to decide whether to hang up and
    // unregister. m_isCallServiceReady is not touched: it falls in onSipCallServiceStoped().
    m_serviceStatus = kStatusNone;
}

void VMSIPCallHelper::registrar()
{
    // The first test may load the configuration and ensures that m_sipConfig is set, which the
    // dereference below relies on.
    if (!isWebSIPConfigurationEnabled() || !hasCharacters(m_localIP) || !m_isCallServiceReady)
        return;
    ISIPCallAPI* service = sipCallService();
    if (!service)
        return;
    const VMSIPConfiguration& config = *m_sipConfig;
    service->Registrar(qorTextFromString(*m_localIP), qorTextFromString(utf8(config.regServerAddress)), config.protocol,
                       qorTextFromString(utf8(config.userName)), qorTextFromString(utf8(config.userPassword)),
                       qorTextFromString(utf8(config.authName)), qorTextFromString(utf8(config.userDisplayName)),
                       qorTextFromString(utf8(config.domain)), qorTextFromString(utf8(config.proxy)),
                       static_cast<unsigned int>(config.registrationExpiry));
}

void VMSIPCallHelper::unregistrar()
{
    if (ISIPCallAPI* service = sipCallService()) {
        // A call in progress is hung up before the account is unregistered.
        if (isCallingOrInCall())
            service->ResponseCall(qorTextFromString(utf8(m_activeCallItem ? m_activeCallItem->callID : std::nullopt)), kActionHangup, 1);
        if (m_serviceStatus != kStatusNone)
            service->UnRegistrar();
    }
    // The warning dialog is told even when there is no service to talk to.
    if (m_sipWarningDlgMgr)
        m_sipWarningDlgMgr->onSIPCallTerminated();
}

void VMSIPCallHelper::onSipCallServiceStarted()
{
    // Set before registrar(), which refuses to run while the service is not ready.
    m_isCallServiceReady = true;
    registrar();
}

void VMSIPCallHelper::onSipCallServiceStoped()
{
    m_isCallServiceReady = false;
    resetCurrentCall();
    // With the ready flag down this always turns the meeting's audio session back on, even if the
    // status still says in call.
    notifyConfWhenSIPServiceStatusChanged();
}

// A repeat of the failure the configuration already holds only tells the
// user interface again.
void VMSIPCallHelper::onRegister(int error, int respCode, const std::string& respDescription)
{
    m_hasFirstRegistered = true;
    // Must be worked out before the fields below are overwritten. Two failures in a row with code
    // 403 and the same text make the second a repeat; a 403 followed by a 408 is handled in full.
    const bool repeatedFailure = error != 0 && m_sipConfig && m_sipConfig->status == kStatusRegisterFailed
                                 && m_sipConfig->respCode == respCode && m_sipConfig->respDescription == respDescription;
    if (!repeatedFailure && m_sipConfig) {
        m_sipConfig->respCode = respCode;
        m_sipConfig->respDescription = respDescription;
    }
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPRegisterResult(error, respCode, respDescription);
    if (repeatedFailure)
        return;
    m_serviceStatus = error != 0 ? kStatusRegisterFailed : kStatusRegistered;
    // This also writes the new status into the configuration, where the next repeat test looks for
    // it.
    notifyWebSipStatus();
    notifySIPServiceStatus();
    if (error == 0)
        onAudioDeviceUpdated();
}

void VMSIPCallHelper::onSIPServiceStatusChanged(int status)
{
    m_serviceStatus = status;
    notifyConfWhenSIPServiceStatusChanged();
    // This event carries no reason, so the user interface gets a placeholder. The configuration's
    // status is left as it was, so that this event alone does not make a following onRegister()
    // with the real reason look like a repeat.
    if (status == kStatusRegisterFailed) {
        if (m_sipCallUIHelper)
            m_sipCallUIHelper->notifySIPRegisterResult(1, 1, "Unknown");
        return;
    }
    if (m_sipConfig)
        m_sipConfig->status = status;
    if (status == kStatusInCall)
        onCallEstablished();
    notifySIPServiceStatus();
    if (auto chat = ptmanagers::chatMgr()) {
        // The chat hears of every status that gets this far: calling, ringing and in call count as
        // a call, the rest as none.
        if (isCallingOrInCall())
            chat->onSipCallIncomed();
        else
            chat->onSipCallDeclined();
    }
}

// ---- Meeting coordination ----

void VMSIPCallHelper::notifyToSetSIPStatus() { notifyConfWhenSIPServiceStatusChanged(); }

void VMSIPCallHelper::notifyConfWhenSIPServiceStatusChanged()
{
    // The meeting gives up its audio only during an established call on a ready service: in call
    // gives 0 below, while ringing still gives 1.
    notifyConfToTurnOnOffAudioSession(!(m_isCallServiceReady && m_serviceStatus == kStatusInCall));
}

void VMSIPCallHelper::notifyConfToTurnOnOffAudioSession(bool turnOn)
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    if (!app)
        return;
    const int32_t value = turnOn ? 1 : 0;
    app->DataOperation(kAudioSessionDataCode, &value, sizeof value);
}

bool VMSIPCallHelper::isInMeetingWithAudioOn()
{
    IQorAudioAPI* audio = getAudioApi();
    return audio && audio->GetAudioType() == 0;
}

IQorConfMgrAPI* VMSIPCallHelper::getConfAPI() { return VMPTHelper::getConfApi(); }

IQorAudioAPI* VMSIPCallHelper::getAudioApi() { return VMPTHelper::getAudioApi(); }

IQorConfContext* VMSIPCallHelper::getConfContext() { return VMPTHelper::getConfContext(); }

bool VMSIPCallHelper::hasVelaIM()
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    return app && app->HasVelaIM();
}

// ---- Status reports ----

void VMSIPCallHelper::notifyWebSipStatus()
{
    if (!m_sipConfig)
        return;
    // The receiver gets the whole configuration, so the status is copied into it first.
    m_sipConfig->status = m_serviceStatus;
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->notifyWebSipStatus(m_sipConfig);
}

void VMSIPCallHelper::notifySIPServiceStatus()
{
    if (!m_sipConfig)
        return;
    m_sipConfig->status = m_serviceStatus;
    if (m_sipCallUIHelper)
        m_sipCallUIHelper->notifySIPServiceStatus(m_sipConfig);
}

void VMSIPCallHelper::notifySipStatus()
{
    if (!m_sipCallUIHelper)
        return;
    // Repeats the present state to the user interface: a ringing call reports only the call item,
    // an established one also its mute state.
    if (isCallingOrInCall())
        m_sipCallUIHelper->notifySIPCallStatus(m_activeCallItem);
    if (isInSIPCall())
        m_sipCallUIHelper->notifySIPMuteStatus(m_isMuted);
}

// ---- States and configuration ----

bool VMSIPCallHelper::isInSIPCall() { return m_serviceStatus == kStatusInCall; }

bool VMSIPCallHelper::isCallingOrInCall()
{
    return m_serviceStatus == kStatusCalling || m_serviceStatus == kStatusRinging || m_serviceStatus == kStatusInCall;
}

// Compared as unsigned, so that negative statuses count as registered.
bool VMSIPCallHelper::isSIPRegistered()
{
    const auto status = static_cast<uint32_t>(m_serviceStatus);
    return isSIPFeatureEnabled() && m_isCallServiceReady && status != kStatusNone && status != kStatusNotRegistered
           && status != kStatusRegisterFailed;
}

bool VMSIPCallHelper::isWebSIPConfigurationEnabled()
{
    // More than a question: a missing or disabled configuration is replaced by what the web
    // profile holds now, which may be null. An enabled one is kept without looking at the profile
    // again, so later changes must come through onSipConfigurationUpdated().
    if (!m_sipConfig || !m_sipConfig->isSIPCallEnabled())
        m_sipConfig = webSIPConfiguration();
    return m_sipConfig && m_sipConfig->isSIPCallEnabled();
}

std::shared_ptr<VMSIPConfiguration> VMSIPCallHelper::webSIPConfiguration()
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    ITTNPTUserProfile* profile = app ? app->GetUserProfile() : nullptr;
    const WebSipConfig_s* web = profile ? profile->GetWebSipConfig() : nullptr;
    if (!web || !web->enabled)
        return nullptr;
    auto config = VMSIPConfiguration::create();
    copyIfPresent(web->userName, config->userName);
    copyIfPresent(web->domain, config->domain);
    copyIfPresent(web->password, config->userPassword);
    copyIfPresent(web->authName, config->authName);
    copyIfPresent(web->registrarAddress, config->regServerAddress);
    copyIfPresent(web->proxy, config->proxy);
    if (web->protocol.isSet)
        config->protocol = web->protocol.value;
    if (web->registrationExpiry.isSet)
        config->registrationExpiry = web->registrationExpiry.value;
    VPUserProfileAdapter* user = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // The display name comes from the user's profile, not from the web's SIP settings.
    config->userDisplayName = user ? user->getUserName() : std::nullopt;
    // Even when the web enables SIP, a configuration that does not allow calls is answered as
    // null, so callers need not tell the two apart.
    return config->isSIPCallEnabled() ? config : nullptr;
}

// The configuration is asked first, which spares the file checks of isSipInstalled() when SIP is
// off.
bool VMSIPCallHelper::isSIPFeatureEnabled() { return isWebSIPConfigurationEnabled() && VMSIPCallDownloadMgr::isSipInstalled(); }

// Without a configuration the answer is -1; otherwise it is the response code kept there, which
// onRegister() updates.
int32_t VMSIPCallHelper::sipRegisterErrCode() const { return m_sipConfig ? m_sipConfig->respCode : -1; }
