// The waiting-for-the-host card: its life cycle and actions.
#include "dialogs/VMJBHWindowController.h"

#include "VCommonUI/VMSpinAnimation.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUtil.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kJBHBridgeSignOutType = 1;
constexpr int32_t kJBHBridgeSignOutSubType = 0;
constexpr int32_t kJBHAudioSettingsPage = 1;
// The level a window takes before it is minimised; windowDidDeminiaturize raises it to the pop-up
// level again.
constexpr int kJBHMinimizedLevel = 0;
constexpr int kJBHLayerBackingSystemVersion = 13;

} // namespace

std::shared_ptr<VMJBHWindowController> VMJBHWindowController::create()
{
    std::shared_ptr<VMJBHWindowController> controller(new VMJBHWindowController());
    // Asking for the window makes the controller load it, so the controls exist before the caller
    // uses the card.
    controller->window();
    return controller;
}

VMJBHWindowController::~VMJBHWindowController() = default;

void VMJBHWindowController::loadWindow()
{
    // The window has to be built first, as the next line already uses it.
    buildWindow();
    window()->setMovableByWindowBackground(true);
}

void VMJBHWindowController::windowDidLoad() { initControls(); }

void VMJBHWindowController::updateUI()
{
    updateMeetingTime();
    updateMeetingTitle();
    updateWaitingInfo();
    updateTurnOnVideoControls();
    // The texts are refreshed even without a meeting item, but the controls are then neither
    // resized nor moved. With one, sizes are fitted before the layout that depends on them.
    if (ITNMeetingItem* item = VMConfHelper::getMeetingItem()) {
        initPSONotification(item);
        resetControlSizeToFit();
        relayoutUI();
    }
}

void VMJBHWindowController::setTitle(const std::string& title)
{
    if (!title.empty())
        m_waitInfoTextField->setStringValue(title);
}

void VMJBHWindowController::showWindow()
{
    ui::WindowController::showWindow();
    // Closing the window removes the animation, so each showing starts it again; if it is still
    // running, the call changes nothing.
    startRotateAnimation();
}

void VMJBHWindowController::windowWillClose(ui::Window&) { stopRotateAnimation(); }

void VMJBHWindowController::onCloseWindowClicked(ui::Button&)
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showLeaveConfConfirmWindow();
}

void VMJBHWindowController::onMinimizeWindowClicked(ui::Button&)
{
    window()->setLevel(kJBHMinimizedLevel);
    window()->miniaturize();
}

void VMJBHWindowController::windowDidDeminiaturize(ui::Window& shown)
{
    shown.setLevel(VMUtil::getPopUpWindowLevel());
    // The platform recomputes a window's shadow from its content; turning it
    // off and on again asks for that.
    shown.setHasShadow(false);
    shown.setHasShadow(true);
}

void VMJBHWindowController::onTestAudioButtonClicked(ui::Button&)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(kJBHAudioSettingsPage);
}

void VMJBHWindowController::onLoginButtonClicked(ui::Button&)
{
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->RequestSignIn(Qor::CStringT<char>(""));
}

bool VMJBHWindowController::clickedOnLink(ui::TextView&, const std::string&, uint64_t)
{
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kJBHBridgeSignOutType, kJBHBridgeSignOutSubType, base::Value());
    // The hook runs and the click counts as handled even when there is no bridge, so the text view
    // does not go on to open the address.
    textViewClickOnLinkPSO();
    return true;
}

void VMJBHWindowController::startRotateAnimation()
{
    // An animation already under this key is left alone, as adding it again would restart the
    // turn.
    if (m_loadingView->layer() && m_loadingView->layer()->animationForKey(kRotateAnimationKey))
        return;
    if (VMUtil::getSystemVersion() >= kJBHLayerBackingSystemVersion && !m_loadingView->wantsLayer())
        m_loadingView->setWantsLayer(true);
    // The animation needs a layer; without one the indicator simply stays still.
    ui::Layer* layer = m_loadingView->layer();
    if (!layer)
        return;
    const ui::Rect frame = m_loadingView->frame();
    // The rotation turns about the anchor point, so it is put in the middle. The position must
    // then name the centre of the frame, or the layer would shift: a frame at (20, 30) of 40 by 40
    // gives (40, 50).
    layer->anchorPoint = ui::Point(0.5, 0.5);
    layer->position = ui::Point(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    layer->autoresizingMask = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    layer->addAnimation(VMClockwiseSpinAnimation(), kRotateAnimationKey);
}

void VMJBHWindowController::stopRotateAnimation()
{
    // Both windowWillClose and cleanUp come here, so the layer or the animation may already be
    // gone.
    if (ui::Layer* layer = m_loadingView->layer())
        layer->removeAnimationForKey(kRotateAnimationKey);
}

void VMJBHWindowController::cleanUp()
{
    m_testAudioButton->setTarget(nullptr);
    m_testAudioButton->setAction(nullptr);
    // This control and the video notice may be null, and both are cleared here, so a second
    // cleanUp skips them.
    if (m_minimizeWindowButton) {
        m_minimizeWindowButton->setTarget(nullptr);
        m_minimizeWindowButton->setAction(nullptr);
        m_minimizeWindowButton->removeFromSuperview();
        m_minimizeWindowButton = nullptr;
    }
    if (m_turnOnVideoTextField) {
        m_turnOnVideoTextField->removeFromSuperview();
        m_turnOnVideoTextField = nullptr;
    }
    // With the delegate gone, the close below no longer reaches windowWillClose, which is why the
    // animation is stopped explicitly first.
    window()->setDelegate(nullptr);
    m_loginTextView->setDelegate(nullptr);
    stopRotateAnimation();
    close();
}
