#include "video/VideoTileRoster.h"

#include <algorithm>
#include <array>

#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/RosterResetNotifications.h"
#include "core/VMConfHelper.h"
#include "core/VMNotificationCenter.h"
#include "core/VPConfHelper.h"

namespace {

// Besides the roster's resets: what the module itself changes about whose
// video is shown first.
constexpr std::array kTileResetNotifications {
    "Noti_User_VideoStatus",
    "Noti_Video_Mute_By_Host",
    "Noti_SpotlightSelf",
};

// The sink's user events that change none of the kept facts: who speaks or
// shows video now, pictures, quality, sizes and bandwidth, the audio type.
constexpr std::array<uint32_t, 10> kFactlessUserEvents { 6, 7, 10, 12, 15, 16, 17, 18, 19, 21 };

} // namespace

VideoTileRoster::VideoTileRoster() { observeResets(); }

void VideoTileRoster::observeResets()
{
    auto invalidating = [this](const base::Notification&) { invalidate(); };
    for (const char* name : kRosterResetNotifications)
        m_subscriptions.observe(name, nullptr, invalidating);
    for (const char* name : kTileResetNotifications)
        m_subscriptions.observe(name, nullptr, invalidating);
}

VideoTileRoster* VideoTileRoster::ofRunningMeeting()
{
    auto hub = managers::notificationCenter();
    return hub ? hub->videoTileRoster() : nullptr;
}

VideoTileRoster::Tile VideoTileRoster::readTile(IQorUser& user, IQorConfStatus& status, uint32_t myId)
{
    Tile tile;
    tile.userId = user.GetUserId();
    tile.hidden = user.IsHiddenUser();
    tile.isMe = status.IsSameUser(myId, tile.userId);
    tile.waiting = user.GetSilentModeState() != 0;
    const auto* video = user.GetVideoStatus();
    tile.sendsVideo = video && video->isSending != 0;
    tile.pureCallIn = user.IsPureCallInUser();
    tile.inBreakoutRoom = user.IsInBreakoutRoom();
    tile.orderLevel = user.GetVideoOrderLevel();
    return tile;
}

std::vector<VideoTileRoster::Tile> VideoTileRoster::walked(IQorUserList& list, IQorConfStatus& status, uint32_t myId)
{
    std::vector<Tile> tiles;
    const int32_t count = list.GetUserCount();
    for (int32_t index = 0; index < count; ++index)
        if (IQorUser* user = list.GetUserAt(index))
            tiles.push_back(readTile(*user, status, myId));
    return tiles;
}

const std::vector<VideoTileRoster::Tile>* VideoTileRoster::tiles(IQorUserList& list, IQorConfStatus& status, uint32_t myId)
{
    if (!m_valid || myId != m_myId || list.GetUserCount() != m_listSize)
        rebuild(list, status, myId);
    return m_valid ? &m_tiles : nullptr;
}

const VideoTileRoster::Tile* VideoTileRoster::tileOf(uint32_t userId) const
{
    if (!m_valid)
        return nullptr;
    auto found = m_indexOf.find(userId);
    return found == m_indexOf.end() ? nullptr : &m_tiles[found->second];
}

const VideoTileRoster::Tile* VideoTileRoster::tileOf(uint32_t userId, size_t& next) const
{
    // Users the asker left out of its list are skipped over; a wider gap
    // falls back to the lookup by id.
    constexpr size_t kLookAhead = 8;
    if (!m_valid)
        return nullptr;
    const size_t end = std::min(m_tiles.size(), next + kLookAhead);
    for (size_t index = next; index < end; ++index) {
        if (m_tiles[index].userId == userId) {
            next = index + 1;
            return &m_tiles[index];
        }
    }
    auto found = m_indexOf.find(userId);
    if (found == m_indexOf.end())
        return nullptr;
    next = found->second + 1;
    return &m_tiles[found->second];
}

void VideoTileRoster::rebuild(IQorUserList& list, IQorConfStatus& status, uint32_t myId)
{
    m_listSize = list.GetUserCount();
    m_myId = myId;
    m_tiles = walked(list, status, myId);
    m_indexOf.clear();
    bool distinct = true;
    for (size_t index = 0; index < m_tiles.size(); ++index)
        distinct = m_indexOf.emplace(m_tiles[index].userId, index).second && distinct;
    // A list that names one user twice cannot be followed by id: the next
    // question walks again.
    m_valid = distinct;
    m_recordsFollowed.restart();
}

void VideoTileRoster::userJoined(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    if (m_valid && !(m_indexOf.contains(userId) ? rereadUser(userId) : appendLastEntry(userId)))
        invalidate();
}

void VideoTileRoster::userUpdated(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    if (m_valid && !rereadUser(userId))
        invalidate();
}

void VideoTileRoster::userLeft(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    if (!m_valid)
        return;
    auto found = m_indexOf.find(userId);
    if (found == m_indexOf.end()) {
        invalidate();
        return;
    }
    removeAt(found->second);
    --m_listSize;
}

void VideoTileRoster::manyUsersUpdated()
{
    if (m_recordsFollowed.closesUnnamedChange())
        invalidate();
}

void VideoTileRoster::userEventArrived(uint32_t event)
{
    if (std::find(kFactlessUserEvents.begin(), kFactlessUserEvents.end(), event) == kFactlessUserEvents.end())
        invalidate();
}

// The joiner is followed when the list grew by one entry, the joiner.
bool VideoTileRoster::appendLastEntry(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    IQorUserList* list = helper ? helper->getUserList() : nullptr;
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!list || !status || list->GetUserCount() != m_listSize + 1)
        return false;
    IQorUser* last = list->GetUserAt(m_listSize);
    if (!last || last->GetUserId() != userId)
        return false;
    m_indexOf.emplace(userId, m_tiles.size());
    m_tiles.push_back(readTile(*last, *status, m_myId));
    ++m_listSize;
    return true;
}

bool VideoTileRoster::rereadUser(uint32_t userId)
{
    auto found = m_indexOf.find(userId);
    auto* helper = VPConfHelper::sharedConfHelper();
    IQorUser* user = helper && found != m_indexOf.end() ? helper->getUserByID(userId) : nullptr;
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!user || !status)
        return false;
    Tile tile = readTile(*user, *status, m_myId);
    if (tile.userId != userId)
        return false;
    m_tiles[found->second] = tile;
    return true;
}

void VideoTileRoster::removeAt(size_t index)
{
    m_indexOf.erase(m_tiles[index].userId);
    m_tiles.erase(m_tiles.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t later = index; later < m_tiles.size(); ++later)
        m_indexOf[m_tiles[later].userId] = later;
}
