/*
 * Answers questions about the local user, breakout state and raised hand by querying the helpers
 * on each call and caching nothing. Missing helpers lead to plain defaults rather than errors, so
 * callers need no null checks of their own.
 */
#include "toolbar/view/ToolbarLocalUser.h"

#include "VCommonUI/VMButton.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "video/VPConfImageHelper.h"

namespace toolbar_state {

LocalUser readLocalUser()
{
    // Starts from the defaults, so without a user record the caller gets exists false and no
    // audio. The result is a copy of values and holds no pointer to the user.
    LocalUser local;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    if (!me)
        return local;
    local.exists = true;
    local.viewOnly = me->IsViewOnlyAttendee();
    local.mayTalk = me->IsTempTalkAllowed();
    local.host = me->IsHost();
    local.coHost = me->IsCoHost();
    if (const auto* audio = me->GetAudioStatus()) {
        // Types other than computer and telephone collapse to none: a record with type 5 is
        // reported as 2.
        local.audioType = audio->audioType == kAudioComputer || audio->audioType == kAudioTelephone ? audio->audioType : kAudioNone;
        local.muted = audio->isMuted;
    }
    return local;
}

bool inBreakoutRoom()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

const char* leaveTitle()
{
    // Tested before the host check, so a host inside a breakout room is also offered to leave the
    // room, not to end the meeting.
    if (inBreakoutRoom())
        return "Leave Breakout Room";
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->amIHost() ? "End Meeting" : "Leave Meeting";
}

bool amIHostByUsers()
{
    auto* users = VMUserHelper::sharedHelper();
    return users && users->amIHost();
}

void setButtonImages(VMButton& button, const char* normal, const char* press)
{
    button.setNormalImage(VPConfImageHelper::getConfImage(normal));
    button.setPressImage(VPConfImageHelper::getConfImage(press));
}

bool isMyHandRaised()
{
    auto* hand = VMConfHelper::getWebinarHandApi();
    return hand && hand->IsMyHandRaised();
}

bool toggleMyHand()
{
    auto* hand = VMConfHelper::getWebinarHandApi();
    if (!hand)
        return false;
    // The current state is read at the moment of the call to choose the direction; a result of 0
    // from either request counts as success.
    return (hand->IsMyHandRaised() ? hand->LowerHand(IVelaRaiseHandInWebinar::QorString("")) : hand->RaiseMyHand()) == 0;
}

} // namespace toolbar_state
