// Recalled messages: everyone is told; the conversation gets a line where I
// may see the recall.
#include "messaging/sink/VMIMMessageSink.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/DeletedMessageLine.h"
#include "messaging/sink/SinkSupport.h"

using im_sink::isEmpty;
using im_sink::text;

namespace {

// Recalls of these kinds by others change the session list only.
bool isQuietKind(int32_t kind) { return kind == 0 || kind == 2; }

} // namespace

// Works in stages: post the notification, decide whether a line may be shown, build the line,
// store it, then refresh the session list. Each early return leaves out the stages after it.
void VMIMMessageSink::OnMessageRecalled(const RecallMessageInfo_s& recall, int32_t result)
{
    if (isEmpty(recall.sessionID) || isEmpty(recall.xmppGuid))
        return;
    im_sink::post("kIM_RecallMessage", base::Dictionary { { "sessionID", text(recall.sessionID) },
                                                          { "owner", text(recall.ownerJID) },
                                                          { "xmppGuid", text(recall.xmppGuid) },
                                                          { "result", result } });
    // A result of 0 is the plain recall: the notification is all.
    auto messenger = ptmanagers::messengerAdapter();
    // Past the null check below, messenger is known to be set too, because a session can only come
    // from it.
    auto session = result != 0 && messenger ? messenger->getSessionByID(text(recall.sessionID)) : nullptr;
    if (!session)
        return;
    const bool ownerIsMe = messenger->isMyJID(text(recall.ownerJID));
    const bool mayShow = ownerIsMe
        || (!isQuietKind(recall.kind)
            && (messenger->isMyJID(text(recall.actorJID)) || deleted_message_line::isRoomIAdminister(*session)));
    if (!mayShow) {
        if (auto b = bridge())
            b->onChatSessionListUpdated();
        return;
    }
    const auto body = ownerIsMe ? std::optional(VPBundleHelper::localizedString("LN_Delete_Message_Label_19886"))
                                : deleted_message_line::text(*messenger, text(recall.ownerJID));
    // Without a text, nothing is stored and the list is not refreshed.
    if (!body)
        return;
    IMSystemMessage line = deleted_message_line::lineFor(*session, text(recall.sessionID));
    line.messageID = text(recall.messageID);
    line.body = *body;
    // The division comes before the cast, so an integer 1999 becomes 1.0 seconds, not 1.999.
    line.time = base::Date(static_cast<double>(recall.timeMilliseconds / 1000));
    line.type = im_message_type::kMessageRecalled;
    line.serverSideTime = recall.serverSideTime;
    line.prevMsgTime = recall.prevMsgTime;
    line.bridge = bridge();
    // An empty return ends the work here, so the list is refreshed only after a non-empty one.
    if (line.storeAndTell(im_message_type::kMessageRecalled, text(recall.ownerJID)).empty())
        return;
    if (auto b = bridge())
        b->onChatSessionListUpdated();
}
