/*
 * Runs the local camera, the host's video commands and the update of the active video. Most
 * methods ask the conference interfaces for the current state at the moment of the call and pass
 * the outcome to the window controllers, so little is stored here: the active user's id, the
 * preview flag, a process id and the camera-control object. Notifications observed from creation
 * on and direct calls from the UI meet in the same methods; previewVideo, for one, is where both
 * start and end the preview. Interfaces and managers are looked up on use and checked for null.
 * cleanUp ends the observing.
 */
#include "video/VPConfVideoMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

constexpr const char* kHostStoppedVideoText = "You can't start your video because the host has stopped it";

void showVideoAlert(const char* text)
{
    if (auto alerts = managers::alertManager())
        alerts->showNormalAlertWithString(VPBundleHelper::localizedString(text));
}

// Both words of the status record: the user has a video source and sends it.
bool isVideoOn(IQorUser* user)
{
    // A null user or a missing status record counts as video off, so callers can pass on a failed
    // lookup unchecked.
    const QorVideoStatus_s* status = user ? user->GetVideoStatus() : nullptr;
    return status && status->hasSource != 0 && status->isSending != 0;
}

IQorUser* videoUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

} // namespace

std::shared_ptr<VPConfVideoMgr> VPConfVideoMgr::create(std::shared_ptr<VMCameraControlHelper> cameraControl)
{
    // The observers need a weak pointer to the manager, which can exist only once a shared_ptr
    // owns it. That is why they are set up here and not in the constructor.
    std::shared_ptr<VPConfVideoMgr> manager(new VPConfVideoMgr());
    manager->m_cameraControlHelper = cameraControl ? std::move(cameraControl) : VMCameraControlHelper::create();
    manager->initNotifications();
    return manager;
}

void VPConfVideoMgr::initNotifications()
{
    std::weak_ptr<VPConfVideoMgr> weak = self<VPConfVideoMgr>();
    // Handlers are plain function pointers, so the lambdas below cannot capture and get the
    // manager as an argument. The stored callback holds only a weak pointer; a strong one would
    // let the manager keep itself alive through its own m_subscriptions.
    auto on = [this, weak](const char* name, void (*handler)(VPConfVideoMgr&, const base::Notification&)) {
        m_subscriptions.observe(name, nullptr, [weak, handler](const base::Notification& notification) {
            if (auto manager = weak.lock())
                handler(*manager, notification);
        });
    };
    on("Noti_AutoStartVideo", [](VPConfVideoMgr& m, const base::Notification& n) {
        m.onAutoStartVideo(VPConfEventHandler::parseNotify(n).intValue());
    });
    on("Noti_ConfStart", [](VPConfVideoMgr&, const base::Notification&) {
        if (auto manager = managers::uiMgr())
            manager->onConfStart();
    });
    on("Noti_ShowWaiting", [](VPConfVideoMgr& m, const base::Notification&) { m.onShowWaiting(); });
    on("Noti_Start_Share_Failed", [](VPConfVideoMgr&, const base::Notification&) {
        showVideoAlert("Screen sharing has failed to start. Please try again later.");
    });
    on("Noti_PTNotifyConferenceProcessID", [](VPConfVideoMgr& m, const base::Notification& n) {
        // A notification without user info, or without this key, sets the process id back to 0.
        const base::Value* value = n.userInfo() ? n.userInfo()->find("Param_PTNotifyConferenceProcessID") : nullptr;
        m.setPtProcessID(value ? value->intValue() : 0);
    });
    on("Noti_Alway_Show_User_Name", [](VPConfVideoMgr& m, const base::Notification&) { m.forceUpdateAllVideos(); });
}

void VPConfVideoMgr::cleanUp()
{
    // Observing ends first, so that no notification starts new work while the camera-control
    // object is taken down. The pointer is then cleared, and the camera-control calls further down
    // check it and do nothing.
    m_subscriptions.cancelAll();
    if (m_cameraControlHelper)
        m_cameraControlHelper->cleanup();
    m_cameraControlHelper = nullptr;
}

// Preview and the local video ----------------------------------------------------------------------

void VPConfVideoMgr::previewVideo(bool preview)
{
    // A repeated request stops here, so the active controller hears of changes only.
    // setIsPreviewing writes the same flag without telling the controller; a later call with that
    // same value then ends here too.
    if (preview == m_isPreviewing)
        return;
    m_isPreviewing = preview;
    if (auto active = managers::activeVideoController())
        active->previewVideo(preview);
}

void VPConfVideoMgr::onConfReady() { stopPreviewingVideo4ShareOnly(); }

void VPConfVideoMgr::stopPreviewingVideo4ShareOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isShareOnlyMeeting())
        previewVideo(false);
}

void VPConfVideoMgr::confFailedWithError(int32_t /*error*/) { previewVideo(false); }

void VPConfVideoMgr::onAutoStartVideo(int32_t param)
{
    // A parameter other than 0, or a missing video interface, leaves everything as it is, the
    // preview included.
    if (param != 0 || !VMConfHelper::getVideoApi())
        return;
    bool started = false;
    auto* context = VMConfHelper::getConfContext();
    if (context && context->IsAutoStartVideo())
        started = onAutoStartVideoPSO(false);
    // The preview ends whether or not the camera started. The own user becomes the active one only
    // if there is none yet: with own id 7, an active id of 0 becomes 7, while 9 stays 9.
    previewVideo(false);
    if (started && m_activeVideoID == 0)
        m_activeVideoID = originalSelfUserID();
    if (auto main = managers::mainUIMgr())
        main->showTypeActiveVideo();
}

// A camera that does not start is reported as a device error; the flag given
// is then the answer.
bool VPConfVideoMgr::onAutoStartVideoPSO(bool started)
{
    // A missing video interface takes the same path as a camera that does not start: the error is
    // posted and the given flag comes back.
    auto* video = VMConfHelper::getVideoApi();
    if (video && video->StartMyVideo(0))
        return true;
    base::NotificationCenter::defaultCenter()->post("Noti_Device_CamErr");
    return started;
}

void VPConfVideoMgr::onShowWaiting()
{
    auto* conf = VMConfHelper::getConfApi();
    if (conf && conf->IsPreviewVideoWhileWaiting())
        previewVideo(true);
}

void VPConfVideoMgr::onMyVideo()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    const QorVideoStatus_s* status = me ? me->GetVideoStatus() : nullptr;
    // Without a video source there is nothing to toggle, and no alert is shown.
    if (!status || status->hasSource == 0)
        return;
    if (isVideoOn(me)) {
        muteMyVideo();
        return;
    }
    // Host and co-host skip this check, but unmuteMyVideo still asks the conference interface for
    // permission, so they can be refused there with the same alert.
    if (!me->IsHost() && !me->IsCoHost() && isStartVideoDisabled()) {
        showVideoAlert(kHostStoppedVideoText);
        return;
    }
    unmuteMyVideo();
}

void VPConfVideoMgr::muteMyVideo()
{
    if (auto* video = VMConfHelper::getVideoApi())
        video->StopMyVideo(0);
}

void VPConfVideoMgr::unmuteMyVideo()
{
    if (!canUnmuteMyVideo()) {
        showVideoAlert(kHostStoppedVideoText);
        return;
    }
    if (auto* video = VMConfHelper::getVideoApi())
        video->StartMyVideo(0);
}

bool VPConfVideoMgr::canUnmuteMyVideo() const
{
    auto* conf = VMConfHelper::getConfApi();
    // Without a conference interface the answer is yes; unmuteMyVideo then depends on the video
    // interface alone.
    return !conf || conf->CanStartMyVideo();
}

bool VPConfVideoMgr::isMyVideoTurnOn() const
{
    auto* users = VMUserHelper::sharedHelper();
    return isVideoOn(users ? users->getMySelf() : nullptr);
}

bool VPConfVideoMgr::isCameraConnected() const
{
    auto* video = VMConfHelper::getVideoApi();
    if (!video)
        return false;
    std::vector<QorDeviceInfo_s> cameras;
    video->GetCameraList(cameras);
    return !cameras.empty();
}

int32_t VPConfVideoMgr::getCameraCount() const
{
    auto* video = VMConfHelper::getVideoApi();
    return video ? video->GetCameraCount() : 0;
}

void VPConfVideoMgr::cameraChangedWithResult(int32_t result)
{
    // Only results 1 and 2 reach the video interface; other values just refresh the toolbar. The
    // camera list is read after these calls, and the error alert closes only if the list has at
    // least one entry.
    if (auto* video = VMConfHelper::getVideoApi()) {
        if (result == 1)
            video->NotifyCameraListChanged();
        else if (result == 2)
            video->StopMyVideo(0);
    }
    if (auto toolbar = managers::toolbarController())
        toolbar->updateVideoButton(true);
    auto alerts = managers::alertManager();
    if (alerts && isCameraConnected())
        alerts->closeDetectCameraErrorAlert();
}

// Host actions ---------------------------------------------------------------------------------------

void VPConfVideoMgr::onMuteUserVideoWithId(uint32_t userId)
{
    auto* conf = VMConfHelper::getConfApi();
    // The command goes out only for a user whose video is on, so an unknown id sends nothing.
    if (conf && isVideoOn(videoUser(userId)))
        conf->HandleUserCmd(kStopUserVideoCmd, userId);
}

void VPConfVideoMgr::onUnmuteUserVideoWithId(uint32_t userId)
{
    auto* conf = VMConfHelper::getConfApi();
    // An unknown id counts as video off here, so the request is sent for it as well.
    if (conf && !isVideoOn(videoUser(userId)))
        conf->HandleUserCmd(kAskUserStartVideoCmd, userId);
}

bool VPConfVideoMgr::isStartVideoDisabled() const
{
    auto* status = VMConfHelper::getConfStatusObject();
    return status && status->IsStartVideoDisabledByHost();
}

void VPConfVideoMgr::onPanelistSendVideoPrivilege()
{
    if (auto* conf = VMConfHelper::getConfApi())
        conf->HandleConfCmd(isStartVideoDisabled() ? kDisallowPanelistVideoCmd : kAllowPanelistVideoCmd);
}

bool VPConfVideoMgr::isProjectMode() const
{
    auto* conf = VMConfHelper::getConfApi();
    // The mode is kept by the conference interface, not here, and a value other than 0 counts as
    // on.
    return conf && conf->GetProjectorMode() != 0;
}

void VPConfVideoMgr::enableProjectMode() { setProjectMode(1); }

void VPConfVideoMgr::disableProjectMode() { setProjectMode(0); }

void VPConfVideoMgr::setProjectMode(int32_t on)
{
    if (auto* conf = VMConfHelper::getConfApi())
        conf->SetProjectorMode(on);
    // The strip is told after the mode is set, because this call carries no value and
    // isProjectMode reads the mode back from the interface.
    if (auto strip = managers::thumbnailController())
        strip->onSwitchProjectorMode();
}

// The hide-self setter takes whether the own video shows now, so each call
// turns it the other way.
void VPConfVideoMgr::toggleShowOrNotMyVideo()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Written before the refreshes below, so that they run with the new setting in place. Without
    // a helper, false is passed, which turns hiding off.
    if (auto* video = VMConfHelper::getVideoApi())
        static_cast<IQorVideoPreferenceAPI*>(video)->SetHideSelfView(helper && helper->isShowMySelfVideo());
    if (auto strip = managers::thumbnailController())
        strip->updateVideoUsers();
    if (auto wall = managers::getWallViewController())
        wall->updateWallViewList();
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
    if (auto toolbar = managers::toolbarController())
        toolbar->updateUIWhenSowOrHideMyselfVideo();
}

// The active video ------------------------------------------------------------------------------------

void VPConfVideoMgr::updateActiveVideo()
{
    auto* video = VMConfHelper::getVideoApi();
    auto manager = managers::uiMgr();
    if (!video || !manager)
        return;
    // Each window's user comes straight from the video interface. m_activeVideoID is neither read
    // nor changed here.
    if (auto active = managers::activeVideoController())
        active->activeVideoChangedByUserId(video->GetActiveUserOfMainWindow());
    if (!manager->isDualMode())
        return;
    // Reached in dual mode only; the second window's manager or its controller may still be
    // absent, and then only the meeting window is updated.
    auto aux = managers::auxUIMgr();
    if (auto active = aux ? aux->activeVideoController() : nullptr)
        active->activeVideoChangedByUserId(video->GetActiveUserOf2ndScreen());
}

void VPConfVideoMgr::forceUpdateAllVideos()
{
    if (auto manager = managers::uiMgr())
        manager->forceUpdateAllVideos();
}

void VPConfVideoMgr::updateRemoteCameraController(const ui::ViewRef& view, uint32_t userId)
{
    if (m_cameraControlHelper)
        m_cameraControlHelper->updateRemoteCameraController(view, userId);
}

void VPConfVideoMgr::hideCameraController()
{
    if (m_cameraControlHelper)
        m_cameraControlHelper->hideController();
}

void VPConfVideoMgr::notifyPTConfWindowReady()
{
    if (auto manager = managers::uiMgr())
        manager->notifyPTConfWindowReady();
}

// Who is who -------------------------------------------------------------------------------------------

namespace {
bool isInClickToSwitchMode()
{
    auto pin = managers::pinVideoMgr();
    return pin && pin->isInClick2SwitchMode();
}
} // namespace

int32_t VPConfVideoMgr::originalSelfUserID() const
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    // 0 stands for no own user, matching the value m_activeVideoID starts with.
    return me ? static_cast<int32_t>(me->GetUserId()) : 0;
}

// Only the answers swap, the stored id stays. With active id 9 and own id 7, this gives 9 and
// selfUserID gives 7; in click-to-switch mode this gives 7 and selfUserID gives 9.
int32_t VPConfVideoMgr::activeVideoID() const { return isInClickToSwitchMode() ? originalSelfUserID() : m_activeVideoID; }

int32_t VPConfVideoMgr::selfUserID() const { return isInClickToSwitchMode() ? m_activeVideoID : originalSelfUserID(); }
