// The send action of the input box: robot prefixes and commands, the checks
// that refuse a send with a notice, and the split of the input into text
// messages and pictures, in text order.
#include "VCommonUI/VMPTTokenCells.h"
#include "base/Strings.h"
#include "chatview/VMChatViewController.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatview/pane/PaneText.h"
#include "chatview/send/TextFlattening.h"
#include "chatwindows/VMChatInputTextView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextStorage.h"

using chat_pane::text;

namespace {

constexpr int64_t kTypingStopped = 1;

// The plain text with every attachment character taken out.
std::string withoutAttachmentCharacters(std::string_view input)
{
    std::string attachment;
    base::appendUtf8(attachment, ui::kAttachmentCharacter);
    return base::stringByReplacingOccurrencesOfString(input, attachment, "");
}

// Cells that stay inside a text message.
bool staysInText(const ui::TextAttachment& attachment)
{
    return std::dynamic_pointer_cast<VMPTEmojiCell>(attachment.cell)
        || std::dynamic_pointer_cast<VMPTAtUserCell>(attachment.cell);
}

} // namespace

void VMChatViewController::onSendMessage()
{
    if (!m_inputTextView || m_inputTextView->string().empty())
        return;
    if (m_isCreateView) {
        // The chat window moves the text into the new chat's pane once it exists.
        if (!m_isCreating)
            createNewChat();
        return;
    }
    auto adapter = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    if (!adapter || !session)
        return;
    const std::optional<ui::TextAttachment> first = m_inputTextView->textStorage()->attributesAtIndex(0).attachment;
    if (sendToRobotWithPrefix(*session) || sendCommandCell(*session, first))
        return;
    if (showRefusalNotice(sendRefusal(*adapter, *session), true))
        return;
    ui::AttributedString copy = m_inputTextView->textStorage()->attributedString();
    if (copy.empty())
        return;
    clearInputBox();
    updateInputStatus(kTypingStopped);
    splitAndSend(copy);
}

// A robot with a command prefix gets the whole text behind its prefix, with
// no test of connection, membership or length.
bool VMChatViewController::sendToRobotWithPrefix(VMMessageSessionAdapter& session)
{
    if (!m_isRobot)
        return false;
    auto buddy = getBuddyInfo();
    if (!buddy || chat_pane::isEmpty(buddy->robotCmdPrefix) || chat_pane::isEmpty(buddy->getJid()))
        return false;
    session.sendAddonMessage(*buddy->robotCmdPrefix + " " + m_inputTextView->string(), buddy->getJid());
    clearInputBox();
    return true;
}

// A command token at the start: the command glued to the rest of the text,
// to the robot that serves it.
bool VMChatViewController::sendCommandCell(VMMessageSessionAdapter& session,
                                           const std::optional<ui::TextAttachment>& first)
{
    auto cell = first ? std::dynamic_pointer_cast<VMPTCommandCell>(first->cell) : nullptr;
    if (!cell)
        return false;
    const std::string command = cell->command().value_or("");
    const std::string body = command + withoutAttachmentCharacters(m_inputTextView->string());
    commandsArray();
    std::optional<std::string> jid;
    if (!command.empty()) {
        const auto found = m_robotCmdDict.find(command);
        if (found != m_robotCmdDict.end() && !found->second.empty())
            jid = found->second;
    }
    session.sendAddonMessage(body, jid);
    clearInputBox();
    return true;
}

const char* VMChatViewController::membershipRefusal(VMMessengerAdapter& adapter, VMMessageSessionAdapter& session) const
{
    if (!adapter.isConnectionGood())
        return kOfflineNotice;
    if (session.isGroup() && !adapter.amIInGroup(m_sessionId))
        return kNotMemberNotice;
    return nullptr;
}

// The key of the notice that refuses the send; nil when it may go.
const char* VMChatViewController::sendRefusal(VMMessengerAdapter& adapter, VMMessageSessionAdapter& session)
{
    if (const char* refusal = membershipRefusal(adapter, session))
        return refusal;
    if (m_inputTextView->textStorage()->length() > kMaxTextLength)
        return kTooLongNotice;
    return nullptr;
}

bool VMChatViewController::showRefusalNotice(const char* refusal, bool localized)
{
    MessageRef notice = makeLocalMessage(kLocalNoticeType, "", base::Date::now());
    if (!refusal)
        return false;
    notice->m_msgBody = localized ? text(refusal) : std::string(refusal);
    receiveMessage(notice, true, false);
    return true;
}

// Walks the input: text runs (with their mentions and emoji) go out as text
// messages, each other attachment ends a run and goes out as a picture when
// it may; a text that trims to nothing sends nothing.
void VMChatViewController::splitAndSend(const ui::AttributedString& input)
{
    const uint64_t end = input.length();
    const std::u16string units = base::utf8ToUtf16(input.string());
    int64_t last = -1;
    uint64_t i = 0;
    while (i < end) {
        base::Range effective;
        const ui::TextAttributes found = input.attributeAtIndex(ui::TextAttribute::Attachment, i, &effective, { i, end - i });
        if (!found.attachment) {
            i = std::max(i + 1, effective.location + effective.length);
            continue;
        }
        if (units[i] != ui::kAttachmentCharacter || staysInText(*found.attachment)) {
            ++i;
            continue;
        }
        sendTextSegment(input, last + 1, static_cast<int64_t>(i));
        if (std::dynamic_pointer_cast<VMChatScreenCaptureImageCell>(found.attachment->cell)
            || (chat_send::attachmentImage(*found.attachment) && !m_isFileTransferDisabled))
            sendPictureInText(*found.attachment);
        last = static_cast<int64_t>(i);
        ++i;
    }
    sendTextSegment(input, last + 1, static_cast<int64_t>(end));
}

void VMChatViewController::sendTextSegment(const ui::AttributedString& input, int64_t from, int64_t to)
{
    if (to <= from)
        return;
    const ui::AttributedString segment = input.attributedSubstring(
        { static_cast<uint64_t>(from), static_cast<uint64_t>(to - from) });
    // A segment the messenger refuses goes back into the box (see EditOrSendTextMessageWithInfo).
    m_keepRefusedText = true;
    sendMessageWithType(kSendText, std::nullopt, segment);
    m_keepRefusedText = false;
}

void VMChatViewController::clearInputBox()
{
    if (m_inputTextView)
        m_inputTextView->clearContent();
}
