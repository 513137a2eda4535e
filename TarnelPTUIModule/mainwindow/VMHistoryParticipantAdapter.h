/*
 * Holds one meeting participant's name, picture path and identifiers as values of its own. The
 * factory fills them from a business record, and the setters can replace them later without
 * touching that record. Each value has two getters, one with a "get" prefix and one without, which
 * read the same field, so a setter's change shows through both.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A forward declaration is enough, as the record is only taken by reference here.
struct MeetingHistoryParticipant_s;

// One participant of a meeting in the history: a copy of the business
// layer's record in which an empty text is nil.
class VMHistoryParticipantAdapter : public base::Object {
public:
    static std::shared_ptr<VMHistoryParticipantAdapter> initWithParticipant(const MeetingHistoryParticipant_s& participant);

    // The text getters return references into the adapter: they last only as long as it does, and
    // a later setter call changes what they show.
    const std::optional<std::string>& getDisplayName() const { return m_displayName; }
    const std::optional<std::string>& getAvatarPath() const { return m_avatarPath; }
    const std::optional<std::string>& getSNSID() const { return m_snsID; }
    const std::optional<std::string>& getDeviceID() const { return m_deviceID; }
    int32_t getSNSType() const { return m_snsType; }

    const std::optional<std::string>& displayName() const { return m_displayName; }
    void setDisplayName(std::optional<std::string> name) { m_displayName = std::move(name); }
    const std::optional<std::string>& avatarPath() const { return m_avatarPath; }
    void setAvatarPath(std::optional<std::string> path) { m_avatarPath = std::move(path); }
    const std::optional<std::string>& snsID() const { return m_snsID; }
    void setSnsID(std::optional<std::string> identifier) { m_snsID = std::move(identifier); }
    const std::optional<std::string>& deviceID() const { return m_deviceID; }
    void setDeviceID(std::optional<std::string> identifier) { m_deviceID = std::move(identifier); }
    int32_t snsType() const { return m_snsType; }
    void setSnsType(int32_t type) { m_snsType = type; }

protected:
    VMHistoryParticipantAdapter() = default;

private:
    std::optional<std::string> m_displayName;
    std::optional<std::string> m_avatarPath;
    std::optional<std::string> m_snsID;
    std::optional<std::string> m_deviceID;
    int32_t m_snsType { 0 };
};
