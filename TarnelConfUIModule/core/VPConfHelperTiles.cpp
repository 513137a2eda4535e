// The query helper's video tiles: which users get a tile in the thumbnail
// strip and in the gallery, and in what order.
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"

#include <algorithm>

#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"
#include "core/util/ConfUserWalk.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/VideoTileRoster.h"

namespace {

// A user whose order level is above this goes after the others.
constexpr uint32_t kLastTilesOrderLevel = 5;
// From this many tiles on, the active speaker moves to the end.
constexpr size_t kTilesToMoveActiveSpeaker = 5;
// The tile of a received share when no active video is known.
constexpr uint32_t kDefaultShareTileId = 1;

bool sendsVideo(IQorUser& user)
{
    const auto* video = user.GetVideoStatus();
    return video && video->isSending != 0;
}

bool isWindowShowingVideo()
{
    auto main = managers::mainUIMgr();
    return main && main->isWindowShowingVideo();
}

bool isLocalUserWaiting()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isInSilentMode();
}

// The one tile of a view-only attendee who receives a share.
std::vector<uint32_t> viewOnlyShareTile()
{
    auto uiMgr = managers::uiMgr();
    const uint32_t active = uiMgr ? uiMgr->activeVideoID() : 0;
    return { active != 0 ? active : kDefaultShareTileId };
}

using Tile = VideoTileRoster::Tile;

// One user's tile facts as a question reads them: from the kept facts, or
// from the user itself, each fact read only when the question gets to it.
class KeptTile {
public:
    explicit KeptTile(const Tile& tile)
        : m_tile(tile)
    {
    }
    uint32_t userId() const { return m_tile.userId; }
    bool inBreakoutRoom() const { return m_tile.inBreakoutRoom; }
    bool isListedOther() const { return m_tile.isListedOther(); }
    bool sendsVideo() const { return m_tile.sendsVideo; }
    bool pureCallIn() const { return m_tile.pureCallIn; }

private:
    const Tile& m_tile;
};

class LiveTile {
public:
    LiveTile(IQorUser& user, IQorConfStatus& status, uint32_t myId)
        : m_user(user)
        , m_status(status)
        , m_myId(myId)
    {
    }
    uint32_t userId() const { return m_user.GetUserId(); }
    bool inBreakoutRoom() const { return m_user.IsInBreakoutRoom(); }
    bool isListedOther() const
    {
        return !m_user.IsHiddenUser() && !m_status.IsSameUser(m_myId, m_user.GetUserId()) && m_user.GetSilentModeState() == 0;
    }
    bool sendsVideo() const { return ::sendsVideo(m_user); }
    bool pureCallIn() const { return m_user.IsPureCallInUser(); }

private:
    IQorUser& m_user;
    IQorConfStatus& m_status;
    uint32_t m_myId;
};

// Visits every user's tile facts in list order: the meeting's kept ones, or
// (without a meeting hub, or with a list it cannot keep) the users read now.
template <class Visit>
void visitTiles(IQorUserList& list, IQorConfStatus& status, uint32_t myId, Visit visit)
{
    VideoTileRoster* roster = VideoTileRoster::ofRunningMeeting();
    if (const std::vector<Tile>* kept = roster ? roster->tiles(list, status, myId) : nullptr) {
        for (const Tile& tile : *kept)
            visit(KeptTile(tile));
        return;
    }
    walkConfUsersSkipping(&list, false, [&](IQorUser& user) {
        visit(LiveTile(user, status, myId));
        return true;
    });
}


} // namespace

bool VPConfHelper::isShowNoVideoUser() const
{
    if (isViewOnly())
        return false;
    auto* video = getVideoApi();
    return !video || !static_cast<IQorVideoPreferenceAPI*>(video)->IsHideNoVideoUsers();
}

bool VPConfHelper::isShowMySelfVideo() const
{
    if (isViewOnly())
        return false;
    auto* video = getVideoApi();
    return !video || !static_cast<IQorVideoPreferenceAPI*>(video)->IsHideSelfView();
}

// The first two rules of the thumbnail strip: nothing while waiting, and the
// received share alone for a view-only attendee. YES when they decided.
bool VPConfHelper::isViewOnlyReceivingOnly(UserIdList* tiles) const
{
    if (isLocalUserWaiting()) {
        *tiles = std::vector<uint32_t> {};
        return true;
    }
    if (!isViewOnly())
        return false;
    *tiles = isReceivingSharing() ? viewOnlyShareTile() : std::vector<uint32_t> {};
    return true;
}

VPConfHelper::UserIdList VPConfHelper::getVideoUserList(uint32_t activeId) const
{
    UserIdList tiles;
    if (!isViewOnlyReceivingOnly(&tiles)) {
        const int32_t others = countVideoUsersWithoutMyselfUpTo(2);
        const bool alone = isWindowShowingVideo() && !isSendingSharing();
        const uint32_t me = getMyUserID();
        if (alone && others == 0)
            tiles = std::vector<uint32_t> {};
        else if (alone && others == 1 && !amISpotlightSelf())
            tiles = std::vector<uint32_t> { me };
        else {
            tiles = std::vector<uint32_t> { me };
            if (auto rest = generateVideoListWithoutMyself())
                tiles->insert(tiles->end(), rest->begin(), rest->end());
        }
    }
    return orderVideoUsers(tiles, activeId);
}

int32_t VPConfHelper::getCountOfVideoUserList() const
{
    auto tiles = getVideoUserList(0);
    return tiles ? static_cast<int32_t>(tiles->size()) : 0;
}

int32_t VPConfHelper::countVideoUsersWithoutMyselfUpTo(int32_t limit) const
{
    auto walk = beginUserWalk();
    if (!walk || limit <= 0)
        return 0;
    int32_t found = 0;
    walkConfUsersSkipping(walk->list, walk->skipBreakoutUsers, [&](IQorUser& user) {
        if (isListedOther(*walk, user))
            ++found;
        return found < limit;
    });
    return found;
}

// As getVideoUserList(0) would count its tiles: the local user's tile, then
// the other users that still resolve by id, which is what ordering keeps.
int32_t VPConfHelper::countOfVideoUserListUpTo(int32_t limit) const
{
    if (limit <= 0)
        return 0;
    UserIdList decided;
    if (isViewOnlyReceivingOnly(&decided)) {
        auto ordered = orderVideoUsers(decided, 0);
        return ordered ? std::min(static_cast<int32_t>(ordered->size()), limit) : 0;
    }
    const int32_t others = countVideoUsersWithoutMyselfUpTo(2);
    const bool alone = isWindowShowingVideo() && !isSendingSharing();
    if (alone && others == 0)
        return 0;
    if (alone && others == 1 && !amISpotlightSelf())
        return 1;
    // At least one other user is counted even for a limit of 1: with others
    // and without a video interface the list is nil.
    const int32_t rest = countOtherTilesUpTo(std::max(limit - 1, 1));
    if (rest > 0 && getConfAppAPI() && !getVideoApi())
        return 0;
    return std::min(1 + rest, limit);
}

int32_t VPConfHelper::countOtherTilesUpTo(int32_t limit) const
{
    auto walk = beginUserWalk();
    if (!walk)
        return 0;
    const bool resolves = getConfAppAPI() != nullptr;
    int32_t found = 0;
    walkConfUsersSkipping(walk->list, walk->skipBreakoutUsers, [&](IQorUser& user) {
        if (isListedOther(*walk, user) && (!resolves || getUserByID(user.GetUserId())))
            ++found;
        return found < limit;
    });
    return found;
}

// The other users that get a tile: listed, not waiting, and sending video
// unless users without video are shown.
VPConfHelper::UserIdList VPConfHelper::videoTilesOfOthers(bool showNoVideoUser) const
{
    auto walk = beginUserWalk();
    if (!walk)
        return std::nullopt;
    std::vector<uint32_t> ids;
    visitTiles(*walk->list, *walk->status, walk->myId, [&](const auto& tile) {
        if (!(walk->skipBreakoutUsers && tile.inBreakoutRoom()) && tile.isListedOther() && (showNoVideoUser || tile.sendsVideo()))
            ids.push_back(tile.userId());
    });
    return ids;
}

// Without users that send no video, the local user's own tile goes once
// someone else has one.
bool VPConfHelper::removesMyTile(const std::vector<uint32_t>& tiles, bool showNoVideoUser) const
{
    if (showNoVideoUser || tiles.size() < 2)
        return false;
    auto* list = getUserList();
    IQorUser* me = list ? list->GetMySelf() : nullptr;
    return me && !sendsVideo(*me);
}

VPConfHelper::UserIdList VPConfHelper::getVideoUserListWithActiveId(uint32_t activeId, bool shouldShowNoVideoUser, bool showSelf) const
{
    UserIdList tiles;
    if (!isViewOnlyReceivingOnly(&tiles))
        tiles = thumbnailTilesBeforeOrder(shouldShowNoVideoUser, showSelf);
    return orderVideoUsers(tiles, activeId);
}

VPConfHelper::UserIdList VPConfHelper::thumbnailTilesBeforeOrder(bool showNoVideoUser, bool showSelf) const
{
    // Only none, one or more matter: the count stops at two.
    const int32_t others = countVideoUsersWithoutMyselfUpTo(2);
    const bool alone = isWindowShowingVideo() && !isSendingSharing();
    const uint32_t me = getMyUserID();
    if (alone && others == 1 && !amISpotlightSelf()) {
        auto* video = getVideoApi();
        if (!(video && isMyUserID(video->GetActiveUserId())))
            return std::vector<uint32_t> { me };
        return videoTilesOfOthers(showNoVideoUser).value_or(std::vector<uint32_t> {});
    }
    if (alone && others == 0)
        return std::vector<uint32_t> {};
    auto rest = videoTilesOfOthers(showNoVideoUser);
    if (!rest)
        return std::nullopt;
    std::vector<uint32_t> tiles;
    if (showSelf)
        tiles.push_back(me);
    tiles.insert(tiles.end(), rest->begin(), rest->end());
    if (removesMyTile(tiles, showNoVideoUser))
        std::erase_if(tiles, [&](uint32_t id) { return isSameUser(id, me); });
    return tiles;
}

// ---- Order ----

bool VPConfHelper::passesNoVideoRule(uint32_t userId) const
{
    if (isShowNoVideoUser())
        return true;
    IQorUser* user = getUserByID(userId);
    const auto* video = user ? user->GetVideoStatus() : nullptr;
    return video && video->hasSource != 0 && video->isSending != 0;
}

bool VPConfHelper::movesActiveUserLast(const std::vector<uint32_t>& users, uint32_t activeId) const
{
    if (users.size() < kTilesToMoveActiveSpeaker || !getUserByID(activeId) || isMyUserID(activeId))
        return false;
    if (!passesNoVideoRule(activeId))
        return false;
    auto uiMgr = managers::uiMgr();
    return !(isSendingSharing() || isReceivingSharing()) || (uiMgr && uiMgr->isDualMode());
}

// Each tile's order level comes from the kept facts where they hold the
// user (a user they hold resolves by id), else from the user read now.
VPConfHelper::UserIdList VPConfHelper::orderVideoUsers(const UserIdList& users, uint32_t activeId) const
{
    if (!users || users->empty())
        return std::nullopt;
    if (users->size() == 1 || !getConfAppAPI())
        return users;
    if (!getVideoApi())
        return std::nullopt;
    const bool moveActive = movesActiveUserLast(*users, activeId);
    // The running meeting's kept facts, checked for this question.
    const VideoTileRoster* kept = nullptr;
    if (VideoTileRoster* roster = VideoTileRoster::ofRunningMeeting())
        if (auto walk = beginUserWalk(); walk && roster->tiles(*walk->list, *walk->status, walk->myId))
            kept = roster;
    std::vector<uint32_t> ordered { users->front() };
    std::vector<uint32_t> tail;
    ordered.reserve(users->size());
    bool movedActive = false;
    size_t nextTile = 0;
    for (auto it = users->begin() + 1; it != users->end(); ++it) {
        if (moveActive && !movedActive && isSameUser(*it, activeId)) {
            movedActive = true;
            continue;
        }
        const Tile* tile = kept ? kept->tileOf(*it, nextTile) : nullptr;
        IQorUser* user = tile ? nullptr : getUserByID(*it);
        if (tile || user)
            ((tile ? tile->orderLevel : user->GetVideoOrderLevel()) > kLastTilesOrderLevel ? tail : ordered).push_back(*it);
    }
    ordered.insert(ordered.end(), tail.begin(), tail.end());
    if (movedActive)
        ordered.push_back(activeId);
    return ordered;
}

VPConfHelper::UserIdList VPConfHelper::sortUserListArray(const UserIdList& users, uint32_t preferredId) const
{
    if (preferredId == 0 || !users || users->empty() || !isReceivingSharing())
        return users;
    auto preferred = std::ranges::find_if(*users, [&](uint32_t id) { return isSameUser(id, preferredId); });
    if (preferred == users->end())
        return users;
    std::vector<uint32_t> sorted { preferredId };
    sorted.insert(sorted.end(), users->begin(), preferred);
    sorted.insert(sorted.end(), preferred + 1, users->end());
    return sorted;
}

// ---- Gallery ----

VPConfHelper::UserIdList VPConfHelper::getWallViewUserListWithPureCallInUser(bool showPureCallIn) const
{
    auto rest = showPureCallIn ? generateVideoListWithoutMyself() : generateVideoListWithoutPureCallInAndMyself();
    std::vector<uint32_t> tiles { getMyUserID() };
    if (rest)
        tiles.insert(tiles.end(), rest->begin(), rest->end());
    return tiles;
}

VPConfHelper::UserIdList VPConfHelper::getWallViewUserListShowPureCallInUser(bool showPureCallIn, bool showNoVideoUser, bool showSelf) const
{
    auto walk = beginUserWalk();
    if (!walk)
        return std::nullopt;
    std::vector<uint32_t> tiles;
    visitTiles(*walk->list, *walk->status, walk->myId, [&](const auto& tile) {
        if (!(walk->skipBreakoutUsers && tile.inBreakoutRoom()) && tile.isListedOther() && (showNoVideoUser || tile.sendsVideo())
            && (showPureCallIn || !tile.pureCallIn()))
            tiles.push_back(tile.userId());
    });
    if (showSelf)
        tiles.insert(tiles.begin() + std::min<size_t>(1, tiles.size()), walk->myId);
    if (removesMyTile(tiles, showNoVideoUser))
        std::erase_if(tiles, [&](uint32_t id) { return walk->status->IsSameUser(id, walk->myId); });
    if (tiles.empty() && !isViewOnly())
        tiles.push_back(walk->myId);
    return tiles;
}

// ---- Searches over the participant records ----

VPConfHelper::UserInfoRef VPConfHelper::firstUserWhere(bool (VPConfHelper::*test)(uint32_t) const) const
{
    auto records = getUsersArray();
    if (!records)
        return nullptr;
    auto found = std::ranges::find_if(*records, [&](const UserInfoRef& r) { return (this->*test)(r->userID()); });
    return found == records->end() ? nullptr : *found;
}

VPConfHelper::UserInfoRef VPConfHelper::getSpotlightVideoUser() const
{
    return isLeadMode() ? firstUserWhere(&VPConfHelper::isSpotlightVideoByUserId) : nullptr;
}

VPConfHelper::UserInfoRef VPConfHelper::getLockedUser() const { return firstUserWhere(&VPConfHelper::isUserLocked); }

std::string VPConfHelper::getSpotlightVideoUserName() const
{
    auto spotlighted = getSpotlightVideoUser();
    return spotlighted ? spotlighted->userName() : std::string();
}
