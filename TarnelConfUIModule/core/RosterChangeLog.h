#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Subscriptions.h"
#include "core/RosterRecordsFollowed.h"

// Which users the roster named as changed since a point of a running meeting,
// for whatever keeps lists derived from every user and refreshes only the
// users that changed rather than walking the user list again. A point is a
// mark taken when such a list was last known current; asked later, the log
// answers the users named since then (who joined or left, whose audio
// changed, whom a user event was about), or nothing when since then users
// changed in ways a walk has to read: a user's data was updated (the refresh
// of every user's data that an update schedules reads everybody again), a
// "many users" update closed no record, a user or meeting event may have
// touched many users, roles, the waiting room, view-only attendees, breakout
// rooms or the meeting itself changed, or the mark is older than what the
// log still holds. The notification hub keeps one per meeting beside its
// participant tally.
class RosterChangeLog {
public:
    using Mark = uint64_t;

    // Starts following the notifications that change users unnamed. The
    // roster's records and the sink's events are handed to it by whoever
    // receives them, before anyone else is told of them.
    RosterChangeLog();
    RosterChangeLog(const RosterChangeLog&) = delete;
    RosterChangeLog& operator=(const RosterChangeLog&) = delete;

    // The running meeting's log; null without a meeting hub.
    static std::shared_ptr<RosterChangeLog> ofRunningMeeting();

    // Where the log stands now.
    Mark mark() const { return m_next; }
    // Each user named since `mark` once, or nothing when users changed unnamed since.
    std::optional<std::vector<uint32_t>> namedSince(Mark mark) const;

    void userJoined(uint32_t userId) { followRecord(userId); }
    void userUpdated(uint32_t userId);
    void userLeft(uint32_t userId) { followRecord(userId); }
    // The roster's "many users" update: it closes a roster event whose
    // records were each named above; without any it says that users changed
    // unnamed.
    void manyUsersUpdated();
    // A user's audio status changed.
    void userAudioChanged(uint32_t userId) { name(userId); }
    // A user event of the sink (slot 6) with its value: the ones about one
    // user name that user, the ones about video, sharing or pictures change
    // nothing kept from the roster, any other may change many users.
    void userEventArrived(uint32_t event, uint32_t value);
    // Users may have changed in ways nobody named.
    void changedUnnamed();

private:
    void followRecord(uint32_t userId);
    void name(uint32_t userId);
    void observeResets();

    base::Subscriptions m_subscriptions;
    // The users named since the last unnamed change, the first at mark m_first.
    std::vector<uint32_t> m_named;
    Mark m_first { 1 };
    Mark m_next { 1 };
    RosterRecordsFollowed m_recordsFollowed;
};
