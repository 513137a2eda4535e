// Meetings and phone calls started from the header; the shared chat alert
// sheet the header and the group's meeting requests ask with.
#include "chatview/VMChatViewController.h"

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "base/Value.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/header/HeaderSupport.h"
#include "chatview/pane/PaneText.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "ui/BindAction.h"
#include "ui/Window.h"

void VMChatViewController::bindHeaderButtons()
{
    auto owner = self<VMChatViewController>();
    ui::bindAction(m_returnToMeeting, owner, &VMChatViewController::onReturnToMeeting, "onReturnToMeeting:");
    ui::bindAction(m_startVideoButton, owner, &VMChatViewController::onStartVideo, "onStartVideo:");
    ui::bindAction(m_phoneCallButton, owner, &VMChatViewController::onSipCall, "onSipCall:");
}

// One button carries four actions, chosen by the order of these tests. Blocked is tested before
// robot so that a blocked robot is unblocked instead of being asked about blocking again.
void VMChatViewController::onReturnToMeeting()
{
    if (isGroupChat()) {
        showChatAlertWithType(kAlertInviteGroup);
        return;
    }
    if (m_isBlocked) {
        unblockUser();
        return;
    }
    if (m_isRobot) {
        showBlockAlert();
        return;
    }
    if (VPMainWindowController* main = chat_header::mainWindow())
        main->startVelaWithFriend(VPFriend::initWithBuddy(getBuddyInfo()));
}

void VMChatViewController::onStartVideo() { startMeetingAfterPhoneWarning(&VMChatViewController::startVideoByChatSession); }

void VMChatViewController::onStartMeetingWithoutVideo()
{
    startMeetingAfterPhoneWarning(&VMChatViewController::startMeetingWithoutVideoByChatSession);
}

// While a phone call goes on the phone's warning asks first and runs the
// step only when the user continues.
void VMChatViewController::startMeetingAfterPhoneWarning(void (VMChatViewController::*step)())
{
    VMSIPCallHelper* phone = chat_header::phone();
    VMSIPWarningDlgController* warning = phone ? phone->sipWarningDlgMgr() : nullptr;
    // The warning may be answered after the pane has gone. Holding it weakly lets the pane be
    // released meanwhile, and the lock turns a late answer into nothing.
    std::weak_ptr<VMChatViewController> weak = self<VMChatViewController>();
    auto proceed = [weak, step] {
        if (auto pane = weak.lock())
            ((*pane).*step)();
    };
    // When the warning takes over it returns true and the step is left to proceed; running it here
    // as well would start the meeting twice. With no phone, no warning object or no need to ask,
    // the step runs at once.
    if (!warning || !warning->try2ShowDlgBeforeEnterMeeting(this, proceed, false))
        (this->*step)();
}

void VMChatViewController::startVideoByChatSession()
{
    if (isGroupChat()) {
        showChatAlertWithType(kAlertGroupVideo);
        return;
    }
    if (VPMainWindowController* main = chat_header::mainWindow())
        main->startVelaWithFriend(VPFriend::initWithBuddy(getBuddyInfo()));
}

void VMChatViewController::startMeetingWithoutVideoByChatSession()
{
    // Any status other than 0 counts as being in a meeting. The action then becomes an invitation
    // to that meeting; with status 0 it starts a new screen share.
    const bool inMeeting = m_confStatus != 0;
    if (isGroupChat()) {
        showChatAlertWithType(inMeeting ? kAlertInviteGroup : kAlertGroupScreenShare);
        return;
    }
    VPMainWindowController* main = chat_header::mainWindow();
    if (!main)
        return;
    auto contact = VPFriend::initWithBuddy(getBuddyInfo());
    inMeeting ? main->startVelaWithFriend(contact) : main->startScreenShareWithFriend(contact);
}

void VMChatViewController::onSipCall()
{
    auto peer = getBuddyInfo();
    VMSIPCallHelper* phone = chat_header::phone();
    // The conditions are tested again at the press, since registration or call state can change
    // after the button was drawn. The number test also guards the dereference below.
    if (!peer || chat_pane::isEmpty(peer->sipPhoneNumber) || !phone || !phone->isSIPRegistered()
        || phone->isCallingOrInCall())
        return;
    VPPTSinkEventHandler::notifyObjectObject(kDialInMeetingNotification, base::Value(*peer->sipPhoneNumber),
                                             base::Value(std::string()));
    // Blocks a second press while the call is being set up. setPhoneButtonEnabled later restores
    // the enabled state together with the alpha.
    m_phoneCallButton->setEnabled(false);
}

void VMChatViewController::updateSipCallButton(bool enabled) { setPhoneButtonEnabled(enabled); }

// The phone button never shows in a group's, a blocked contact's or a
// robot's header.
void VMChatViewController::noticeSipRegisterResult(int64_t result)
{
    auto peer = getBuddyInfo();
    const bool canCall = peer && !chat_pane::isEmpty(peer->sipPhoneNumber) && !m_isBlocked && !m_isRobot && !isGroupChat();
    // A result of 0 is the only one that allows the button; any other hides it, even for a contact
    // with a number. The row is laid out again afterwards because More moves when the button
    // appears or goes.
    m_phoneCallButton->setHidden(result != 0 || !canCall);
    updateMeetingButton();
}

void VMChatViewController::showChatAlertWithType(int64_t type, const Text& title, const Text& content)
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    // A new kind closes a visible alert and drops its delegate: the delegate comes after.
    alert->setAlertType(type);
    alert->setDelegate(this);
    // Title and content are optional. showBlockAlert passes both because they carry the contact's
    // name; calls with only a type leave the alert's texts untouched here.
    if (title)
        alert->setTitle(*title);
    if (content)
        alert->setContent(*content);
    alert->updateUI();
    ui::WindowRef window = paneWindow();
    // The sheet needs both windows, so a pane that is not in a window prepares the alert without
    // showing it.
    if (window && alert->window())
        window->beginSheet(alert->window());
}
