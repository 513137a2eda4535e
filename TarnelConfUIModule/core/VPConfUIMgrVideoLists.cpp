// What a change of participants tells every video container of the windows.
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// Hands one user's change to each container separately, with the type passed on as it came. Each
// is checked by itself, so a missing wall or strip doesn't keep the others from being told.
void VPConfUIMgr::updateVideoWithId(uint32_t userId, int32_t type)
{
    // Dual mode is asked first, so the second window's manager is not requested in a meeting that
    // uses one monitor.
    if (auto aux = isDualMode() ? auxUIMgr() : nullptr)
        if (auto active = aux->activeVideoController())
            active->updateVideoWithId(userId, type);
    auto main = mainUIMgr();
    if (main && main->wallViewController())
        main->wallViewController()->updateVideoWithId(userId, type);
    if (auto strip = thumbnailController())
        strip->updateVideoWithId(userId, type);
    if (main && main->activeVideoController())
        main->activeVideoController()->updateVideoWithId(userId, type);
    if (main && main->minimalVideoMgr())
        main->minimalVideoMgr()->updateVideoWithId(userId, type);
}

// Serves changes that can't be put down to one user: there is no id to pass, so each container
// told here refreshes its whole list.
void VPConfUIMgr::updateVideoList()
{
    if (auto aux = isDualMode() ? auxUIMgr() : nullptr)
        if (auto active = aux->activeVideoController())
            active->forceUpdateAllVideos();
    if (auto main = mainUIMgr()) {
        if (main->activeVideoController())
            main->activeVideoController()->forceUpdateAllVideos();
        if (main->wallViewController())
            main->wallViewController()->updateWallViewList();
    }
    // Stands outside the block above, so the strip is refreshed even when there is no main window
    // manager.
    if (auto strip = thumbnailController())
        strip->updateVideoUsers();
}
