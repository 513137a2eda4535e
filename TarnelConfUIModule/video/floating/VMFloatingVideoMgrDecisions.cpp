// Whether floating video is wanted now and whether the talking line takes
// the place of the video.
#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "sharing/VMShareMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace {

// What the decisions read of the meeting, each answering NO or 0 when its
// source is missing.
struct FloatingMeetingState {
    VPConfHelper* helper { VPConfHelper::sharedConfHelper() };
    std::shared_ptr<VPConfUIMgr> uiMgr { managers::uiMgr() };
    std::shared_ptr<VMMainUIMgr> main { managers::mainUIMgr() };
    std::shared_ptr<VMAuxUIMgr> second { managers::auxUIMgr() };

    bool dual() const { return uiMgr && uiMgr->isDualMode(); }
    bool mainFullScreen() const { return main && main->isFullScreen(); }
    bool mainGallery() const { return main && main->isWallViewMode(); }
    bool minimalMode() const { return main && main->isMinimalVideoMode(); }
    bool noVideoMeeting() const { return helper && helper->isNoVideoMeeting(); }
    bool sending() const { return helper && helper->isSendingSharing(); }
    bool receiving() const { return helper && helper->isReceivingSharing(); }
    bool receivingInSecond() const { return helper && helper->isReceivingSharing2AuxWnd(); }
    bool receivingInMain() const { return helper && helper->isReceivingSharing2MainWnd(); }
    bool viewOnly() const { return helper && helper->isViewOnly(); }
    // Sending while the meeting's own windows stay out of the share.
    bool plainSend() const
    {
        auto share = managers::shareMgr();
        return sending() && !(share && share->isEnableShareVelaWindows());
    }
    // The participants not held in the waiting room, as the meeting keeps
    // them counted from the roster's changes.
    int64_t present() const
    {
        const RosterTally::Counts counts = RosterTally::ofMeeting();
        return counts.total - counts.waiting;
    }
    bool floatingDisabled() const
    {
        auto style = managers::displayStyle();
        return style && style->isFloatingVideosAllDisabled();
    }
    bool secondFullScreen() const { return second && second->isFullScreen(); }
    bool secondGallery() const
    {
        auto wall = second ? second->wallViewController() : nullptr;
        return wall && wall->isWallViewMode();
    }
};

bool floatingRefused(const FloatingMeetingState& s)
{
    return s.minimalMode() || !(s.uiMgr && s.uiMgr->respondsMeetingUIEvents())
        || (s.main && s.main->isShowSharingWithSplitView()) || s.floatingDisabled();
}

} // namespace

bool VMFloatingVideoMgr::shouldEnterFloatingMode() const
{
    const FloatingMeetingState s;
    if (floatingRefused(s))
        return false;
    const bool talking = needShowTalkingView();
    if (!s.dual()) {
        if (s.plainSend())
            return s.noVideoMeeting() ? talking : true;
        if (s.receiving())
            return s.mainFullScreen() && !s.noVideoMeeting() ? true : talking;
        if (s.noVideoMeeting())
            return talking;
        if (s.viewOnly())
            return false;
        if (s.present() >= 2 && s.mainFullScreen())
            return s.mainGallery() ? talking : true;
        return talking;
    }
    if (s.plainSend()) {
        if (s.present() < 2)
            return false;
        if (s.noVideoMeeting())
            return talking;
        if (s.receivingInSecond())
            return true;
        if (s.second && s.second->isInWallVideo4SendingSharing())
            return false;
        return s.secondFullScreen();
    }
    if (s.receivingInSecond()) {
        if (s.noVideoMeeting())
            return talking;
        const bool enough = s.present() >= 2 && s.mainFullScreen();
        return s.receivingInMain() ? enough : enough && !s.mainGallery();
    }
    return s.present() >= 3 && !s.noVideoMeeting() && s.mainFullScreen() && !s.mainGallery() && !s.secondGallery();
}

bool VMFloatingVideoMgr::needShowTalkingView() const
{
    const FloatingMeetingState s;
    auto audio = managers::audioMgr();
    auto video = managers::confVideoMgr();
    if (s.minimalMode() || (audio && audio->isJoin3rdPartyTele()) || (video && video->isProjectMode()) || !s.noVideoMeeting())
        return false;
    auto* users = VMUserHelper::sharedHelper();
    const int32_t count = users ? users->getAllUserCount() : 0;
    if (count < 2 && !(count == 1 && s.viewOnly()))
        return false;
    if (!s.sending() && !s.receivingInMain())
        return false;
    return s.dual() ? s.receivingInSecond() : !s.mainFullScreen();
}
