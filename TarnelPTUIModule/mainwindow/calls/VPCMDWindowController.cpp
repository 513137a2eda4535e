/*
 * Carries the user's answer to one incoming call out to the meeting, messaging and phone helpers,
 * then takes the window down. Each answer follows the same path: act on the invitation, log it,
 * ask the manager to stop ringing, and finish with cleanUp. That order matters, because cleanUp
 * drops both the model and the link to the manager that the earlier steps read. The manager's list
 * owns the controller, while the controller only refers back to it weakly.
 */
#include "mainwindow/calls/VPCMDWindowController.h"

#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "mainwindow/calls/VPIncomingVideoCallView.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"

std::shared_ptr<VPCMDWindow> VPCMDWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VPCMDWindow>(new VPCMDWindow(contentRect, styleMask));
}

// No window is built here; it loads when the manager first asks for it, and by then the model must
// be in place.
std::shared_ptr<VPCMDWindowController> VPCMDWindowController::initWithCMDWindowModel(
    std::shared_ptr<VPCMDWindowModel> model, const std::shared_ptr<VPCMDWindowManager>& manager)
{
    std::shared_ptr<VPCMDWindowController> controller(new VPCMDWindowController());
    controller->m_model = std::move(model);
    controller->m_manager = manager;
    return controller;
}

VPCMDWindowController::~VPCMDWindowController() = default;

void VPCMDWindowController::accept()
{
    if (auto join = ptmanagers::joinConfHelper(); join && m_model)
        join->acceptVideoCall(m_model->meetingInfo(), {});
    logAnswer(kLogAccept);
    stopRinging();
    // The manager now closes the other call windows as missed. Passing this controller keeps its
    // own window out of that round.
    if (auto manager = m_manager.lock())
        manager->callHasBeenAnswered(this);
    cleanUp();
}

void VPCMDWindowController::cancel()
{
    decline();
    cleanUp();
    VPCMDWindowManager::endDeviceCallOutsideMeeting();
}

void VPCMDWindowController::single()
{
    logAnswer(kLogBackToMeeting);
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->postMessage("Noti_PTBringConfWindowFront", std::nullopt);
    stopRinging();
    cleanUp();
}

void VPCMDWindowController::clickedAcceptBtn()
{
    // The active phone call ends before the meeting is joined.
    if (auto sip = ptmanagers::sipCallHelper())
        sip->hangupActiveCall();
    accept();
}

// Like Decline, but the headset's call state stays as it is.
void VPCMDWindowController::clickedDeclineBtn()
{
    decline();
    cleanUp();
}

// A window that only offers Back to Meeting declines nothing: closing it only
// ends the ringing.
void VPCMDWindowController::actionCloseWindowWithMissedCall(bool missed)
{
    // Once cleanUp has run there is no model, so a second close takes neither branch and declines
    // nothing twice.
    if (m_model && m_model->isSingleButton()) {
        stopRinging();
    } else if (m_model) {
        // The missed-call notice needs the meeting number, so it goes out while the model is still
        // held.
        if (missed)
            if (auto messenger = ptmanagers::messengerAdapter())
                messenger->notifyMissedCall(m_model->meetingNumber());
        decline();
    }
    cleanUp();
}

void VPCMDWindowController::closeAndRemoveWindow()
{
    stopRinging();
    cleanUp();
}

void VPCMDWindowController::cleanUp()
{
    const auto keepAlive = weak_from_this().lock();
    // Moving the view out empties the member before the view shuts down, so a nested or repeated
    // call does not clean it twice.
    if (auto view = std::move(m_incomingVideoCallView))
        view->cleanup();
    dropButtons();
    m_model = nullptr;
    if (auto manager = m_manager.lock())
        manager->removeCmdItems(this);
    m_manager.reset();
    // Asking for window() would load one that was never shown, just to close it.
    if (isWindowLoaded())
        window()->close();
}

void VPCMDWindowController::stopRinging()
{
    // The manager acts on this after a delay, by which time the caller's cleanUp has taken this
    // window off the list.
    if (auto manager = m_manager.lock())
        manager->stopRinging();
}

bool VPCMDWindowController::isOnlyAudioCall(const VPCMDWindowModel& model)
{
    const auto& invitation = model.meetingInfo();
    // One bit is enough: flags 0x4000 & 0xC000 gives 0x4000, so audio only, while 0x2000 & 0xC000
    // gives 0. A model without an invitation counts as video.
    return invitation && (invitation->getInvitationItem()->callFlags & kAudioOnlyBits) != 0;
}

void VPCMDWindowController::updateUI()
{
    if (isWindowLoaded())
        window()->makeFirstResponder(nullptr);
}

bool VPCMDWindowController::windowShouldClose(ui::Window&)
{
    actionCloseWindow();
    return true;
}

void VPCMDWindowController::logAnswer(int code)
{
    VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance();
    if (!log || !m_model)
        return;
    const VPCMDWindowModel& model = *m_model;
    log->CallingWindow(code, base::stringWithFormat("friendId:%@ title:%@ desc:%@",
                                                    { model.friendId().value_or(""), model.title().value_or(""),
                                                      model.desc().value_or("") }));
}

void VPCMDWindowController::decline()
{
    // Without a model there is nothing to decline, but the ringing is still stopped.
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); app && m_model)
        app->declineVideoCall(m_model->meetingInfo(), {});
    logAnswer(kLogDecline);
    stopRinging();
}

void VPCMDWindowController::dropButtons()
{
    // The loop goes over the addresses of the members so that the assignment clears the fields
    // themselves, not copies. Buttons already dropped are skipped, which makes repeated calls
    // harmless.
    for (VMButtonRef* button : { &m_acceptButton, &m_cancelButton, &m_singleButton }) {
        if (*button) {
            (*button)->setTarget(nullptr);
            (*button)->setAction(nullptr);
        }
        *button = nullptr;
    }
}
