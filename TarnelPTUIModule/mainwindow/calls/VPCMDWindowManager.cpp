/*
 * Decides whether an incoming call gets its own window, joins an open one or is ignored, and keeps
 * the ringing in step with the windows on screen. A new call passes through describeCall, which
 * picks the wording from the call status, then a controller is created and listed, and the sound
 * and ring timer start. Controllers call back when answered or closed and remove themselves from
 * the list, so loops that close windows walk a copy. The ring timer, the delayed stop and the
 * headset state are shared by all the windows.
 */
#include "mainwindow/VPCMDWindowManager.h"

#include <algorithm>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/Timer.h"
#include "core/PTManagers.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTMediaHelper.h"
#include "mainwindow/VPCMDWindowModel.h"
#include "mainwindow/calls/VPCMDWindowController.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kCallStatusInMeeting = 2;

bool cmdIsDoNotDisturbNow()
{
    // With no chat manager or no settings the answer is false, so the call rings.
    auto chat = ptmanagers::chatMgr();
    const auto settings = chat ? chat->notifySettingHelper() : nullptr;
    return settings && settings->isDndStatusInCurrentTime();
}

bool cmdIsWindowVisible(VPCMDWindowController& controller)
{
    // The loaded check comes first so that a mere query does not build the window.
    return controller.isWindowLoaded() && controller.window()->isVisible();
}

} // namespace

std::shared_ptr<VPCMDWindowManager> VPCMDWindowManager::create()
{
    return std::shared_ptr<VPCMDWindowManager>(new VPCMDWindowManager());
}

VPCMDWindowManager::~VPCMDWindowManager() = default;

void VPCMDWindowManager::incomeaVideoCall(const std::shared_ptr<VPCMDWindowModel>& model)
{
    // A second call from a friend whose window is still open is dropped here, before any text
    // changes or ringing.
    if (!model || getWindowControllerWithFriendId(model->friendId()))
        return;
    m_incomeModel = model;
    // A model without an invitation gives 0. The lookup skips controllers without one too, so two
    // such calls are not taken for the same meeting.
    const int64_t number = model->meetingInfo() ? model->meetingInfo()->meetingNumber() : 0;
    // False means an open window for the same meeting has taken in the caller, so there is no new
    // window and no new ring.
    if (!describeCall(*model, getWindowControllerWithMeetingNumber(number)))
        return;
    showWithCMDWindowModel(model);
    // Do not disturb silences only the sound: the window still appears and the ring timer still
    // runs.
    if (!cmdIsDoNotDisturbNow())
        if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper())
            media->startRinging();
    startRingTimer();
}

// Returns true when the call needs a window of its own. When the status has a wording and a window
// for that meeting is open, the caller is merged into that window instead.
bool VPCMDWindowManager::describeCall(VPCMDWindowModel& model, VPCMDWindowController* open)
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // A missing app helper counts as status 0, so the plain calling text is used.
    const uint32_t status = app ? app->getCallStatus() : 0;
    const char* many = nullptr;
    const char* one = nullptr;
    if (status == 0 || status == 1) {
        many = "are calling...";
        one = "is calling...";
    } else if (status == kCallStatusInMeeting) {
        const std::optional<int64_t> active = app ? app->GetActiveMeetingNo() : std::nullopt;
        // With active meeting 123, a call for 123 gives true and leads to the single Back to
        // Meeting button. A call for 456, or no known active number, gives the text about leaving
        // the other meeting.
        const bool sameMeeting = active && *active == model.meetingNumber();
        many = sameMeeting ? "are calling you. You are already in this meeting."
                           : "are calling you. You are already in another meeting, do you want to leave and join this meeting?";
        one = sameMeeting ? "is calling you. You are already in this meeting."
                          : "is calling you. You are already in another meeting, do you want to leave and join this meeting?";
        model.setIsSingleButton(sameMeeting);
    } else {
        // For other statuses the model keeps the description it came with, and a new window opens
        // even if one for the meeting exists.
        return true;
    }
    if (open) {
        updateExistCMDWindowController(*open, model, VPBundleHelper::localizedString(many));
        return false;
    }
    model.setDesc(VPBundleHelper::localizedString(one));
    return true;
}

void VPCMDWindowManager::showWithCMDWindowModel(const std::shared_ptr<VPCMDWindowModel>& model)
{
    auto controller = VPCMDWindowController::initWithCMDWindowModel(model, self<VPCMDWindowManager>());
    // Asking for the window loads it, including a switch to the phone-call form, so the frame read
    // below already has its final size.
    const ui::WindowRef window = controller->window();
    if (const auto screen = ui::Screen::mainScreen()) {
        const ui::Rect visible = screen->visibleFrame();
        const ui::Rect frame = window->frame();
        // Each further window is shifted right and down by one more step so that it does not hide
        // the last. On a 1440 wide screen area a 400 wide window starts at x 520; with one window
        // already listed the next starts at 520 plus one step.
        const double step = kWindowStep * static_cast<double>(m_controllers.size());
        window->setFrameOrigin(ui::Point(visible.origin.x + (visible.size.width - frame.size.width) / 2 + step,
                                         visible.origin.y + (visible.size.height - frame.size.height) / 2 - step));
    }
    window->makeKeyAndOrderFront();
    controller->updateUI();
    // Listing comes last, so the step above counts only the earlier windows.
    m_controllers.push_back(std::move(controller));
}

// Only the description, the names and the photo change; no new window, no
// ring, and the ring timer keeps its time.
void VPCMDWindowManager::updateExistCMDWindowController(VPCMDWindowController& controller, const VPCMDWindowModel& model,
                                                        const std::string& message)
{
    const auto& open = controller.model();
    if (!open)
        return;
    controller.willChangeModel();
    open->setDesc(message);
    // Names pile up while the photo is replaced: an open window titled "A" becomes "A,B" after a
    // call from B, then "A,B,C", and shows the latest caller's photo.
    open->setTitle(base::stringWithFormat("%@,%@", { open->title().value_or(""), model.title().value_or("") }));
    open->setPhotoUrl(model.photoUrl());
    controller.didChangeModel();
}

// The pointer returned does not own the controller; it is good only while the controller stays in
// the list.
VPCMDWindowController* VPCMDWindowManager::getWindowControllerWithMeetingNumber(int64_t meetingNumber)
{
    for (const auto& controller : m_controllers) {
        const auto& model = controller->model();
        if (model && model->meetingInfo() && model->meetingInfo()->meetingNumber() == meetingNumber)
            return controller.get();
    }
    return nullptr;
}

VPCMDWindowController* VPCMDWindowManager::getWindowControllerWithFriendId(const std::optional<std::string>& friendId)
{
    for (const auto& controller : m_controllers) {
        const auto& model = controller->model();
        // Two missing IDs compare as equal, so a call without a friend ID matches an open window
        // that has none either.
        if (model && model->friendId() == friendId)
            return controller.get();
    }
    return nullptr;
}

bool VPCMDWindowManager::existsCMDWindow() const
{
    return std::any_of(m_controllers.begin(), m_controllers.end(),
                       [](const auto& controller) { return cmdIsWindowVisible(*controller); });
}

void VPCMDWindowManager::acceptCallFromDevice()
{
    // Accepting removes controllers from the list, so the loop runs over a copy, which also keeps
    // the controller alive during the call. The first visible window, the oldest one, takes the
    // answer.
    for (const auto& controller : Controllers(m_controllers))
        if (cmdIsWindowVisible(*controller))
            return controller->accept();
}

void VPCMDWindowManager::denyCallFromDevice()
{
    // Works on a copy for the same reason, and declines one call per press.
    for (const auto& controller : Controllers(m_controllers))
        if (cmdIsWindowVisible(*controller))
            return controller->cancel();
}

void VPCMDWindowManager::declineControllerWithMeetingNumber(int64_t meetingNumber)
{
    // Closes without a missed-call notice, but still declines the call unless the window offers
    // only Back to Meeting.
    if (VPCMDWindowController* controller = getWindowControllerWithMeetingNumber(meetingNumber))
        controller->actionCloseWindow();
}

void VPCMDWindowManager::callHasBeenAnswered(VPCMDWindowController* controller) { closeAllUnansweredWindow(controller); }

void VPCMDWindowManager::closeAllUnansweredWindow(VPCMDWindowController* controller)
{
    // Every close removes an entry from m_controllers, which would break a loop over it. The
    // newest window closes first, and a null controller matches none, so all of them close.
    const Controllers listed = m_controllers;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        if (it->get() != controller)
            (*it)->actionCloseWindowWithMissedCall(true);
}

void VPCMDWindowManager::removeCmdItems(VPCMDWindowController* controller)
{
    if (!controller)
        return;
    std::erase_if(m_controllers, [controller](const auto& listed) { return listed.get() == controller; });
}

void VPCMDWindowManager::stopRinging()
{
    // Controllers ask for this before they leave the list, so the check for remaining windows has
    // to wait. The callback holds a bare this, which is why resetManager and cleanUp cancel
    // pending calls.
    m_delayed.afterDelay(kStopRingDelay, [this] { stopRingAction(); });
}

void VPCMDWindowManager::stopRingAction()
{
    // Another call is still on screen, so its ringing goes on.
    if (existsCMDWindow())
        return;
    stopRingTimer();
    stopRingSound();
}

void VPCMDWindowManager::startRingTimer()
{
    // Stopping a running timer can set the headset back to no call, so this must come before the
    // ringing state is set below. The new call also gets the full ring time.
    stopRingTimer();
    m_ringTimer = m_subscriptions.timer(kRingSeconds, false, [this](base::Timer&) { onRingTimer(); });
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        if (const auto headset = bridge->vmPExternalDeviceHelper())
            headset->setDeviceCallState(kDeviceCallRinging);
}

void VPCMDWindowManager::stopRingTimer()
{
    // With no timer running the headset is left alone.
    if (!m_ringTimer)
        return;
    m_ringTimer->invalidate();
    m_ringTimer = nullptr;
    endDeviceCallOutsideMeeting();
}

void VPCMDWindowManager::endDeviceCallOutsideMeeting()
{
    auto root = ptmanagers::loader();
    // In a meeting the headset's state belongs to that meeting and must not be cleared. A missing
    // loader counts as not being in one.
    if (root && root->isInMeeting())
        return;
    VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge();
    if (const auto headset = bridge ? bridge->vmPExternalDeviceHelper() : nullptr)
        headset->setDeviceCallState(kDeviceCallNone);
}

void VPCMDWindowManager::onRingTimer()
{
    // Nobody answered in time: timer and sound stop at once instead of after the delay, then every
    // window closes as missed.
    stopRingTimer();
    stopRingSound();
    closeAllUnansweredWindow(nullptr);
}

void VPCMDWindowManager::cleanupAllControllers()
{
    // Calls cleanUp directly, so no call is declined or reported as missed. The copy is needed
    // because each cleanUp removes its controller from the list.
    const Controllers listed = m_controllers;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        (*it)->cleanUp();
    m_controllers.clear();
    m_incomeModel = nullptr;
}

// Called when the contact roster is ready. The windows go without declining
// anything; the ring sound and the ring timer go with them, since nothing is
// left to answer.
void VPCMDWindowManager::resetManager()
{
    cleanupAllControllers();
    stopRingTimer();
    stopRingSound();
    // A delayed stop left over from an earlier window would otherwise run later and could silence
    // a call that arrives after the reset.
    m_delayed.cancelAll();
}

void VPCMDWindowManager::cleanUp()
{
    stopRingTimer();
    stopRingSound();
    cleanupAllControllers();
    m_delayed.cancelAll();
    m_subscriptions.cancelAll();
}

void VPCMDWindowManager::stopRingSound()
{
    if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper())
        media->stopRinging();
}
