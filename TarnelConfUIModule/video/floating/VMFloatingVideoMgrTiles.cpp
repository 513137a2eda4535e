// The strip inside the floating window, its pages, hands and camera stands
// on the floating tiles, their renderers, and the recording layout's blocks.
#include "core/VPConfHelper.h"
#include "ui/Screen.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

namespace {

// Ids are matched through the helper rather than with ==, so what counts as the same user is
// decided there. Without a helper nothing matches, and work aimed at one user does nothing.
bool floatingTileIsUser(uint32_t shown, uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSameUser(shown, userId);
}

// The strip's tiles of `userId` (every tile for 0), in order, until `action`
// answers NO.
template <class Action>
void forEachFloatingTile(const std::shared_ptr<VPFloatVideoPanel>& strip, uint32_t userId, Action action)
{
    if (!strip)
        return;
    // The list is held by value, so an action that makes the strip change its tiles does not
    // disturb this loop.
    const auto tiles = strip->videoViews();
    for (const auto& tile : tiles) {
        if (!tile || (userId != 0 && !floatingTileIsUser(tile->userID(), userId)))
            continue;
        // The action's answer decides the reach: true goes on to further matching tiles, false
        // ends after the first.
        if (!action(*tile))
            return;
    }
}

} // namespace

// ---- The strip in the window ------------------------------------------------------------------------------

void VMFloatingVideoMgr::floatUserList()
{
    auto strip = userList();
    // A strip that already has a superview is left where it is, which makes repeated calls
    // harmless to its placement.
    if (!strip || strip->superview())
        return;
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->addPListView(strip);
    // The frame is reset after the strip has been handed to the window, so the reset works on a
    // strip already in place. It runs without a window too.
    strip->resetFrameForFloating();
}

void VMFloatingVideoMgr::restoreUserList()
{
    auto strip = userList();
    if (strip && strip->superview() && m_floatingVideoWindow)
        m_floatingVideoWindow->removePlistView();
}

// Compares the strip's window and not just its superview: a strip placed in another window does
// not count as floating.
bool VMFloatingVideoMgr::isUserListFloating() const
{
    auto strip = userList();
    return strip && m_floatingVideoWindow && strip->window() == m_floatingVideoWindow;
}

bool VMFloatingVideoMgr::isVerticalUserList() const { return m_floatingVideoWindow && m_floatingVideoWindow->isVerticalUserList(); }

int32_t VMFloatingVideoMgr::getVideoUserListCustomizedType() const
{
    return m_floatingVideoWindow ? m_floatingVideoWindow->getVideoUserListCustomizedType() : 0;
}

void VMFloatingVideoMgr::dockUserListWindow(const ui::Rect& rect)
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->dockUserListWindow(rect);
}

void VMFloatingVideoMgr::onFloatingToggleLeft()
{
    if (auto strip = userList())
        strip->switchUserList2PreviousPage();
}

void VMFloatingVideoMgr::onFloatingToggleRight()
{
    if (auto strip = userList())
        strip->switchUserList2NextPage();
}

// ---- Tiles ------------------------------------------------------------------------------------------------

bool VMFloatingVideoMgr::singleViewShows(uint32_t userId) const
{
    // True also means that both the window and its single view exist. The callers below rely on
    // this and dereference them without a further check.
    auto single = m_floatingVideoWindow ? m_floatingVideoWindow->singleVideoView() : nullptr;
    return single && floatingTileIsUser(single->userID(), userId);
}

void VMFloatingVideoMgr::userRaiseHandById(uint32_t userId)
{
    if (singleViewShows(userId))
        m_floatingVideoWindow->singleVideoView()->showRaiseHandButton();
    // The user may show in the single view and in the strip, so both are updated. The lambda
    // answers true, so each matching tile gets the button and not just the first.
    forEachFloatingTile(userList(), userId, [](VMThumbnailVideoView& tile) { return tile.showRaiseHandButton(), true; });
}

void VMFloatingVideoMgr::userLowerHandById(uint32_t userId)
{
    if (singleViewShows(userId))
        m_floatingVideoWindow->singleVideoView()->hideRaiseHandButton();
    forEachFloatingTile(userList(), userId, [](VMThumbnailVideoView& tile) { return tile.hideRaiseHandButton(), true; });
}

void VMFloatingVideoMgr::lowerAllUsersHand()
{
    forEachFloatingTile(userList(), 0, [](VMThumbnailVideoView& tile) { return tile.hideRaiseHandButton(), true; });
}

void VMFloatingVideoMgr::updateKubiStatusWithUserId(uint32_t userId)
{
    if (singleViewShows(userId))
        m_floatingVideoWindow->singleVideoView()->updateKubiButtonIfRelayout(true);
    // Answers false after the update, so only the first matching tile is touched; the hand buttons
    // above go through all matches.
    forEachFloatingTile(userList(), userId, [](VMThumbnailVideoView& tile) { return tile.updateKubiButtonIfRelayout(true), false; });
}

void VMFloatingVideoMgr::updateVideoWithId(uint32_t userId, int32_t type)
{
    // The single video is updated through the window, whereas strip tiles are updated directly.
    if (singleViewShows(userId))
        m_floatingVideoWindow->updateWithType(type);
    forEachFloatingTile(userList(), userId, [type](VMThumbnailVideoView& tile) { return tile.updateWithType(type), false; });
}

void VMFloatingVideoMgr::forceUpdateAllVideos()
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->forceUpdateAllVideos();
    // The window's own update comes first, then the strip is walked with id 0, which skips the
    // user match and so works without a helper.
    forEachFloatingTile(userList(), 0, [](VMThumbnailVideoView& tile) { return tile.forceRenderUpdate(), true; });
}

void VMFloatingVideoMgr::destroyAllRenders()
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->destroyAllRenders();
    forEachFloatingTile(userList(), 0, [](VMThumbnailVideoView& tile) { return tile.destroyRender(), true; });
}

// ---- The recording layout ---------------------------------------------------------------------------------

std::vector<VMRecordBlockInfo> VMFloatingVideoMgr::getVideosArrayForRecording() const
{
    // Folds "no answer" and "no blocks" into one empty list; a caller that must tell them apart
    // uses recordingBlocks().
    return recordingBlocks().value_or(std::vector<VMRecordBlockInfo> {});
}

// Two kinds of nothing are kept apart: nullopt for the minimal type or a missing or invisible
// window, and an empty list for a type outside the known range. The type is judged before the
// window, so an unknown type gives an empty list even with no window.
std::optional<std::vector<VMRecordBlockInfo>> VMFloatingVideoMgr::recordingBlocks() const
{
    const int32_t type = displayingVideoType();
    if (type == kVMFloatingVideoTypeMinimal)
        return std::nullopt;
    // The range test relies on the enum's order: the single types and the user list must lie
    // between these two constants, with the list last.
    if (type < kVMFloatingVideoTypeSingleSmall || type > kVMFloatingVideoTypeUserList)
        return std::vector<VMRecordBlockInfo> {};
    if (!m_floatingVideoWindow || !m_floatingVideoWindow->isVisible())
        return std::nullopt;
    // From here on the window is known to exist, which singleVideoBlocks() needs.
    return type == kVMFloatingVideoTypeUserList ? userListBlocks() : singleVideoBlocks();
}

// Blocks are measured from the top of the window's screen.
double VMFloatingVideoMgr::screenHeight() const
{
    // Gives 0 when there is no window or screen, so callers need no null check of their own.
    auto screen = m_floatingVideoWindow ? m_floatingVideoWindow->screen() : nullptr;
    return screen ? screen->frame().size.height : 0;
}

// Must run only with a window present, as recordingBlocks() ensures; getVideoFrame() is called on
// it unchecked.
std::vector<VMRecordBlockInfo> VMFloatingVideoMgr::singleVideoBlocks() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto manager = videoMgr();
    const bool twoUsers = helper && helper->getUserCount() == 2;
    // With exactly two users the block carries id 1 whatever the manager says. Otherwise it
    // carries the manager's single video id, or 0 without a manager.
    const uint32_t userId = twoUsers ? 1 : (manager ? manager->getFloatSingleVideoID() : 0);
    ui::Rect rect = m_floatingVideoWindow->getVideoFrame();
    // Turns a bottom-based y into a top-based one: on a screen 900 high, a rect 180 high at y 100
    // gets 900 - 180 - 100 = 620.
    rect.origin.y = screenHeight() - rect.size.height - rect.origin.y;
    return { { rect, static_cast<int32_t>(userId) } };
}

std::vector<VMRecordBlockInfo> VMFloatingVideoMgr::userListBlocks() const
{
    std::vector<VMRecordBlockInfo> blocks;
    const double height = screenHeight();
    forEachFloatingTile(userList(), 0, [&blocks, height](VMThumbnailVideoView& tile) {
        auto parent = tile.superview();
        auto window = tile.window();
        // A null target yields window coordinates, which the next step turns into screen
        // coordinates. A tile without a parent keeps its own frame.
        ui::Rect rect = parent ? parent->convertRectToView(tile.frame(), nullptr) : tile.frame();
        // Only the origin is taken from the screen rect; the size stays as measured in the window.
        if (window)
            rect.origin = window->convertRectToScreen(rect).origin;
        // The same flip as for the single video, so both kinds of block share one coordinate
        // system.
        rect.origin.y = height - rect.size.height - rect.origin.y;
        blocks.push_back({ rect, static_cast<int32_t>(tile.userID()) });
        return true;
    });
    return blocks;
}
