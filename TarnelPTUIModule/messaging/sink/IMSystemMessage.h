#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"

class VMIMMsgSinkWrapper;

// The message types of the lines the messaging sink writes into
// conversations (call records take the call's own type, 51 to 54).
namespace im_message_type {
inline constexpr int32_t kGroupCreated = 20;
inline constexpr int32_t kMembersAdded = 21;
inline constexpr int32_t kMemberRemoved = 22;
inline constexpr int32_t kMemberLeft = 23;
inline constexpr int32_t kGroupRenamed = 24;
inline constexpr int32_t kMessageRecalled = 80;
inline constexpr int32_t kFileDeleted = 88;
inline constexpr int32_t kNotice = 100;
} // namespace im_message_type

// A line of text the sink writes into a conversation as a system message,
// worded from the user's side. For a group the session is the group's
// session ID; for a one-to-one conversation the session is empty and the
// peer goes in buddyID.
struct IMSystemMessage {
    std::string sessionID;
    std::string messageID;
    std::optional<std::string> buddyID;
    std::string body;
    base::Date time;
    int32_t type { 0 };
    // System messages never count as unread, except call records.
    bool isRead { true };
    int64_t serverSideTime { 0 };
    int64_t prevMsgTime { 0 };

    // Stores it through the messenger facade; the stored message's ID, or the
    // empty text when nothing was stored.
    std::string store() const;
    // Tells the chat windows (through the bridge) of a stored message, as a
    // message of the type given, from the sender given; nothing when the
    // stored ID is empty.
    void tell(const std::string& storedID, int32_t shownType, const std::optional<std::string>& sender) const;
    // Both, in that order; the stored ID.
    std::string storeAndTell(int32_t shownType, const std::optional<std::string>& sender) const;

    // Where tell() sends the message; set by the sink before it writes.
    std::shared_ptr<VMIMMsgSinkWrapper> bridge;
};
