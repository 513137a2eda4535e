/*
 * Translates app notifications into URLs of the softphone's scheme and asks the desktop to open
 * them, which is how the softphone learns of them. init() ties each notification name to a member
 * handler; most handlers read the user information, map codes to fixed words and build a query.
 * The reports meet in callCorvaneURIScheme, which drops them when the softphone can't take them or
 * the exit flag is set. Commands go the other way: a URL arriving in a notification is passed to
 * dispatchURLCommand. Settings cached before a meeting are applied a short delay after the
 * conference window is created.
 */
#include "phone/VMCorvaneInteractionMgr.h"

#include <optional>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "core/VPPTUtilHelper.h"
#include "phone/corvane/CorvaneSettingsCommand.h"
#include "phone/corvane/CorvaneURLText.h"
#include "settings/SettingsNotifications.h"
#include "ui/Workspace.h"

// The bridge's life, the notifications it hears and the reports it opens.
// The commands are in corvane/VMCorvaneCommands.cpp.

namespace {

base::Singleton<VMCorvaneInteractionMgr>& sharedVMCorvaneInteractionMgr()
{
    // A function-local static is built on first use, and C++ makes that initialisation
    // thread-safe. The factory goes through create() and not the bare constructor, so the shared
    // manager has its subscriptions in place.
    static base::Singleton<VMCorvaneInteractionMgr> instance([] { return VMCorvaneInteractionMgr::create(); });
    return instance;
}

constexpr const char* kConfFailNotification = "Noti_Conf_Fail";
constexpr const char* kConfParamKey = "Noti_Conf_Param";
constexpr const char* kConfErrorNumberKey = "Noti_Conf_ErrorNumber";
constexpr const char* kConferenceUIDidCreateNotification = "Noti_ConferenceUIDidCreate";
constexpr const char* kPairingResultNotification = "Noti_Pairing_Result";
constexpr const char* kH323CalloutStatusNotification = "Noti_H323CalloutStatusChanged";
constexpr const char* kCalloutStatusNotification = "Noti_CalloutStatusChanged";
constexpr const char* kParamKey = "param";

// Only joins the scheme and the rest; nothing is escaped here. Callers must escape each variable
// value themselves before it goes into the query.
std::string report(const std::string& rest) { return corvane_url::kCommunicatorScheme + rest; }

// A number, or a text read as one ("12abc" is 12).
std::optional<int64_t> integerIn(const base::Value* value)
{
    // A missing key and a value of another kind both give nullopt, which keeps them apart from a
    // real 0. The callers then choose: confFailedNotification gives up, while the pairing and
    // callout handlers go on with -1.
    if (!value || !(value->isNumber() || value->isString()))
        return std::nullopt;
    return value->longLongValue();
}

// A number or a text of the user information, as text.
std::optional<std::string> textIn(const base::Value* value)
{
    // An empty text still counts as present, so reportDeviceChange stops for a missing device id
    // but not for an empty one.
    if (!value || !(value->isNumber() || value->isString()))
        return std::nullopt;
    return value->stringValue();
}

const base::Value* infoValue(const base::Notification& notification, const char* key)
{
    // A notification may carry no user information at all, which looks the same to callers as a
    // missing key. The pointer is borrowed, so use it only while the notification is alive.
    const auto& info = notification.userInfo();
    return info ? info->find(key) : nullptr;
}

const char* pairingResultText(int64_t result)
{
    // The words are part of the URL the softphone reads, so they must stay as they are. Any code
    // not listed, including the -1 used for a missing result, becomes "pairing_failed".
    switch (result) {
    case 0: return "pairing_success";
    case 3001: return "pairing_meeting_not_exist";
    case 3021: return "pairing_invalid_pairingcode";
    case 3022: return "pairing_no_privilege";
    default: return "pairing_failed";
    }
}

const char* roomCalloutText(int64_t status)
{
    // Only 0, 1 and 2 have their own words. A status of 1 gives "callout_ring", while 3 or the -1
    // for a missing status gives "callout_failed".
    switch (status) {
    case 0: return "callout_success";
    case 1: return "callout_ring";
    case 2: return "callout_timeout";
    default: return "callout_failed";
    }
}

// Null for 0: nothing is reported.
const char* dialOutText(int64_t status)
{
    // The position in the table is the status code: 4 is "busy", 8 is "join_success" and 12 is
    // "call_canceled_fail". Inserting an entry in the middle would shift the meaning of the codes
    // after it, so add new ones at the end.
    static constexpr const char* texts[] = { nullptr,   "calling",      "ringing", "accept",       "busy",
                                             "not_available", "user_hangup", "other_fail", "join_success", "timeout",
                                             "start_cancel",  "call_canceled_success", "call_canceled_fail" };
    // The range is checked before the table is read. With 13 entries, 13 and above as well as
    // negative codes become "other_fail"; that includes the -1 for a missing status, so a missing
    // status is reported while 0 is not.
    if (status < 0 || status >= static_cast<int64_t>(std::size(texts)))
        return "other_fail";
    return texts[status];
}

const char* joinFailureReason(int64_t code)
{
    // Several codes may share one reason: 3, 6 and 11 are all "Server_Error". Codes without a case
    // still produce a report, as "Error_Unknown".
    switch (code) {
    case 1: return "Network_Error";
    case 3:
    case 6:
    case 11: return "Server_Error";
    case 8: return "Meeting_Not_Exist";
    case 9: return "Meeting_Full";
    case 12: return "Meeting_Locked";
    case 13: return "In_Another_Meeting";
    default: return "Error_Unknown";
    }
}

bool corvaneInstalled() { return VMProductBuildMgr::isCorvaneInstalled(); }

} // namespace

std::shared_ptr<VMCorvaneInteractionMgr> VMCorvaneInteractionMgr::create()
{
    // init() runs only after the shared pointer owns the object, because observe() takes a weak
    // reference to the manager and needs that owner to exist. Moving the init() call into the
    // constructor would break this.
    std::shared_ptr<VMCorvaneInteractionMgr> manager(new VMCorvaneInteractionMgr());
    manager->init();
    return manager;
}

// The raw pointer stays owned by the singleton. Don't delete it, and don't keep it across
// setSharedForTesting, which puts another instance in its place.
VMCorvaneInteractionMgr* VMCorvaneInteractionMgr::sharedVMCorvaneMgr() { return sharedVMCorvaneInteractionMgr().get(); }

void VMCorvaneInteractionMgr::setSharedForTesting(std::shared_ptr<VMCorvaneInteractionMgr> instance)
{
    sharedVMCorvaneInteractionMgr().setForTesting(std::move(instance));
}

VMCorvaneInteractionMgr::~VMCorvaneInteractionMgr()
{
    // Cancels the observers and any pending cached-settings delay before the members they work on
    // are destroyed.
    m_subscriptions.cancelAll();
    m_arrayCachedSettingAction.clear();
}

void VMCorvaneInteractionMgr::init()
{
    // Built before the first subscription, so it is already there when the first notification
    // arrives.
    m_settingsCommand = std::make_unique<CorvaneSettingsCommand>();
    observe(kURLCommandNotification, &VMCorvaneInteractionMgr::onVelaAMCalled);
    observe(kCancelLeaveMeetingNotification, &VMCorvaneInteractionMgr::onVelaAMCancelLeaveMeeting);
    observe(kConfFailNotification, &VMCorvaneInteractionMgr::confFailedNotification);
    observe(kConferenceUIDidCreateNotification, &VMCorvaneInteractionMgr::onConfInstanceDidCreated);
    observe(kWillTerminateNotification, &VMCorvaneInteractionMgr::onVelaWillTerminate);
    observe(kPairingResultNotification, &VMCorvaneInteractionMgr::pairCodeStatusChanged);
    observe(kH323CalloutStatusNotification, &VMCorvaneInteractionMgr::h323CalloutStatusChanged);
    observe(kWaitingForHostNotification, &VMCorvaneInteractionMgr::onWaitingForHost);
    observe(kCalloutStatusNotification, &VMCorvaneInteractionMgr::onCalloutStatusChanged);
    observe(kNotiConfChangeSpeaker, &VMCorvaneInteractionMgr::reportChangeMeetingAudioPlaybackDevice);
    observe(kNotiConfChangeCamera, &VMCorvaneInteractionMgr::reportChangeMeetingVideoCaptureDevice);
    observe(kNotiConfChangeMic, &VMCorvaneInteractionMgr::reportChangeMeetingAudioCaptureDevice);
}

void VMCorvaneInteractionMgr::observe(const char* name, void (VMCorvaneInteractionMgr::*handler)(const base::Notification&))
{
    // The callback holds only a weak reference, so a subscription doesn't keep the manager alive.
    // lock() turns it into a strong one for the length of the handler; if the manager is gone, the
    // notification is ignored.
    auto weak = weakSelf<VMCorvaneInteractionMgr>();
    m_subscriptions.observe(name, nullptr, [weak, handler](const base::Notification& notification) {
        if (auto manager = weak.lock())
            ((*manager).*handler)(notification);
    });
}

// ---- Notifications ----

void VMCorvaneInteractionMgr::onVelaAMCalled(const base::Notification& notification)
{
    // The URL is the notification's object, not an entry in its user information. An object that
    // isn't text, or is empty, is ignored.
    const std::string* url = notification.object().string();
    if (url && !url->empty())
        dispatchURLCommand(*url);
}

void VMCorvaneInteractionMgr::onConfInstanceDidCreated(const base::Notification&)
{
    // The flag changes at once, but the cached settings wait for kCachedSettingsDelay. The delay
    // belongs to m_subscriptions, so destroying the manager cancels it, and the weak reference
    // covers a callback that still gets through.
    m_isConfUICreated = true;
    auto weak = weakSelf<VMCorvaneInteractionMgr>();
    m_subscriptions.afterDelay(kCachedSettingsDelay, [weak] {
        if (auto manager = weak.lock())
            manager->setCachedSettings();
    });
}

void VMCorvaneInteractionMgr::onVelaWillTerminate(const base::Notification&) { requestCorvaneToExit(); }

void VMCorvaneInteractionMgr::confFailedNotification(const base::Notification& notification)
{
    const std::optional<int64_t> code = integerIn(infoValue(notification, kConfParamKey));
    // Both keys must be present, although only the code in kConfParamKey is used; the error
    // number's value is never read. A code of 9 is reported as a failed "join" with the reason
    // "Meeting_Full".
    if (!corvaneInstalled() || !code || !infoValue(notification, kConfErrorNumberKey))
        return;
    reportErrorToCorvane("joinMeetingError", "join", joinFailureReason(*code));
}

void VMCorvaneInteractionMgr::pairCodeStatusChanged(const base::Notification& notification)
{
    if (!corvaneInstalled())
        return;
    // Missing entries don't stop the report: without a result it says "pairing_failed", and
    // without a meeting ID the id is empty. The result word is a fixed literal and goes in as it
    // is, while the ID comes from outside and is escaped.
    const int64_t result = integerIn(infoValue(notification, "result")).value_or(-1);
    const std::string meetingID = textIn(infoValue(notification, "meetingID")).value_or("");
    callCorvaneURIScheme(report("pairingRet?result=") + pairingResultText(result) + "&id=" + corvane_url::escaped(meetingID));
}

void VMCorvaneInteractionMgr::h323CalloutStatusChanged(const base::Notification& notification)
{
    if (!corvaneInstalled())
        return;
    const int64_t status = integerIn(infoValue(notification, kParamKey)).value_or(-1);
    callCorvaneURIScheme(report("calloutRet?status=") + roomCalloutText(status));
}

void VMCorvaneInteractionMgr::onWaitingForHost(const base::Notification& notification)
{
    if (corvaneInstalled())
        reportWaitingForHost(textIn(infoValue(notification, "meetingID")).value_or(""));
}

void VMCorvaneInteractionMgr::onCalloutStatusChanged(const base::Notification& notification)
{
    if (!corvaneInstalled())
        return;
    // A status of 4 opens "dialOutRet?status=busy". A status of 0 gives null, which has to be
    // tested before it is appended to a string.
    const char* status = dialOutText(integerIn(infoValue(notification, kParamKey)).value_or(-1));
    if (status)
        callCorvaneURIScheme(report("dialOutRet?status=") + status);
}

void VMCorvaneInteractionMgr::reportChangeMeetingAudioPlaybackDevice(const base::Notification& notification)
{
    reportDeviceChange("audioPlaybackDevice", notification);
}

void VMCorvaneInteractionMgr::reportChangeMeetingVideoCaptureDevice(const base::Notification& notification)
{
    reportDeviceChange("videoCaptureDevice", notification);
}

void VMCorvaneInteractionMgr::reportChangeMeetingAudioCaptureDevice(const base::Notification& notification)
{
    reportDeviceChange("audioCaptureDevice", notification);
}

void VMCorvaneInteractionMgr::reportDeviceChange(const char* kind, const base::Notification& notification)
{
    // Without a device id there is nothing useful to tell, so no report is made. The three
    // handlers above differ only in the kind they pass, which becomes the Type value.
    const std::optional<std::string> device = textIn(infoValue(notification, kParamDeviceId));
    if (!device)
        return;
    callCorvaneURIScheme(report("changeDeviceNotification?Type=") + kind + "&id=" + corvane_url::escaped(*device));
}

// ---- From the pre-meeting sink ----

void VMCorvaneInteractionMgr::meetingStatusChanged(const std::string& meetingNumber, bool inMeeting)
{
    // The flag is passed on as text because reportMeetingStatetoCorvane puts it in the URL and
    // compares it with "true". Any other spelling would leave out the room connector.
    if (isPartnerEdition())
        reportMeetingStatetoCorvane(meetingNumber, inMeeting ? "true" : "false");
}

void VMCorvaneInteractionMgr::reportUserStateToCorvane(const std::string& state, const std::string&)
{
    callCorvaneURIScheme(report("userState?status=") + corvane_url::escaped(state));
}

void VMCorvaneInteractionMgr::reportMeetingCmdRetToCorvane(const std::string& result)
{
    // The result is appended unescaped, since escaping it whole would also change the "=" and "&"
    // of a ready-made query. Whoever builds it must escape the values inside it.
    if (!result.empty())
        callCorvaneURIScheme(report("meetingCmdRet?") + result);
}

// ---- Reports and requests ----

bool VMCorvaneInteractionMgr::reportErrorToCorvane(const std::string& errorType, const std::string& action, const std::string& reason)
{
    using corvane_url::escaped;
    // Each value is escaped separately, so an "&" or "=" inside a reason can't be read as the
    // start of another field.
    return callCorvaneURIScheme(report("error?ErrorType=") + escaped(errorType) + "&Action=" + escaped(action)
                                + "&Reason=" + escaped(reason));
}

// The room connector is the meeting's H.323 gateway, its alternatives joined by "or".
bool VMCorvaneInteractionMgr::reportMeetingStatetoCorvane(const std::string& meetingID, const std::string& inMeeting)
{
    // The basic report is complete at this point. If the helper is missing or gives no gateway, it
    // still goes out, only without the RoomConnector field.
    std::string url = report("meetingState?InMeeting=") + corvane_url::escaped(inMeeting) + "&id=" + corvane_url::escaped(meetingID);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    std::string callIn, gateway, tollFree;
    int32_t phoneID = 0;
    int64_t accessCode = 0;
    // The order of the tests matters: the helper is checked for null before it is used, and the
    // conference details are fetched only for a meeting in progress. The call fills five values,
    // of which only the gateway is used.
    if (util && util->isH323Enabled() && inMeeting == "true"
        && util->getTeleConfInfoWithCallinNo(callIn, gateway, phoneID, accessCode, tollFree) && !gateway.empty()) {
        std::string connector;
        // No spaces are put around the word: "gw1;gw2" becomes "gw1orgw2". The replacement comes
        // before escaping, which might otherwise change the semicolons first.
        for (char c : gateway)
            connector += c == ';' ? std::string("or") : std::string(1, c);
        url += "&RoomConnector=" + corvane_url::escaped(connector);
    }
    return callCorvaneURIScheme(url);
}

bool VMCorvaneInteractionMgr::reportWaitingForHost(const std::string& meetingID)
{
    if (!corvaneInstalled())
        return false;
    return callCorvaneURIScheme(report("conferenceState?JoiningBeforeHost=true&ID=") + corvane_url::escaped(meetingID));
}

// In other editions the && stops before anything is sent. True means only that the desktop
// accepted the URL, not that a token has come back.
bool VMCorvaneInteractionMgr::requestTokenFromCorvane() { return isPartnerEdition() && requestCorvaneLoginCredential(); }

bool VMCorvaneInteractionMgr::requestCorvaneLoginCredential() { return callCorvaneURIScheme(report("authenticate")); }

void VMCorvaneInteractionMgr::requestCorvaneToExit()
{
    if (m_isExitingByAPI || !corvaneInstalled())
        return;
    callCorvaneURIScheme(report("exit"));
}

// The meeting window leaves full screen first, so the softphone's dialog is seen.
void VMCorvaneInteractionMgr::openCorvaneAddParticipantsDialog(const std::string& meetingID)
{
    // Full screen is left only if some application handles the scheme; otherwise the meeting
    // window would shrink with no dialog to show for it. The request is posted before the URL is
    // opened.
    if (isCorvaneURLSupported()) {
        if (auto* center = base::NotificationCenter::defaultCenter())
            center->post(kNotiPTRequestConfExitFullScreen);
    }
    callCorvaneURIScheme(report("addParticipants?id=") + corvane_url::escaped(meetingID));
}

bool VMCorvaneInteractionMgr::activateCorvaneApp() { return displayCorvane("main", "Activate", ""); }
bool VMCorvaneInteractionMgr::displayCorvaneWhenLaunch() { return displayCorvane("main", "StartCorvaneMeeting", ""); }
bool VMCorvaneInteractionMgr::displayCorvaneWhenLoggedIn() { return displayCorvane("main", "LoggedIn", ""); }
bool VMCorvaneInteractionMgr::displayCorvaneWhenMeetingEnded() { return displayCorvane("main", "MeetingEnded", ""); }
bool VMCorvaneInteractionMgr::displayCorvaneWhenTrayIconClicked() { return displayCorvane("main", "TrayIconClicked", ""); }
bool VMCorvaneInteractionMgr::displayCorvaneGeneralSettings() { return displayCorvane("settings", "", "meeting"); }
bool VMCorvaneInteractionMgr::displayCorvaneAudioSettings() { return displayCorvane("settings", "", "audio"); }
bool VMCorvaneInteractionMgr::displayCorvaneVideoSettings() { return displayCorvane("settings", "", "video"); }
// This tab is "Meetings", while the general settings use "meeting". They are separate values, so
// don't merge them or change their case.
bool VMCorvaneInteractionMgr::displayCorvaneMeetingsSettings() { return displayCorvane("settings", "", "Meetings"); }

bool VMCorvaneInteractionMgr::displayCorvane(const std::string& screen, const std::string& action, const std::string& tab)
{
    // A screen is required, along with an action or a tab; if both are given, the action wins and
    // the tab is dropped. The arguments "settings", "" and "audio" give
    // "display?Screen=settings&Tab=audio".
    if (screen.empty() || (action.empty() && tab.empty()))
        return false;
    const std::string choice = action.empty() ? "Tab=" + corvane_url::escaped(tab) : "Action=" + corvane_url::escaped(action);
    return callCorvaneURIScheme(report("display?Screen=") + corvane_url::escaped(screen) + "&" + choice);
}

bool VMCorvaneInteractionMgr::isCorvaneURLSupported()
{
    ui::Workspace* workspace = ui::Workspace::sharedWorkspace();
    // An empty list means no application is registered for the scheme. Having no workspace counts
    // the same.
    return workspace && !workspace->applicationsForURLScheme(kCommunicatorScheme).empty();
}

// Without the softphone installed nothing handles its scheme: the desktop is
// not asked on every device or user-state change of an edition without it.
bool VMCorvaneInteractionMgr::callCorvaneURIScheme(const std::string& url)
{
    // The local tests come first, so the desktop is searched for a handler only when the URL could
    // be sent. False covers both a report that was held back and one the desktop refused to open,
    // so callers can't tell them apart.
    if (url.empty() || m_isExitingByAPI || !corvaneInstalled() || !isCorvaneURLSupported())
        return false;
    ui::Workspace* workspace = ui::Workspace::sharedWorkspace();
    return workspace && workspace->openURL(url);
}

// ---- Edition ----

// The editions that run beside the softphone.
bool VMCorvaneInteractionMgr::isPartnerEdition()
{
    // Any one of these builds is enough. The answer gates meetingStatusChanged and
    // requestTokenFromCorvane; the other reports here depend on the softphone being installed, not
    // on the edition.
    return VMProductBuildMgr::isBuildForCorvaneMeeting() || VMProductBuildMgr::isBuildForCorvaneMeetingDev()
        || VMProductBuildMgr::isBuildForPardow() || VMProductBuildMgr::isBuildForHarrowbyMeetingRoom()
        || VMProductBuildMgr::isBuildForFenwix();
}
