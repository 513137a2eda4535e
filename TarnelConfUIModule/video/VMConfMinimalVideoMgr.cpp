/*
 * Runs a small floating window that is either expanded, with video and a toolbar that follows the
 * pointer, or compact, a strip without video. m_isCompactMode decides the window size and, while
 * set, stops hover handling and hiding of the toolbar. Collapsing and expanding therefore change
 * it before calling relayoutUI(), which computes the size from it. The child views and toolbar
 * receive this object when they are set up and report back to it, so initMgr() may run only once a
 * shared pointer owns the manager.
 */
#include "video/VMConfMinimalVideoMgr.h"

#include "core/VPConfHelper.h"
#include "ui/Event.h"
#include "video/minimal/VMConfMiniComapctTrackingView.h"
#include "video/minimal/VMConfMiniVideoMainView.h"
#include "video/minimal/VMConfMiniVideoToolbar.h"
#include "video/minimal/VMConfMiniVideoToolbarController.h"
#include "video/minimal/VMConfMinimalVideoWindow.h"
#include "video/minimal/VMConfSmallVideoContainer.h"

namespace {

constexpr double kMinibarSecondHideDelay = 2.0;
const ui::Size kCompactStripSize { 242, 40 };

} // namespace

std::shared_ptr<VMConfMinimalVideoMgr> VMConfMinimalVideoMgr::create()
{
    std::shared_ptr<VMConfMinimalVideoMgr> manager(new VMConfMinimalVideoMgr());
    manager->initMgr();
    return manager;
}

// In a destructor the virtual call resolves to this class's cleanup(), so a subclass's override
// does not run from here.
VMConfMinimalVideoMgr::~VMConfMinimalVideoMgr() { cleanup(); }

void VMConfMinimalVideoMgr::initMgr()
{
    auto me = self<VMConfMinimalVideoMgr>();
    // The window comes first because getMinimalContentRect() measures its main view, and the other
    // parts are placed in that view.
    m_minimalWindow = VMConfMinimalVideoWindow::initWindow();
    auto mainView = m_minimalWindow->mainView();
    mainView->setSink(me);
    m_videoView = VMConfSmallVideoContainer::create(getMinimalContentRect(), me);
    mainView->addSubview(m_videoView);
    m_compactTrackingView = VMConfMiniComapctTrackingView::create(ui::Rect({ 0, 0 }, kCompactStripSize), me);
    mainView->addSubview(m_compactTrackingView);
    m_compactTrackingView->setHidden(true);
    m_miniToolbar = VMConfMiniVideoToolbarController::create(mainView, me);
    m_isCompactMode = false;
}

ui::Rect VMConfMinimalVideoMgr::getMinimalContentRect() const
{
    // Leaves a one-point border: bounds of 200 by 100 give a 198 by 98 rectangle at (1, 1).
    // Without a window the result is an empty rectangle.
    auto view = m_minimalWindow ? m_minimalWindow->mainView() : nullptr;
    return view ? ui::rectInset(view->bounds(), 1, 1) : ui::Rect();
}

ui::Size VMConfMinimalVideoMgr::calcCurrentWindowSize() const
{
    return m_isCompactMode ? kCompactStripSize : VMConfMinimalVideoWindow::getMinimalVideoSize();
}

// The origin stays, so the panel grows and shrinks at its top edge.
void VMConfMinimalVideoMgr::relayoutUI()
{
    if (!m_minimalWindow)
        return;
    // The window is resized before the video, whose frame is derived from the main view's bounds.
    m_minimalWindow->setFrame(ui::Rect(m_minimalWindow->frame().origin, calcCurrentWindowSize()), true);
    if (m_videoView)
        m_videoView->setFrame(getMinimalContentRect());
    if (auto toolbar = m_miniToolbar ? m_miniToolbar->view() : nullptr)
        toolbar->setFrame(ui::Rect({ 0, 0 }, VMConfMiniVideoToolbarController::getBaseViewSize()));
}

void VMConfMinimalVideoMgr::showMinimalVideo()
{
    if (m_minimalWindow)
        m_minimalWindow->makeKeyAndOrderFront();
    // The compact strip has no video to start, and its toolbar is not subject to hiding, so
    // bringing the window forward is enough.
    if (m_isCompactMode)
        return;
    if (m_videoView)
        m_videoView->showMinimalVideo();
    if (m_miniToolbar)
        m_miniToolbar->updateToolbarButtons();
    // When the helper rules out automatic hiding for accessibility, the toolbar stays up from the
    // start; otherwise it waits for the pointer.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isAccessibilityNotAllowAutoHidden())
        showMinibar();
    else
        hideMinibar();
}

void VMConfMinimalVideoMgr::hideMinimalVideo()
{
    // In compact mode collapseVideoView() has already stopped the video. The mode itself is kept,
    // so the next show returns to the same form.
    if (!m_isCompactMode && m_videoView)
        m_videoView->hideMinimalVideo();
    if (m_minimalWindow)
        m_minimalWindow->orderOut();
    m_delayedCalls.cancelAll();
}

void VMConfMinimalVideoMgr::toggleCompactMode() { m_isCompactMode ? expandVideoView() : collapseVideoView(); }

void VMConfMinimalVideoMgr::collapseVideoView()
{
    if (m_isCompactMode)
        return;
    // Drops a pending hide from the expanded state, since the toolbar must stay in the strip.
    m_delayedCalls.cancelAll();
    m_isCompactMode = true;
    if (m_videoView)
        m_videoView->hideMinimalVideo();
    if (m_compactTrackingView)
        m_compactTrackingView->setHidden(false);
    if (m_miniToolbar)
        m_miniToolbar->updateStyle2CompactMode(true);
    relayoutUI();
    // Asked after the resize, because the window may have shrunk away from the pointer. With the
    // origin at (100, 100) the strip spans 100 to 140 vertically, so a pointer at 200 that was
    // inside is now outside.
    if (m_miniToolbar)
        m_miniToolbar->setIsCompactTracking(isMouseInsideWindow());
}

void VMConfMinimalVideoMgr::expandVideoView()
{
    if (!m_isCompactMode)
        return;
    m_isCompactMode = false;
    // The panel regains its full size before the video starts, so the video begins in its final
    // frame.
    relayoutUI();
    if (m_compactTrackingView)
        m_compactTrackingView->setHidden(true);
    if (m_videoView)
        m_videoView->showMinimalVideo();
    if (m_miniToolbar)
        m_miniToolbar->updateStyle2CompactMode(false);
}

bool VMConfMinimalVideoMgr::isMouseInsideWindow() const
{
    return m_minimalWindow && ui::rectContainsPoint(m_minimalWindow->frame(), ui::Event::mouseLocation());
}

// The compact strip's own hover flag is not used: where the pointer is
// decides, so that the toolbar's buttons (over the strip) count as inside.
void VMConfMinimalVideoMgr::setIsCompactTracking(bool /*tracking*/)
{
    if (m_miniToolbar)
        m_miniToolbar->setIsCompactTracking(isMouseInsideWindow());
}

void VMConfMinimalVideoMgr::mouseHovered(bool hovered)
{
    if (m_isCompactMode)
        return;
    // Each hover change replaces the pending hide. If the pointer leaves at 0 s and returns at 1
    // s, the hide due at 2 s is cancelled and the toolbar stays.
    m_delayedCalls.cancelAll();
    if (hovered) {
        showMinibar();
        return;
    }
    hideMinibar();
    // The second hide catches a toolbar shown again in the meantime. The callback holds a weak
    // pointer because the manager owns the list of calls, and a strong one would keep the manager
    // alive until the delay ended.
    std::weak_ptr<VMConfMinimalVideoMgr> weak = self<VMConfMinimalVideoMgr>();
    m_delayedCalls.afterDelay(kMinibarSecondHideDelay, [weak] {
        if (auto manager = weak.lock())
            manager->hideMinibar();
    });
}

void VMConfMinimalVideoMgr::showMinibar()
{
    if (m_miniToolbar)
        m_miniToolbar->showMinibar();
}

void VMConfMinimalVideoMgr::hideMinibar()
{
    if (!m_isCompactMode && m_miniToolbar)
        m_miniToolbar->hideMinibar();
}

void VMConfMinimalVideoMgr::updateMinibarShowing(bool show)
{
    if (show)
        showMinibar();
    else if (!m_isCompactMode)
        hideMinibar();
}

void VMConfMinimalVideoMgr::activeSpeakerChanged()
{
    if (m_miniToolbar)
        m_miniToolbar->updateSpeakerName();
}

void VMConfMinimalVideoMgr::updateMinimalVideoUser()
{
    if (m_videoView)
        m_videoView->updateMinimalVideoUser();
    if (m_miniToolbar)
        m_miniToolbar->updateSpeakerName();
}

void VMConfMinimalVideoMgr::updateAudio()
{
    if (m_miniToolbar)
        m_miniToolbar->updateAudio();
}

void VMConfMinimalVideoMgr::updateVideo()
{
    if (m_miniToolbar)
        m_miniToolbar->updateVideo();
}

void VMConfMinimalVideoMgr::forceUpdateAllVideos()
{
    if (m_videoView)
        m_videoView->forceUpdateAllVideos();
}

void VMConfMinimalVideoMgr::destroyAllRenders()
{
    if (m_videoView)
        m_videoView->destroyRender();
}

void VMConfMinimalVideoMgr::updateVideoWithId(uint32_t userId, int32_t type)
{
    if (m_videoView)
        m_videoView->updateVideoWithId(userId, type);
}

void VMConfMinimalVideoMgr::cleanup()
{
    // Cancelled first, so no delayed hide reaches a half-dismantled panel. The parts are set to
    // null as they go, which lets the destructor repeat an explicit cleanup() without effect.
    m_delayedCalls.cancelAll();
    if (m_minimalWindow) {
        m_minimalWindow->cleanup();
        m_minimalWindow = nullptr;
    }
    if (m_videoView) {
        m_videoView->cleanup();
        m_videoView = nullptr;
    }
    if (m_compactTrackingView) {
        m_compactTrackingView->cleanup();
        m_compactTrackingView = nullptr;
    }
    if (m_miniToolbar) {
        m_miniToolbar->cleanUp();
        m_miniToolbar = nullptr;
    }
}
