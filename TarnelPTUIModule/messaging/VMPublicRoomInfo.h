#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

struct PublicRoomInfo_s;

// One public room a room search found, with the room picker's selection mark.
class VMPublicRoomInfo : public base::Object {
public:
    using Text = std::optional<std::string>;

    // Texts the record leaves empty stay nil; the room starts unselected.
    static std::shared_ptr<VMPublicRoomInfo> initWithVelaRoom(const PublicRoomInfo_s& room);

    const Text& groupName() const { return m_groupName; }
    void setGroupName(Text text) { m_groupName = std::move(text); }
    const Text& ownerName() const { return m_ownerName; }
    void setOwnerName(Text text) { m_ownerName = std::move(text); }
    const Text& jid() const { return m_jid; }
    void setJid(Text text) { m_jid = std::move(text); }
    int64_t memberCount() const { return m_memberCount; }
    void setMemberCount(int64_t value) { m_memberCount = value; }
    uint64_t flag() const { return m_flag; }
    void setFlag(uint64_t value) { m_flag = value; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool value) { m_isSelected = value; }

protected:
    VMPublicRoomInfo() = default;

private:
    Text m_groupName;
    Text m_ownerName;
    Text m_jid;
    int64_t m_memberCount { 0 };
    uint64_t m_flag { 0 };
    bool m_isSelected { false };
};
