// The run of an app message: one card cell over the message's template.
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/cards/VMCommonAppData.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "chatview/list/RunKeys.h"
#include "core/VMMessageAdapter.h"

// Only the kind is marked: the card's run carries no message ID.
VMChatMessagesTextView::Run VMChatMessagesTextView::contentStringFromCommonAppMessage(const MessageRef& message)
{
    if (!message)
        return {};
    auto cell = VMPTCommonAppCell::create();
    cell->setData(VMCommonAppData::initWithSessionID(message->m_msgGroupID, message->m_msgID));
    cell->setMessageID(message->m_msgID);
    cell->setJid(getMyJID());
    Run run = attachmentRun(cell);
    markRun(run, std::nullopt, kCard);
    return run;
}
