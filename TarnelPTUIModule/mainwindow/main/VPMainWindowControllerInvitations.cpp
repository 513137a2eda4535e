/*
 * Turns call invitation notifications into window models and opens or closes incoming-call windows
 * to match. A new, accepted or declined invitation is parsed into a VPCMDWindowModel, and the
 * meeting number in that model is the key by which m_invitationCallMgr finds the window to close.
 * A cancel from the host carries the number in its user info and needs no model. A decline for
 * which no window is open becomes a user notification instead. Apart from this, bindControls ties
 * the window's buttons and top menu to the controller's methods.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"

#include <cctype>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/TextCompare.h"
#include "base/UserNotificationCenter.h"
#include "chatlists/VMIMMessageHelper.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VPAvatarLoader.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "mainwindow/calls/VPCMDWindowController.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "ui/BindAction.h"
#include "messaging/VPFriend.h"
#include "ui/Application.h"

namespace {

// Works byte by byte. The cast to unsigned char matters because tolower is undefined for negative
// values, which the bytes of non-ASCII text can be where char is signed.
std::string mwLowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Falls through to the default picture whenever the id is missing or empty, or the source asked
// has no usable path, so callers need no check of their own.
std::string VPMainWindowController::getUserAvatarPathById(const std::optional<std::string>& friendId)
{
    if (friendId && !friendId->empty()) {
        VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
        // The two sources exclude each other: once isLoginVelaus() holds, only the messenger's
        // user record is asked, and a photo not yet downloaded leads to the default picture, not
        // to the util helper.
        if (app && app->isLoginVelaus()) {
            auto helper = ptmanagers::imMessageHelper();
            const auto user = helper ? helper->getUserByJID(*friendId) : nullptr;
            if (user && user->isPhotoDownloaded() && user->photoUrl())
                return *user->photoUrl();
        } else if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper()) {
            if (const auto path = util->getAvatarImagePath(*friendId); path && !path->empty())
                return *path;
        }
    }
    return VPAvatarLoader::defaultAvatarPath();
}

// Returns null when the payload does not hold a VPInvitationItemAdapter; the handlers below test
// for that before using the model.
std::shared_ptr<VPCMDWindowModel> VPMainWindowController::getCmdModelFromInvitation(const base::Value& invitation)
{
    const auto item = invitation.objectAs<VPInvitationItemAdapter>();
    if (!item)
        return nullptr;
    auto model = VPCMDWindowModel::create();
    model->setFriendId(item->senderJID());
    model->setReceiveJID(item->receiverJID());
    model->setPhotoUrl(getUserAvatarPathById(item->senderJID()));
    // The title is the sender's name, or else the name the chat view controller finds for the JID.
    // With neither, no title is set here, which is why onIMDecline has the friend id to fall back
    // on.
    const std::string sender = item->senderUserName().value_or("");
    if (!sender.empty())
        model->setTitle(sender);
    else if (item->senderJID() && m_IMContentViewController)
        model->setTitle(m_IMContentViewController->getUsernameByJID(*item->senderJID()));
    model->setMeetingNumber(item->meetingNumber());
    model->setMeetingInfo(item);
    return model;
}

// An invitation from the user's own account (another of their devices) is
// not a call to answer.
void VPMainWindowController::imCmdInvitationNotification(const base::Notification& notification)
{
    const auto model = getCmdModelFromInvitation(VPPTSinkEventHandler::parseNotify(notification));
    if (!model)
        return;
    // Both ids are lowered first, so a difference in case alone does not make the user's own
    // account look like another caller. With no current user this is empty, and an invitation
    // without a sender id then compares equal and is dropped.
    const std::string mine = m_currentUser ? m_currentUser->friendId().value_or("") : std::string();
    if (mwLowered(model->friendId().value_or("")) == mwLowered(mine))
        return;
    if (m_invitationCallMgr)
        m_invitationCallMgr->incomeaVideoCall(model);
}

// Does nothing when no window is open for the number, so handlers may call it without looking
// first.
void VPMainWindowController::closeInvitationWindow(int64_t meetingNumber)
{
    VPCMDWindowController* window =
        m_invitationCallMgr ? m_invitationCallMgr->getWindowControllerWithMeetingNumber(meetingNumber) : nullptr;
    if (!window)
        return;
    // Set before the close so that the flag is already off while the window goes away.
    window->setShouldSendNotification(false);
    window->closeAndRemoveWindow();
}

void VPMainWindowController::onIMAccept(const base::Notification& notification)
{
    if (const auto model = getCmdModelFromInvitation(VPPTSinkEventHandler::parseNotify(notification)))
        closeInvitationWindow(model->meetingNumber());
}

void VPMainWindowController::onIMDecline(const base::Notification& notification)
{
    const auto model = getCmdModelFromInvitation(VPPTSinkEventHandler::parseNotify(notification));
    if (!model)
        return;
    // An open window is proof enough of the decline, so it is closed and no notification is
    // posted.
    if (m_invitationCallMgr && m_invitationCallMgr->getWindowControllerWithMeetingNumber(model->meetingNumber()))
        return closeInvitationWindow(model->meetingNumber());
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util || util->getSystemVersion() <= 7)
        return;
    const std::string title = model->title().value_or("");
    auto notice = base::UserNotification::create();
    // The localized text serves as the format, so a translation must keep its %@ placeholder. An
    // empty title is replaced by the friend id.
    notice->setInformativeText(base::stringWithFormat(VPBundleHelper::localizedString("%@:Declined the call"),
                                                      { title.empty() ? model->friendId().value_or("") : title }));
    notice->setSoundName(base::kUserNotificationDefaultSoundName);
    if (auto* center = base::UserNotificationCenter::defaultUserNotificationCenter()) {
        auto* application = ui::Application::sharedApplication();
        // The last argument says whether the application is in front; it is false when there is no
        // application object.
        center->deliverNotification(notice, application && application->isActive());
    }
}

void VPMainWindowController::onHostCancelInComingCall(const base::Notification& notification)
{
    // Without a meeting number nothing happens at all, and a pending attention request stays too.
    const auto& info = notification.userInfo();
    if (!info || !info->contains("meetingNumber"))
        return;
    if (auto* application = ui::Application::sharedApplication())
        application->cancelUserAttentionRequest(m_lastAttentionIdentifier);
    // setBadgeLabel cancels and renews requests through the same identifier, so it is cleared here
    // to keep the finished request from being cancelled again.
    m_lastAttentionIdentifier = 0;
    closeInvitationWindow((*info)["meetingNumber"].longLongValue());
}

void VPMainWindowController::resetInvitationCallMgr()
{
    if (m_invitationCallMgr)
        m_invitationCallMgr->resetManager();
}

// ---- Controls ----

void VPMainWindowController::bindControls()
{
    // The outlets are dereferenced unchecked below, so they must be in place before this is
    // called.
    const auto owner = self<VPMainWindowController>();
    MainWindowOutlets& o = *m_outlets;
    ui::bindAction(o.hangoutButton, owner, &VPMainWindowController::hangout, "hangout:");
    ui::bindAction(o.sharOnlyButton, owner, &VPMainWindowController::shareOnlyMeeting, "shareOnlyMeeting:");
    ui::bindAction(o.joinMeetingButton, owner, &VPMainWindowController::joinMeeting, "joinMeeting:");
    ui::bindAction(o.scheduleMeetingButton, owner, &VPMainWindowController::scheduleMeeting, "scheduleMeeting:");
    ui::bindAction(o.presentShare2RoomButton, owner, &VPMainWindowController::presentShare, "presentShare:");
    ui::bindAction(o.settingButton, owner, &VPMainWindowController::showSettings, "showSettings:");
    ui::bindAction(o.updateButton, owner, &VPMainWindowController::startUpdate, "startUpdate:");
    ui::bindAction(o.openPTLogButton, owner, &VPMainWindowController::onOpenVelaLog, "onOpenVelaLog:");
    ui::bindAction(o.newStatusButton, owner, &VPMainWindowController::onStatusButtonClicked, "onStatusButtonClicked:");
    // Separators have no action to bind and are passed over.
    for (const auto& item : o.mainTopMenu->items())
        if (!item->isSeparatorItem())
            bindMenuItem(*item);
}
