/*
 * Answers requests for a meeting's managers by calling the static creation function of the
 * matching class and handing the shared pointer straight back. The factory has no fields and keeps
 * no reference to what it makes, so lifetime rests with the callers and the managers' own classes.
 * The poll manager and the image cache work differently: they are process-wide objects reached by
 * name, and here they are only readied or cleaned up, never created for or returned to the caller.
 * For the poll manager, makeDeclared comes at the start and cleanUpDeclared at teardown.
 */
#include "core/uimgr/VPConfUIMgrFactory.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "core/VMNotificationCenter.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfImageMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

std::shared_ptr<VPConfUIMgrFactory> VPConfUIMgrFactory::create()
{
    // A static member can reach the protected constructor, whereas std::make_shared cannot.
    return std::shared_ptr<VPConfUIMgrFactory>(new VPConfUIMgrFactory());
}

std::shared_ptr<VMUserMeetingPreferences> VPConfUIMgrFactory::createUserMeetingPreferences()
{
    return VMUserMeetingPreferences::create();
}

std::shared_ptr<VPConfLayoutMgr> VPConfUIMgrFactory::createLayoutMgr() { return VPConfLayoutMgr::create(); }

std::shared_ptr<VMMeetingDisplayStyleHelper> VPConfUIMgrFactory::createDisplayStyleHelper()
{
    return VMMeetingDisplayStyleHelper::create();
}

std::shared_ptr<VMSilentModeHelper> VPConfUIMgrFactory::createSilentModeHelper() { return VMSilentModeHelper::create(); }

std::shared_ptr<VMNotificationCenter> VPConfUIMgrFactory::createNotificationCenter() { return VMNotificationCenter::create(); }

std::shared_ptr<VPConfChatMgr> VPConfUIMgrFactory::createChatMgr() { return VPConfChatMgr::create(); }

std::shared_ptr<VPAlertManager> VPConfUIMgrFactory::createAlertManager() { return VPAlertManager::create(); }

std::shared_ptr<VMPinVideoMgr> VPConfUIMgrFactory::createPinVideoMgr() { return VMPinVideoMgr::create(); }

std::shared_ptr<VPConfVideoThumbnailViewBarController> VPConfUIMgrFactory::createThumbnailVideos()
{
    // The controller needs a VPUserListVideosMgr at creation, so one is obtained first and passed
    // in. No reference to it stays here, and callers get only the controller.
    return VPConfVideoThumbnailViewBarController::create(VPUserListVideosMgr::create());
}

std::shared_ptr<VMEventMonitorMgr> VPConfUIMgrFactory::createEventMonitorMgr() { return VMEventMonitorMgr::create(); }

std::shared_ptr<VMMainUIMgr> VPConfUIMgrFactory::createMainUIMgr() { return VMMainUIMgr::create(); }

std::shared_ptr<VMAnnotationMgr> VPConfUIMgrFactory::createAnnotationMgr(const ui::ViewRef& shareView)
{
    // The view goes through unchecked, so a null one reaches initWithShareView, which has to
    // handle the manager without a view.
    return VMAnnotationMgr::initWithShareView(shareView);
}

std::shared_ptr<VMStatusBarMenuMgr> VPConfUIMgrFactory::createStatusBarMenuMgr() { return VMStatusBarMenuMgr::create(); }

std::shared_ptr<VMConfStyleHelper> VPConfUIMgrFactory::createConfStyleHelper() { return VMConfStyleHelper::create(); }

std::shared_ptr<VMMeetingMenuMgr> VPConfUIMgrFactory::createMeetingMenuMgr() { return VMMeetingMenuMgr::create(); }
std::shared_ptr<VMAttentionTrackMgr> VPConfUIMgrFactory::createATMgr() { return VMAttentionTrackMgr::create(); }
std::shared_ptr<VMAudioMgr> VPConfUIMgrFactory::createAudioMgr() { return VMAudioMgr::create(); }
std::shared_ptr<VMClosedCaptionMgr> VPConfUIMgrFactory::createClosedCaptionMgr() { return VMClosedCaptionMgr::create(); }

std::shared_ptr<VMRecordMgr> VPConfUIMgrFactory::createRecordMgr() { return VMRecordMgr::create(); }

std::shared_ptr<VMQAUIMgr> VPConfUIMgrFactory::createQAMgr() { return VMQAUIMgr::create(); }

std::shared_ptr<VMLiveStreamMgr> VPConfUIMgrFactory::createLiveStreamMgr() { return VMLiveStreamMgr::create(); }

std::shared_ptr<VMShareMgr> VPConfUIMgrFactory::createShareMgr() { return VMShareMgr::create(); }
std::shared_ptr<VMBreakoutSessionMgr> VPConfUIMgrFactory::createBOMgr() { return VMBreakoutSessionMgr::create(); }
std::shared_ptr<VMCastrelMgr> VPConfUIMgrFactory::createCastrelMgr() { return VMCastrelMgr::create(); }
std::shared_ptr<VMFitBarMgr> VPConfUIMgrFactory::createFitBarMgr() { return VMFitBarMgr::create(); }

std::shared_ptr<VPConfSendingSharingController> VPConfUIMgrFactory::createSharingSendingController()
{
    return VPConfSendingSharingController::create();
}

// The name must match exactly, case included: "PollingMgr" gives true if the shared instance
// exists, while "pollingMgr" gives false and touches nothing.
bool VPConfUIMgrFactory::makeDeclared(std::string_view manager)
{
    if (manager != "PollingMgr")
        return false;
    // A raw pointer to a shared instance that is not owned here, which is why it is paired with
    // init and cleanUp instead of being made and released.
    auto* polls = PollingMgr::sharedInstance();
    if (polls)
        polls->init();
    return polls != nullptr;
}

// Does nothing for an unknown name or when the shared instance is null, so it can be called
// without checking first.
void VPConfUIMgrFactory::cleanUpDeclared(std::string_view manager)
{
    if (manager == "PollingMgr") {
        if (auto* polls = PollingMgr::sharedInstance())
            polls->cleanUp();
        // Leaves even when there was no poll instance, since the name has already been matched.
        return;
    }
    // makeDeclared answers false for this name, so its answer cannot tell a caller whether the
    // image cache needs emptying; the call has to be made regardless.
    if (manager != "VPConfImageMgr")
        return;
    if (auto* images = VPConfImageMgr::sharedImageMgr())
        images->cleanUp();
}
