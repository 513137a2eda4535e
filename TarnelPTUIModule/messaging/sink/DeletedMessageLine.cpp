/*
 * Builds the pieces of a deletion notice: its wording, the check for a room the user administers,
 * and a system message already addressed to the session. The caller still has to fill in body,
 * time, type and bridge.
 */
#include "messaging/sink/DeletedMessageLine.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/sink/SinkSupport.h"

namespace deleted_message_line {

std::optional<std::string> text(VMMessengerAdapter& messenger, const std::string& personJID)
{
    auto buddy = personJID.empty() ? nullptr : messenger.getBuddyByJID(personJID);
    if (!buddy)
        return std::nullopt;
    const std::string name = buddy->getScreenName().value_or("");
    const std::string email = buddy->getEmail().value_or("");
    // Tested before the check for the user's own JID, so even the user's own deletion yields no
    // text when neither name nor e-mail is known.
    if (name.empty() && email.empty())
        return std::nullopt;
    if (messenger.isMyJID(buddy->getJid()))
        return VPBundleHelper::localizedString("LN_Delete_Message_Label_19886");
    return im_sink::localizedFormat("LN_@_Delete_Message_Label_19886", { name.empty() ? email : name });
}

bool isRoomIAdminister(VMMessageSessionAdapter& session)
{
    auto group = session.getSessionGroup();
    return group && group->isRoom() && group->amIAdmin();
}

IMSystemMessage lineFor(VMMessageSessionAdapter& session, const std::string& sessionID)
{
    IMSystemMessage line;
    if (session.isGroup()) {
        line.sessionID = sessionID;
        // Set but empty, not left unset: a group line has no peer, and tell() then goes by the
        // session ID.
        line.buddyID = std::string();
    } else {
        line.buddyID = sessionID;
    }
    return line;
}

} // namespace deleted_message_line
