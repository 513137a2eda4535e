#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IQorUser;

// The participants panel's order of users. Each user's key is read from the
// business layer once per sort; keys compare as a strict weak ordering, so
// that a stable sort keeps users of equal keys in their places.
namespace plist_order {

// What the ranks depend on besides the user.
struct OrderingContext {
    bool inBreakoutSession { false };
    // The own user's id, asked once per sort.
    uint32_t myUserId { 0 };
    // Only in meetings of 7 or more listed users; otherwise none.
    std::optional<std::vector<uint32_t>> activeTalkers;
};

// Ranks, higher first.
enum Priority : int {
    NoAudio = 0,
    Muted = 1,
    Unmuted = 2,
    ActiveTalker = 3,
    CoHost = 4,
    RaisedHand = 5,
    SharingComputerAudio = 6,
    Host = 7,
    OwnUser = 8,
};

struct UserSortKey {
    // False when the user has no business object: such users sort last.
    bool present { false };
    int priority { NoAudio };
    uint32_t raiseHandOrder { 0 };
    std::string name;
};

OrderingContext makeContext(size_t listedUsers, const std::vector<uint32_t>& activeTalkers);
int priorityOf(IQorUser& user, const OrderingContext& context);
UserSortKey sortKeyOf(uint32_t userId, const OrderingContext& context);
// The key of the given business user (one who left too, as the user list keeps it).
UserSortKey sortKeyOfUser(IQorUser& user, const OrderingContext& context);
// Negative: `a` first; positive: `b` first; 0: either (kept as they stand).
int compareSortKeys(const UserSortKey& a, const UserSortKey& b);
// Names compared byte by byte without regard to ASCII case; an empty name after any other.
int compareNames(const std::string& a, const std::string& b);

} // namespace plist_order
