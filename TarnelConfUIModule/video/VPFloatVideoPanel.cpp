/*
 * Runs a page of participant video tiles: starting and stopping them, marking the active one, and
 * following frame and mode changes. Hiding stops the videos and recycles the tiles; showing
 * restarts them once the meeting has an active video, and until then m_isWaitingForActiveVideo
 * lets onUserUpdated finish the job. Most changes end in updateSubViews, which lays the page out
 * again. The strip manager is held weakly and looked up for each use, so its absence turns paging
 * and selection clearing into no-ops.
 */
#include "video/VPFloatVideoPanel.h"

#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPConfLayoutMgr.h"
#include "video/floating/VPFloatVideoArrow.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

VPFloatVideoPanel::VPFloatVideoPanel(const ui::Rect& frame)
    : ui::View(frame)
{
}

VPFloatVideoPanel::~VPFloatVideoPanel() = default;

std::shared_ptr<VPFloatVideoPanel> VPFloatVideoPanel::create(const ui::Rect& frame,
                                                             const std::shared_ptr<VPUserListVideosMgrProtocol>& manager)
{
    std::shared_ptr<VPFloatVideoPanel> panel(new VPFloatVideoPanel(frame));
    panel->m_manager = manager;
    // The manager must be set before this first layout, because it is the data source.
    panel->updateSubViews();
    return panel;
}

bool VPFloatVideoPanel::isFloatingVideoMode() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isFloatingVideoMode();
}

bool VPFloatVideoPanel::isVerticalUserList() const
{
    // The direction belongs to the floating mode; in the meeting window the answer is false
    // whatever the manager says.
    if (!isFloatingVideoMode())
        return false;
    auto mgr = manager();
    return mgr && mgr->isVerticalUserList();
}

uint32_t VPFloatVideoPanel::activeVideoID() const
{
    auto uiMgr = managers::uiMgr();
    // 0 stands for no active video, also when there is no UI manager; callers test for a value
    // above 0.
    return uiMgr ? uiMgr->activeVideoID() : 0;
}

void VPFloatVideoPanel::askRecordingLayout() const
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

void VPFloatVideoPanel::hideVideos(bool hide)
{
    onHideVideos(hide);
    if (hide) {
        lockVideo();
        setHidden(true);
        // Unlocked before the pause, because both lock loops walk m_videoViews and pauseAllVideos
        // recycles those tiles.
        unlockVideo();
        pauseAllVideos();
    } else {
        auto mainUIMgr = managers::mainUIMgr();
        auto* helper = VPConfHelper::sharedConfHelper();
        const bool galleryAlone = mainUIMgr && mainUIMgr->isWallViewMode() && !(helper && helper->isSendingSharing());
        // In wall view without outgoing sharing, a show request leaves the panel's hidden flag and
        // its videos as they are.
        if (!galleryAlone) {
            setHidden(false);
            restartAllVideos();
        }
    }
    if (auto uiMgr = managers::uiMgr())
        uiMgr->thumbnailVideoListVisibleChanged(!hide);
}

void VPFloatVideoPanel::onHideVideos(bool hide)
{
    if (auto* floating = dynamic_cast<VPFloatVideoPListWindow*>(window().get()))
        floating->onHideVideos(hide);
    resetFrameForFloating();
}

void VPFloatVideoPanel::pauseAllVideos()
{
    m_isAllVideoStopped = true;
    // Drops a pending start too, so that a later list update does not revive a strip that has been
    // stopped.
    m_isWaitingForActiveVideo = false;
    recycleAllVideoViews();
}

void VPFloatVideoPanel::restartAllVideos()
{
    if (!m_isAllVideoStopped)
        return;
    const uint32_t active = activeVideoID();
    if (active > 0)
        m_isAllVideoStopped = false;
    // Still stopped here means that no active video was found. With id 0 both flags end up true;
    // with id 7 both end up false.
    m_isWaitingForActiveVideo = m_isAllVideoStopped;
    updateSubViews();
    // Marked after the layout, so that the tiles now on the page get the mark.
    updateActiveVideoView(active);
}

// A strip told to show its videos while the meeting had no active video yet
// (the meeting gets ready before the conference names one) would stay an
// empty band until it is hidden and shown again: the first list update that
// comes with an active video starts it.
void VPFloatVideoPanel::onUserUpdated()
{
    if (m_isWaitingForActiveVideo && !isHidden() && activeVideoID() > 0) {
        restartAllVideos();
        // restartAllVideos has already run updateSubViews; going on would lay the page out twice.
        return;
    }
    updateSubViews();
}

void VPFloatVideoPanel::setActivedByID(uint32_t userId, bool actived)
{
    // With actived false the stored id becomes 0, whichever user was named.
    m_activedUserID = actived ? userId : 0;
    updateActiveVideoView(m_activedUserID);
}

void VPFloatVideoPanel::updateActiveVideoView(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Tiles that do not match are set to false, which takes the mark off the previous active one.
    // Without a helper no tile is marked.
    for (const auto& tile : m_videoViews)
        tile->setIsActiveVideo(helper && helper->isSameUser(tile->userID(), userId));
}

void VPFloatVideoPanel::setFixedStatus(bool fixed)
{
    if (fixed == m_isFixedStatus)
        return;
    m_isFixedStatus = fixed;
    updateControlBarStatus();
}

void VPFloatVideoPanel::setItemSelectable(bool selectable)
{
    if (selectable == m_isItemSelectable)
        return;
    m_isItemSelectable = selectable;
    setNeedsDisplay(true);
    auto mgr = manager();
    if (selectable || !mgr)
        return;
    // Read before cleanSelectedUser, since the id is needed below to find the tile that must be
    // repainted without its selection.
    const uint32_t selected = mgr->getSelectedUserID();
    mgr->cleanSelectedUser();
    auto* helper = VPConfHelper::sharedConfHelper();
    for (const auto& tile : m_videoViews)
        if (helper && helper->isSameUser(tile->userID(), selected))
            tile->setNeedsDisplay(true);
}

bool VPFloatVideoPanel::isVideoItemSelectable() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Lead mode blocks selection without changing the stored flag, so the earlier setting applies
    // again afterwards.
    return m_isItemSelectable && !(helper && helper->isLeadMode());
}

void VPFloatVideoPanel::resetFrameForWindowMode()
{
    auto mainUIMgr = managers::mainUIMgr();
    if (isFloatingVideoMode() || (mainUIMgr && mainUIMgr->isFullScreen()))
        return;
    auto layout = managers::layoutMgr();
    // Without a layout manager the panel shrinks to an empty rectangle.
    setFrame(layout ? layout->getThumbViewResizingRect(window()) : ui::Rect());
    setNeedsDisplay(true);
    updateSubViews();
}

void VPFloatVideoPanel::resetFrameForFloating()
{
    if (!isFloatingVideoMode())
        return;
    // A window with an empty frame gives no room to lay out in; the recording layout is still
    // requested below.
    if (auto w = window(); w && !w->frame().isEmpty()) {
        setNeedsDisplay(true);
        updateSubViews();
    }
    askRecordingLayout();
}

void VPFloatVideoPanel::cleanUp()
{
    m_cellRects.clear();
    recycleAllVideoViews();
    // Forgets the old page, so that a later layout does not order its tiles by it.
    m_previousIDs.reset();
    for (auto* arrow : { &m_leftArrow, &m_rightArrow }) {
        if (!*arrow)
            continue;
        (*arrow)->cleanUp();
        (*arrow)->removeFromSuperview();
        // The loop runs over the addresses of the members, so this clears the members themselves
        // and not copies.
        arrow->reset();
    }
    m_manager.reset();
    m_subscriptions.cancelAll();
    // Comes after recycleAllVideoViews, which returns tiles to this pool.
    VMThumbnailVideoView::cleanUpVideoViewPool();
}

// Pairs with unlockVideo. The tile list must not change in between, or a tile could be left locked
// or be unlocked without a lock.
void VPFloatVideoPanel::lockVideo()
{
    for (const auto& tile : m_videoViews)
        tile->lockVideo();
}

void VPFloatVideoPanel::unlockVideo()
{
    for (const auto& tile : m_videoViews)
        tile->unlockVideo();
}

void VPFloatVideoPanel::switchUserList2NextPage()
{
    // The panel passes paging on to the manager and does not lay itself out here.
    if (auto mgr = manager())
        mgr->scrollRight();
}

void VPFloatVideoPanel::switchUserList2PreviousPage()
{
    if (auto mgr = manager())
        mgr->scrollLeft();
}

void VPFloatVideoPanel::setFrame(const ui::Rect& frame)
{
    // Tiles stay locked while the base class changes the frame, so the callers that resize the
    // panel need no lock of their own.
    lockVideo();
    ui::View::setFrame(frame);
    unlockVideo();
}

void VPFloatVideoPanel::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    // The dark rounded background belongs to the floating window; in the meeting window the panel
    // paints nothing itself.
    if (!context || !isFloatingVideoMode())
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.14, 0.19, 0.23, 1));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 2, 2));
}
