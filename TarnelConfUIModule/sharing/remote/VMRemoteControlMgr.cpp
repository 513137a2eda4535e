// The remote-control manager's life and its queries.
#include "sharing/VMRemoteControlMgr.h"

#include "annotation/VMRemoteControlUserListWindowController.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"

namespace {

// A missing conference helper counts as not view-only. The share queries that follow in the amI...
// methods then decide alone.
bool isViewOnlyAttendee()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

// The user, unless missing or a user the meeting makes up (the business
// layer's kind check, 0 for every ordinary participant).
IQorUser* ordinaryUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    // The null test comes first, so a user who has already gone gives null here and GetUserType is
    // not reached.
    return user && user->GetUserType() == 0 ? user : nullptr;
}

} // namespace

std::shared_ptr<VMRemoteControlMgr> VMRemoteControlMgr::create()
{
    std::shared_ptr<VMRemoteControlMgr> manager(new VMRemoteControlMgr());
    // The windows are stored as factories, not built here. createRemoteControlWindow and
    // makeUserListWindow test a factory for emptiness before calling it, so a manager without one
    // simply shows no window.
    manager->m_makers = { [] { return VMRemoteControlWindowController::create(); },
                          [] { return VMRemoteControlUserListWindowController::create(); } };
    return manager;
}

VMRemoteControlMgr::~VMRemoteControlMgr() { m_subscriptions.cancelAll(); }

void VMRemoteControlMgr::cleanUp()
{
    // Another user's control may have left the floating panels ignoring the mouse. They are given
    // it back first, as they belong to the application and outlive this manager's work.
    gainControl();
    m_subscriptions.cancelAll();
    m_shareMgr.reset();
    if (m_remoteControlUserListWindowController)
        m_remoteControlUserListWindowController->cleanUp();
    // Dropping the reference after its cleanUp means makeUserListWindow would build a fresh
    // controller if it were asked again.
    m_remoteControlUserListWindowController = nullptr;
    closeRemoteControlWindow();
}

// Gives 0 when there is no user helper. The privilege queries below likewise use 0 for "nobody".
uint32_t VMRemoteControlMgr::myUserId() const
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMyUserId() : 0;
}

// The comparison is left to isSameUser instead of ==. Without the helper the answer is false, so
// remoteControlStatusChangedWithShareSourceId would treat a nonzero id as somebody else.
bool VMRemoteControlMgr::isMe(uint32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSameUser(userId, myUserId());
}

// ---- Interfaces ---------------------------------------------------------------------------------------------------------------

IQorConfMgrAPI* VMRemoteControlMgr::getConfAppApi() const { return VMConfHelper::getConfApi(); }
IQorShareAPI* VMRemoteControlMgr::getSharingApi() const { return VMConfHelper::getShareApi(); }

IQorUserList* VMRemoteControlMgr::getQorUserList() const
{
    auto* conf = getConfAppApi();
    return conf ? conf->GetUserList() : nullptr;
}

// ---- Privilege and control ------------------------------------------------------------------------------------------------------

uint32_t VMRemoteControlMgr::getHasPrivilegeUserForShareSourceId(uint32_t sourceId) const
{
    // A share source is addressed by the id of the user who shares: presenterStopRemoteControl
    // passes myUserId() here. An unknown source gives 0, the same as a source whose privilege
    // nobody holds.
    IQorShareSource* source = VMConfHelper::getShareSourceById(static_cast<int32_t>(sourceId));
    return source ? source->GetRemoteControlPrivilegeHolder() : 0;
}

bool VMRemoteControlMgr::isSomeoneHasPrivilegeWithShareSourceId(uint32_t sourceId) const
{
    return getHasPrivilegeUserForShareSourceId(sourceId) != 0;
}

// This is the name of the privilege holder, who need not be controlling at this moment;
// isControllingWithUserId answers that separately. With no holder or no user helper there is no
// name.
std::optional<std::string> VMRemoteControlMgr::getControllerNameForShareSource(uint32_t sourceId) const
{
    const uint32_t holder = getHasPrivilegeUserForShareSourceId(sourceId);
    auto* users = VMUserHelper::sharedHelper();
    if (holder == 0 || !users)
        return std::nullopt;
    return users->getUserNameById(holder);
}

bool VMRemoteControlMgr::amIHasPrivilegeWithShareSourceId(uint32_t sourceId) const
{
    // The view-only test comes first, so for such an attendee the answer is false whatever the
    // share interface would say.
    return !isViewOnlyAttendee() && hasPrivilegeWithUserId(myUserId(), sourceId);
}

bool VMRemoteControlMgr::amIControllingShareSource(uint32_t sourceId) const
{
    return !isViewOnlyAttendee() && isControllingWithUserId(myUserId(), sourceId);
}

// The participant is looked up before the share is asked. An id that resolves to nobody, or to a
// user of nonzero type, gives false even if the share still lists a privilege for it.
bool VMRemoteControlMgr::hasPrivilegeWithUserId(uint32_t userId, uint32_t sourceId) const
{
    auto* share = getSharingApi();
    return share && ordinaryUser(userId) && share->HasRemoteControlPrivilege(sourceId, userId);
}

bool VMRemoteControlMgr::isControllingWithUserId(uint32_t userId, uint32_t sourceId) const
{
    auto* share = getSharingApi();
    return share && ordinaryUser(userId) && share->IsUserControlling(sourceId, userId);
}

// Unlike isControllingWithUserId, this looks at no particular user, so the check for an ordinary
// participant does not apply.
bool VMRemoteControlMgr::isSomeoneControllingShareSource(uint32_t sourceId) const
{
    auto* share = getSharingApi();
    return share && share->IsSomeoneControlling(sourceId);
}

bool VMRemoteControlMgr::isSenderSupportRequestControlWithId(uint32_t sourceId) const
{
    auto* share = getSharingApi();
    return share && share->IsControlRequestAccepted(sourceId);
}

bool VMRemoteControlMgr::isAutoAcceptRemoteControl() const
{
    auto* share = getSharingApi();
    return share && share->IsAutoAcceptRemoteControl();
}

// Without a conference context the feature counts as off, which makes mayStopShareForSupport
// refuse.
bool VMRemoteControlMgr::isSupportCenterEnabled() const
{
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsRemoteSupportEnabled();
}

ui::ViewRef VMRemoteControlMgr::getRenderViewByShareSourceId(uint32_t sourceId) const
{
    // The result is null when the hub, or its controller for this sharer, is missing. The render
    // calls in the event code test for that before using the view.
    auto hub = managers::shareMgr();
    auto controller = hub ? hub->getReceivingShareMgrWithUserId(static_cast<int32_t>(sourceId)) : nullptr;
    return controller ? controller->sharingVideo() : nullptr;
}
