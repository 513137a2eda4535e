/*
 * Finds the meeting's video objects by two routes: the video manager through the main window's
 * view controller, and the speaker and wall controllers through the display style. Any step of a
 * route may be null; the getters then answer null and the id queries 0. Nothing is cached here, so
 * each call sees the windows as they are now.
 */
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The central UI manager's ways to the meeting's videos.

std::shared_ptr<VPConfVideoMgr> VPConfUIMgr::confVideoMgr() const
{
    auto main = mainUIMgr();
    auto area = main ? main->mainViewController() : nullptr;
    return area ? area->videoMgr() : nullptr;
}

std::shared_ptr<VMCameraControlHelper> VPConfUIMgr::cameraRemoteController() const
{
    auto video = confVideoMgr();
    return video ? video->cameraControlHelper() : nullptr;
}

// 0 stands for having no video manager, so callers must not take it for a participant.
uint32_t VPConfUIMgr::activeVideoID() const
{
    auto video = confVideoMgr();
    return video ? static_cast<uint32_t>(video->activeVideoID()) : 0;
}

// The display style chooses the controller here, while other methods ask the main window manager
// for its own one directly.
std::shared_ptr<VPConfVideoActiveFrameViewController> VPConfUIMgr::getActiveVideoMgr() const
{
    auto style = displayStyle();
    return style ? style->getActiveVideoMgr() : nullptr;
}

// The strip is not reached through the display style, so it needs its own call; either of the two
// may be missing without stopping the other.
void VPConfUIMgr::forceUpdateAllVideos()
{
    if (auto strip = thumbnailController())
        strip->forceUpdateAllVideos();
    if (auto style = displayStyle())
        style->forceUpdareAllVideos();
}

std::shared_ptr<VMConfWallViewController> VPConfUIMgr::getWallViewController() const
{
    auto style = displayStyle();
    return style ? style->getWallViewController() : nullptr;
}

// While the meeting window shows video and no share is sent, the floating
// video is the local user's own tile; else the active video.
uint32_t VPConfUIMgr::getFloatSingleVideoID() const
{
    auto video = confVideoMgr();
    if (!video)
        return 0;
    auto main = mainUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing conference helper counts as not sending a share. A missing main window manager
    // leads to the active video below.
    if (main && main->isWindowShowingVideo() && !(helper && helper->isSendingSharing())) {
        auto pin = pinVideoMgr();
        // The user's own id is translated by the pin manager into the id its thumbnail really
        // shows. Without a pin manager the answer is 0, with no fallback to the active video.
        return pin ? pin->getRealThumbnailVideoUserId(static_cast<uint32_t>(video->selfUserID())) : 0;
    }
    return static_cast<uint32_t>(video->activeVideoID());
}
