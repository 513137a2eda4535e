/*
 * Passes the normal style's events on to the meeting's managers and keeps no state of its own.
 * Each manager is looked up at the moment of the call, and one that is absent is skipped.
 */
#include "meetingwindow/styles/VMConfStyleActionNormal.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Application.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

std::shared_ptr<VMConfStyleActionNormal> VMConfStyleActionNormal::create()
{
    return std::shared_ptr<VMConfStyleActionNormal>(new VMConfStyleActionNormal());
}

void VMConfStyleActionNormal::onConfReady()
{
    if (auto strip = managers::thumbnailController())
        strip->onConfReady();
}

void VMConfStyleActionNormal::showUI(bool show)
{
    // Only showing brings the application forward; hiding leaves activation as it is.
    if (show)
        if (auto* app = ui::Application::sharedApplication())
            app->activateIgnoringOtherApps(true);
    if (auto main = managers::mainUIMgr())
        main->showMainWindow(show);
}

bool VMConfStyleActionNormal::isAble2ShowVideosInMeeting() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto style = managers::displayStyle();
    // A missing helper or style counts as no objection: with neither present the answer is true,
    // while a meeting without video gives false whatever the style says.
    return !(helper && helper->isNoVideoMeeting()) && !(style && style->isFloatingVideosAllDisabled());
}

void VMConfStyleActionNormal::onFailed2StartSharing()
{
    if (auto sending = managers::sharingSendingController())
        sending->onSharingStopped();
}

void VMConfStyleActionNormal::onStopSharing(bool /*leavingMeeting*/, bool /*leaveSharingOnly*/)
{
    // Both flags are ignored: this style ends the sending and does not itself leave the meeting.
    if (auto sending = managers::sharingSendingController())
        sending->stopSharing();
}

void VMConfStyleActionNormal::onAnotherSharingActived()
{
    // The local user's window picker and share tip are taken down once another share is active.
    if (auto share = managers::shareMgr())
        share->closeSelectShareWindow();
    if (auto tips = managers::tipsMgr())
        tips->hideShareScreenTip();
}
