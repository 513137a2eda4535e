#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class IVelaGroup;
class VMBuddyAdapter;

// A copy of the group of a group chat: its ID, name, owner and members (the
// owner first) and whether it forces end-to-end encryption or is a room.
//
// Built only as far as the chat session adapter needs it; the admins, the
// membership of the signed-in user and the other flags come with the
// messaging model.
class VMSessionGroupAdapter : public base::Object {
public:
    // A null group gives an empty copy.
    static std::shared_ptr<VMSessionGroupAdapter> initWithSessionGroup(IVelaGroup* group);

    const std::optional<std::string>& getGroupName() const { return m_gName; }
    size_t getBuddyCount() const { return m_buddies.size(); }
    // The caller keeps the index below getBuddyCount.
    std::shared_ptr<VMBuddyAdapter> getBuddyAt(size_t index) const { return m_buddies[index]; }
    bool isForceE2E() const { return m_isForceE2E; }
    bool isRoom() const { return m_isRoom; }

    std::optional<std::string> m_gID;
    std::optional<std::string> m_gName;
    std::optional<std::string> m_gOwner;
    std::vector<std::shared_ptr<VMBuddyAdapter>> m_buddies;

protected:
    VMSessionGroupAdapter() = default;

private:
    void fill(IVelaGroup& group);

    bool m_isForceE2E { false };
    bool m_isRoom { false };
};
