#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/Notification.h"
#include "base/Subscriptions.h"
#include "core/RosterRecordsFollowed.h"
#include "core/util/ConfUserRoles.h"

// The participant count of a running meeting (the total, and how many of
// them wait, are hosts, co-hosts or attendees allowed to talk, by the rules
// of the participant query helper's count), kept up to date from the roster's
// own join, leave and update records, so that a join or a leave reads that
// one user rather than everybody. One walk of the user list builds it; it is
// walked again when it cannot follow a change: the roster reports a change of
// many users at once, a role, the waiting room, view-only attendees or the
// meeting itself changes, the breakout session changes, or the user list no
// longer has the size the tally expects. The notification hub keeps one per
// meeting and walks it again when it refreshes every user's data after
// changes the roster's records did not name.
class RosterTally {
public:
    struct Counts {
        int64_t total { 0 };
        int32_t host { 0 };
        int32_t coHost { 0 };
        int32_t waiting { 0 };
        int32_t tempTalk { 0 };
        bool operator==(const Counts&) const = default;
    };

    // Starts following the notifications that reset it. The roster's own
    // records are handed to it by whoever receives them, before anyone else is
    // told of them, so that whoever asks while being told finds them counted.
    RosterTally();
    RosterTally(const RosterTally&) = delete;
    RosterTally& operator=(const RosterTally&) = delete;

    // The counts: kept ones while they can be trusted, otherwise a walk.
    Counts counts();
    // The running meeting's counts: its hub's kept ones, or a walk of the
    // user list when there is no hub.
    static Counts ofMeeting();
    // The running meeting's counts by a walk now; the hub's tally keeps them.
    // While the tally is checked (see CheckedWhile) its kept counts stand for
    // the walk.
    static Counts walkedOfMeeting();
    // The running meeting's tally; null without a meeting hub.
    static RosterTally* ofRunningMeeting();
    // Walks the user list now and keeps what it found.
    Counts recount();
    // The next counts() walks.
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }

    void userJoined(uint32_t userId);
    void userUpdated(uint32_t userId);
    void userLeft(uint32_t userId);
    // The roster's "many users" update: it closes a roster event whose
    // records were each followed above; without any it says that users
    // changed unnamed, and the tally walks again.
    void manyUsersUpdated();

    // For as long as it lives, the running meeting's tally stands checked
    // against the roster: its owner has just walked the user list, or found
    // every change since the last walk named by the roster's records, and
    // what it runs next asks for walks of the same list. Records and resets
    // still apply as always.
    class CheckedWhile {
    public:
        CheckedWhile();
        ~CheckedWhile();
        CheckedWhile(const CheckedWhile&) = delete;
        CheckedWhile& operator=(const CheckedWhile&) = delete;
    };

private:
    void observeResets();
    void readUser(uint32_t userId);
    void add(ConfCountedRole role, int delta);
    bool sameBreakoutFilter() const;

    base::Subscriptions m_subscriptions;
    std::unordered_map<uint32_t, ConfCountedRole> m_roles;
    Counts m_counts;
    // The size of the user list the kept counts stand for.
    int64_t m_listSize { 0 };
    bool m_skipsBreakoutUsers { true };
    bool m_valid { false };
    RosterRecordsFollowed m_recordsFollowed;
};
