/*
 * Fills the gallery page with a video tile for each user the controller lists, and reuses tiles as
 * users come and go. On a relayout, tiles of users who left go to a pool, the remaining ones move
 * to their new rectangles, newcomers get a pooled or fresh tile, and the active speaker is marked
 * last. m_videoViews holds the tiles on show and m_videoViewReusePool the stopped ones. While
 * m_isWallModeStopped is set, no tiles are added, so startWallViewVideo has to come first.
 */
#include "video/gallery/VMConfWallView.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "base/Dispatch.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/render/MeetingWindowFullScreen.h"
#include "video/VMConfWallViewController.h"

VMConfWallView::VMConfWallView(const std::shared_ptr<VMConfWallViewController>& controller, const ui::Rect& frame)
    : VPConfView(controller, frame)
    , m_videoViewMaker(&VMConfWallVideoView::create)
{
}

VMConfWallView::~VMConfWallView() = default;

std::shared_ptr<VMConfWallView> VMConfWallView::create(const std::shared_ptr<VMConfWallViewController>& controller,
                                                       const ui::Rect& frame)
{
    std::shared_ptr<VMConfWallView> view(new VMConfWallView(controller, frame));
    view->m_isWallModeStopped = true;
    view->initView();
    return view;
}

std::shared_ptr<VMConfWallViewController> VMConfWallView::wallViewController() const
{
    return std::dynamic_pointer_cast<VMConfWallViewController>(controller());
}

void VMConfWallView::initView()
{
    m_videoViews.clear();
    addPageButtons();
}

void VMConfWallView::startWallViewVideo()
{
    // Has to be cleared first, because resetVideoViews returns at once while it is set.
    m_isWallModeStopped = false;
    resetVideoViews();
    updatePageButton();
}

void VMConfWallView::stopWallViewVideo()
{
    m_isWallModeStopped = true;
    // The tiles are kept in the pool, so a later start can show them again without building new
    // ones.
    recyclingAllVideoViews();
    updatePageButton();
}

void VMConfWallView::relayoutUI()
{
    resetVideoViews();
    updatePageButton();
}

std::optional<size_t> VMConfWallView::indexOfUserID(uint32_t userId, const std::vector<uint32_t>& ids) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    for (size_t i = 0; i < ids.size(); ++i)
        if (helper && helper->isSameUser(ids[i], userId))
            return i;
    return std::nullopt;
}

std::vector<uint32_t> VMConfWallView::getcurrentDisplayingUserIDs() const
{
    std::vector<uint32_t> ids;
    // A tile with user id 0 shows nobody and is left out.
    for (const auto& tile : m_videoViews)
        if (tile && tile->userID() != 0)
            ids.push_back(tile->userID());
    return ids;
}

std::vector<uint32_t> VMConfWallView::getExistingNewIDs() const
{
    auto controller = wallViewController();
    // Without a controller the upcoming list is empty, so removeNonExistingVideos then recycles
    // every tile.
    const auto upcoming = controller ? controller->getVideoViewIDs() : std::vector<uint32_t> {};
    std::vector<uint32_t> ids;
    for (uint32_t id : getcurrentDisplayingUserIDs())
        if (existsUserID(id, upcoming))
            ids.push_back(id);
    return ids;
}

void VMConfWallView::resetVideoViews()
{
    if (m_isWallModeStopped)
        return;
    // Removal runs first so that newcomers can take the freed tiles. Going from users 1, 2, 3 to
    // 2, 3, 4, the tile of user 1 enters the pool, 2 and 3 are moved, and user 4 gets a tile from
    // the pool. The active mark comes last because new tiles need it too.
    removeNonExistingVideos();
    addNonExistingNewVideos();
    auto uiMgr = managers::uiMgr();
    updateActiveVideoView(uiMgr ? uiMgr->activeVideoID() : 0);
}

void VMConfWallView::removeNonExistingVideos()
{
    const auto existing = getExistingNewIDs();
    // Runs from the end so that erasing does not shift the entries still to be visited. The test
    // before the decrement keeps the unsigned index from wrapping below zero.
    for (size_t i = m_videoViews.size(); i-- > 0;) {
        auto tile = m_videoViews[i];
        if (tile && existsUserID(tile->userID(), existing))
            continue;
        recyclingVideoView(tile);
        m_videoViews.erase(m_videoViews.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VMConfWallView::addNonExistingNewVideos()
{
    auto controller = wallViewController();
    if (!controller)
        return;
    const auto ids = controller->getVideoViewIDs();
    const auto rects = controller->getVideoViewRects();
    // Ids and rectangles are paired by index; if the counts differ, the tiles already shown keep
    // their old frames.
    if (ids.size() != rects.size())
        return;
    const auto shown = getcurrentDisplayingUserIDs();
    std::vector<std::shared_ptr<VMConfWallVideoView>> tiles;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (existsUserID(ids[i], shown)) {
            if (auto tile = moveViewWithUserID(ids[i], rects[i]))
                tiles.push_back(tile);
        } else if (auto tile = createViewWithUserID(ids[i], rects[i])) {
            tiles.push_back(tile);
        }
    }
    // Replaced only after the loop, because moveViewWithUserID looks tiles up in m_videoViews. The
    // new list follows the controller's order.
    m_videoViews = std::move(tiles);
}

std::shared_ptr<VMConfWallVideoView> VMConfWallView::moveViewWithUserID(uint32_t userId, const ui::Rect& frame)
{
    auto tile = getVideoByUserId(userId);
    if (!tile)
        return nullptr;
    tile->setFrame(frame);
    tile->setNeedsDisplay(true);
    tile->refreshRender();
    return tile;
}

std::shared_ptr<VMConfWallVideoView> VMConfWallView::createViewWithUserID(uint32_t userId, const ui::Rect& frame)
{
    auto tile = getNewVideoView();
    if (!tile)
        return nullptr;
    // A fresh tile arrives with a 16 by 9 placeholder frame, so the real cell is set before the
    // tile is added and its video starts.
    tile->setFrame(frame);
    addSubview(tile, ui::WindowOrderingMode::Below, nullptr);
    tile->startShowingVideo(userId);
    return tile;
}

std::shared_ptr<VMConfWallVideoView> VMConfWallView::getNewVideoView()
{
    // The tile that has waited longest is taken first and reset before reuse. With nothing pooled
    // the maker builds one for user id 0; startShowingVideo passes the real id later. An empty
    // maker yields null, and the user gets no tile.
    if (m_videoViewReusePool && !m_videoViewReusePool->empty()) {
        auto tile = m_videoViewReusePool->front();
        m_videoViewReusePool->erase(m_videoViewReusePool->begin());
        tile->resetVideoView();
        return tile;
    }
    return m_videoViewMaker ? m_videoViewMaker(ui::Rect(0, 0, 16, 9), 0) : nullptr;
}

void VMConfWallView::recyclingVideoView(const std::shared_ptr<VMConfWallVideoView>& view)
{
    // The lambda holds the view by reference and so relies on mainSync finishing before it
    // returns.
    base::dispatch::mainSync([this, &view] {
        if (!m_videoViewReusePool)
            m_videoViewReusePool.emplace();
        if (!view)
            return;
        view->stopShowingVideo();
        auto& pool = *m_videoViewReusePool;
        // A tile pooled twice could later be handed to two users at once.
        if (std::find(pool.begin(), pool.end(), view) == pool.end())
            pool.push_back(view);
        view->removeFromSuperview();
    });
}

void VMConfWallView::recyclingAllVideoViews()
{
    // Moved out first, so m_videoViews is already empty while the tiles are stopped and detached.
    // The clear() gives the moved-from vector a definite state.
    auto tiles = std::move(m_videoViews);
    m_videoViews.clear();
    for (const auto& tile : tiles)
        recyclingVideoView(tile);
}

void VMConfWallView::cleanUpVideoViewPool()
{
    if (!m_videoViewReusePool)
        return;
    for (const auto& tile : *m_videoViewReusePool)
        tile->cleanUp();
    m_videoViewReusePool->clear();
}

void VMConfWallView::updateActiveVideoView(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    forEachTile([&](VMConfWallVideoView& tile) {
        const bool same = helper && helper->isSameUser(tile.userID(), userId);
        // Touches only tiles whose mark is set or has to be: when the speaker changes from A to B,
        // A gets false, B gets true and the others are left alone. Without a helper nobody
        // matches, and a marked tile loses its mark.
        if (same || tile.isActiveVideo())
            tile.setIsActiveVideo(same);
    });
}

void VMConfWallView::forEachTile(const std::function<void(VMConfWallVideoView&)>& action) const
{
    // Null entries are skipped here, so the actions can take a reference.
    for (const auto& tile : m_videoViews)
        if (tile)
            action(*tile);
}

void VMConfWallView::forceUpdateAllVideos() { forEachTile([](auto& tile) { tile.forceRenderUpdate(); }); }
void VMConfWallView::destroyAllRenders() { forEachTile([](auto& tile) { tile.destroyRender(); }); }
void VMConfWallView::lockVideo() { forEachTile([](auto& tile) { tile.lockVideo(); }); }
void VMConfWallView::unlockVideo() { forEachTile([](auto& tile) { tile.unlockVideo(); }); }
void VMConfWallView::lowerAllUsersHand() { forEachTile([](auto& tile) { tile.hideRaiseHandButton(); }); }

void VMConfWallView::updateVideoWithId(uint32_t userId, int32_t type)
{
    if (auto tile = getVideoByUserId(userId))
        tile->updateWithType(type);
}

std::shared_ptr<VMConfWallVideoView> VMConfWallView::getVideoByUserId(uint32_t userId) const
{
    // Without a helper no tile matches, and the per-user updates that rely on this lookup do
    // nothing.
    auto* helper = VPConfHelper::sharedConfHelper();
    for (const auto& tile : m_videoViews)
        if (tile && helper && helper->isSameUser(tile->userID(), userId))
            return tile;
    return nullptr;
}

void VMConfWallView::userRaiseHandById(uint32_t userId)
{
    if (auto tile = getVideoByUserId(userId))
        tile->showRaiseHandButton();
}

void VMConfWallView::userLowerHandById(uint32_t userId)
{
    if (auto tile = getVideoByUserId(userId))
        tile->hideRaiseHandButton();
}

void VMConfWallView::updateKubiStatusWithUserId(uint32_t userId)
{
    if (auto tile = getVideoByUserId(userId))
        tile->updateKubiButtonIfRelayout(true);
}

std::vector<uint32_t> VMConfWallView::getUserIDsForReceive() const
{
    std::vector<uint32_t> ids;
    // Unlike getcurrentDisplayingUserIDs, this keeps ids of 0.
    forEachTile([&](VMConfWallVideoView& tile) { ids.push_back(tile.userID()); });
    return ids;
}

void VMConfWallView::removeAllVideoViews()
{
    auto tiles = std::move(m_videoViews);
    m_videoViews.clear();
    for (const auto& tile : tiles) {
        if (!tile)
            continue;
        // These tiles are torn down for good and do not enter the pool, unlike in
        // recyclingAllVideoViews.
        tile->cleanup();
        tile->removeFromSuperview();
    }
}

void VMConfWallView::cleanUp()
{
    // Pending delayed calls are cancelled first, so that none arrives once the tiles and buttons
    // are gone.
    base::RunLoop::main()->cancelPerforms(this);
    removeAllVideoViews();
    cleanUpVideoViewPool();
    m_videoViewReusePool.reset();
    for (long tag : { kPreviousSideTag, kNextSideTag, kPreviousTopTag, kNextBottomTag }) {
        // A tag without a button, or with a view of another type, gives null and is skipped.
        auto button = std::dynamic_pointer_cast<VMButton>(pageButton(tag));
        if (!button)
            continue;
        button->cleanUp();
        button->removeFromSuperview();
    }
    VPConfView::cleanUp();
}

void VMConfWallView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::blackColor());
        context->fillRect(bounds());
    }
}

void VMConfWallView::switchFullscreen() { toggleMeetingWindowFullScreen(window()); }

void VMConfWallView::mouseDown(const ui::Event& event)
{
    if (event.clickCount() != 2)
        return;
    auto mainUIMgr = managers::mainUIMgr();
    // Read before the toggle: its opposite is what the user asked for, so a double click in a
    // normal window stores true.
    const bool wasFullScreen = mainUIMgr && mainUIMgr->isFullScreen();
    switchFullscreen();
    // The full-screen switch works in whatever window holds the gallery, but only the main
    // window's state is remembered as a preference.
    if (!dynamic_cast<VPConfMainWindow*>(window().get()))
        return;
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
}
