#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class IVelaGroup;
class VMBuddyAdapter;

// A copy of the group of a group chat: its ID, name, owner, admins, members
// (the owner first when the owner is a member), whether the user is a member,
// and the group's kind and option flags.
class VMSessionGroupAdapter : public base::Object {
public:
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;

    // A null group gives an empty copy.
    static std::shared_ptr<VMSessionGroupAdapter> initWithSessionGroup(IVelaGroup* group);

    const std::optional<std::string>& getGroupID() const { return m_gID; }
    const std::optional<std::string>& getGroupName() const { return m_gName; }
    const std::optional<std::string>& getGroupOwner() const { return m_gOwner; }
    // The first member's screen name, else its e-mail; nil without members.
    std::optional<std::string> getOwnerName() const;
    size_t getBuddyCount() const { return m_buddies.size(); }
    const BuddyList& getBuddies() const { return m_buddies; }
    // Nil past the end.
    std::shared_ptr<VMBuddyAdapter> getBuddyAt(size_t index) const;
    // YES while no member is known.
    bool amIInGroup() const { return m_buddies.empty() || m_amIInGroup; }
    // Whether the user (the messenger facade's own JID) is an admin or the owner.
    bool amIAdmin() const;
    BuddyList getBuddiesWithoutMyself() const;
    size_t getBuddyCountWithoutMyself() const { return getBuddiesWithoutMyself().size(); }
    // The members' non-empty JIDs, in member order.
    std::vector<std::string> getBuddyIDs() const;

    bool isForceE2E() const { return m_isForceE2E; }
    void setIsForceE2E(bool value) { m_isForceE2E = value; }
    bool isSearchableGroup() const { return m_isSearchableGroup; }
    void setIsSearchableGroup(bool value) { m_isSearchableGroup = value; }
    bool isRestrictSameorg() const { return m_isRestrictSameorg; }
    void setIsRestrictSameorg(bool value) { m_isRestrictSameorg = value; }
    bool isPublicRoom() const { return m_isPublicRoom; }
    void setIsPublicRoom(bool value) { m_isPublicRoom = value; }
    bool isPrivateRoom() const { return m_isPrivateRoom; }
    void setIsPrivateRoom(bool value) { m_isPrivateRoom = value; }
    bool isRoom() const { return m_isRoom; }
    void setIsRoom(bool value) { m_isRoom = value; }
    bool isNewMUC() const { return m_isNewMUC; }
    void setIsNewMUC(bool value) { m_isNewMUC = value; }
    // 0x04 outside members may join, 0x20 history hidden from new members.
    uint64_t flag() const { return m_flag; }
    void setFlag(uint64_t value) { m_flag = value; }

    std::optional<std::string> m_gID;
    std::optional<std::string> m_gName;
    std::optional<std::string> m_gOwner;
    std::vector<std::string> m_gAdmins;
    BuddyList m_buddies;
    bool m_amIInGroup { false };

protected:
    VMSessionGroupAdapter() = default;

private:
    void fill(IVelaGroup& group);
    void fillMembers(IVelaGroup& group);
    void fillFlags(IVelaGroup& group);

    bool m_isForceE2E { false };
    bool m_isSearchableGroup { false };
    bool m_isRestrictSameorg { false };
    bool m_isPublicRoom { false };
    bool m_isPrivateRoom { false };
    bool m_isRoom { false };
    bool m_isNewMUC { false };
    uint64_t m_flag { 0 };
};
