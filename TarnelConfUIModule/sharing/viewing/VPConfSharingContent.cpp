/*
 * Takes the mouse, wheel and modifier events over a received share and decides whether they act
 * locally, go to the sharer, or both. The shown user's id comes from the controller, held weakly,
 * and is looked up again for each decision, so a switch of share takes effect at the next event.
 * Sending goes through sendRemoteControlEvent, which does nothing unless the user controls the
 * shown share. A click may also start control when the user holds the privilege but does not
 * control yet.
 */
#include "sharing/viewing/VPConfSharingContent.h"

#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/viewing/VMInputMethodWindow.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// What the share interface's remote-control input is told: the kind of
// input from a received share's view, and the reserved value.
constexpr int32_t kRemoteControlInputKind = 3;
constexpr int32_t kRemoteControlInputReserved = 0;

} // namespace

std::shared_ptr<VPConfSharingContent> VPConfSharingContent::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfSharingContent>(new VPConfSharingContent(frame));
}

VPConfSharingContent::VPConfSharingContent(const ui::Rect& frame)
    : ui::View(frame)
    , m_inputMethodWindow(VMInputMethodWindow::create())
{
    setFocusRingType(ui::FocusRingType::None);
}

VPConfSharingContent::~VPConfSharingContent()
{
    m_shareMgr.reset();
    // The composition window is a window of its own, not a subview, so it has to be closed here.
    if (m_inputMethodWindow)
        m_inputMethodWindow->close();
}

bool VPConfSharingContent::becomeFirstResponder()
{
    const bool accepted = ui::View::becomeFirstResponder();
    if (!accepted)
        return accepted;
    // The hub is told only after the base class has accepted the focus, so a refused change is not
    // reported.
    if (auto hub = managers::shareMgr())
        hub->viewDidBecomeFirstResponderWithShareSourceId(shownUserId(), window());
    return accepted;
}

int VPConfSharingContent::windowLevel() const
{
    auto window = this->window();
    return window ? static_cast<int>(window->level()) : 0;
}

// ---- Whether the user controls the shown share -------------------------------------------------------------------------

uint32_t VPConfSharingContent::shownUserId() const
{
    auto controller = shareMgr();
    // Zero stands for no share, both without a controller and while the controller shows nobody.
    return controller ? controller->getShareViewUserId() : 0;
}

bool VPConfSharingContent::hasPrivilege() const
{
    auto remote = managers::getRemoteControlMgr();
    return remote && remote->amIHasPrivilegeWithShareSourceId(shownUserId());
}

bool VPConfSharingContent::controlsShownShare() const
{
    auto remote = managers::getRemoteControlMgr();
    return remote && remote->amIControllingShareSource(shownUserId());
}

bool VPConfSharingContent::isControlling() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Privilege and control alone do not suffice: the share must also be arriving from that user.
    // Without the meeting helper the answer is false.
    return hasPrivilege() && controlsShownShare() && helper && helper->isReceivingSharingFromUser(shownUserId());
}

bool VPConfSharingContent::sendRemoteControlEvent(const ui::Event& event)
{
    auto* share = VMConfHelper::getShareApi();
    auto controller = shareMgr();
    // The controller is tested for its render view, which is passed along to tell the share
    // interface which view the event belongs to.
    if (!share || !controller || !isControlling())
        return false;
    // The business layer reads the event; it does not keep or change it.
    share->SendRemoteControlInput(controller->sharingVideo().get(), kRemoteControlInputKind, const_cast<ui::Event*>(&event),
                                  kRemoteControlInputReserved);
    return true;
}

// ---- Mouse ------------------------------------------------------------------------------------------------------------------------

// In full screen, a click of the controlling user is the sharer's alone.
void VPConfSharingContent::mouseDown(const ui::Event& event)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Outside full screen the click goes on locally as well as to the sharer, so a double click
    // can still reach the main view behind.
    const bool ownedByRemote = hasPrivilege() && controlsShownShare() && helper && helper->isFullscreen();
    if (!ownedByRemote)
        ui::View::mouseDown(event);
    sendRemoteControlEvent(event);
}

// One click on a share whose privilege the user holds starts controlling it.
void VPConfSharingContent::mouseUp(const ui::Event& event)
{
    ui::View::mouseUp(event);
    // Without the privilege, the event ends with the local handling above.
    if (!hasPrivilege())
        return;
    if (controlsShownShare()) {
        sendRemoteControlEvent(event);
        return;
    }
    auto controller = shareMgr();
    // The click that starts control is not sent to the sharer: its mouse-down came before control,
    // and this mouse-up is spent on the grab.
    if (auto remote = controller ? controller->remoteControlMgr() : nullptr)
        remote->onGrabRemoteControlWithShareSourceId(shownUserId());
}

void VPConfSharingContent::mouseMoved(const ui::Event& event)
{
    // Here, as in the drag, right-button, other-button and modifier handlers below, the local
    // handling runs first and the send follows whatever came of it. A controlling user's event
    // thus has both effects.
    ui::View::mouseMoved(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::mouseDragged(const ui::Event& event)
{
    ui::View::mouseDragged(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::rightMouseDown(const ui::Event& event)
{
    ui::View::rightMouseDown(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::rightMouseDragged(const ui::Event& event)
{
    ui::View::rightMouseDragged(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::rightMouseUp(const ui::Event& event)
{
    ui::View::rightMouseUp(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::otherMouseDown(const ui::Event& event)
{
    ui::View::otherMouseDown(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::otherMouseDragged(const ui::Event& event)
{
    ui::View::otherMouseDragged(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::otherMouseUp(const ui::Event& event)
{
    ui::View::otherMouseUp(event);
    sendRemoteControlEvent(event);
}

void VPConfSharingContent::flagsChanged(const ui::Event& event)
{
    ui::View::flagsChanged(event);
    sendRemoteControlEvent(event);
}

// The wheel scrolls the local view only while the user does not control.
void VPConfSharingContent::scrollWheel(const ui::Event& event)
{
    // The send is tried first because its result decides the rest: one turn of the wheel must not
    // move the sharer's content and scroll the local view too.
    if (!sendRemoteControlEvent(event))
        ui::View::scrollWheel(event);
}
