// Where the floating pair goes: its default frame at the top of the shared
// screen, the slide frames, the restored and saved position, the repair
// after a screen went away, docking, and the moves that screens, Spaces and
// the dual-monitor style ask for.
#include "sharing/VMFitMgr.h"

#include <algorithm>

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/fitbar/FitGeometry.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Screen.h"
#include "ui/ViewAnimation.h"

using fitgeom::single;
using fitgeom::truncated;

// ---- Screens ----

std::shared_ptr<ui::Screen> VMFitMgr::getMainScreen() const
{
    // Null when no screen is connected. getMenuBarScreen() gives this same first screen, so
    // getStatusWindowFrame() can compare it with the shared screen by pointer.
    auto screens = ui::Screen::screens();
    return screens.empty() ? nullptr : screens.front();
}

std::shared_ptr<ui::Screen> VMFitMgr::getMenuBarScreen() const { return getMainScreen(); }

// Outside a share, or without a sending controller, the main screen is used. A controller's answer
// is passed on as it is, so a caller has to expect null.
std::shared_ptr<ui::Screen> VMFitMgr::getSendingSharedScreen() const
{
    if (sharehub::isSending())
        if (auto sending = managers::sharingSendingController())
            return sending->getSharedScreen();
    return getMainScreen();
}

std::shared_ptr<ui::Screen> VMFitMgr::getFITScreen() const { return m_statusWindow ? m_statusWindow->screen() : nullptr; }

// A point in a gap between screens gives null; restoredFrame() takes that to mean that the saved
// position can no longer be used.
std::shared_ptr<ui::Screen> VMFitMgr::getScreenAtPoint(ui::Point point) const
{
    for (const auto& screen : ui::Screen::screens())
        if (ui::rectContainsPoint(screen->frame(), point))
            return screen;
    return nullptr;
}

// The toolbar window is read without a check here, so isToolbarShowing() may be true only while
// that window exists.
double VMFitMgr::toolbarHeightIfShowing() const { return isToolbarShowing() ? m_toolbarWindow->frame().size.height : 0; }

// ---- Frames ----

// Centred at the top of the shared screen, the toolbar above it ending under
// the menu bar where the menu bar shows on that screen.
ui::Rect VMFitMgr::getStatusWindowFrame() const
{
    auto shared = getSendingSharedScreen();
    const ui::Rect screen = fitgeom::frameOf(shared);
    const double width = m_statusWindow ? m_statusWindow->getWindowWidth() : 0;
    const double height = m_statusWindow ? single(m_statusWindow->frame().size.height) : 0;
    const bool sending = sharehub::isSending();
    // Room for the menu bar is left just while sending, with the bar visible and the shared screen
    // being the one that carries it; otherwise the pair goes right up to the screen's edge.
    const double menu = sending && ui::Screen::menuBarVisible() && shared && getMenuBarScreen() == shared ? fitgeom::mainMenuBarHeight() : 0;
    // The y axis points up. On a 1440 by 900 screen at the origin, a 400 by 30 status window gets
    // x 520; with a menu bar of 24 and a toolbar of 50, y is 900 - 30 - 24 = 846, then 796.
    const double x = single((screen.size.width - width) / 2 + screen.origin.x);
    double y = single(screen.origin.y + screen.size.height - height - menu);
    // The toolbar's height counts as soon as its window exists, shown or not, unlike in
    // toolbarHeightIfShowing().
    if (sending && m_toolbarWindow)
        y = single(y - m_toolbarWindow->frame().size.height);
    return ui::Rect(x, y, width, height);
}

// The status window's frame with the toolbar out above it: it lies lower than the frame for the
// hidden toolbar by the toolbar's height, which is the length of the slide. The width stays as it
// is, and x changes only as keepToolbarLeftEdgeOn() asks.
ui::Rect VMFitMgr::getStatusWindowFrameForSlideShow() const
{
    if (!m_statusWindow)
        return {};
    auto screen = m_statusWindow->screen();
    const ui::Rect s = fitgeom::frameOf(screen);
    const ui::Rect toolbar = m_toolbarWindow ? m_toolbarWindow->frame() : ui::Rect();
    const ui::Rect f = m_statusWindow->frame();
    const double width = single(f.size.width);
    const double height = single(f.size.height);
    const double x = fitgeom::keepToolbarLeftEdgeOn(s, single(f.origin.x), width, toolbar.size.width);
    const double y = single(s.origin.y + s.size.height - height - fitgeom::menuBarAllowance(screen) - toolbar.size.height);
    return ui::Rect(x, y, width, height);
}

// The status window goes up to the top of its screen, less the menu bar allowance. x is kept,
// while the width is taken anew from getWindowWidth().
ui::Rect VMFitMgr::getStatusWindowFrameForSlideHide() const
{
    if (!m_statusWindow)
        return {};
    auto screen = m_statusWindow->screen();
    const ui::Rect s = fitgeom::frameOf(screen);
    const ui::Rect f = m_statusWindow->frame();
    const double height = single(f.size.height);
    return ui::Rect(single(f.origin.x), single(s.origin.y + s.size.height - height - fitgeom::menuBarAllowance(screen)),
                    m_statusWindow->getWindowWidth(), height);
}

// The rectangle round both windows, with the toolbar centred above the status window. A status
// window 400 wide at x 100 under a toolbar 600 wide gives x 0 and width 600. windowIsDraging()
// adds the same half difference back before it moves the status window.
ui::Rect VMFitMgr::getCurentFitRect() const
{
    if (!m_statusWindow)
        return {};
    ui::Rect fit = m_statusWindow->frame();
    if (isToolbarShowing()) {
        const ui::Rect toolbar = m_toolbarWindow->frame();
        if (toolbar.size.width > fit.size.width) {
            fit.origin.x -= (toolbar.size.width - fit.size.width) / 2;
            fit.size.width = toolbar.size.width;
        }
        fit.size.height += toolbar.size.height;
    }
    return fit;
}

// Docked: the status window's screen; floating: every screen, counted from
// the origin.
ui::Rect VMFitMgr::getIntegratedScreenRect() const
{
    if (m_isDocked)
        return fitgeom::frameOf(getFITScreen());
    // Screens left of or below the origin push the minimum under zero: one from -1920 to 0 beside
    // one from 0 to 1440 gives minX -1920 and width 3360. Without screens the rectangle is empty.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& f : fitgeom::screenFrames()) {
        minX = std::min(minX, single(f.minX()));
        minY = std::min(minY, single(f.minY()));
        maxX = std::max(maxX, single(f.maxX()));
        maxY = std::max(maxY, single(f.maxY()));
    }
    return ui::Rect(minX, minY, maxX - minX, maxY - minY);
}

void VMFitMgr::updateWindowFrame()
{
    if (!m_statusWindow)
        return;
    const ui::Rect f = m_statusWindow->frame();
    const double width = single(m_statusWindow->getWindowWidth());
    // The bar grows or shrinks about its middle: from 300 to 340 wide, x moves 20 to the left. y
    // and the height stay.
    m_statusWindow->setFrame(ui::Rect(single(f.origin.x - (width - f.size.width) / 2), f.origin.y, width, f.size.height), true);
    m_statusWindow->displayIfNeeded();
    m_statusWindow->invalidateShadow();
    if (!isToolbarShowing())
        return;
    // The toolbar is attached again only after the status window has its new frame, since its
    // place depends on that frame.
    addToolbarWindowToStatusWindowAsChild();
    m_toolbarWindow->invalidateShadow();
    m_toolbarWindow->relayout();
}

// ---- Saved position ----

void VMFitMgr::resetWindowFrameWhenStartShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!m_statusWindow || !helper)
        return;
    int32_t dock = 0;
    // Without a stored dock value m_isDocked keeps its state. This has to come before
    // restoredFrame(), which may set the flag to true over the stored value.
    if (helper->getIntSettingValueForKey(kFitDockKey, &dock))
        m_isDocked = dock == 1;
    int32_t x = 0;
    int32_t y = 0;
    // Both coordinates must be readable; one alone counts as no saved position.
    const bool saved = helper->getIntSettingValueForKey(kFitXPosKey, &x) && helper->getIntSettingValueForKey(kFitYPosKey, &y);
    // Needed with a saved position too, because only the point is stored and the size comes from
    // here.
    const ui::Rect defaultFrame = getStatusWindowFrame();
    m_statusWindow->setFrame(saved ? restoredFrame(x, y, defaultFrame) : defaultFrame, true);
}

// A saved point on no screen docks at the default frame; with several
// screens the saved frame must lie on one of them; on one screen it is
// pulled back onto the screen of the key window.
ui::Rect VMFitMgr::restoredFrame(int32_t x, int32_t y, const ui::Rect& defaultFrame)
{
    const ui::Rect saved(x, y, defaultFrame.size.width, defaultFrame.size.height);
    if (!getScreenAtPoint(saved.origin)) {
        m_isDocked = true;
        return defaultFrame;
    }
    if (ui::Screen::screens().size() > 1)
        return fitgeom::anyScreenContains(saved) ? saved : defaultFrame;
    const ui::Rect m = fitgeom::frameOf(ui::Screen::mainScreen());
    if (!(m.origin.x <= x && x <= m.maxX() && m.origin.y <= y && y <= m.maxY())) {
        m_isDocked = true;
        return defaultFrame;
    }
    // How far the pair reaches on either side of the status window's x. With a toolbar of 600 over
    // a status window of 400, left is 100 and right is 500, so the pair spans x - 100 to x + 500.
    const double toolbarWidth = m_toolbarWindow ? single(m_toolbarWindow->frame().size.width) : 0;
    const double toolbarHeight = m_toolbarWindow ? m_toolbarWindow->frame().size.height : 0;
    const double statusWidth = single(defaultFrame.size.width);
    const bool wider = toolbarWidth > statusWidth;
    const double left = wider ? (toolbarWidth - statusWidth) / 2 : 0;
    const double right = wider ? (toolbarWidth + statusWidth) / 2 : statusWidth;
    const double height = wider ? defaultFrame.size.height + toolbarHeight : defaultFrame.size.height;
    double X = x;
    double Y = y;
    // On a screen from 0 to 1440, with the reaches 100 and 500, a saved x of 50 would put the
    // toolbar at -50, so X becomes 100; a saved x of 1000 would end at 1500, so X becomes 940.
    if (m.origin.x > x - left)
        X = truncated(m.origin.x + left);
    // Tested with the saved x and not with the corrected X, so for a pair wider than the screen
    // the right edge wins.
    if (x + right > m.maxX())
        X = truncated(m.maxX() - right);
    if (m.origin.y > y)
        Y = truncated(m.origin.y);
    // The top edge likewise wins over the bottom one when both tests hold.
    if (y + height > m.maxY())
        Y = truncated(m.maxY() - height);
    return ui::Rect(X, Y, defaultFrame.size.width, defaultFrame.size.height);
}

void VMFitMgr::resetFitLocationIfNeeded()
{
    if (ui::Screen::screens().empty() || !m_statusWindow)
        return;
    // The whole pair is tested, a showing toolbar included, so a toolbar hanging off the screen is
    // enough to bring the pair back to its default frame.
    if (fitgeom::anyScreenContains(getCurentFitRect()))
        return;
    addToolbarWindowToStatusWindowAsChild();
    m_statusWindow->setFrame(getStatusWindowFrame(), true);
}

// Stores the status window's origin, not the pair's, as restoredFrame() expects. The casts drop
// fractions toward zero: 100.7 is stored as 100.
void VMFitMgr::saveWindowPosition()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return;
    const ui::Rect f = m_statusWindow ? m_statusWindow->frame() : ui::Rect();
    helper->setSettingIntValueForKey(kFitXPosKey, static_cast<int32_t>(f.origin.x));
    helper->setSettingIntValueForKey(kFitYPosKey, static_cast<int32_t>(f.origin.y));
    helper->setSettingIntValueForKey(kFitDockKey, m_isDocked ? 1 : 0);
}

// ---- Docking ----

ui::Rect VMFitMgr::dockTargetFrame(const ui::Rect& screen, const ui::Rect& frame) const
{
    // The width counts even while the toolbar is hidden, so x already leaves room for it to slide
    // out; the height below counts only while it shows.
    const double toolbarWidth = m_toolbarWindow ? m_toolbarWindow->frame().size.width : 0;
    // Reads m_statusWindow unchecked: the caller must have one, as onToggleDock() makes sure
    // through its screen.
    const double y = screen.origin.y + screen.size.height - frame.size.height - toolbarHeightIfShowing()
        - fitgeom::menuBarAllowance(m_statusWindow->screen());
    const double x = fitgeom::keepToolbarLeftEdgeOn(screen, frame.origin.x, frame.size.width, toolbarWidth);
    return ui::Rect(x, y, frame.size.width, frame.size.height);
}

void VMFitMgr::onToggleDock()
{
    auto screen = m_statusWindow ? m_statusWindow->screen() : nullptr;
    if (isWindowAnimating() || !screen)
        return;
    const ui::Rect s = screen->frame();
    const ui::Rect f = m_statusWindow->frame();
    ui::Rect target;
    // The flag still holds the old state here. A docked pair goes down to the bottom edge of its
    // screen, a floating one up to the top.
    if (m_isDocked) {
        addToolbarWindowToStatusWindowAsChild();
        target = ui::Rect(f.origin.x, s.origin.y, f.size.width, f.size.height);
    } else {
        target = dockTargetFrame(s, f);
    }
    // Flipped and stored before the animation starts, so whoever asks during the move already gets
    // the new state.
    m_isDocked = !m_isDocked;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->setSettingIntValueForKey(kFitDockKey, m_isDocked ? 1 : 0);
    m_toolbarDockAnimation = animateStatusWindowTo(target);
    m_toolbarDockAnimation->startAnimation();
}

// ---- Screens, Spaces and the dual-monitor style ----

void VMFitMgr::moveStatusWindowOrigin(ui::Point origin)
{
    if (m_statusWindow)
        m_statusWindow->setFrameOrigin(origin);
}

void VMFitMgr::tryUpdateFitbarLocation()
{
    auto ui = managers::uiMgr();
    auto share = managers::shareMgr();
    if (!ui || !share || !m_statusWindow || !ui->isDualMode() || share->getShareSettingType() != 3)
        return;
    auto shared = share->getSharedScreen();
    // Nothing moves when the bar is already on the shared screen, so its place there is kept.
    if (!shared || shared == m_statusWindow->screen())
        return;
    const ui::Rect s = shared->frame();
    const ui::Rect defaultFrame = getStatusWindowFrame();
    const ui::Rect fit = getCurentFitRect();
    // The default frame supplies just the width for centring. y uses the height of the current
    // pair, so its top meets the screen's: a pair 80 high on a screen 900 high at the origin puts
    // the status window at y 820.
    moveStatusWindowOrigin(ui::Point { single(s.origin.x + (s.size.width - defaultFrame.size.width) / 2),
                                       single(s.origin.y + s.size.height - fit.size.height) });
    // Set before the next two calls: saveWindowPosition() writes this flag along with the new
    // origin.
    m_isDocked = true;
    m_statusWindow->updateDockButton();
    saveWindowPosition();
}

// Keeps a docked pair at the top when the Space changes. The menu bar allowance is asked for anew
// and y worked out from it; x stays where the user left it.
void VMFitMgr::onActiveSpaceChanged()
{
    auto screen = m_statusWindow ? m_statusWindow->screen() : nullptr;
    if (!sharehub::isSending() || !m_isDocked || !screen)
        return;
    const ui::Rect s = screen->frame();
    const ui::Rect f = m_statusWindow->frame();
    moveStatusWindowOrigin(ui::Point { f.origin.x, s.origin.y + s.size.height - f.size.height - toolbarHeightIfShowing()
                                                       - fitgeom::menuBarAllowance(screen) });
}

// A changed resolution or arrangement docks the pair at the top of the
// shared screen again.
void VMFitMgr::screenResolutionDidChanged()
{
    const bool sending = sharehub::isSending();
    if (!sending && !sharehub::isReceiving())
        return;
    if (sending) {
        m_isDocked = true;
        if (m_statusWindow)
            m_statusWindow->updateDockButton();
        addToolbarWindowToStatusWindowAsChild();
        requestHideToolbarAnimate();
    }
    // A receiver gets the default frame too, but keeps its dock state. For it
    // getStatusWindowFrame() uses the main screen and leaves out the menu bar and the toolbar.
    if (m_statusWindow)
        m_statusWindow->setFrame(getStatusWindowFrame(), true);
}
