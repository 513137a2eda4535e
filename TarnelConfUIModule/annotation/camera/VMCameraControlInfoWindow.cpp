/*
 * Tells the local user about remote camera control. A request from someone else appears in a small
 * panel with Decline and Approve, while the user's own request, its outcome and the end of
 * another's control go out as tips through the action delegate. showReceivedControlUI stores who
 * asked and which kind of notice is up, and the button handlers read both to send the answer and
 * close the panel. The delegate is held weakly, so an answer or tip is dropped once it is gone.
 * cleanup lets go of the delegate and closes the panel.
 */
#include "annotation/VMCameraControlInfoWindow.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Window.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

constexpr double kWindowWidth = 360;
constexpr double kWindowHeight = 120;
constexpr double kMargin = 20;
constexpr double kButtonWidth = 96;
constexpr double kButtonHeight = 28;
constexpr double kButtonGap = 12;

// Gives an empty string when there is no conference helper or it has no name for the id, so a
// notice is still built, just without a name in it.
std::string participantName(uint32_t userId)
{
    const auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getUserNameByID(userId).value_or("") : "";
}

// The localised notice filled with the name.
std::string notice(const char* format, const std::string& name)
{
    // The text passed as format is itself the lookup key, and what comes back must keep the %@
    // that takes the name.
    return base::stringWithFormat(VPBundleHelper::localizedString(format), { name });
}

} // namespace

std::shared_ptr<VMCameraControlInfoWindow> VMCameraControlInfoWindow::initWithActionDelegate(
    std::weak_ptr<VMRemoteCameraControlActionProtocol> delegate)
{
    std::shared_ptr<VMCameraControlInfoWindow> controller(new VMCameraControlInfoWindow());
    controller->m_actionDelegate = std::move(delegate);
    return controller;
}

// The notice above, Decline and Approve at the lower right.
void VMCameraControlInfoWindow::loadWindow()
{
    auto panel = ui::Window::create(ui::Rect(0, 0, kWindowWidth, kWindowHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The panel has to survive being closed, because the same controller shows it again for a
    // later request.
    panel->setReleasedWhenClosed(false);
    // With the sizes above, the label starts at y 20 + 28 + 12 = 60 and is 320 wide and 40 high.
    // Approve starts at x 360 - 20 - 96 = 244 and Decline at 136, which leaves the gap of 12
    // between them.
    m_infoContent = ui::TextField::labelWithString("");
    m_infoContent->setFrame(ui::Rect(kMargin, kMargin + kButtonHeight + kButtonGap, kWindowWidth - 2 * kMargin,
                                     kWindowHeight - 2 * kMargin - kButtonHeight - kButtonGap));
    m_confirmButton = VMButton::create(ui::Rect(kWindowWidth - kMargin - kButtonWidth, kMargin, kButtonWidth, kButtonHeight));
    m_cancelButton = VMButton::create(ui::Rect(kWindowWidth - kMargin - 2 * kButtonWidth - kButtonGap, kMargin, kButtonWidth, kButtonHeight));
    for (const ui::ViewRef& view : { ui::ViewRef(m_infoContent), ui::ViewRef(m_confirmButton), ui::ViewRef(m_cancelButton) })
        panel->contentView()->addSubview(view);
    auto me = self<VMCameraControlInfoWindow>();
    ui::bindAction(m_confirmButton, me, &VMCameraControlInfoWindow::onConfirmedButtonClicked, "onConfirmedButtonClicked:");
    ui::bindAction(m_cancelButton, me, &VMCameraControlInfoWindow::onCanceledButtonClicked, "onCanceledButtonClicked:");
    setWindow(panel);
}

void VMCameraControlInfoWindow::windowDidLoad() { window()->setLevel(VMUtil::getFloatingWindowLevel()); }

// Stores nothing and leaves the panel alone: the request goes to the delegate first, then the tip
// that says an answer is awaited.
void VMCameraControlInfoWindow::showRequestControlUI(uint32_t userId)
{
    const std::string text = notice("Waiting for %@ to approve your request",
                                    StringExtensions::formatByEllipsis(participantName(userId), kNameLength).value_or(""));
    if (auto delegate = actionDelegate()) {
        delegate->onActionRequestControl(userId);
        delegate->showCameraControlTip(text);
    }
}

void VMCameraControlInfoWindow::showReceivedControlUI(uint32_t userId)
{
    // Comes first because the label and buttons used below are created in loadWindow and are null
    // until it has run.
    showWindow();
    m_infoType = kReceivedRequest;
    // Kept signed and cast back to uint32_t when the answer is sent, which restores the same 32
    // bits even for ids above 2147483647.
    m_userID = static_cast<int32_t>(userId);
    m_infoContent->setStringValue(notice("%@ requested to control your camera", participantName(userId)));
    m_confirmButton->setTitle(VPBundleHelper::localizedString("LN_Approve_37969"));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("LN_Decline_37969"));
    m_confirmButton->setHidden(false);
    m_cancelButton->setHidden(false);
    window()->center();
}

void VMCameraControlInfoWindow::showTip(const char* format, uint32_t userId, uint64_t nameLength)
{
    const std::string text = notice(format, StringExtensions::formatByEllipsis(participantName(userId), nameLength).value_or(""));
    if (auto delegate = actionDelegate())
        delegate->showCameraControlTip(text);
}

void VMCameraControlInfoWindow::showRequestApprovedUI(uint32_t userId)
{
    showTip("Request approved. You can now control %@'s camera.", userId, kApprovedNameLength);
}

void VMCameraControlInfoWindow::showRequestDeclinedUI(uint32_t userId)
{
    showTip("%@ declined your request of camera control", userId, kNameLength);
}

void VMCameraControlInfoWindow::showControlGaveupUI(uint32_t userId)
{
    showTip("%@ no longer controls your camera", userId, kNameLength);
}

void VMCameraControlInfoWindow::onConfirmedButtonClicked(ui::Button&)
{
    if (m_infoType == kReceivedRequest)
        onApproveRequest();
}

void VMCameraControlInfoWindow::onCanceledButtonClicked(ui::Button&)
{
    if (m_infoType == kReceivedRequest)
        onDeclineRequest();
}

void VMCameraControlInfoWindow::onApproveRequest()
{
    if (auto delegate = actionDelegate())
        delegate->onActionApproveControl(static_cast<uint32_t>(m_userID));
    // Runs after the delegate has been told, so the active video view is refreshed with the
    // approval already passed on.
    if (auto active = managers::activeVideoController())
        active->updateRemoteCameraController();
    onCloseInfoWindow();
}

void VMCameraControlInfoWindow::onDeclineRequest()
{
    if (auto delegate = actionDelegate())
        delegate->onActionDeclineControl(static_cast<uint32_t>(m_userID));
    onCloseInfoWindow();
}

void VMCameraControlInfoWindow::onCloseInfoWindow()
{
    // A controller that has only sent tips never loaded its panel, so there is nothing to close.
    if (isWindowLoaded())
        close();
}

void VMCameraControlInfoWindow::cleanup()
{
    m_actionDelegate.reset();
    m_userID = 0;
    onCloseInfoWindow();
}
