// The pre-meeting sink's slots that act on windows, managers and helpers
// directly: sign-in results, update checks, prompts, recordings to convert,
// device changes and the partner softphone.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "QorString.h"
#include "TNPTUI/CTNPTUI.h"
#include "base/DistributedNotificationCenter.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "business/PTAppSinkRecords.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VMDirectShareMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTMediaHelper.h"
#include "core/VPPTSinkEventHandler.h"
#include "emoji/VMDownloadMgr.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMCorvaneInteractionMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "qorlib/Policy.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Workspace.h"

namespace {

constexpr int kPolicyBlockUntrustedCertificates = 38;
constexpr const char* kInvalidVersionKey = "lhInvalidVersion";
constexpr const char* kInvalidVersionNotification = "PeltoOpener unsafe warning notification";

bool hasSinkWrapper() { return get_pt_app_sink_wrapper() != nullptr; }

VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}

VMSIPCallHelper* sipCallHelper()
{
    return ptmanagers::sipCallHelper().get();
}

VMPTUIMgr* uiMgr()
{
    return ptmanagers::ptUIMgr().get();
}

std::optional<std::string> textOrNil(const Qor::CStringT<char>& text) { return stringOrNilFromQorText(text); }

const char* corvaneStateName(uint32_t state)
{
    static constexpr const char* kNames[] = { "none", "audioNone", "voipMuted", "voipUnmuted",
                                              "telMuted", "telUnmuted", "videoOn", "videoOff" };
    return state < std::size(kNames) ? kNames[state] : "";
}

// The existing recordings among the ";"-separated, URL-encoded paths.
std::vector<std::string> existingRecordings(const std::string& paths)
{
    std::vector<std::string> files;
    size_t start = 0;
    while (start <= paths.size()) {
        size_t end = paths.find(';', start);
        if (end == std::string::npos)
            end = paths.size();
        const std::string path = Qor::URL2A(paths.substr(start, end - start).c_str()).str();
        std::error_code error;
        if (!path.empty() && std::filesystem::exists(path, error))
            files.push_back(path);
        start = end + 1;
    }
    return files;
}

} // namespace

void CTNPTUI::OnTranscodeRecordings(const QorString& paths, int64_t fileID)
{
    if (paths.IsEmpty() || !hasSinkWrapper())
        return;
    if (PTTranscodeLauncher* launcher = PTTranscodeLauncher::sharedLauncher())
        launcher->launchTranscodeAppWithFilesArray(existingRecordings(paths.str()), fileID, false);
}

void CTNPTUI::OnPairingResult(int64_t meetingID, uint32_t result)
{
    if (!hasSinkWrapper())
        return;
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post("Noti_Pairing_Result", base::Value(),
                     base::Dictionary { { "meetingID", meetingID }, { "result", static_cast<int32_t>(result) } });
}

// The path goes to the desktop's opener as its one argument, never through a
// shell, so no character of it is interpreted.
void CTNPTUI::OnOpenPath(const QorString& path)
{
    if (path.IsEmpty())
        return;
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace())
        workspace->openFile(std::filesystem::path(path.str()));
}

void CTNPTUI::OnSSOVanityURL(uint32_t, uint32_t result, const QorString& url)
{
    if (!hasSinkWrapper())
        return;
    VPPTSinkEventHandler::asynNotifyDict("Noti_OnQuerySSOVanityUrl",
                                         base::Dictionary { { "result", static_cast<int32_t>(result) }, { "ssoURL", url.str() } });
}

int CTNPTUI::OnCertificateEvent(VelaCertEvent_s* item)
{
    if (!hasSinkWrapper())
        return 0;
    VMPTUIMgr* manager = uiMgr();
    if (VMSecurityMgr* security = manager ? manager->getSecurityMgr() : nullptr) {
        if (Qor::QueryBooleanPolicyValueFromMemory(kPolicyBlockUntrustedCertificates, false))
            security->showSecurityCertBlockAlertWithWithEvent(item);
        else
            security->showSecurityCertAlertWithEvent(item);
    }
    return 1;
}

void CTNPTUI::OnDirectShareStatus(uint32_t status)
{
    VMPTUIMgr* manager = hasSinkWrapper() ? uiMgr() : nullptr;
    if (VMDirectShareMgr* share = manager ? manager->directShareMgr() : nullptr)
        share->shareStautsChanged(status);
}

void CTNPTUI::OnGoogleSignInResult(const QorString& result, uint32_t errorCode, const QorString& errorText)
{
    if (VPLoginWindowController* login = hasSinkWrapper() ? loginController() : nullptr)
        login->sinkLoginGoogle(result.str(), errorCode, errorText.str());
}

void CTNPTUI::OnGoogleRefreshTokenResult(const QorString& result, const QorString& refreshToken, int32_t errorCode,
                                         const QorString& errorText)
{
    if (VPLoginWindowController* login = hasSinkWrapper() ? loginController() : nullptr)
        login->sinkLoginGoogleRefreshToken(result.str(), refreshToken.str(), errorCode, errorText.str());
}

void CTNPTUI::OnFacebookSignInResult(const QorString& result, uint32_t expiresIn, int32_t errorCode, const QorString& errorText)
{
    if (VPLoginWindowController* login = hasSinkWrapper() ? loginController() : nullptr)
        login->sinkLoginFaceBook(result.str(), expiresIn, errorCode, errorText.str());
}

void CTNPTUI::OnIPAddressChanged(const QorString& oldIP, const QorString& newIP)
{
    if (VMSIPCallHelper* sip = hasSinkWrapper() ? sipCallHelper() : nullptr)
        sip->onIPChanged(textOrNil(oldIP), textOrNil(newIP));
}

void CTNPTUI::OnRestrictedDomain(int32_t kind, int32_t code)
{
    VPLoginWindowController* login = hasSinkWrapper() ? loginController() : nullptr;
    if (!login || (kind != 1 && kind != 3))
        return;
    if (code == 6001)
        login->showWebLoginRestrictedDomainAlert();
    else if (code == 6002 || code == 6003)
        login->showWebStartMeetingRestrictedDomainAlert();
}

int CTNPTUI::OnSIPSDKCheckUpdate(const QorString& version, const QorString& downloadURL, const QorString& releaseNote,
                                 const QorString& requestId, int32_t result)
{
    if (!hasSinkWrapper())
        return 0;
    if (VMSIPCallHelper* sip = sipCallHelper())
        sip->onSipCallSDKCheckUpdate(textOrNil(version), textOrNil(downloadURL), textOrNil(releaseNote), textOrNil(requestId), result);
    return 1;
}

int CTNPTUI::OnCheckUpdateResult(const QorString& version, const QorString& downloadURL, const QorString& releaseNote,
                                 const QorString& requestId, uint32_t result)
{
    if (!hasSinkWrapper())
        return 0;
    VMPTUIMgr* manager = uiMgr();
    if (VMDownloadMgr* downloads = manager ? manager->downloadMgr() : nullptr)
        downloads->checkUpdateReturn(textOrNil(version), textOrNil(downloadURL), textOrNil(releaseNote), textOrNil(requestId), result);
    return 1;
}

int CTNPTUI::IsInSIPCall()
{
    VMSIPCallHelper* sip = hasSinkWrapper() ? sipCallHelper() : nullptr;
    return sip && sip->isInSIPCall() ? 1 : 0;
}

void CTNPTUI::OnPrivacyNotice(const QorString& first, const QorString& second)
{
    if (!hasSinkWrapper() || first.IsEmpty() || second.IsEmpty())
        return;
    if (auto loader = ptmanagers::loader())
        loader->ShowPrivacyDialog(first.str(), second.str());
    if (VPLoginWindowController* login = loginController())
        login->hideAllLoginWindows();
}

void CTNPTUI::OnSignOutRequest()
{
    if (!hasSinkWrapper())
        return;
    VPLoginWindowController* login = loginController();
    if (VPMainWindowController* main = login ? login->mainWindowController() : nullptr)
        main->signout();
    else
        VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(false));
}

void CTNPTUI::OnInvalidVersion(const QorString& version)
{
    if (!hasSinkWrapper() || version.IsEmpty())
        return;
    if (base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults()) {
        defaults->setObject(base::Value(version.str()), kInvalidVersionKey);
        defaults->synchronize();
    }
    if (base::DistributedNotificationCenter* center = base::DistributedNotificationCenter::defaultCenter())
        center->postNotification(kInvalidVersionNotification, {}, base::Dictionary { { kInvalidVersionKey, version.str() } });
}

void CTNPTUI::OnCorvaneMeetingStatus(int32_t status, const int64_t* meetingNumber)
{
    if (!hasSinkWrapper())
        return;
    if (VMCorvaneInteractionMgr* corvane = VMCorvaneInteractionMgr::sharedVMCorvaneMgr())
        corvane->meetingStatusChanged(std::to_string(meetingNumber ? *meetingNumber : 0), status == 2);
}

void CTNPTUI::OnCorvaneUserState(const CorvaneUserState_s* state)
{
    if (!hasSinkWrapper() || !state)
        return;
    if (VMCorvaneInteractionMgr* corvane = VMCorvaneInteractionMgr::sharedVMCorvaneMgr())
        corvane->reportUserStateToCorvane(corvaneStateName(state->state), std::to_string(state->userID));
}

void CTNPTUI::OnCorvaneCommandResult(const CorvaneCommandResult_s* result)
{
    if (!hasSinkWrapper() || !result || result->result.IsEmpty())
        return;
    if (VMCorvaneInteractionMgr* corvane = VMCorvaneInteractionMgr::sharedVMCorvaneMgr())
        corvane->reportMeetingCmdRetToCorvane(result->result.str());
}

int CTNPTUI::OnDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle)
{
    if (!hasSinkWrapper())
        return 1;
    if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper())
        media->onDeviceStatusChanged(static_cast<int32_t>(status), param, handle);
    if (auto messages = ptmanagers::imMessageHelper())
        messages->onDeviceStatusChanged(status, param, handle);
    return 1;
}

int CTNPTUI::OnDeviceLevelChanged(uint32_t level, uint32_t, int32_t isMicrophone)
{
    if (!hasSinkWrapper())
        return 1;
    if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper()) {
        if (isMicrophone != 0)
            media->onMicLevelChanged(level);
        else
            media->onSpeakerLevelChanged(level);
    }
    return 1;
}

void CTNPTUI::OnSSOSitesFetched(uint32_t value)
{
    if (hasSinkWrapper())
        VPPTSinkEventHandler::notifyWparamLparam("Noti_Feteched_SSO_Sites", value, 0);
}
