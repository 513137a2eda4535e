#include "chat/VPChatMessageHelper.h"

#include "business/IQorChatMessageItem.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "chat/VPChatInMeeting.h"
#include "core/VMConfHelper.h"

namespace {

using QorString = Qor::CStringT<char>;

QorString qorText(const std::string& text)
{
    return QorString(text.c_str());
}

VPChatMessageHelper::Text textOrNil(const QorString& text)
{
    return text.IsEmpty() ? VPChatMessageHelper::Text() : VPChatMessageHelper::Text(text.str());
}

} // namespace

std::shared_ptr<VPChatMessageHelper> VPChatMessageHelper::create()
{
    return std::shared_ptr<VPChatMessageHelper>(new VPChatMessageHelper());
}

VPChatMessageHelper::~VPChatMessageHelper()
{
    cleanUp();
}

IQorConfMgrAPI* VPChatMessageHelper::getConfAPI() const
{
    return VMConfHelper::getConfApi();
}

bool VPChatMessageHelper::sendChatMsg(const std::string& text, uint32_t receiverId) const
{
    return sendChatTo(receiverId, text, false, false, 0);
}

bool VPChatMessageHelper::sendChatTo(uint32_t receiverId, const std::string& text, bool isToAllPanelists) const
{
    return sendChatTo(receiverId, text, isToAllPanelists, false, 0);
}

bool VPChatMessageHelper::sendChatTo(uint32_t receiverId, const std::string& text, bool isToAllPanelists,
                                     bool notShowUI, uint32_t attendeeId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && api->SendChat(receiverId, qorText(text), isToAllPanelists, notShowUI, attendeeId);
}

bool VPChatMessageHelper::sendXmppChatToAllPanelists(const std::string& text) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && api->SendWebinarChatToAllPanelists(qorText(text));
}

// The conference takes the text first and the receiver second.
bool VPChatMessageHelper::sendXmppChatToIndividual(const std::string& receiverJID, const std::string& text,
                                                   bool isCCToAllPanelists) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && api->SendWebinarChatToIndividual(qorText(text), qorText(receiverJID), isCCToAllPanelists);
}

int32_t VPChatMessageHelper::getMessageCount() const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api ? api->GetChatMessageCount() : 0;
}

VPChatMessageHelper::Text VPChatMessageHelper::getMessageIDByIndex(uint32_t index, bool* isNotification) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (!api)
        return {};
    QorString messageId;
    bool notification = false;
    api->GetChatMessageIDByIndex(index, messageId, notification);
    if (isNotification)
        *isNotification = notification;
    return textOrNil(messageId);
}

std::shared_ptr<VPChatInMeeting> VPChatMessageHelper::getMessageByID(const std::string& messageId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    IQorChatMessageItem* item = api ? api->GetChatMessageItemByID(qorText(messageId)) : nullptr;
    return item ? VPChatInMeeting::initWithChatMessage(*item) : nullptr;
}

bool VPChatMessageHelper::getChatMsgInfoByID(const std::string& messageId, VPChatMessageInfo* output) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (!output || !api)
        return false;
    uint32_t senderId = UINT32_MAX;
    uint32_t receiverId = UINT32_MAX;
    QorString content;
    int64_t time = -1;
    if (api->GetChatMessageInfoByID(qorText(messageId), senderId, receiverId, content, time) == 0)
        return false;
    output->senderId = senderId;
    output->receiverId = receiverId;
    if (!content.IsEmpty())
        output->content = content.str();
    output->time = base::Date::dateWithTimeIntervalSince1970(static_cast<double>(time));
    return true;
}

uint32_t VPChatMessageHelper::getSenderUserIDByMsgID(const std::string& messageId) const
{
    VPChatMessageInfo info;
    return getChatMsgInfoByID(messageId, &info) ? info.senderId : 0;
}

uint32_t VPChatMessageHelper::getReceiverUserIDByMsgID(const std::string& messageId) const
{
    VPChatMessageInfo info;
    return getChatMsgInfoByID(messageId, &info) ? info.receiverId : 0;
}

VPChatMessageHelper::Text VPChatMessageHelper::getMsgContentByMsgID(const std::string& messageId) const
{
    VPChatMessageInfo info;
    if (!getChatMsgInfoByID(messageId, &info) || !info.content || info.content->empty())
        return {};
    return info.content;
}

std::optional<base::Date> VPChatMessageHelper::getMsgTimeByMsgID(const std::string& messageId) const
{
    VPChatMessageInfo info;
    return getChatMsgInfoByID(messageId, &info) ? info.time : std::nullopt;
}

VPChatMessageHelper::Text VPChatMessageHelper::userNameOf(uint32_t userId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (!api || userId == 0)
        return {};
    IQorUser* user = api->GetUserById(userId);
    return user ? textOrNil(user->GetScreenName()) : Text();
}

VPChatMessageHelper::Text VPChatMessageHelper::getSenderNameByMsgID(const std::string& messageId) const
{
    return userNameOf(getSenderUserIDByMsgID(messageId));
}

VPChatMessageHelper::Text VPChatMessageHelper::getReceiverNameByMsgID(const std::string& messageId) const
{
    return userNameOf(getReceiverUserIDByMsgID(messageId));
}

void VPChatMessageHelper::updateChattedAttendees() const
{
    if (IQorConfMgrAPI* api = getConfAPI())
        api->UpdateChattedAttendees();
}

uint32_t VPChatMessageHelper::uploadFile(const std::string& path, uint32_t receiverId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (!api || path.empty())
        return kTransferNotStarted;
    return api->SendChatFile(qorText(path), receiverId);
}

// The conference takes the message id first and the target path second.
uint32_t VPChatMessageHelper::downloadFile(const std::string& path, const std::string& messageId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (!api || path.empty() || messageId.empty())
        return kTransferNotStarted;
    return api->DownloadChatFile(qorText(messageId), qorText(path));
}

bool VPChatMessageHelper::filePause(const std::string& messageId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && !messageId.empty() && api->PauseChatFileTransfer(qorText(messageId));
}

bool VPChatMessageHelper::fileResume(const std::string& messageId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && !messageId.empty() && api->ResumeChatFileTransfer(qorText(messageId));
}

bool VPChatMessageHelper::fileCancel(const std::string& messageId) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && !messageId.empty() && api->CancelChatFileTransfer(qorText(messageId));
}

bool VPChatMessageHelper::isAllowAttendeeChat() const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && api->IsAllowAttendeeChat();
}

bool VPChatMessageHelper::setAllowAttendeeChat(bool allow) const
{
    IQorConfMgrAPI* api = getConfAPI();
    return api && api->HandleConfCmd(allow ? kAllowAttendeeChatCmd : kDisallowAttendeeChatCmd) != 0;
}

void VPChatMessageHelper::changeAttendeeChatPrivilege(int32_t privilege) const
{
    IQorConfMgrAPI* api = getConfAPI();
    if (IQorConfStatus* status = api ? api->GetConfStatusObj() : nullptr)
        status->SetAttendeeChatPriviledge(static_cast<uint8_t>(privilege));
}
