// The smaller roads of sending: replies typed into a notification, resending
// a failed message, failed key bindings, drafts, the input's content, robot
// commands, retrying a context load and the width of the text views.
#include <algorithm>

#include "base/Date.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/list/RunKeys.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"

namespace {

constexpr int32_t kGiphyMessage = 12;

} // namespace

// The notices of this road are used as they stand. The reply takes a
// temporary number even when it is sent.
void VMChatViewController::responseMessage(const std::string& reply)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    if (reply.empty() || !adapter || !session)
        return;
    const char* refusal = membershipRefusal(*adapter, *session);
    // The limit counts UTF-16 units, not the bytes of the UTF-8 reply, and a reply of exactly the
    // limit passes. A connection or membership refusal takes precedence over the length.
    if (!refusal && base::utf16Length(reply) > kMaxTextLength)
        refusal = kTooLongNotice;
    // Called even without a refusal: it makes the local message first, which is what uses up the
    // temporary number, and returns false for null.
    if (showRefusalNotice(refusal))
        return;
    sendMessageWithType(kSendText, reply, std::nullopt);
}

void VMChatViewController::resendMessageWithMessageID(const Text& messageID)
{
    if (chat_pane::isEmpty(messageID))
        return;
    // The cell is updated before the message is looked up, so this happens even when the resend
    // stops below.
    if (m_textView) {
        m_textView->getRecsendCellByID(*messageID, true);
        m_textView->redrawVisibleRect();
    }
    auto adapter = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    // Without an adapter or session the message stays null, and one test covers all three cases.
    MessageRef message = adapter && session ? session->getMessageByID(messageID) : nullptr;
    if (!message)
        return;
    const int32_t type = message->m_msgType;
    // Only an encrypted picture with a local file takes this road; if one of the conditions fails,
    // the message is resent by its type below.
    if (m_isEncrypted && message->isE2EMessage && !chat_pane::isEmpty(message->m_localFilePath) && chat_runs::isPictureType(type)) {
        std::optional<base::Bytes> preview;
        // A GIF is passed on without a preview.
        if (type != kSendGIFPicture)
            preview = getPicPreviewDateWithPath(*message->m_localFilePath);
        session->resendPendingE2EImageMessage(messageID, type, preview);
        return;
    }
    if (type == kGiphyMessage)
        session->resendPendingGiphyMessage(messageID);
    else
        session->resendPendingMessage(messageID);
}

void VMChatViewController::keyBindingFailedWithMessages(const IDs& messageIDs)
{
    auto session = getChatSession();
    if (!session || !m_textView)
        return;
    for (const std::string& messageID : messageIDs) {
        // IDs the session doesn't know are skipped, and the rest are still marked.
        if (MessageRef message = session->getMessageByID(messageID))
            m_textView->addFailedMessage(message);
    }
}

// ---- Drafts and the input's content ----

void VMChatViewController::saveDraft()
{
    auto session = getChatSession();
    if (ptmanagers::messengerAdapter() && session)
        session->saveMessageDraft(getInputStringValue());
}

void VMChatViewController::cleanDraft()
{
    auto session = getChatSession();
    // An empty draft overwrites the saved one.
    if (ptmanagers::messengerAdapter() && session)
        session->saveMessageDraft(std::string());
}

ui::TextStorageRef VMChatViewController::getInputContent()
{
    return m_inputTextView ? m_inputTextView->textStorage() : nullptr;
}

void VMChatViewController::setInputContent(const ui::AttributedString& content)
{
    // Replaces the full range, so whatever the box held is gone, attributes included.
    if (m_inputTextView)
        m_inputTextView->changeTextInRange({ 0, m_inputTextView->textStorage()->length() }, content);
}

std::string VMChatViewController::getInputStringValue()
{
    return m_inputTextView ? m_inputTextView->getSavedString() : std::string();
}

// ---- Robot commands ----

std::optional<VMChatViewController::IDs> VMChatViewController::commandsArray()
{
    // Cleared first, so a chat that is not a group leaves no commands of an earlier call behind.
    // sendCommandCell calls this method just to refill the dictionary before it looks up a robot's
    // JID.
    m_robotCmdDict.clear();
    auto adapter = ptmanagers::messengerAdapter();
    // A chat with a robot lists no commands. The call refreshes the flag from the buddy instead,
    // so if the buddy is missing or no longer a robot, the next call goes on to the group test.
    if (m_isRobot) {
        auto buddy = getBuddyInfo();
        m_isRobot = buddy && buddy->isRobot;
        return std::nullopt;
    }
    if (!adapter || !isGroupChat() || !adapter->getAllRobotCmdBySessionId(m_sessionId, &m_robotCmdDict))
        return std::nullopt;
    IDs commands;
    for (const auto& [command, jid] : m_robotCmdDict)
        commands.push_back(command);
    return commands;
}

// ---- Retrying a context load, widths ----

void VMChatViewController::onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder)
{
    // Compared by address: a retry from a placeholder other than the current one is ignored.
    if (&placeholder == m_messageLoadingInfo.get())
        onRetryOperation();
}

void VMChatViewController::onRetryOperation()
{
    // The placeholder is reset and shown before the adapter is checked, so it appears even if no
    // search can start.
    if (m_messageLoadingInfo) {
        m_messageLoadingInfo->setType(0);
        m_messageLoadingInfo->view()->setHidden(false);
    }
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    Text requestID;
    // Seconds become milliseconds, so 1.5 s after 1970 gives 1500. Without a date to jump to, the
    // time is 0.
    const int64_t time = m_jumpToDate ? static_cast<int64_t>(m_jumpToDate->timeIntervalSince1970() * 1000) : 0;
    const bool accepted = adapter->searchMessageContextWith(m_sessionId, &requestID, time, kJumpBatchSize);
    // Armed whether or not the search was accepted; the request ID is stored only for an accepted
    // search that returned one.
    armJumpTimeOut();
    if (accepted && !chat_pane::isEmpty(requestID))
        setJumpToRequestID(requestID);
}

void VMChatViewController::adjustTextviewSize()
{
    // Views that are missing or not inside a scroll view are skipped.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_textView, m_historyTextView, m_inputTextView }) {
        auto scrollView = view ? view->enclosingScrollView() : nullptr;
        if (!scrollView)
            continue;
        ui::Rect frame = view->frame();
        // One point narrower than the visible area: a content view 400 wide gives 399. Origin and
        // height stay as they are.
        frame.size.width = scrollView->contentView()->frame().size.width - 1;
        view->setFrame(frame);
    }
}
