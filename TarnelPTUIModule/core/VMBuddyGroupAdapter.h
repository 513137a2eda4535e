#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class IVelaBuddyGroup;
class VMBuddyAdapter;

// The windows' copy of one contact group with copies of its members, filled
// once. The fields keep the names the windows know them by.
class VMBuddyGroupAdapter : public base::Object {
public:
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;

    // A null item gives an empty group without a member list.
    static std::shared_ptr<VMBuddyGroupAdapter> initWithBuddyGroup(IVelaBuddyGroup* group);

    const std::optional<std::string>& getGroupID() const { return m_gID; }
    const std::optional<std::string>& getGroupName() const { return m_gName; }
    bool canEdit() const { return m_canEdit; }
    const std::optional<BuddyList>& getBuddies() const { return m_buddies; }
    size_t getBuddyCount() const { return m_buddies ? m_buddies->size() : 0; }
    // The caller keeps the index below getBuddyCount.
    std::shared_ptr<VMBuddyAdapter> getBuddyAt(size_t index) const { return (*m_buddies)[index]; }
    // The members but the signed-in user (all of them while the user's JID
    // is not known).
    BuddyList getBuddiesWithoutMyself() const;
    size_t getBuddyCountWithoutMyself() const { return getBuddiesWithoutMyself().size(); }

    std::optional<std::string> m_gID;
    std::optional<std::string> m_gName;
    std::optional<std::string> xmppID;
    int32_t m_type { 0 };
    bool isDirectoryGroup { false };
    std::optional<BuddyList> m_buddies;
    bool m_canEdit { false };

protected:
    VMBuddyGroupAdapter() = default;

private:
    void fill(IVelaBuddyGroup& group);
};
