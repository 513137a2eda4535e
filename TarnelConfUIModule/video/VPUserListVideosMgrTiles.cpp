// The strip's tiles (raised hands, camera stands), what floating video is
// passed, and the recording layout's blocks.
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Window.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

namespace {

bool tilesMainFullScreen()
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

bool tilesSending()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

} // namespace

// Visible strip tiles of `userId` (every visible tile for 0), in tile order,
// until `action` answers NO.
template <class Action>
void VPUserListVideosMgr::forEachShownTile(uint32_t userId, Action action) const
{
    if (!m_userList)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // Taken by value, so the loop walks its own list even if an action makes the strip change its
    // tiles.
    const auto tiles = m_userList->videoViews();
    for (const auto& tile : tiles) {
        if (!tile || tile->isHidden())
            continue;
        // Ids are compared through isSameUser rather than by equality. Without a helper no tile
        // matches a given user, while 0 still reaches every visible tile.
        if (userId != 0 && !(helper && helper->isSameUser(tile->userID(), userId)))
            continue;
        if (!action(*tile))
            return;
    }
}

void VPUserListVideosMgr::userRaiseHandById(uint32_t userId)
{
    // A raised hand goes to one place only: the strip's tiles in the normal window, the floating
    // manager in full screen or while sending.
    if (!tilesMainFullScreen() && !tilesSending()) {
        // The comma expression calls the tile and then answers YES, so the walk goes on to further
        // tiles of the same user.
        forEachShownTile(userId, [](VMThumbnailVideoView& tile) { return tile.showRaiseHandButton(), true; });
        return;
    }
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->userRaiseHandById(userId);
}

void VPUserListVideosMgr::userLowerHandById(uint32_t userId)
{
    // Lowering reaches both the strip and the floating manager, since the window may have changed
    // state after the hand was raised in one of them.
    forEachShownTile(userId, [](VMThumbnailVideoView& tile) { return tile.hideRaiseHandButton(), true; });
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->userLowerHandById(userId);
}

void VPUserListVideosMgr::lowerAllUsersHand()
{
    // User 0 stands for everyone, so each visible tile loses its button.
    forEachShownTile(0, [](VMThumbnailVideoView& tile) { return tile.hideRaiseHandButton(), true; });
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->lowerAllUsersHand();
}

void VPUserListVideosMgr::updateKubiStatusWithUserId(uint32_t userId)
{
    // Answers NO after the first match, so only the user's first visible tile is updated, unlike
    // the hand buttons.
    forEachShownTile(userId, [](VMThumbnailVideoView& tile) { return tile.updateKubiButtonIfRelayout(true), false; });
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->updateKubiStatusWithUserId(userId);
}

// ---- Floating video -----------------------------------------------------------------------------------

void VPUserListVideosMgr::dockUserListWindow(const ui::Rect& rect)
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->dockUserListWindow(rect);
}

void VPUserListVideosMgr::forceUpdateAllVideos()
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->forceUpdateAllVideos();
}

void VPUserListVideosMgr::updateVideoWithId(uint32_t userId, int32_t type)
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->updateVideoWithId(userId, type);
}

void VPUserListVideosMgr::destroyAllRenders()
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->destroyAllRenders();
}

// Without a floating manager the strip counts as not floating, and isVerticalUserList likewise
// answers NO.
bool VPUserListVideosMgr::isUserListFloating() const { return m_floatingVideoMgr && m_floatingVideoMgr->isUserListFloating(); }

bool VPUserListVideosMgr::isVerticalUserList() const { return m_floatingVideoMgr && m_floatingVideoMgr->isVerticalUserList(); }

uint32_t VPUserListVideosMgr::getFloatSingleVideoID() const
{
    auto manager = managers::uiMgr();
    // 0 means there is no UI manager to ask.
    return manager ? manager->getFloatSingleVideoID() : 0;
}

// ---- The recording layout -----------------------------------------------------------------------------

// Each visible tile, measured from the top-left corner of its window.
std::vector<VMRecordBlockInfo> VPUserListVideosMgr::getVideosArrayForRecording() const
{
    // In full screen or while sending, the floating manager describes the layout instead, and
    // without one the list is empty.
    if (tilesMainFullScreen() || tilesSending())
        return m_floatingVideoMgr ? m_floatingVideoMgr->getVideosArrayForRecording() : std::vector<VMRecordBlockInfo> {};
    std::vector<VMRecordBlockInfo> blocks;
    forEachShownTile(0, [&blocks](VMThumbnailVideoView& tile) {
        auto parent = tile.superview();
        // A null view converts to window coordinates. A tile without a parent contributes an empty
        // rectangle but still gets a block.
        ui::Rect rect = parent ? parent->convertRectToView(tile.frame(), nullptr) : ui::Rect {};
        auto window = tile.window();
        const double windowHeight = window ? window->frame().size.height : 0;
        // Window coordinates count up from the bottom, so y is flipped to count from the top. In a
        // window 600 high, a tile 90 high at y 500 gets 600 - 90 - 500 = 10.
        rect.origin.y = windowHeight - rect.size.height - rect.origin.y;
        blocks.push_back({ rect, static_cast<int32_t>(tile.userID()) });
        return true;
    });
    return blocks;
}

void VPUserListVideosMgr::updateFloatingWindowBarShowing(bool show)
{
    // Does nothing when either the manager or its window is absent.
    if (const auto& window = m_floatingVideoMgr ? m_floatingVideoMgr->floatingVideoWindow() : nullptr)
        window->updateWindowBarShowing(show);
}
