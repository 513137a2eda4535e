/*
 * Carries out meeting scheme URLs through a table that pairs command texts with handlers.
 * dispatchURLCommand picks the handler; a command that needs an account while nobody is signed in
 * is kept in m_cachedURLAction, and handleURLActionAfterLogin dispatches it again. That slot holds
 * one URL, so a later command replaces the one waiting. Settings commands wait separately in
 * m_arrayCachedSettingAction while m_isConfUICreated is unset, and setCachedSettings replays them
 * in order. Meeting and sign-in state is asked of the app helper when a command needs it, not
 * stored here.
 */
#include "phone/VMCorvaneInteractionMgr.h"

#include <optional>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Log.h"
#include "core/PTManagers.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "phone/corvane/CorvaneSettingsCommand.h"
#include "phone/corvane/CorvaneURLText.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/Window.h"

// The partner softphone's commands: each handler finds its own prefix again,
// reads its parameters in the order given, answers a refusal with an error
// report and otherwise acts through the pre-meeting adapters and windows.

namespace {

using Text = std::optional<std::string>;

// isInMeeting accepts this status alone, so any other one counts as not in a meeting.
constexpr uint32_t kInMeetingCallStatus = 2;
// Of the results that starting a group call can give, startMeetingAsSignedInUser reports just this
// one.
constexpr int kClientIncompatibleResult = 8;

std::string prefixOf(const char* command) { return std::string(corvane_url::kMeetingScheme) + command; }

Text valueOf(const std::string& content, const char* key) { return corvane_url::getValueByKey(key, content); }

// None stands both for a missing parameter and for one that cannot be decoded, so a broken
// DisplayName is reported as No_Display_Name.
Text decodedValueOf(const std::string& content, const char* key)
{
    const Text raw = valueOf(content, key);
    return raw ? corvane_url::decoded(*raw) : std::nullopt;
}

// The content after the command's prefix; none when the prefix is missing
// or, for a command that reads parameters, nothing follows it.
Text commandContent(const std::string& url, const char* command, bool needsParameters)
{
    Text content = corvane_url::contentAfter(url, prefixOf(command));
    if (!content || (needsParameters && content->empty()))
        return std::nullopt;
    return content;
}

// A meeting number as its leading digits read it ("123abc" is 123).
int64_t meetingNumber(const std::string& text) { return base::Value(text).longLongValue(); }

VPPTAppHelperAdapter* appHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }

} // namespace

// Compared from the top by prefix, and the first match wins. None of these texts starts another:
// the "?" keeps "set?" apart from "setConfigurationOptions?". A new text that is the start of a
// longer one must stand below it.
const VMCorvaneInteractionMgr::Command VMCorvaneInteractionMgr::kCommands[] = {
    { "start", &VMCorvaneInteractionMgr::handleStartMeeting },
    { "join", &VMCorvaneInteractionMgr::handleJoinMeeting },
    { "request?Data=meetingState", &VMCorvaneInteractionMgr::handleRequestMeetingState },
    { "display?Screen=settings", &VMCorvaneInteractionMgr::handleDisplaySettings },
    { "display?Screen=scheduler", &VMCorvaneInteractionMgr::handleDisplayScheduler },
    { "display?Screen=meeting", &VMCorvaneInteractionMgr::handleDisplayMeetingWindow },
    { "display?Screen=scheduled", &VMCorvaneInteractionMgr::handleDisplayMeetingList },
    { "display?Screen=recorded", &VMCorvaneInteractionMgr::handleDisplayRecordList },
    { "exit", &VMCorvaneInteractionMgr::handleExit },
    { "authenticate", &VMCorvaneInteractionMgr::handleAuthenticate },
    { "setConfigurationOptions?", &VMCorvaneInteractionMgr::handleSetSettings },
    { "set?", &VMCorvaneInteractionMgr::handleSet },
    { "pairing?", &VMCorvaneInteractionMgr::handlePairing },
    { "roomCallOut?", &VMCorvaneInteractionMgr::handleRoomCallOut },
    { "dialOut?action=call", &VMCorvaneInteractionMgr::handleCallOut },
    { "dialOut?action=cancel", &VMCorvaneInteractionMgr::handleCallOutCancel },
    { "meetingCmd?", &VMCorvaneInteractionMgr::handleActionsInMeeting },
};

void VMCorvaneInteractionMgr::dispatchURLCommand(const std::string& url)
{
    // A URL that matches no entry is ignored without an error report.
    for (const Command& command : kCommands) {
        if (url.starts_with(prefixOf(command.command))) {
            (this->*command.handler)(url);
            return;
        }
    }
}

// ---- State of the pre-meeting side ----

bool VMCorvaneInteractionMgr::isInMeeting()
{
    VPPTAppHelperAdapter* app = appHelper();
    return app && app->getCallStatus() == kInMeetingCallStatus;
}

bool VMCorvaneInteractionMgr::isSignedIn()
{
    VPPTAppHelperAdapter* app = appHelper();
    return app && app->canAccessVelaWebservice();
}

std::string VMCorvaneInteractionMgr::activeMeetingNumberText()
{
    VPPTAppHelperAdapter* app = appHelper();
    // No helper and no active meeting both give an empty text, which handlePairing relies on.
    const std::optional<int64_t> number = app ? app->GetActiveMeetingNo() : std::nullopt;
    return number ? std::to_string(*number) : std::string();
}

// ---- Signing in for the softphone ----

void VMCorvaneInteractionMgr::signInOnCorvanesBehalf(const std::string& url, const std::string& directoryNumber,
                                                     const std::string& encrypted, const std::string& vanityURL)
{
    // Stored before the check below, so a command that arrives during a running sign-in is still
    // kept for handleURLActionAfterLogin.
    m_cachedURLAction = url;
    VPPTAppHelperAdapter* app = appHelper();
    if (app && app->isAuthenticating())
        return;
    corvaneLogin(directoryNumber, encrypted, vanityURL);
}

// The business layer builds no partner login address, so the login window
// is handed nil and the partner sign-in cannot complete.
void VMCorvaneInteractionMgr::corvaneLogin(const std::string& directoryNumber, const std::string& encrypted, const std::string& vanityURL)
{
    VPPTAppHelperAdapter* app = appHelper();
    const Text loginURL = app ? app->getCorvaneLoginURL(directoryNumber, encrypted, vanityURL) : std::nullopt;
    if (auto login = ptmanagers::loginController())
        login->corvaneLoginWithFullURL(loginURL);
}

void VMCorvaneInteractionMgr::handleURLActionAfterLogin()
{
    m_isExitingByAPI = false;
    // The slot is emptied before the command runs again, because a handler may fill it anew, as
    // handleStartMeeting does when the signed-in number is not the one asked for.
    const std::string cached = std::exchange(m_cachedURLAction, std::string());
    // A waiting command is dropped when the login left no signed-in account.
    if (cached.empty())
        displayCorvaneWhenLoggedIn();
    else if (isSignedIn())
        dispatchURLCommand(cached);
}

// ---- Meetings ----

void VMCorvaneInteractionMgr::handleStartMeeting(const std::string& url)
{
    const Text content = commandContent(url, "start", true);
    if (!content)
        return;
    // The meeting id is optional and not reported when missing; startMeetingAsSignedInUser then
    // starts a new meeting.
    const Text id = valueOf(*content, "id=");
    const Text displayName = decodedValueOf(*content, "DisplayName=");
    // The order of these checks decides which error the softphone gets when several parameters are
    // missing.
    if (!displayName)
        return (void)reportErrorToCorvane("badRequest", "start", "No_Display_Name");
    const Text encrypted = valueOf(*content, "Encrypted=");
    if (!encrypted)
        return (void)reportErrorToCorvane("badRequest", "start", "No_Encrypted");
    const Text directoryNumber = valueOf(*content, "DirectoryNumber=");
    if (!directoryNumber)
        return (void)reportErrorToCorvane("badRequest", "start", "No_Directory_Number");
    const Text vanityURL = decodedValueOf(*content, "VanityURL=");
    if (!vanityURL)
        return (void)reportErrorToCorvane("badRequest", "start", "No_Vanity_URL");
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const Text ownNumber = profile ? profile->getCorvanePhoneNumber() : std::nullopt;
    // Being signed in is not enough: the account must carry the number given in the command.
    // `directoryNumber` holds a value here, so an account without a number does not match and goes
    // through the sign-in.
    if (isSignedIn() && ownNumber == directoryNumber)
        startMeetingAsSignedInUser(id.value_or(""), *displayName);
    else
        signInOnCorvanesBehalf(url, *directoryNumber, *encrypted, *vanityURL);
}

// Runs with an account that handleStartMeeting has matched. Without an id it starts a meeting with
// nobody invited, which is refused during another meeting; with an id it joins that meeting, or
// first asks the user about switching if one is running.
void VMCorvaneInteractionMgr::startMeetingAsSignedInUser(const std::string& id, const std::string& displayName)
{
    VPPTAppHelperAdapter* app = appHelper();
    if (!app)
        return;
    if (id.empty()) {
        if (isInMeeting())
            reportErrorToCorvane("clientError", "start", "Already_In_A_Call");
        else if (app->startGroupVideoCallByJIDs({}, {}, VPBundleHelper::localizedString("INVITE_MESSAGE")) == kClientIncompatibleResult)
            reportErrorToCorvane("clientError", "start", "Client_Incompatible");
        return;
    }
    if (isInMeeting()) {
        auto meeting = app->createMeetingItem(meetingNumber(id), displayName, "");
        auto login = ptmanagers::loginController();
        if (meeting && login)
            login->showSwitchMeetingConfirm(meeting);
        return;
    }
    if (!app->joinMeetingByNumber(meetingNumber(id), displayName))
        reportErrorToCorvane("clientError", "start", "Unknown");
}

void VMCorvaneInteractionMgr::handleJoinMeeting(const std::string& url)
{
    const Text content = commandContent(url, "join", true);
    if (!content)
        return;
    // The two checks serve only the error report: the values found are discarded and the whole URL
    // goes to the app helper. No sign-in is asked for here.
    if (!valueOf(*content, "id="))
        return (void)reportErrorToCorvane("badRequest", "join", "No_Meeting_ID");
    if (!decodedValueOf(*content, "DisplayName="))
        return (void)reportErrorToCorvane("badRequest", "join", "No_Display_Name");
    if (VPPTAppHelperAdapter* app = appHelper())
        app->HandleExternalSchemaAction(url);
}

void VMCorvaneInteractionMgr::handleRequestMeetingState(const std::string& url)
{
    // The number in the report is empty when no meeting is active.
    if (commandContent(url, "request?Data=meetingState", false))
        reportMeetingStatetoCorvane(activeMeetingNumberText(), isInMeeting() ? "true" : "false");
}

// ---- Windows ----

void VMCorvaneInteractionMgr::handleDisplaySettings(const std::string& url)
{
    if (!commandContent(url, "display?Screen=settings", false))
        return;
    if (auto login = ptmanagers::loginController())
        login->openSettingWindow(0);
}

void VMCorvaneInteractionMgr::handleDisplayScheduler(const std::string& url)
{
    const Text content = commandContent(url, "display?Screen=scheduler", true);
    if (!content)
        return;
    const Text encrypted = valueOf(*content, "Encrypted=");
    if (!encrypted)
        return (void)reportErrorToCorvane("badRequest", "scheduler", "No_Encrypted");
    const Text directoryNumber = valueOf(*content, "DirectoryNumber=");
    if (!directoryNumber)
        return (void)reportErrorToCorvane("badRequest", "scheduler", "No_Directory_Number");
    const Text vanityURL = decodedValueOf(*content, "VanityURL=");
    if (!vanityURL)
        return (void)reportErrorToCorvane("badRequest", "scheduler", "No_Vanity_URL");
    // Unlike handleStartMeeting this accepts any signed-in account and does not compare its number
    // with the command's.
    if (!isSignedIn())
        return signInOnCorvanesBehalf(url, *directoryNumber, *encrypted, *vanityURL);
    if (auto main = ptmanagers::mainWindowController())
        main->scheduleMeeting();
}

void VMCorvaneInteractionMgr::handleDisplayMeetingWindow(const std::string& url)
{
    if (!commandContent(url, "display?Screen=meeting", false))
        return;
    if (!isInMeeting())
        return (void)reportErrorToCorvane("badRequest", "DisplayMeeting", "Not_In_Meeting");
    if (auto main = ptmanagers::mainWindowController())
        main->hangout();
}

void VMCorvaneInteractionMgr::handleDisplayMeetingList(const std::string& url)
{
    if (commandContent(url, "display?Screen=scheduled", false))
        showMeetingListForCommand(url, false);
}

void VMCorvaneInteractionMgr::handleDisplayRecordList(const std::string& url)
{
    if (commandContent(url, "display?Screen=recorded", false))
        showMeetingListForCommand(url, true);
}

void VMCorvaneInteractionMgr::showMeetingListForCommand(const std::string& url, bool recordings)
{
    // The list commands read no sign-in parameters, so a token is requested instead of calling
    // corvaneLogin. While a sign-in is already running the command just waits in the slot.
    if (!isSignedIn()) {
        m_cachedURLAction = url;
        VPPTAppHelperAdapter* app = appHelper();
        if (!app || !app->isAuthenticating())
            requestTokenFromCorvane();
        return;
    }
    auto lists = ptmanagers::meetingListController();
    VPMeetingListMainController* list = lists ? lists->meetingListController() : nullptr;
    if (!list)
        return (void)reportErrorToCorvane("badRequest", recordings ? "DisplayRecordList" : "DisplayMeetingList",
                                          "MainWindow_NotAvailable");
    // Comes before the lists are filled, and a missing main window does not stop them.
    if (auto main = ptmanagers::mainWindowController(); main && main->window())
        main->window()->makeKeyAndOrderFront();
    if (recordings)
        return list->showRecordList();
    // The list is shown and the animation started before the refresh is asked for, so the wait for
    // new data is visible from its start.
    list->showUpcomingMeetingList();
    list->startLoadingAnimation();
    lists->refreshMeetingList();
}

// ---- The application ----

void VMCorvaneInteractionMgr::handleExit(const std::string& url)
{
    if (!commandContent(url, "exit", false))
        return;
    // Set before terminate, so that code run during the shutdown can tell this exit from others;
    // handleURLActionAfterLogin clears it.
    m_isExitingByAPI = true;
    if (auto* application = ui::Application::sharedApplication())
        application->terminate();
}

void VMCorvaneInteractionMgr::handleAuthenticate(const std::string& url)
{
    const Text content = commandContent(url, "authenticate", true);
    if (!content)
        return;
    const Text encrypted = valueOf(*content, "Encrypted=");
    if (!encrypted)
        return (void)reportErrorToCorvane("badRequest", "authenticate", "No_Encrypted");
    const Text directoryNumber = valueOf(*content, "DirectoryNumber=");
    if (!directoryNumber)
        return (void)reportErrorToCorvane("badRequest", "authenticate", "No_Directory_Number");
    const Text vanityURL = decodedValueOf(*content, "VanityURL=");
    if (!vanityURL)
        return (void)reportErrorToCorvane("badRequest", "authenticate", "No_Vanity_URL");
    // The command is not put in m_cachedURLAction: signing in is all it asks, and repeating it
    // afterwards would sign in again.
    corvaneLogin(*directoryNumber, *encrypted, *vanityURL);
    // With a command waiting, handleURLActionAfterLogin has that one to act on, so the launch
    // display is left out.
    if (m_cachedURLAction.empty())
        displayCorvaneWhenLaunch();
}

// ---- Settings ----

void VMCorvaneInteractionMgr::handleSetSettings(const std::string& url)
{
    if (!commandContent(url, "setConfigurationOptions?", true))
        return;
    // While the flag is unset the URL is queued unchecked; an invalid one is reported only when it
    // is replayed.
    if (!m_isConfUICreated)
        return m_arrayCachedSettingAction.push_back(url);
    if (!setSettings(url))
        reportErrorToCorvane("badRequest", "setConfigurationOptions", "Param_Not_Valid");
}

// This object goes along as sender, so the hideNonVideoParticipants notification names the manager
// as its source.
bool VMCorvaneInteractionMgr::setSettings(const std::string& url) { return m_settingsCommand->apply(url, base::Value(self<VMCorvaneInteractionMgr>())); }

void VMCorvaneInteractionMgr::setCachedSettings()
{
    // Taken out as a whole before the loop: if m_isConfUICreated is still unset, handleSetSettings
    // pushes each URL back to the member, which must not be the vector being walked.
    const std::vector<std::string> cached = std::exchange(m_arrayCachedSettingAction, {});
    for (const std::string& url : cached)
        if (!url.empty())
            handleSetSettings(url);
}

void VMCorvaneInteractionMgr::handleSet(const std::string& url)
{
    const Text content = commandContent(url, "set?", true);
    if (!content)
        return;
    const Text hold = valueOf(*content, "hold=");
    // Sent on as the raw text; what counts as a hold is for the observers of kSetHoldNotification
    // to decide.
    if (!hold)
        return (void)reportErrorToCorvane("badRequest", "set", "No_Hold");
    VPPTSinkEventHandler::notifyObject(kSetHoldNotification, base::Value(*hold));
}

// ---- Rooms and phones ----

void VMCorvaneInteractionMgr::handlePairing(const std::string& url)
{
    const Text content = commandContent(url, "pairing?", true);
    if (!content)
        return;
    const Text id = valueOf(*content, "id=");
    if (!id)
        return (void)reportErrorToCorvane("badRequest", "pairing", "No_Meeting_ID");
    const Text code = valueOf(*content, "pairingCode=");
    if (!code)
        return (void)reportErrorToCorvane("badRequest", "pairing", "No_Pair_Code");
    // These three are needed only for signing in, so a missing one is no error; it leads to the
    // token request at the end.
    const Text encrypted = valueOf(*content, "Encrypted=");
    const Text directoryNumber = valueOf(*content, "DirectoryNumber=");
    const Text vanityURL = decodedValueOf(*content, "VanityURL=");
    // A comparison of texts: "0123" is not taken for the active meeting 123. Without an active
    // meeting the other side is empty, and `id` is not, so they differ.
    const bool isActiveMeeting = *id == activeMeetingNumberText();
    // The meeting that is already running can be paired without an account.
    if (isSignedIn() || isActiveMeeting) {
        VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
        if (!meetings || !meetings->sendMeetingParingCode(meetingNumber(*id), *code, isActiveMeeting))
            reportErrorToCorvane("pairingError", "pairing", "Pairing_Error");
        return;
    }
    // Any other meeting needs an account, so the command waits for the sign-in, as in
    // signInOnCorvanesBehalf.
    m_cachedURLAction = url;
    VPPTAppHelperAdapter* app = appHelper();
    if (app && app->isAuthenticating())
        return;
    if (!encrypted || !directoryNumber || !vanityURL)
        requestTokenFromCorvane();
    else
        corvaneLogin(*directoryNumber, *encrypted, *vanityURL);
}

// The first refusal's Action is "pairing", as the softphone knows it.
void VMCorvaneInteractionMgr::handleRoomCallOut(const std::string& url)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util || !util->isH323Enabled())
        return (void)reportErrorToCorvane("badRequest", "pairing", "323_Not_Enabled");
    const Text content = commandContent(url, "roomCallOut?", true);
    if (!content)
        return;
    if (!isInMeeting())
        return (void)reportErrorToCorvane("badRequest", "roomCallOut", "Not_In_Meeting");
    const Text roomIP = valueOf(*content, "roomIP=");
    // Uses percentDecoded rather than decoded, so a "+" in the address stays. A broken escape
    // gives an empty address, as does a missing parameter, and the call is still handed to the
    // adapter.
    const std::string address = roomIP ? corvane_url::percentDecoded(*roomIP).value_or("") : std::string();
    VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    if (!meetings
        || !meetings->callOutRoomDevice(valueOf(*content, "roomName=").value_or(""), address,
                                        valueOf(*content, "e164Num=").value_or(""), valueOf(*content, "roomType=").value_or("")))
        reportErrorToCorvane("pairingError", "roomCallOut", "RoomCallOut_Error");
}

void VMCorvaneInteractionMgr::handleCallOut(const std::string& url)
{
    // The state is tested before the parameters are read, so a refusal for being outside a meeting
    // or for a call already going out comes first. Name and number may be missing; they are handed
    // on as none.
    VPPTAppHelperAdapter* app = appHelper();
    if (!app)
        return (void)reportErrorToCorvane("dialoutError", "dialOut", "DialOut_Error");
    if (!isInMeeting())
        return (void)reportErrorToCorvane("dialoutError", "dialOut", "DialOut_NotInMeeting");
    int status = 0;
    if (app->isCallOutInProgress(&status))
        return (void)reportErrorToCorvane("dialoutError", "dialOut", "DialOut_AnotherCallInProgress");
    const Text content = commandContent(url, "dialOut?action=call", true);
    if (!content)
        return;
    if (!app->inviteCallOutUserWithName(decodedValueOf(*content, "username="), decodedValueOf(*content, "number=")))
        reportErrorToCorvane("dialoutError", "dialOut", "DialOut_Error");
}

void VMCorvaneInteractionMgr::handleCallOutCancel(const std::string& url)
{
    if (!commandContent(url, "dialOut?action=cancel", false))
        return;
    VPPTAppHelperAdapter* app = appHelper();
    if (!app)
        return (void)reportErrorToCorvane("dialoutError", "dialOutCancel", "DialOut_Error");
    int status = 0;
    if (!app->isCallOutInProgress(&status))
        return (void)reportErrorToCorvane("dialoutError", "dialOutCancel", "DialOut_NoCallInProgress");
    // A call reported in progress but with status 0 is answered with an error and not cancelled.
    if (status == 0)
        return (void)reportErrorToCorvane("dialoutError", "dialOutCancel", "DialOut_Error");
    app->cancelCallOut();
}

void VMCorvaneInteractionMgr::handleActionsInMeeting(const std::string& url)
{
    const Text content = commandContent(url, "meetingCmd?", true);
    if (!content)
        return;
    // Only the presence of an action is checked; any value goes on to the app helper with the
    // whole URL.
    const Text action = valueOf(*content, "action=");
    if (!action)
        return (void)reportErrorToCorvane("badRequest", prefixOf("meetingCmd?"), "No_Value");
    base::Log::info("partner", "actionsValue = " + *action);
    if (VPPTAppHelperAdapter* app = appHelper())
        app->HandleExternalSchemaAction(url);
}
