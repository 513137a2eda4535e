/*
 * Builds and places the second meeting window and decides how it enlarges and minimises.
 * initWindow picks the frame, then setUpWindow attaches the delegate and initWindowPara sets the
 * collection behaviour. That behaviour is the only record of whether full screen is allowed, and
 * enableEnterFullScreen reads it back. Full-screen requests and state queries go to the second
 * window manager. cleanup undoes the set-up and closes the window.
 */
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindowDelegate.h"
#include "meetingwindow/window/MeetingWindowClosing.h"
#include "sharing/VMShareMgr.h"
#include "ui/Button.h"
#include "ui/Screen.h"

namespace {

constexpr const char* kAuxMinimizedSelector = "onMinimizedButtonClicked:";


} // namespace

std::shared_ptr<VMMeetingAuxWindow> VMMeetingAuxWindow::initWindow()
{
    std::shared_ptr<VMMeetingAuxWindow> window(new VMMeetingAuxWindow(getNormalWindowViewRect(), getNormalWindowStyle()));
    // Set-up waits until a shared pointer owns the window, because it hands out pointers to the
    // window itself.
    window->setUpWindow();
    return window;
}

VMMeetingAuxWindow::~VMMeetingAuxWindow() = default;

void VMMeetingAuxWindow::setUpWindow()
{
    m_wndDelegate = VMMeetingAuxWindowDelegate::create();
    setDelegate(m_wndDelegate);
    m_wndDelegate->setSelfWindow(self<VMMeetingAuxWindow>());
    // Closing must not release the window; its lifetime stays with the shared pointers that hold
    // it.
    setReleasedWhenClosed(false);
    setTitle(VPBundleHelper::localizedString("Vela"));
    setAcceptsMouseMovedEvents(true);
    initWindowPara();
}

// Geometry ------------------------------------------------------------------------------------

// With the meeting window on no screen yet, the screen it will open on (the
// main one) is avoided.
std::shared_ptr<ui::Screen> VMMeetingAuxWindow::getAuxWindowScreen()
{
    const auto screens = ui::Screen::screens();
    if (screens.size() < 2)
        return nullptr;
    auto mainWindow = managers::confWindow();
    auto meetingScreen = mainWindow ? mainWindow->screen() : nullptr;
    if (meetingScreen) {
        // With the meeting on the second of three screens this gives the first; with it on the
        // first, the second.
        for (const auto& screen : screens)
            if (screen != meetingScreen)
                return screen;
        return nullptr;
    }
    return screens.front() == ui::Screen::mainScreen() ? screens[1] : screens.front();
}

// Fewer than two screens choose none; the window then opens on the main
// screen rather than centred on an empty rectangle off every screen.
ui::Rect VMMeetingAuxWindow::getNormalWindowViewRect()
{
    auto screen = getAuxWindowScreen();
    if (!screen)
        screen = ui::Screen::mainScreen();
    const ui::Rect area = screen ? screen->frame() : ui::Rect {};
    const ui::Size base = getBaseContentSize();
    // On a 1920 x 1080 screen with its origin at (1440, 0), x is 1440 + (1920 - 880) / 2 = 1960
    // and y is (1080 - 495) / 2 = 292.5. The screen's origin has to be added, or the window would
    // land on another screen.
    return { area.origin.x + (area.size.width - base.width) / 2, area.origin.y + (area.size.height - base.height) / 2,
             base.width, base.height };
}

// Full screen ------------------------------------------------------------------------------------

void VMMeetingAuxWindow::initWindowPara()
{
    using namespace ui::WindowCollectionBehavior;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isMacOSYosemiteOrLater() && ui::Screen::screensHaveSeparateSpaces()) {
        setCollectionBehavior(FullScreenPrimary);
    } else {
        if (auto button = standardWindowButton(ui::WindowButton::FullScreen))
            button->setHidden(true);
        // Leaving out FullScreenPrimary here makes enableEnterFullScreen false, which sends
        // VMAuxWindowFullscreenMgr to zooming.
        setCollectionBehavior(FullScreenAuxiliary | MoveToActiveSpace);
    }
    redirectVideoMinimizeButtonAction();
}

bool VMMeetingAuxWindow::enableEnterFullScreen() const
{
    return (collectionBehavior() & ui::WindowCollectionBehavior::FullScreenPrimary) != 0;
}

void VMMeetingAuxWindow::toggleAuxFullScreen()
{
    if (auto aux = managers::auxUIMgr())
        aux->toggleFullScreen();
}

bool VMMeetingAuxWindow::isAuxFullScreen() const
{
    auto aux = managers::auxUIMgr();
    return aux && aux->isFullScreen();
}

bool VMMeetingAuxWindow::isWindowShowingVideo() const
{
    auto aux = managers::auxUIMgr();
    // Without a manager this is false, so isWindowShowingSharing, its negation, is then true.
    return aux && aux->isWindowShowingVideo();
}

// Escape leaves full screen; the share manager learns that the user left it
// by hand even when the window was not in full screen.
void VMMeetingAuxWindow::cancelOperation()
{
    if (auto aux = managers::auxUIMgr())
        aux->exitFullScreen();
    if (auto share = managers::shareMgr())
        share->setIsManualExitFullscreen(true);
}

// The minimise button ----------------------------------------------------------------------------

void VMMeetingAuxWindow::redirectVideoMinimizeButtonAction()
{
    // The handler holds the window weakly: it does not keep the window alive, and a click after
    // the window is gone does nothing.
    std::weak_ptr<VMMeetingAuxWindow> weak = self<VMMeetingAuxWindow>();
    meetingWindowButtons::redirectMinimizeButton(*this, m_videoMinmizedButtonAction, kAuxMinimizedSelector,
                                                 self<VMMeetingAuxWindow>(), [weak] {
                                                     if (auto window = weak.lock())
                                                         window->onMinimizedButtonClicked();
                                                 });
}

// While the meeting window is hidden (as while sharing) minimising would
// leave nothing of the meeting on screen: minimal video shows instead.
void VMMeetingAuxWindow::onMinimizedButtonClicked()
{
    auto owner = managers::uiMgr();
    // In silent mode the button minimises normally, whether or not the meeting window is visible.
    // If the saved action cannot be performed, control falls through to the cases below.
    if (owner && owner->isInSilentMode() && meetingWindowButtons::performSavedMinimize(*this, m_videoMinmizedButtonAction))
        return;
    auto main = managers::mainUIMgr();
    if (main && main->isWindowVisible() && meetingWindowButtons::performSavedMinimize(*this, m_videoMinmizedButtonAction))
        return;
    if (main)
        main->enterMinimalViewMode();
}

void VMMeetingAuxWindow::cleanup()
{
    // The delegate is detached before close, so closing from here sends it no more window events.
    setDelegate(nullptr);
    m_wndDelegate = nullptr;
    m_videoMinmizedButtonAction = {};
    close();
}
