// The status window's construction and what it forwards to its status view.
#include "sharing/VMFitStatusWindow.h"

#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "ui/Color.h"
#include "ui/WindowConstants.h"

// Builds the transparent panel that holds the status bar and passes calls on to the one status
// view inside it. Types 1 and 3 get the audio height and other types the share height; the width
// of 100 is only a start. The view is made in initWindow, which create runs before it hands the
// window out. Forwarded calls do nothing, and queries return false or zero, when there is no view,
// as after cleanUp.
std::shared_ptr<VMFitStatusWindow> VMFitStatusWindow::create(int64_t fitbarType)
{
    const bool audioBar = fitbarType == 1 || fitbarType == 3;
    const double height = audioBar ? kAudioBarHeight : kShareBarHeight;
    auto window = std::shared_ptr<VMFitStatusWindow>(
        new VMFitStatusWindow(ui::Rect(0, 0, 100, height), ui::WindowStyle::NonactivatingPanel));
    window->initWindow(fitbarType);
    return window;
}

VMFitStatusWindow::~VMFitStatusWindow() = default;

void VMFitStatusWindow::initWindow(int64_t fitbarType)
{
    // A clear background needs the window to be non-opaque as well, so that what lies behind shows
    // where the view draws nothing.
    setBackgroundColor(ui::Color::clearColor());
    setOpaque(false);
    // The shared pointer owns the window; a release on close would end its life while that pointer
    // still holds it.
    setReleasedWhenClosed(false);
    // The type is stored before initSubviews, which passes it to the view.
    m_fitbarType = fitbarType;
    initSubviews();
    m_fScale2ParentWnd = 0.5;
}

void VMFitStatusWindow::initSubviews()
{
    // A second call keeps the existing view instead of stacking another on top.
    if (m_statusView)
        return;
    auto content = contentView();
    m_statusView = VMFitStatusView::create(content->bounds(), m_fitbarType);
    // The view grows with the window in both directions, so it needs no resizing of its own when
    // the frame changes.
    m_statusView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    content->addSubview(m_statusView);
}

void VMFitStatusWindow::updateUI()
{
    // The view goes first, because its new text and buttons can change the width it needs; the
    // frame is updated after that.
    if (auto view = statusView())
        view->updateUI();
    updateWindowFrame();
}

// The mute mark shows while the local user has joined audio and is muted.
void VMFitStatusWindow::updateAudio()
{
    auto view = statusView();
    if (!view)
        return;
    auto audio = managers::audioMgr();
    // Both conditions must hold, so leaving audio while muted removes the mark, and so does a
    // missing audio manager.
    if (audio && audio->isJoinAudio() && audio->isSelfMuted())
        view->showMuteIndicator();
    else
        view->hideMuteIndicator();
}

void VMFitStatusWindow::updateDockButton()
{
    if (auto view = statusView())
        view->updateDockButton();
}

void VMFitStatusWindow::relayout()
{
    if (auto view = statusView())
        view->relayout();
}

void VMFitStatusWindow::showRecordingIndicator()
{
    if (auto view = statusView())
        view->showRecordingIndicator();
}

void VMFitStatusWindow::hideRecordingIndicator()
{
    if (auto view = statusView())
        view->hideRecordingIndicator();
}

void VMFitStatusWindow::updateLiveStreamIndicator()
{
    if (auto view = statusView())
        view->updateLiveIndicator();
}

float VMFitStatusWindow::getWindowWidth() const
{
    auto view = statusView();
    return view ? view->getNeededWidth() : 0.0f;
}

bool VMFitStatusWindow::isMenuShowing() const
{
    auto view = statusView();
    return view && view->isMenuShowing();
}

void VMFitStatusWindow::closeAllMenus()
{
    if (auto view = statusView())
        view->closeMoreMenu();
}

void VMFitStatusWindow::webinarBroadcasted()
{
    // The meeting ID text carries "Not broadcasting" during a practice session, so it has to be
    // built again when the broadcast state changes.
    if (auto view = statusView())
        view->updateUI();
}

void VMFitStatusWindow::receiveCGEvent(const ui::Event& event)
{
    if (auto view = statusView())
        view->receiveCGEvent(event);
}

void VMFitStatusWindow::tipWindowShouldCloseWithWindow(const ui::WindowRef& window)
{
    // The view compares the window with its own tip and ignores others.
    if (auto view = statusView())
        view->tipWindowShouldCloseWithWindow(window);
}

void VMFitStatusWindow::hideNewViewShareTip()
{
    if (auto view = statusView())
        view->closeCommonTipWindow();
}

void VMFitStatusWindow::showSwitchToOriginalSizeTip()
{
    if (auto view = statusView())
        view->showSwitchToOriginalSizeTip();
}

// The view holds a single tip, so this closes whichever one is showing, whatever its text.
void VMFitStatusWindow::hideSwitchToOriginalSizeTip() { hideNewViewShareTip(); }

void VMFitStatusWindow::showSwitchToFitToWindowTip()
{
    // This is the tip for a viewer who sees only a portion of the share, and it points to "Fit to
    // Window".
    if (auto view = statusView())
        view->showSwitchViewTip();
}

void VMFitStatusWindow::hideSwitchToFitToWindowTip() { hideNewViewShareTip(); }

void VMFitStatusWindow::showTipForFollowPresenterPointer()
{
    if (auto view = statusView())
        view->showTipForFollowPresenterPointer();
}

bool VMFitStatusWindow::isSupportCursorFollow() const
{
    auto view = statusView();
    return view && view->isSupportCursorFollow();
}

bool VMFitStatusWindow::isMouseFollowingByAutoScrollingDisabled() const
{
    auto view = statusView();
    return view && view->isMouseFollowingByAutoScrollingDisabled();
}

void VMFitStatusWindow::setMouseFollowingByAutoScrollingDisabled(bool disabled)
{
    if (auto view = statusView())
        view->setMouseFollowingByAutoScrollingDisabled(disabled);
}

void VMFitStatusWindow::showNewViewShareTipByUserId(uint32_t userId)
{
    // The tip hangs on this window as a child, so the window is attached first, and no tip is
    // tried if it is still not visible.
    showAsChildWnd();
    if (!isStatusWndVisible())
        return;
    if (auto view = statusView())
        view->showNewShareViewTipByUserId(userId);
}

void VMFitStatusWindow::cleanUp()
{
    // The timer stops first, so it cannot fire into a half-dismantled window. The menus close
    // next, while the view that owns them is still there.
    stopTimer();
    closeAllMenus();
    // The member is emptied before the view cleans up; the local pointer keeps the view alive
    // until it has left its superview.
    if (auto view = std::exchange(m_statusView, nullptr)) {
        view->cleanUp();
        view->removeFromSuperview();
    }
    setNeedAttachShareWnd(false);
    // The window leaves its parent's child list here, before the reference to the attached window
    // is dropped.
    if (auto parent = parentWindow())
        parent->removeChildWindow(this);
    m_attachedWindow.reset();
}
