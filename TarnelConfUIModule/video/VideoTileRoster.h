#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Subscriptions.h"
#include "core/RosterRecordsFollowed.h"

class IQorConfStatus;
class IQorUser;
class IQorUserList;

// What the video tile lists need to know of every user of a running meeting
// (in the user list's order: whether the user is the local one, hidden,
// waiting, sending video, a pure call-in user, in a breakout room, and the
// user's video order level), kept up to date from the roster's own join,
// leave and update records, so that the tile lists derived after a join or a
// leave read that one user rather than everybody. One walk of the user list
// builds it; it is walked again when it cannot follow a change: a joiner who
// is not the list's last entry, a user it does not know, a change of many
// users at once, any user or meeting event that may change what it keeps, the
// list holding another number of entries than it expects, or another local
// user. The notification hub keeps one per meeting beside its participant
// tally and has it walked again when it refreshes every user's data anyway.
class VideoTileRoster {
public:
    struct Tile {
        uint32_t userId { 0 };
        uint32_t orderLevel { 0 };
        bool isMe { false };
        bool hidden { false };
        bool waiting { false };
        bool sendsVideo { false };
        bool pureCallIn { false };
        bool inBreakoutRoom { false };
        bool operator==(const Tile&) const = default;

        // Listed, not the local user, and not waiting.
        bool isListedOther() const { return !hidden && !isMe && !waiting; }
    };

    // Starts following the notifications that make it walk again. The
    // roster's records and the sink's events are handed to it by whoever
    // receives them, before anyone else is told of them.
    VideoTileRoster();
    VideoTileRoster(const VideoTileRoster&) = delete;
    VideoTileRoster& operator=(const VideoTileRoster&) = delete;

    // The running meeting's roster; null without a meeting hub.
    static VideoTileRoster* ofRunningMeeting();
    // One user's tile facts read now.
    static Tile readTile(IQorUser& user, IQorConfStatus& status, uint32_t myId);
    // Every non-null entry of `list`, in order, read now.
    static std::vector<Tile> walked(IQorUserList& list, IQorConfStatus& status, uint32_t myId);

    // Every user's tile facts in list order: the kept ones while they can be
    // trusted, otherwise those of a walk, kept from then on. Null when the
    // list names one user twice (it cannot be followed by id).
    const std::vector<Tile>* tiles(IQorUserList& list, IQorConfStatus& status, uint32_t myId);
    // The kept facts of one user, after tiles() answered in the same
    // question; null for a user it does not keep.
    const Tile* tileOf(uint32_t userId) const;
    // The same for users asked in list order: `next` (0 at first) is where
    // the search starts and moves past each answer, so a question over the
    // whole list reads the kept facts in sequence rather than by hashing.
    const Tile* tileOf(uint32_t userId, size_t& next) const;

    // The next question walks.
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }

    void userJoined(uint32_t userId);
    void userUpdated(uint32_t userId);
    void userLeft(uint32_t userId);
    // The roster's "many users" update: it closes a roster event whose
    // records were each followed above; without any it says that users
    // changed unnamed, and the next question walks.
    void manyUsersUpdated();
    // A user event of the sink (slot 6): the ones that may change a user's
    // video, role, waiting, breakout room or order make the next question walk.
    void userEventArrived(uint32_t event);

private:
    void observeResets();
    void rebuild(IQorUserList& list, IQorConfStatus& status, uint32_t myId);
    bool appendLastEntry(uint32_t userId);
    bool rereadUser(uint32_t userId);
    void removeAt(size_t index);

    base::Subscriptions m_subscriptions;
    // Every non-null list entry's facts in list order, and where each user is.
    std::vector<Tile> m_tiles;
    std::unordered_map<uint32_t, size_t> m_indexOf;
    // The number of list entries (null ones too) the kept facts stand for.
    int32_t m_listSize { 0 };
    uint32_t m_myId { 0 };
    bool m_valid { false };
    RosterRecordsFollowed m_recordsFollowed;
};
