#pragma once

#include <cstdint>
#include <string>

class VPFriend;

// What the chat list rows show for a contact's presence.
namespace chatlists {

// The presence values of a contact.
enum Presence : int64_t {
    kPresenceOffline = 0,
    kPresenceAway = 1,
    kPresenceInMeeting = 2,
    kPresenceAvailable = 3,
    kPresenceDoNotDisturb = 4,
};
// The custom presence of a meeting of this product.
inline constexpr int64_t kCustomPresenceOwnMeeting = 1;

// The localized word for a presence ("Available", "Away" ...); "" for a
// value that shows no presence.
std::string presenceText(int64_t presence, int64_t customPresence);

// The icon of a conversation row: by group type for groups, else the blocked
// mark, else by presence, in its selected (on dark) or normal (on light)
// form; null leaves the icon as it is.
const char* tabIconName(uint64_t groupType, bool blocked, const VPFriend* person, bool selected);

} // namespace chatlists
