/*
 * Receives conference callbacks and passes them on, as named notifications with a value or
 * dictionary, or as direct calls to the manager concerned. Many callbacks first test isLeaving and
 * drop the event once the meeting is being left; some also test silent mode. Where a callback
 * returns an int, 0 means the event was dropped and 1 that it was accepted, even if the manager it
 * was meant for did not exist. Managers, the loader and the bridge are looked up at each call and
 * checked for null, so callbacks may arrive before or after those objects exist.
 */
#include "TNConfUI/CTNConfUI.h"

#include "VCommonUI/VMMainWindowControllerProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "core/ConfText.h"
#include "core/MeetingManagers.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "qorlib/Logging.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

// Null until a sink is stored here, and again after that sink is destroyed.
CTNConfUI* g_pConfUI = nullptr;

namespace {
// The pointer names a sink the host owns, so a reset of the process state
// between tests forgets it rather than deleting it.
[[maybe_unused]] const bool g_resetRegistered = [] {
    // Runs during static initialization; the bool exists just to give the lambda a place to be
    // called from.
    base::SingletonRegistry::add([] { g_pConfUI = nullptr; });
    return true;
}();

// Bridge event to the pre-meeting side: the cloud-recording storage.
constexpr int32_t kBridgeCloudStorageType = 10;
constexpr int32_t kBridgeCloudStorageSubType = 12;
constexpr uint32_t kSIPStatusChanged = 5;

// A text as a notification value: the string, or no object when empty.
base::Value textValue(const Qor::CStringT<char>& text)
{
    // Receivers must expect a value without a string, because empty text is sent as an empty Value
    // and not as "".
    return text.IsEmpty() ? base::Value() : base::Value(text.str());
}

} // namespace

CTNConfUI* get_conf_ui_sink()
{
    // The assertion reports a call made while no sink is set; the pointer is then returned as it
    // stands.
    QOR_LOG_ASSERT(g_pConfUI);
    return g_pConfUI;
}

CTNConfUI::~CTNConfUI()
{
    // A second InitModule may have put its own sink in g_pConfUI: destroying
    // this older one must not leave the live one unreachable.
    if (g_pConfUI == this)
        g_pConfUI = nullptr;
}

bool CTNConfUI::isInSilentMode()
{
    // Without a helper the answer is false, so events are let through rather than held back.
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

bool CTNConfUI::isMyself(uint32_t userId) const
{
    // As long as the API or its status object is missing, no user counts as oneself.
    auto* status = m_pConfMgrAPI ? m_pConfMgrAPI->GetConfStatusObj() : nullptr;
    return status && status->IsMyself(userId);
}

// The arguments are not looked at: the answer depends on silent mode alone, and nothing is posted.
int CTNConfUI::OnDeviceStatusChanged(uint32_t, uint32_t, uint32_t) { return isInSilentMode() ? 0 : 1; }

int CTNConfUI::OnInvitationSent(const QorString& text)
{
    if (isLeaving())
        return 0;
    VPConfEventHandler::notifyObject("Noti_Invitation_Sent", textValue(text));
    return 1;
}

int CTNConfUI::ShowMeetingUI(bool show)
{
    if (isLeaving())
        return 0;
    // A missing loader is not reported: the result is 1 whether or not a window was shown.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showMeetingUI(show);
    return 1;
}

// ---- Chat and captions ----

int CTNConfUI::OnChatMessage(const QorString& text)
{
    // Chat is held back in silent mode as well as while leaving, and the message is dropped, not
    // queued.
    if (isLeaving() || isInSilentMode())
        return 0;
    VPConfEventHandler::notifyObject("Noti_Chat_OnMessage", textValue(text));
    return 1;
}

void CTNConfUI::OnChatFileSent(const QorString& messageId, uint32_t result)
{
    // Without an id a receiver could not tell which file is meant. There is no isLeaving test
    // here, so results still go out while the meeting is being left.
    if (messageId.IsEmpty())
        return;
    VPConfEventHandler::notifyDict("kNoti_chat_fileSended",
                                   base::Dictionary { { "messageID", messageId.str() }, { "result", result } });
}

void CTNConfUI::OnChatFileProgress(const QorString& messageId, uint32_t ratio, uint32_t completeSize, uint32_t bitPerSecond)
{
    if (messageId.IsEmpty())
        return;
    VPConfEventHandler::notifyDict("kNoti_chat_fileProgressUpdate",
                                   base::Dictionary { { "messageID", messageId.str() }, { "ratio", ratio },
                                                      { "completeSize", completeSize }, { "bitPerSecond", bitPerSecond } });
}

void CTNConfUI::OnChatFileStateChanged(const QorString& text)
{
    if (!text.IsEmpty())
        VPConfEventHandler::notifyObject("kNoti_chat_fileStateChange", base::Value(text.str()));
}

int CTNConfUI::OnClosedCaptionMessage(const QorString& messageId, const QorString& caption)
{
    // An empty caption is refused with 0, whereas a missing caption manager still gives 1.
    if (caption.IsEmpty())
        return 0;
    if (auto captions = managers::closedCaptionMgr())
        captions->ccMessageReceivedWithString(caption.str(), confTextOrNil(messageId));
    return 1;
}

int CTNConfUI::OnClosedCaptionRealtime(const QorString& caption)
{
    // Empty text is passed on here, unlike in OnClosedCaptionMessage, so the manager has to cope
    // with it.
    if (auto captions = managers::closedCaptionMgr())
        captions->ccRealtimeMessageReceived(caption.str());
    return 1;
}

// ---- Join confirmations ----

int CTNConfUI::OnConfirmMeetingInfo(bool result, bool hasPassword, bool hasScreenName)
{
    if (isLeaving())
        return 0;
    VPConfEventHandler::notifyDict("Noti_Conf_ConfirmMeetingInfo",
                                   base::Dictionary { { "Param_Conf_Result", result }, { "Param_Conf_HasPassword", hasPassword },
                                                      { "Param_Conf_HasScreenName", hasScreenName } });
    return 1;
}

int CTNConfUI::OnConfirmPasswordValidateResult(bool result, bool needWait)
{
    if (isLeaving())
        return 0;
    VPConfEventHandler::notifyDict("Noti_Conf_ConfirmPasswordValidateResult",
                                   base::Dictionary { { "Param_Conf_Result", result }, { "Param_Conf_NeedWait", needWait } });
    return 1;
}

int CTNConfUI::OnConfirmMeetingStatus(bool canJoinNow, bool hasScreenName)
{
    if (isLeaving())
        return 0;
    VPConfEventHandler::notifyDict("Noti_Conf_ConfirmMeetingStatus",
                                   base::Dictionary { { "Param_Conf_CanJoinNow", canJoinNow },
                                                      { "Param_Conf_HasScreenName", hasScreenName } });
    return 1;
}

void CTNConfUI::OnPTUserLogin(int32_t code)
{
    // Only code 0 goes further; other codes are ignored without a notification.
    if (code != 0)
        return;
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    // The cast gives null for a missing bridge, a missing controller and a controller of another
    // class alike, so one test below covers them all.
    auto controller = std::dynamic_pointer_cast<VMMainWindowControllerProtocol>(
        bridge ? bridge->vmPMainWindowController() : nullptr);
    if (controller)
        controller->onUserLogin();
}

void CTNConfUI::OnPTLoginSuccess(const QorString& velaId, const QorString& userName, const QorString& snsId, int32_t snsType)
{
    if (isLeaving())
        return;
    // A text that does not come across stays an empty string, so the
    // dictionary always holds all four entries.
    VPConfEventHandler::notifyDict("Noti_PT_LoginSuccess",
                                   base::Dictionary { { "Param_PT_LoginSuccess_VelaID", velaId.str() },
                                                      { "Param_PT_LoginSuccess_UserName", userName.str() },
                                                      { "Param_PT_LoginSuccess_SNSID", snsId.str() },
                                                      { "Param_PT_LoginSuccess_SNSType", snsType } });
}

// ---- Shares, annotation and remote control ----

void CTNConfUI::OnSharedWindowStateChanged(uint32_t event, uint32_t value)
{
    if (isLeaving())
        return;
    // Events other than 0 and 1 keep this name and are still posted.
    const char* name = "Noti_Unknow";
    // For event 1 the value decides: 0 is resumed, 4 posts nothing, and anything else is paused,
    // so event 1 with value 2 posts Noti_Shared_Window_Paused. The test for 4 must stand before
    // the general case, or it would be reported as paused.
    if (event == 0)
        name = "Noti_Shared_Window_Closed";
    else if (event == 1 && value == 4)
        return;
    else if (event == 1)
        name = value == 0 ? "Noti_Shared_Window_Resumed" : "Noti_Shared_Window_Paused";
    // The value is sent, not the event number, which receivers can tell only from the name.
    VPConfEventHandler::notifyObject(name, base::Value(value));
}

namespace {
const char* annotationNotification(uint32_t event)
{
    static constexpr const char* kNames[] = {
        "Noti_Annotation_RootWindow_Changed", "Noti_Annotation_Tool_Changed", "Noti_Annotation_UndoRedo_Changed",
        "Noti_Annotation_Imprint_Changed", "Noti_Annotation_Whiteboard_WindowState_Changed",
    };
    // The table starts at event 2, so 2 gives the root window name and 6 the whiteboard one, while
    // 7 falls outside. Testing for at least 2 comes first because the subtraction is unsigned and
    // would wrap for 0 and 1.
    return event >= 2 && event - 2 < std::size(kNames) ? kNames[event - 2] : "Noti_Unknow";
}
} // namespace

void CTNConfUI::OnAnnotationStateChanged(uint32_t event)
{
    if (!isLeaving())
        VPConfEventHandler::notifyObject(annotationNotification(event), base::Value(event));
}

void CTNConfUI::OnAnnotationObjectChanged(uint32_t event, void* pointer)
{
    // The pointer is wrapped as it is, so a receiver may use it only while the caller keeps the
    // object alive.
    if (!isLeaving())
        VPConfEventHandler::notifyDict(annotationNotification(event),
                                       base::Dictionary { { "param", event }, { "param2", base::RawPointer { pointer } } });
}

void CTNConfUI::OnSupportCenterRemoteControlRequest(uint32_t userId, uint32_t type)
{
    // Without a manager the request is dropped and no answer goes back from here.
    if (auto remote = managers::getRemoteControlMgr())
        remote->supportCenterRequestRemoteControlReceivedWithUserId(userId, type);
}

void CTNConfUI::OnSupportCenterRemoteControlResponse(uint32_t userId, uint32_t type, bool approved)
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->supportCenterResponseRemoteControlReceivedWithUserId(userId, type, approved);
}

void CTNConfUI::OnCastrelCheckUpdate(uint32_t, const QorString& latestVersion, const QorString& downloadURL,
                                     const QorString& packageSha256)
{
    if (auto castrel = managers::castrelMgr())
        castrel->checkUpdateReceivedWithLatestVersion(confTextOrNil(latestVersion), confTextOrNil(downloadURL),
                                                      confTextOrNil(packageSha256));
}

// ---- Webinar, devices, audio and recording ----

void CTNConfUI::OnWebinarNeedRegister(uint32_t value)
{
    // Posts straight to the default center, without the isLeaving test.
    base::NotificationCenter::defaultCenter()->post("Noti_QA_Webinar_Need_Register", base::Value(value));
}

void CTNConfUI::OnPTSIPStatusChanged(uint32_t status)
{
    // The other status values are ignored, and the manager is told merely that something changed,
    // not the value.
    if (status != kSIPStatusChanged)
        return;
    if (auto audio = managers::audioMgr())
        audio->onPTSIPStatusChanged();
}

void CTNConfUI::OnMyVideoDeviceRunStarted(uintptr_t handle, uint32_t value)
{
    // The handle is widened to 64 bits so that the dictionary entry has the same type whatever the
    // pointer size.
    if (auto hub = managers::notificationCenter())
        hub->postMessage("Noti_MyVideoDeviceRunStarted",
                         base::Dictionary { { "Noti_Conf_Param", static_cast<uint64_t>(handle) }, { "Noti_Conf_Param2", value } });
}

void CTNConfUI::OnVirtualBackgroundImageDownloaded(const QorString& imagePath)
{
    auto hub = managers::notificationCenter();
    if (!hub)
        return;
    // An empty path is still announced, but without a dictionary, so receivers must check for one
    // before reading the path.
    if (imagePath.IsEmpty())
        hub->postMessage("Noti_VideoVirtualBkImageDidDownloaded", std::nullopt);
    else
        hub->postMessage("Noti_VideoVirtualBkImageDidDownloaded", base::Dictionary { { "Noti_Conf_Param", imagePath.str() } });
}

int CTNConfUI::OnLowSpeakerVolumeDetected()
{
    if (auto audio = managers::audioMgr())
        audio->lowSpeakerVolumeDetected();
    return 1;
}

void CTNConfUI::OnCloudStorageInfo(int32_t result, const CloudStorageInfo_s* record)
{
    // The record is read only when the result is 0, and its numbers are copied into the
    // dictionary, so it need not outlive this call.
    if (result != 0 || !record)
        return;
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    if (!bridge)
        return;
    bridge->vmPTData().eventChangedWithType(
        kBridgeCloudStorageType, kBridgeCloudStorageSubType,
        base::Value(base::Dictionary { { "Noti_Conf_Param", record->totalSize },
                                       { "Noti_Conf_Param2", record->usedSize },
                                       { "kNoti_Conf_Param3", record->mayExceedStorage != 0 } }));
}

void CTNConfUI::OnCloudRecordStorageChecked(int32_t result, bool flag)
{
    if (result != 0)
        return;
    // A successful check leads to one of two calls: a true flag goes to onCMRRecord, a false one
    // shows the storage-full alert. A failed check does neither, so the user sees no alert from
    // here.
    auto record = managers::recordMgr();
    if (record && flag)
        record->onCMRRecord();
    else if (record)
        record->showCMRStorageFullAlert();
}

void CTNConfUI::OnAudioButtonUpdate(uint32_t value)
{
    // Value 1 is the one value that updates the button, always with false as the argument.
    if (value != 1)
        return;
    if (auto toolbar = managers::toolbarController())
        toolbar->updateAudioButton(false);
}

// ---- Asking to leave ----

int CTNConfUI::AskToLeave(uint32_t value)
{
    // Returns 0 only when leaving is already under way. A value other than 1 is accepted with 1
    // but opens nothing.
    if (isLeaving())
        return 0;
    if (value != 1)
        return 1;
    auto* loader = VPConfUILoader::sharedInstance();
    // A second request while the confirmation window is open counts as the confirmation: the
    // conference ends without asking again. This has to come before the steps below, which would
    // otherwise ask once more.
    if (loader && loader->isLeaveConfirmWindowVisible()) {
        loader->endConfWithoutConfirm();
        return 1;
    }
    // Tips and the caption options are closed first, so that they are gone when the question
    // appears.
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAllTips();
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
    auto breakout = managers::BOMgr();
    // In a breakout session its own alert takes the place of the usual window. If the alert
    // manager is missing there, nothing is shown; the code does not fall back to the loader's
    // window, and the result is still 1.
    if (breakout && breakout->isBOSession()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
    } else if (loader) {
        loader->showLeaveConfConfirmWindow();
    }
    return 1;
}
