#pragma once

#include <optional>
#include <string>

#include "base/Date.h"
#include "messaging/sink/IMSystemMessage.h"

class VMMessengerAdapter;
class VMMessageSessionAdapter;

// The line written where a message or a file was taken away: "deleted by
// me" when the person is me, else naming the person.
namespace deleted_message_line {

// Nil when the person is unknown or has neither a screen name nor an e-mail.
std::optional<std::string> text(VMMessengerAdapter& messenger, const std::string& personJID);

// Whether I may see the deletion in this session although it is not mine:
// the session is a room I administer.
bool isRoomIAdminister(VMMessageSessionAdapter& session);

// A line for the session: under the session for a group, under the peer
// (the session ID) for a one-to-one conversation.
IMSystemMessage lineFor(VMMessageSessionAdapter& session, const std::string& sessionID);

} // namespace deleted_message_line
