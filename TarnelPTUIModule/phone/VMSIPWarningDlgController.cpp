/*
 * Puts a question in a sheet alert and carries out the answer. For a meeting, the asker, its
 * callbacks and its parameter wait in member fields until the alert's response, the end of the
 * call or the asker's release settles the request; whichever comes first empties the fields, so
 * later events find nothing to do. A dial request arrives as a notification and uses none of those
 * fields: its number and source travel inside the alert's callback.
 */
#include "phone/VMSIPWarningDlgController.h"

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "core/PTManagers.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSipUIMgr.h"

namespace {

// These sentences double as localisation keys, passed to VPBundleHelper by way of sipWarningText,
// so rewording one also changes the key that is looked up.
constexpr const char* kSIPWarningCallInProgress = "You have a phone call in progress";
constexpr const char* kSIPWarningJoinEndsCall = "If you continue, your phone call will end and you will join the meeting.";
constexpr const char* kSIPWarningStartEndsCall = "If you continue, your phone call will end and you will start the meeting.";
constexpr const char* kSIPWarningMeetingInProgress = "You have a meeting in progress";
constexpr const char* kSIPWarningAudioMoves =
    "If you continue to make a call, your audio will be transferred from the meeting to your phone call.";

std::string sipWarningText(const char* key) { return VPBundleHelper::localizedString(key); }

// Missing user info, a missing key and a value that is not a string all give "", which the caller
// treats as absent.
std::string sipWarningUserInfoText(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value && value->isString() ? value->stringValue() : std::string();
}

} // namespace

std::shared_ptr<VMSIPWarningDlgController> VMSIPWarningDlgController::create()
{
    std::shared_ptr<VMSIPWarningDlgController> controller(new VMSIPWarningDlgController());
    std::weak_ptr<VMSIPWarningDlgController> weak = controller;
    // The controller owns this subscription, so a strong pointer captured here would form a cycle
    // and keep the controller alive.
    controller->m_subscriptions.observe(kDialInMeetingNotification, nullptr, [weak](const base::Notification& notification) {
        if (auto self = weak.lock())
            self->showDlgBeforeDialSIP(notification);
    });
    return controller;
}

VMSIPWarningDlgController::~VMSIPWarningDlgController() { VMSIPWarningDlgController::cleanUp(); }

void VMSIPWarningDlgController::cleanUp()
{
    m_subscriptions.cancelAll();
    resetVars();
}

void VMSIPWarningDlgController::resetVars()
{
    m_privateDelegate = nullptr;
    m_privateCallBack = nullptr;
    m_privateCancelCallBack = nullptr;
    m_privateParam = base::Value();
}

// ---- Before a meeting ----

bool VMSIPWarningDlgController::try2ShowDlgBeforeEnterMeeting(const void* delegate, Action callBack, Action cancelCallBack,
                                                             base::Value param, bool isJoinMeeting)
{
    auto sip = ptmanagers::sipCallHelper();
    // On this path nothing is stored and neither callback will run, so the asker has to go on by
    // itself.
    if (!sip || !sip->isInSIPCall())
        return false;
    auto alert = takeOrMakeAlert(kSIPWarningCallInProgress, isJoinMeeting ? kSIPWarningJoinEndsCall : kSIPWarningStartEndsCall);
    // One set of fields serves all askers: a new request replaces one still waiting, and the
    // replaced asker gets neither callback.
    m_privateDelegate = delegate;
    m_privateCallBack = std::move(callBack);
    m_privateParam = std::move(param);
    m_privateCancelCallBack = std::move(cancelCallBack);
    std::weak_ptr<VMSIPWarningDlgController> weak = self<VMSIPWarningDlgController>();
    alert->showSheetModalForWindow(nullptr, [weak](long response) {
        auto self = weak.lock();
        if (!self)
            return;
        // Any response other than 1000 counts as Cancel, however the alert was ended.
        if (response == kContinueResponse)
            self->onContiueAction();
        else
            self->onCancelAction();
    });
    return true;
}

bool VMSIPWarningDlgController::try2ShowDlgBeforeEnterMeeting(const void* delegate, std::function<void()> proceed, bool isJoinMeeting)
{
    Action callBack;
    // An empty `proceed` leaves the action empty, so onContiueAction can detect it. Wrapping it
    // regardless would hide that and throw when the wrapper is called.
    if (proceed)
        callBack = [proceed = std::move(proceed)](const base::Value&) { proceed(); };
    return try2ShowDlgBeforeEnterMeeting(delegate, std::move(callBack), nullptr, base::Value(), isJoinMeeting);
}

// The request is taken off before the asker runs, so that the asker may ask again.
void VMSIPWarningDlgController::onContiueAction()
{
    if (m_privateDelegate == this) {
        // Copied first, because resetVars clears the stored parameter.
        const base::Value item = m_privateParam;
        resetVars();
        if (auto sip = ptmanagers::sipCallHelper())
            sip->hangupActiveCall();
        continueWebJoinByMeetingItem(item);
        return;
    }
    // With no callback or no asker left, Continue does nothing, and the phone call is not hung up.
    if (!m_privateCallBack || !m_privateDelegate)
        return;
    // The request is moved out and cleared before the hang-up as well. If ending the call leads to
    // onSIPCallTerminated, its onCancelAction then finds no request and cannot cancel the one
    // being continued.
    const Action callBack = std::move(m_privateCallBack);
    const base::Value param = m_privateParam;
    resetVars();
    if (auto sip = ptmanagers::sipCallHelper())
        sip->hangupActiveCall();
    callBack(param);
}

// Harmless with nothing waiting: the asker is null, so neither branch runs. An asker without a
// cancel method simply has its request dropped.
void VMSIPWarningDlgController::onCancelAction()
{
    const void* delegate = m_privateDelegate;
    const Action cancelCallBack = std::move(m_privateCancelCallBack);
    const base::Value param = m_privateParam;
    resetVars();
    if (delegate == this)
        cancelWebJoinByMeetingItem(param);
    else if (delegate && cancelCallBack)
        cancelCallBack(param);
}

void VMSIPWarningDlgController::continueWebJoinByMeetingItem(const base::Value& item)
{
    auto meeting = item.objectAs<VPMeetingItemAdapter>();
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (meeting && app)
        app->webJoinConfirmInSIP(meeting, true);
}

void VMSIPWarningDlgController::cancelWebJoinByMeetingItem(const base::Value& item)
{
    auto meeting = item.objectAs<VPMeetingItemAdapter>();
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (meeting && app)
        app->webJoinConfirmInSIP(meeting, false);
}

// ---- Closing ----

void VMSIPWarningDlgController::closeWhenDelegateRelease(const void* delegate)
{
    // The pointer is compared and never dereferenced, so a release by anyone but the current asker
    // leaves the request and the alert alone.
    if (!delegate || delegate != m_privateDelegate)
        return;
    // Cleared before the alert closes, so a response delivered by the forced close would reach no
    // one.
    resetVars();
    forceCloseShownAlert();
}

void VMSIPWarningDlgController::closeWhenMeetingDeleted(const void* delegate, int64_t meetingNum)
{
    // Only a request whose parameter is a number can match; one made without a parameter stays
    // open whichever meeting is deleted.
    if (!delegate || delegate != m_privateDelegate || !m_privateParam.isNumber() || m_privateParam.longLongValue() != meetingNum)
        return;
    resetVars();
    forceCloseShownAlert();
}

void VMSIPWarningDlgController::onSIPCallTerminated()
{
    // Here the alert closes first. Should that already deliver a Cancel, the call below finds the
    // fields empty, so the asker hears it only once.
    forceCloseShownAlert();
    onCancelAction();
}

void VMSIPWarningDlgController::forceCloseShownAlert()
{
    auto alert = VMBlockAlert::fetchAlertWithIdentifier(kAlertIdentifier);
    if (alert && alert->isVisible())
        alert->forceClose();
}

std::shared_ptr<VMBlockAlert> VMSIPWarningDlgController::takeOrMakeAlert(const std::string& message, const std::string& information)
{
    // A reused alert keeps the texts it was made with; the two arguments matter only for a new
    // one.
    if (auto shown = VMBlockAlert::fetchAlertWithIdentifier(kAlertIdentifier))
        return shown;
    auto alert = VMBlockAlert::alertWithFirstButton(sipWarningText("Continue"), sipWarningText("Cancel"), std::nullopt);
    alert->setMessageText(sipWarningText(message.c_str()));
    alert->setInformativeText(sipWarningText(information.c_str()));
    alert->setIdentifier(kAlertIdentifier);
    return alert;
}

// ---- Before dialling ----

void VMSIPWarningDlgController::showDlgBeforeDialSIP(const base::Notification& notification)
{
    const std::string number = sipWarningUserInfoText(notification, "wparam");
    const std::string source = sipWarningUserInfoText(notification, "lparam");
    if (number.empty())
        return;
    auto sip = ptmanagers::sipCallHelper();
    // Without meeting audio there is nothing to ask about, so the number is dialled at once.
    if (!sip || !sip->isInMeetingWithAudioOn()) {
        dialSIP(number, source);
        return;
    }
    auto alert = takeOrMakeAlert(kSIPWarningMeetingInProgress, kSIPWarningAudioMoves);
    // Captures copies of both texts and not the controller, so the answer can still be acted on
    // after the controller is gone.
    alert->showSheetModalForWindow(nullptr, [number, source](long response) {
        if (response == kContinueResponse)
            dialSIP(number, source);
    });
}

void VMSIPWarningDlgController::dialSIP(const std::string& number, const std::string& source)
{
    auto sip = ptmanagers::sipCallHelper();
    if (!sip || !sip->callPeer(number))
        return;
    // A non-empty source asks for the typed number to be cleared; a missing "lparam" gives "" and
    // so false. VMSipUIMgr::notifySIPCallPeer reads this flag and then drops it.
    if (VMSipUIMgr* ui = sip->sipCallUIHelper())
        ui->setIsClearSIPAddrInputField(!source.empty());
}
