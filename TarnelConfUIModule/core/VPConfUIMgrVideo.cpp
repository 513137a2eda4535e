#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "video/VMCameraControlHelper.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMainViewController.h"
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

uint32_t VPConfUIMgr::activeVideoID() const
{
    auto video = confVideoMgr();
    return video ? static_cast<uint32_t>(video->activeVideoID()) : 0;
}

std::shared_ptr<VPConfVideoActiveFrameViewController> VPConfUIMgr::getActiveVideoMgr() const
{
    auto main = mainUIMgr();
    return main ? main->activeVideoController() : nullptr;
}

void VPConfUIMgr::forceUpdateAllVideos()
{
    if (auto strip = thumbnailController())
        strip->forceUpdateAllVideos();
    if (auto style = displayStyle())
        style->forceUpdareAllVideos();
}

std::shared_ptr<VMConfWallViewController> VPConfUIMgr::getWallViewController() const
{
    auto main = mainUIMgr();
    return main ? main->wallViewController() : nullptr;
}
