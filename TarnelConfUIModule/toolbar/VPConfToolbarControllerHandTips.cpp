// The raise-hand tip at the Participants button: hosts and co-hosts see how
// many hands are up while the participants list is closed.
#include "toolbar/VPConfToolbarController.h"

#include "business/IQorUser.h"
#include "business/IVelaQABuddy.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "core/VMUserHelper.h"
#include "participants/VPHCWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"

namespace {

bool isHostOrCoHostRecord(IQorUser* user) { return user && (user->IsHost() || user->IsCoHost()); }

// Hands are up and the participants list, which shows them, is closed.
bool isRaiseHandTipDue()
{
    auto* users = VMUserHelper::sharedHelper();
    auto plist = managers::plistMgr();
    // The list's state first: the count of hands walks every user.
    return users && !(plist && plist->isPlistViewShowing()) && users->getRaiseHandUserCount() >= 1;
}

} // namespace

void VPConfToolbarController::showRaiseHandTipFor(const std::optional<std::string>& name)
{
    if (isRaiseHandTipDue())
        showTextTipAtButton(&VPConfToolbarTipsMgr::showRaiseHandTip, &VPConfToolbarView::participantButtonFrame, name.value_or(""));
    else if (m_tipsMgr)
        m_tipsMgr->hideRaiseHandTip();
}

void VPConfToolbarController::userHandStatusChangedWithId(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    auto* helper = VPConfHelper::sharedConfHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    IQorUser* changed = users ? users->getQorUserById(userId) : nullptr;
    if (!me || !changed || !helper || helper->isSameUser(me->GetUserId(), changed->GetUserId()))
        return;
    if (!isHostOrCoHostRecord(me))
        return;
    showRaiseHandTipFor(users->getUserNameByQorUser(changed));
}

void VPConfToolbarController::webinarAttendeeHandStatusChangedWithId(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IVelaQABuddy* attendee = users ? users->getWebinarUserByUserId(userId) : nullptr;
    if (!attendee || attendee->GetScreenName().IsEmpty())
        return;
    if (!isHostOrCoHostRecord(users->getMySelf()))
        return;
    showRaiseHandTipFor(attendee->GetScreenName().str());
    showToolbar(kHideDelay);
}

void VPConfToolbarController::updateHandTipWhenSomeOneLeave(uint32_t /*userId*/)
{
    auto* users = VMUserHelper::sharedHelper();
    if (!users || !isHostOrCoHostRecord(users->getMySelf()))
        return;
    // Only a tip on screen is brought up to date; asking whether one is due
    // counts the hands of everyone.
    if (m_tipsMgr && m_tipsMgr->isRaiseHandTipShowing() && isRaiseHandTipDue())
        showRaiseHandTipFor(std::string());
    else if (m_tipsMgr)
        m_tipsMgr->hideRaiseHandTip();
}
