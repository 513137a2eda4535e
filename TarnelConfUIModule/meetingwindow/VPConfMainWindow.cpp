/*
 * Builds the meeting window and sends its title-bar buttons and Escape to the meeting's own
 * handling. The window itself keeps its delegate, its touch bar and the minimise button's former
 * action; full-screen state and shown content are asked of the main UI manager each time.
 * Full-screen choices made by hand are also recorded in the user's meeting preferences. Setup
 * wires the delegate, onConfReady() takes over the minimise button, and cleanUp() detaches and
 * closes everything in a fixed order.
 */
#include "meetingwindow/VPConfMainWindow.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/window/MeetingWindowClosing.h"
#include "meetingwindow/window/VPConfMainWindowDelegate.h"
#include "sharing/VMShareMgr.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr const char* kFullscreenSelector = "onFullscreenClicked:";
constexpr const char* kMinimizedSelector = "onMinimizedButtonClicked:";

VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }
bool useOwnFullScreenMode() { return confHelper() && confHelper()->useOwnFullScreenMode(); }
// Without a helper this is 0, which lies below every threshold used here, so no full-screen
// behaviour or button is chosen.
int systemMinorVersion() { return confHelper() ? confHelper()->getSystemVersion() : 0; }

void recordFullscreenChoice(bool fullScreen)
{
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(fullScreen);
}

uint32_t initialCollectionBehavior()
{
    const int minor = systemMinorVersion();
    // Minor version 9 gets FullScreenPrimary alone; version 12 with the module's own mode gets the
    // tiling flag as well. That flag needs 11 or more, so it is never set without
    // FullScreenPrimary.
    uint32_t behavior = minor >= 7 ? ui::WindowCollectionBehavior::FullScreenPrimary : 0;
    if (useOwnFullScreenMode() && minor >= 11)
        behavior += ui::WindowCollectionBehavior::FullScreenDisallowsTiling;
    return behavior;
}

} // namespace

std::shared_ptr<VPConfMainWindow> VPConfMainWindow::initWindow()
{
    std::shared_ptr<VPConfMainWindow> window(new VPConfMainWindow(ui::Rect(0, 0, 160, 90), getNormalWindowStyle()));
    // Kept out of the constructor because self() needs a shared pointer that already owns the
    // window.
    window->setUpWindow();
    return window;
}

void VPConfMainWindow::setUpWindow()
{
    setMinSize(kMinSize);
    // Shared pointers own the window, so close() must not release it as well.
    setReleasedWhenClosed(false);
    setTitle(VPBundleHelper::localizedString("Vela"));
    setAutorecalculatesKeyViewLoop(true);
    m_wndDelegate = VPConfMainWindowDelegate::create();
    setDelegate(m_wndDelegate);
    m_wndDelegate->setSelfWindow(self<VPConfMainWindow>());
    setCollectionBehavior(initialCollectionBehavior());
    if (useOwnFullScreenMode())
        redirectFullscreenButtonAction();
}

VPConfMainWindow::~VPConfMainWindow() = default;

// Geometry ---------------------------------------------------------------------------

void VPConfMainWindow::setMainWindowFirstRunFrame()
{
    auto layout = managers::layoutMgr();
    ui::Rect rect = layout ? layout->getMainWindowFirstRunRect(self<VPConfMainWindow>()) : ui::Rect {};
    // The layout's y is an offset from the window's present one: 200 with the window at 40 gives
    // 240.
    rect.origin.y += frame().origin.y;
    setFrame(rect, false);
}

ui::Rect VPConfMainWindow::getContentRect() const { return contentRectForFrameRect(frame()); }

ui::Rect VPConfMainWindow::getNormalWindowViewRect() const
{
    auto screen = ui::Screen::mainScreen();
    const ui::Size screenSize = screen ? screen->frame().size : ui::Size {};
    const ui::Size base = getBaseContentSize();
    // Screen coordinates start at the bottom, so this y puts the rectangle's top edge at the
    // screen's top. A screen of 1440 by 900 and a base of 1000 by 600 give x 220 and y 300.
    return { (screenSize.width - base.width) / 2, screenSize.height - base.height, base.width, base.height };
}

ui::Rect VPConfMainWindow::getNormalWindowRect() const { return frameRectForContentRect(getNormalWindowViewRect()); }

ui::Size VPConfMainWindow::getBaseContentSize()
{
    auto layout = managers::layoutMgr();
    return layout ? layout->getMainViewFirstRunRect(managers::confWindow()).size : ui::Size {};
}

// The meeting window manager's answers -------------------------------------------------

bool VPConfMainWindow::isFullScreen() const
{
    // Without a manager the answer is false, as in the two queries below.
    auto manager = managers::mainUIMgr();
    return manager && manager->isFullScreen();
}

bool VPConfMainWindow::isWindowShowingVideo() const
{
    auto manager = managers::mainUIMgr();
    return manager && manager->isWindowShowingVideo();
}

bool VPConfMainWindow::isWindowShowingSharing() const
{
    auto manager = managers::mainUIMgr();
    return manager && manager->isWindowShowingSharing();
}

void VPConfMainWindow::toggleMeetingFullScreen()
{
    if (auto manager = managers::mainUIMgr())
        manager->toggleFullScreen();
    updateTouchBar();
}

void VPConfMainWindow::enableFullscreen(bool enable)
{
    // In the module's own mode the behaviour chosen at setup stays as it is.
    if (useOwnFullScreenMode())
        return;
    using namespace ui::WindowCollectionBehavior;
    // Replaces the whole mask, so CanJoinAllSpaces is named in both cases and only
    // FullScreenPrimary comes and goes.
    setCollectionBehavior(enable ? (CanJoinAllSpaces | FullScreenPrimary) : CanJoinAllSpaces);
}

// The title bar's buttons and Escape -----------------------------------------------------

// Escape leaves full screen by the user's hand, so the user's choice is "not
// full screen" whether or not the window was in full screen.
void VPConfMainWindow::cancelOperation()
{
    auto manager = managers::mainUIMgr();
    if (manager)
        manager->exitFullScreen();
    if (auto share = managers::shareMgr())
        share->setIsManualExitFullscreen(true);
    recordFullscreenChoice(false);
}

void VPConfMainWindow::onFullscreenClicked()
{
    // Read before the toggle: the choice to record is the opposite of this state, and reading it
    // afterwards would depend on the toggle having already taken effect.
    const bool wasFullScreen = isFullScreen();
    toggleMeetingFullScreen();
    recordFullscreenChoice(!wasFullScreen);
}

void VPConfMainWindow::onMinimizedButtonClicked()
{
    auto uiManager = managers::uiMgr();
    const bool saved = m_videoMinmizedButtonAction.hasAction();
    // In the waiting room the button's former action is tried first; if that reports false, the
    // checks below decide.
    if (uiManager && uiManager->isInSilentMode() && meetingWindowButtons::performSavedMinimize(*this, m_videoMinmizedButtonAction))
        return;
    auto auxWindow = managers::auxWindow();
    // With a visible second window in dual mode the former action runs here too, except while the
    // user is sending a share, when an alert refuses it. Either way the minimal view is not
    // entered. Without a saved action this block is skipped.
    if (uiManager && uiManager->isDualMode() && auxWindow && auxWindow->isVisible() && saved) {
        if (confHelper() && confHelper()->isSendingSharing()) {
            if (auto alerts = managers::alertManager())
                alerts->showCommonAlertWithUserId(0, 0, {}, VPBundleHelper::localizedString("You cannot minimize Vela when you are sharing Vela windows"), {},
                                                  VPBundleHelper::localizedString("OK"), {});
        } else {
            meetingWindowButtons::performSavedMinimize(*this, m_videoMinmizedButtonAction);
        }
        return;
    }
    if (auto manager = managers::mainUIMgr())
        manager->enterMinimalViewMode();
}

void VPConfMainWindow::redirectFullscreenButtonAction()
{
    const int minor = systemMinorVersion();
    ui::ButtonRef button;
    // From 10 on the zoom button also serves full screen; versions 7 to 9 have a separate
    // full-screen button, and older ones have neither, so nothing is redirected.
    if (minor >= 10)
        button = standardWindowButton(ui::WindowButton::Zoom);
    else if (minor >= 7)
        button = standardWindowButton(ui::WindowButton::FullScreen);
    if (!button)
        return;
    // The window owns the button, so an action holding a strong pointer would keep the window
    // alive through its own button.
    std::weak_ptr<VPConfMainWindow> weak = self<VPConfMainWindow>();
    button->setAction(
        [weak](ui::Control&) {
            if (auto window = weak.lock())
                window->onFullscreenClicked();
        },
        kFullscreenSelector);
    button->setTarget(self<VPConfMainWindow>());
}

// Redirecting again keeps the first saved action: the button already sends
// this window's action then.
void VPConfMainWindow::redirectVideoMinimizeButtonAction()
{
    std::weak_ptr<VPConfMainWindow> weak = self<VPConfMainWindow>();
    // The member is passed along to receive the button's former action, which
    // onMinimizedButtonClicked() performs later.
    meetingWindowButtons::redirectMinimizeButton(*this, m_videoMinmizedButtonAction, kMinimizedSelector, self<VPConfMainWindow>(), [weak] {
        if (auto window = weak.lock())
            window->onMinimizedButtonClicked();
    });
}

// The module's own full screen ------------------------------------------------------------

void VPConfMainWindow::setRelayoutOnResize(bool relayout)
{
    if (m_wndDelegate)
        m_wndDelegate->setShouldRelayoutOnResize(relayout);
}

void VPConfMainWindow::updateWindow2Fullscreen()
{
    // Style and frame change in separate steps; relayout stays off so the delegate does not lay
    // out for the sizes in between.
    setRelayoutOnResize(false);
    setStyleMask(getLeopardFullscreenStyle());
    setLevel(VMUtil::getNormalWindowLevel());
    auto shown = screen();
    // A window that is on no screen gets the empty rectangle.
    setFrame(shown ? shown->frame() : ui::Rect {}, true);
    setRelayoutOnResize(true);
}

void VPConfMainWindow::updateWindow2NormalWithTitle(const std::optional<std::string>& title, const ui::Rect& frame)
{
    setRelayoutOnResize(false);
    setStyleMask(getNormalWindowStyle());
    setLevel(ui::windowLevelForKey(4));
    setTitle(title.value_or(std::string()));
    setFrame(frame, true);
    // Follows setStyleMask() because the borderless style has no title bar, and the buttons that
    // come back with it may not carry the redirected actions.
    redirectFullscreenButtonAction();
    redirectVideoMinimizeButtonAction();
    setRelayoutOnResize(true);
}

void VPConfMainWindow::updateWindowFrameWhenResolutionChanged()
{
    // Asks the screen again, since its frame has changed with the resolution.
    auto shown = screen();
    setFrame(shown ? shown->frame() : ui::Rect {}, true);
}

// Life --------------------------------------------------------------------------------------

void VPConfMainWindow::onConfReady()
{
    // Setup leaves the minimise button alone; it is taken over here, or on a return from the
    // module's own full screen.
    redirectVideoMinimizeButtonAction();
    reloadTouchBar();
}

ui::ViewRef VPConfMainWindow::getTitleBarView() const
{
    // The title bar is found as the close button's parent, so a style without that button, such as
    // the borderless one, gives null.
    auto close = standardWindowButton(ui::WindowButton::Close);
    return close ? close->superview() : nullptr;
}

ui::WindowRef VPConfMainWindow::getTitleBarWindow() const
{
    auto view = getTitleBarView();
    return view ? view->window() : nullptr;
}

void VPConfMainWindow::becomeKeyWindow()
{
    // The base class goes first so that the touch bar is refreshed with the new key state.
    ui::Window::becomeKeyWindow();
    updateTouchBar();
}

void VPConfMainWindow::resignKeyWindow()
{
    ui::Window::resignKeyWindow();
    updateTouchBar();
}

void VPConfMainWindow::orderOut()
{
    reloadTouchBar();
    ui::Window::orderOut();
}

void VPConfMainWindow::removeChildWindows()
{
    for (const auto& child : childWindows())
        removeChildWindow(child.get());
}

void VPConfMainWindow::cleanUp()
{
    // Detached before anything else, so that ordering out and closing below send no events to a
    // delegate already cleaned up.
    setDelegate(nullptr);
    if (m_wndDelegate)
        m_wndDelegate->cleanUp();
    m_wndDelegate = nullptr;
    // Drops whatever the saved action captured; a later minimise click finds nothing saved.
    m_videoMinmizedButtonAction = {};
    orderOut();
    removeChildWindows();
    // The object outlives this call for as long as someone holds a shared pointer to it.
    close();
}
