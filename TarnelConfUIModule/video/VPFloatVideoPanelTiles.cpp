// Which users of the page get a tile, in which place, and the pool the
// tiles come from and go back to.
#include <algorithm>

#include "core/VPConfHelper.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/floating/VPFloatVideoArrow.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace {

// The index of the first id that denotes the same user as `userId`.
std::vector<uint32_t>::const_iterator findPanelUser(const std::vector<uint32_t>& ids, uint32_t userId)
{
    // Users are compared through the helper and not by number. Without a helper nobody matches, so
    // each lookup ends at ids.end().
    auto* helper = VPConfHelper::sharedConfHelper();
    return std::find_if(ids.begin(), ids.end(), [&](uint32_t id) { return helper && helper->isSameUser(id, userId); });
}

bool panelListHasUser(const std::vector<uint32_t>& ids, uint32_t userId) { return findPanelUser(ids, userId) != ids.end(); }

} // namespace

// Lists the tiles' users in place order. Tiles without a user are left out, since 0 marks an empty
// slot in conformPreviousOrder.
std::vector<uint32_t> VPFloatVideoPanel::currentUserIDs() const
{
    std::vector<uint32_t> ids;
    for (const auto& tile : m_videoViews)
        if (tile->userID() != 0)
            ids.push_back(tile->userID());
    return ids;
}

std::vector<uint32_t> VPFloatVideoPanel::keptUserIDs(const std::vector<uint32_t>& upcoming) const
{
    std::vector<uint32_t> keep;
    for (uint32_t id : currentUserIDs())
        if (panelListHasUser(upcoming, id))
            keep.push_back(id);
    return keep;
}

// Keeps users who stay on the first page in their old places, so that tiles do not jump about.
// With previous 1, 2, 3 and new 1, 3, 4 the old place of 2 becomes a gap, 4 fills it, and the
// result is 1, 4, 3. It reorders only while resetVideoViews has m_previousIDs set; otherwise the
// manager's order stands.
std::vector<uint32_t> VPFloatVideoPanel::conformPreviousOrder(const std::vector<uint32_t>& ids) const
{
    auto mgr = manager();
    if (ids.empty() || !m_previousIDs || m_previousIDs->empty() || !mgr || !mgr->isFirstPage())
        return ids;
    std::vector<uint32_t> remaining = ids;
    std::vector<uint32_t> previous = *m_previousIDs;
    // The first place always follows the manager.
    previous.front() = remaining.front();
    std::vector<uint32_t> result;
    for (uint32_t id : previous) {
        auto found = findPanelUser(remaining, id);
        if (found == remaining.end()) {
            result.push_back(0);
            continue;
        }
        result.push_back(id);
        // A matched user is taken out so that it gets one place only, even when the new front user
        // also appears later in the old order.
        remaining.erase(found);
    }
    for (auto& slot : result) {
        if (slot == 0 && !remaining.empty()) {
            slot = remaining.front();
            remaining.erase(remaining.begin());
        }
    }
    // Gaps left when users run out are dropped, and users left when gaps run out go to the end.
    // The count thus stays that of ids, which addNonExistingNewVideos compares with the rects.
    std::erase(result, 0u);
    result.insert(result.end(), remaining.begin(), remaining.end());
    return result;
}

void VPFloatVideoPanel::resetVideoViews()
{
    if (m_isAllVideoStopped)
        return;
    // The old order must be saved before stale tiles go, because their places are the gaps to
    // fill. It stays set for both steps below, so they arrive at the same order.
    m_previousIDs = currentUserIDs();
    removeStaleVideoViews(keptUserIDs(conformPreviousOrder(displayingUserIDs())));
    addNonExistingNewVideos();
    m_previousIDs.reset();
    updateActiveVideoView(activeVideoID());
}

void VPFloatVideoPanel::removeStaleVideoViews(const std::vector<uint32_t>& keep)
{
    // Runs backwards so that erasing a tile does not shift those still to be checked.
    for (size_t i = m_videoViews.size(); i-- > 0;) {
        auto tile = m_videoViews[i];
        if (panelListHasUser(keep, tile->userID()))
            continue;
        VMThumbnailVideoView::recyclingVideoView(tile);
        m_videoViews.erase(m_videoViews.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Rebuilds m_videoViews in page order. Stale tiles must have been recycled before, since one that
// gets no place here just drops out of the list. The flag makes a nested call return while the
// list is being walked and replaced.
void VPFloatVideoPanel::addNonExistingNewVideos()
{
    if (m_isInCallTo_addNonExistingNewVideos)
        return;
    m_isInCallTo_addNonExistingNewVideos = true;
    const auto upcoming = conformPreviousOrder(displayingUserIDs());
    const auto keep = keptUserIDs(upcoming);
    // Users and rects are paired by index, so nothing is placed unless the counts agree; the tiles
    // then stay as they are.
    if (upcoming.size() == m_cellRects.size()) {
        std::vector<std::shared_ptr<VMThumbnailVideoView>> placed;
        for (size_t i = 0; i < upcoming.size(); ++i)
            if (auto tile = placeVideoView(upcoming[i], m_cellRects[i], keep))
                placed.push_back(std::move(tile));
        m_videoViews = std::move(placed);
    }
    m_isInCallTo_addNonExistingNewVideos = false;
}

// A user who already has a tile keeps it, moved and refreshed, without starting the video again.
// Otherwise a tile comes from getNewVideoView, and the result is null if there is none.
std::shared_ptr<VMThumbnailVideoView> VPFloatVideoPanel::placeVideoView(uint32_t userId, const ui::Rect& rect,
                                                                        const std::vector<uint32_t>& keep)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (panelListHasUser(keep, userId)) {
        for (const auto& tile : m_videoViews) {
            if (helper && helper->isSameUser(tile->userID(), userId)) {
                tile->setFrame(rect);
                tile->setNeedsDisplay(true);
                tile->refreshRender();
                return tile;
            }
        }
    }
    auto tile = VMThumbnailVideoView::getNewVideoView();
    if (!tile)
        return nullptr;
    tile->setFrame(rect);
    tile->startShowingVideo(userId);
    // Goes in below the panel's other subviews, as the paging arrows lie over the tiles.
    addSubview(tile, ui::WindowOrderingMode::Below, nullptr);
    return tile;
}

void VPFloatVideoPanel::recycleAllVideoViews()
{
    // The list is emptied first, so code reached from recyclingVideoView finds no tiles in the
    // panel.
    auto tiles = std::move(m_videoViews);
    m_videoViews.clear();
    for (const auto& tile : tiles)
        VMThumbnailVideoView::recyclingVideoView(tile);
}

void VPFloatVideoPanel::hideSubViews()
{
    recycleAllVideoViews();
    // The arrows are null if the strip was never laid out. The next relayoutUI decides again
    // whether they show.
    for (const auto& arrow : { m_leftArrow, m_rightArrow })
        if (arrow)
            arrow->setHidden(true);
    setNeedsDisplay(true);
}
