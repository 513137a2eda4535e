/*
 * Decides whether the floating video window should appear and which type it takes. ofMeeting first
 * copies the state of the windows, sharing, audio and users into one plain value; the decisions
 * then read only that value, so they all judge the same moment. wantsFloating rules out the
 * refusing states, works out the talking line and passes it to the rules for one or two screens.
 * typeFor applies the talking line again, so both answers agree on it.
 */
#include "video/floating/VMFloatingMeetingFacts.h"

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
#include "video/VPConfVideoMgr.h"
#include "video/floating/VMFloatingVideoMgr.h"

namespace {

void readWindows(VMFloatingMeetingFacts& facts)
{
    // Managers may be null; each fact read through one then comes out as NO.
    auto uiMgr = managers::uiMgr();
    auto main = managers::mainUIMgr();
    auto second = managers::auxUIMgr();
    auto style = managers::displayStyle();
    facts.respondsEvents = uiMgr && uiMgr->respondsMeetingUIEvents();
    facts.dual = uiMgr && uiMgr->isDualMode();
    facts.videosShowable = uiMgr && uiMgr->isAble2ShowVideosInMeeting();
    facts.floatingDisabled = style && style->isFloatingVideosAllDisabled();
    facts.minimalMode = main && main->isMinimalVideoMode();
    facts.splitView = main && main->isShowSharingWithSplitView();
    facts.mainFullScreen = main && main->isFullScreen();
    facts.mainGallery = main && main->isWallViewMode();
    facts.secondFullScreen = second && second->isFullScreen();
    facts.secondGalleryForSentShare = second && second->isInWallVideo4SendingSharing();
    auto wall = second ? second->wallViewController() : nullptr;
    facts.secondGallery = wall && wall->isWallViewMode();
}

void readMeeting(VMFloatingMeetingFacts& facts)
{
    if (auto* helper = VPConfHelper::sharedConfHelper()) {
        facts.noVideoMeeting = helper->isNoVideoMeeting();
        facts.sending = helper->isSendingSharing();
        facts.receiving = helper->isReceivingSharing();
        facts.receivingInSecond = helper->isReceivingSharing2AuxWnd();
        facts.receivingInMain = helper->isReceivingSharing2MainWnd();
        facts.viewOnly = helper->isViewOnly();
        facts.videoUsersUpToTwo = helper->countOfVideoUserListUpTo(2);
    }
    auto share = managers::shareMgr();
    facts.ownWindowsShared = share && share->isEnableShareVelaWindows();
    auto audio = managers::audioMgr();
    facts.thirdPartyTelephone = audio && audio->isJoin3rdPartyTele();
    auto video = managers::confVideoMgr();
    facts.projector = video && video->isProjectMode();
    const RosterTally::Counts counts = RosterTally::ofMeeting();
    // People still waiting do not count: 5 in total with 2 waiting gives 3 present.
    facts.present = counts.total - counts.waiting;
    auto* users = VMUserHelper::sharedHelper();
    facts.userCount = users ? users->getAllUserCount() : 0;
}

} // namespace

VMFloatingMeetingFacts VMFloatingMeetingFacts::ofMeeting()
{
    VMFloatingMeetingFacts facts;
    readWindows(facts);
    readMeeting(facts);
    return facts;
}

// Any one of these four rules out floating before the sharing and screen rules are looked at.
bool VMFloatingMeetingFacts::refused() const { return minimalMode || !respondsEvents || splitView || floatingDisabled; }

bool VMFloatingMeetingFacts::wantsFloating() const
{
    if (refused())
        return false;
    const bool talking = wantsTalkingLine();
    return dual ? wantsFloatingOnTwoScreens(talking) : wantsFloatingOnOneScreen(talking);
}

bool VMFloatingMeetingFacts::wantsFloatingOnOneScreen(bool talking) const
{
    if (plainSend())
        return noVideoMeeting ? talking : true;
    // A received share floats the videos when the main window is full screen and the meeting has
    // video; otherwise the talking line decides.
    if (receiving)
        return mainFullScreen && !noVideoMeeting ? true : talking;
    if (noVideoMeeting)
        return talking;
    if (viewOnly)
        return false;
    // In a full-screen main window two people are enough, unless it shows the gallery.
    if (present >= 2 && mainFullScreen)
        return mainGallery ? talking : true;
    // Meetings without video have returned above, and wantsTalkingLine requires one, so talking is
    // NO by this point.
    return talking;
}

bool VMFloatingMeetingFacts::wantsFloatingOnTwoScreens(bool talking) const
{
    if (plainSend()) {
        // The order matters: someone sending alone gets no floating window, whatever the checks
        // below would say.
        if (present < 2)
            return false;
        if (noVideoMeeting)
            return talking;
        if (receivingInSecond)
            return true;
        if (secondGalleryForSentShare)
            return false;
        return secondFullScreen;
    }
    if (receivingInSecond) {
        if (noVideoMeeting)
            return talking;
        const bool enough = present >= 2 && mainFullScreen;
        // A main window that also receives a share floats the videos even in gallery mode; without
        // that share, the gallery suppresses them.
        return receivingInMain ? enough : enough && !mainGallery;
    }
    // Without a share in the second window three people are needed, not two, and neither window
    // may show the gallery.
    return present >= 3 && !noVideoMeeting && mainFullScreen && !mainGallery && !secondGallery;
}

bool VMFloatingMeetingFacts::wantsTalkingLine() const
{
    if (minimalMode || thirdPartyTelephone || projector || !noVideoMeeting)
        return false;
    // Two users are needed, except that a single one is enough when viewOnly is set; with a count
    // of 0 the answer is NO.
    if (userCount < 2 && !(userCount == 1 && viewOnly))
        return false;
    if (!sending && !receivingInMain)
        return false;
    // On two screens a share must be arriving in the second window; on one, the main window must
    // not be full screen.
    return dual ? receivingInSecond : !mainFullScreen;
}

int32_t VMFloatingMeetingFacts::typeFor(int32_t requested) const
{
    // Checked first, so the talking line wins even over a request for the minimal type.
    if (wantsTalkingLine())
        return kVMFloatingVideoTypeTalking;
    if (requested == kVMFloatingVideoTypeMinimal || !videosShowable)
        return kVMFloatingVideoTypeMinimal;
    // A list with exactly one video user becomes the small single video; with 0 or 2 the requested
    // list type stays.
    if (requested == kVMFloatingVideoTypeUserList && videoUsersUpToTwo == 1)
        return kVMFloatingVideoTypeSingleSmall;
    return requested;
}
