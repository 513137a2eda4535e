/*
 * Reacts to four notifications about the conference: creation and destruction of its object bind
 * and unbind the interface on g_pPTUI, a failure goes to showWithErrorCode, and an end goes
 * straight to the error window. showWithErrorCode then chooses between the plain update window, an
 * edition's own display, the error window and an update window that carries the message. The
 * observers capture this, so they have to be cancelled before the helper goes; cleanup does that
 * and the destructor calls it.
 */
#include "core/alerts/VPTNPTUIHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "core/PTManagers.h"
#include "core/alerts/MeetingErrorTexts.h"
#include "core/VMMeetingErrorWindowController.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "signin/VPLoginWindowController.h"

namespace {
constexpr const char* kConferenceObjectDidCreate = "Noti_ConferenceObjectDidCreate";
constexpr const char* kConferenceObjectWillDestroy = "Noti_ConferenceObjectWillDestroy";
constexpr const char* kConfFail = "Noti_Conf_Fail";
constexpr const char* kConfEnd = "Noti_Conf_End";
constexpr const char* kConfParamKey = "Noti_Conf_Param";
constexpr const char* kConfErrorNumberKey = "Noti_Conf_ErrorNumber";
constexpr const char* kMaxParticipantCountKey = "Param_MaxParticipantCount";
constexpr const char* kMeetingURLKey = "Param_Meeting_URL";
// The one text that is shown as it stands, not looked up.
constexpr int kDeclinedRegistrationCode = 22;
constexpr const char* kSpecifiedAccountText =
    "You need to be signed in with the specified Vela account to join this meeting. Please contact the host for "
    "more information.";
constexpr const char* kUnexpectedErrorText = "The meeting has an unexpected error. Error code : %d";

VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}
} // namespace

std::shared_ptr<VPTNPTUIHelper> VPTNPTUIHelper::create()
{
    std::shared_ptr<VPTNPTUIHelper> helper(new VPTNPTUIHelper());
    helper->init();
    return helper;
}

VPTNPTUIHelper::~VPTNPTUIHelper() { cleanup(); }

void VPTNPTUIHelper::init()
{
    m_subscriptions.observe(kConferenceObjectDidCreate, nullptr, [this](const base::Notification&) { onConferenceObjectDidCreate(); });
    m_subscriptions.observe(kConferenceObjectWillDestroy, nullptr, [this](const base::Notification&) { onConferenceObjectWillDestroy(); });
    m_subscriptions.observe(kConfFail, nullptr, [this](const base::Notification& n) { confFailedNotification(n); });
    m_subscriptions.observe(kConfEnd, nullptr, [this](const base::Notification& n) { confEndedNotification(n); });
    m_errorWindowController = VMMeetingErrorWindowController::create();
}

void VPTNPTUIHelper::onConferenceObjectDidCreate()
{
    if (g_pPTUI)
        g_pPTUI->BindConfMgrAPI();
}

void VPTNPTUIHelper::onConferenceObjectWillDestroy()
{
    if (g_pPTUI)
        g_pPTUI->UnbindConfMgrAPI();
}

void VPTNPTUIHelper::confFailedNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    // Without both numbers the failure is dropped and no window opens. A missing participant limit
    // doesn't stop it.
    if (!info || !info->contains(kConfParamKey) || !info->contains(kConfErrorNumberKey))
        return;
    std::optional<std::string> webURL;
    // A missing address and a value that isn't a string both leave webURL nil.
    if (const base::Value* url = info->find(kMeetingURLKey); url && url->isString())
        webURL = url->stringValue();
    showWithErrorCode((*info)[kConfParamKey].intValue(), (*info)[kMaxParticipantCountKey].intValue(),
                      (*info)[kConfErrorNumberKey].intValue(), webURL);
}

void VPTNPTUIHelper::confEndedNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (m_errorWindowController && info && info->contains(kConfParamKey))
        m_errorWindowController->showLeaveMeetingReason((*info)[kConfParamKey].intValue());
}

void VPTNPTUIHelper::showWithErrorCode(int code, int maxCount, int errNo, const std::optional<std::string>& webURL)
{
    // Tested before the edition's hook, so showWithErrorCodePSO isn't asked about this code.
    if (code == kNeedsUpdateCode) {
        if (auto root = ptmanagers::loader())
            root->showUpdateWindow();
        return;
    }
    // YES means that the edition has dealt with the error, so no further window may open.
    if (showWithErrorCodePSO())
        return;
    const std::string message = getInfoFromErrorCode(code, maxCount, errNo);
    VPLoginWindowController* login = loginController();
    const bool newVersion = login && login->isNewVersionAvailable();
    const bool remindKey = base::UserDefaults::standardUserDefaults()->boolForKey(kExitMeetingRemindKey);
    // The update is offered only when a newer version exists and the remind key is off; with the
    // key on, even a newer version leads to the error window. newVersion also implies that login
    // isn't null, which the call at the end relies on.
    if (!newVersion || remindKey) {
        if (m_errorWindowController)
            m_errorWindowController->showWithErrorCode(code, maxCount, errNo, webURL);
        return;
    }
    if (code == kNeedsSpecifiedAccountCode)
        VPPTUtilHelper::sharedHelper()->forceLeavingCurrentConference();
    login->showUpdateWindowWithInfo(message);
}

// Tries the shared texts first, then the account text for code 23, and last a general sentence. In
// English, code 9 with a limit of 100 gives "a maximum of 100 participants", and a code with no
// text of its own, such as 50, ends in "Error code : 50".
std::string VPTNPTUIHelper::getInfoFromErrorCode(int code, int maxCount, int errNo)
{
    if (const std::optional<std::string> key = meeting_error_text_key(code, errNo)) {
        if (code == kDeclinedRegistrationCode)
            return *key;
        // The lookup comes before the filling, because the string table is keyed by the text with
        // "%d" still in it.
        return fill_number_placeholder(VPBundleHelper::localizedString(*key),
                                       meeting_error_text_number(code, maxCount, errNo));
    }
    if (code == kNeedsSpecifiedAccountCode)
        return VPBundleHelper::localizedString(kSpecifiedAccountText);
    return fill_number_placeholder(VPBundleHelper::localizedString(kUnexpectedErrorText), code);
}

void VPTNPTUIHelper::cleanup()
{
    // The observers go first, so that no notification starts a new prompt while the window is
    // taken down. A second run, such as the destructor's after an explicit call, finds a null
    // pointer and skips the window.
    m_subscriptions.cancelAll();
    if (m_errorWindowController)
        m_errorWindowController->cleanUp();
    m_errorWindowController.reset();
}
