/*
 * Changes the view mode through the display style first and tells the recording and the live
 * stream afterwards, so that they work from the new mode. The full-screen methods pass the
 * window's change to the thumbnail strip and then to the chat. Whatever is missing is skipped, and
 * the remaining steps still run.
 */
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The central UI manager's view-mode switches, which go through the display
// style to the window managers, and its full-screen follow-ups.

void VPConfUIMgr::switchMinimalVideoAction()
{
    if (auto style = displayStyle())
        style->switchMinimalVideoAction();
    if (auto record = recordMgr())
        record->setRecordContent(0);
}

void VPConfUIMgr::switchWallViewAction()
{
    if (auto style = displayStyle())
        style->switchWallViewAction();
    if (auto record = recordMgr())
        record->setRecordContent(0);
    auto main = mainUIMgr();
    // The mode is read after the switch: entering wall view sends true, leaving it sends false.
    // Without a main window manager it sends false.
    if (auto live = liveStreamMgr())
        live->setLayoutMode(main && main->isWallViewMode());
}

void VPConfUIMgr::windowDidEnterFullScreen()
{
    if (auto strip = thumbnailController())
        strip->windowDidEnterFullScreen();
    if (auto chat = chatMgr())
        chat->windowDidEnterFullScreen();
}

void VPConfUIMgr::windowDidExitFullScreen()
{
    if (auto strip = thumbnailController())
        strip->windowDidExitFullScreen();
    if (auto chat = chatMgr())
        chat->windowDidExitFullScreen();
}
