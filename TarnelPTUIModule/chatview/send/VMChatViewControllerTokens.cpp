// A shown message's emoji records and mentions made back into tokens of its
// run, and the mention reminder for an unread message that names the user.
#include <algorithm>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "chatview/pane/PaneText.h"
#include "chatview/receive/ReminderPill.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/BuiltInEmoji.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"

namespace {

// The colour of a token that names the user or everyone.
ui::ColorRef mentionOfMeColor()
{
    return ui::Color::colorWithCalibratedRed(45 / 255.0, 140 / 255.0, 255 / 255.0, 1);
}

std::vector<MessageStyleItem_s> styleItemsOf(const VMMessageAdapter& message)
{
    std::vector<MessageStyleItem_s> items;
    auto adapter = ptmanagers::messengerAdapter();
    IVelaMessenger* messenger = adapter ? adapter->getIMMessager() : nullptr;
    if (messenger && message.m_extention)
        messenger->GetMessageStyleItems(static_cast<const MessageExtension_s*>(message.m_extention), items);
    return items;
}

// An item is shown only inside the text and for a built-in emoji.
bool isShowable(const MessageStyleItem_s& item, uint64_t length)
{
    return item.start >= 0 && item.start < item.end && static_cast<uint64_t>(item.end) < length
        && built_in_emoji::entry(item.emojiIndex);
}

ui::AttributedString emojiToken(const built_in_emoji::Entry& entry)
{
    auto cell = VMPTEmojiCell::createImageCell(VPBundleHelper::getImageByName(entry.image));
    cell->setName(std::string(entry.shortName));
    cell->setIndex(entry.index);
    return cell->attachmentString();
}

void replaceRange(ui::AttributedString& text, base::Range range, const ui::AttributedString& replacement)
{
    ui::AttributedString result = text.attributedSubstring({ 0, range.location });
    result.append(replacement);
    const uint64_t tail = range.location + range.length;
    result.append(text.attributedSubstring({ tail, text.length() - tail }));
    text = std::move(result);
}

// Replaces the first occurrence of the text with a mention token of that
// name; NO when the text does not hold it.
bool replaceWithMention(ui::AttributedString& text, const std::string& found, const std::string& name,
                        const std::string& jid, bool highlighted)
{
    const std::string& string = text.string();
    const size_t at = string.find(found);
    if (found.empty() || at == std::string::npos)
        return false;
    auto cell = VMPTAtUserCell::create();
    cell->setName(name);
    cell->setJid(jid);
    ui::AttributedString token = cell->attachmentString();
    if (highlighted) {
        ui::TextAttributes background;
        background.backgroundColor = mentionOfMeColor();
        token.addAttributes(background, { 0, token.length() });
    }
    const uint64_t location = base::utf16OffsetFromUtf8(string, at);
    replaceRange(text, { location, base::utf16Length(found) }, token);
    return true;
}

} // namespace

void VMChatViewController::checkAtListAndEmojisForMessage(const MessageRef& message, ui::AttributedString& text)
{
    if (message)
        checkAtListAndEmojisForMessage(*message, text);
}

void VMChatViewController::checkAtListAndEmojisForMessage(const VMMessageAdapter& message, ui::AttributedString& text)
{
    const bool undecoded = message.isE2EMessage && !message.isE2EMessageDecoded();
    if (message.m_extention && !undecoded)
        showEmojiTokens(message, text);
    const bool mentions = (message.m_atList && !message.m_atList->empty()) || message.m_atEveryone;
    if (!isGroupChat() || undecoded || !mentions)
        return;
    const bool mentionedMe = showMentionTokens(message, text);
    if (message.m_isUnread)
        remindOfMention(message, mentionedMe);
}

// From the last item to the first, so that earlier positions stay valid.
void VMChatViewController::showEmojiTokens(const VMMessageAdapter& message, ui::AttributedString& text)
{
    std::vector<MessageStyleItem_s> items = styleItemsOf(message);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!isShowable(*item, text.length()))
            continue;
        const base::Range range { static_cast<uint64_t>(item->start), static_cast<uint64_t>(item->end - item->start) };
        replaceRange(text, range, emojiToken(*built_in_emoji::entry(item->emojiIndex)));
    }
}

// YES when the message names the user.
bool VMChatViewController::showMentionTokens(const VMMessageAdapter& message, ui::AttributedString& text)
{
    const std::string me = getMyJID();
    bool mentionedMe = false;
    for (const std::string& jid : message.m_atList.value_or(std::vector<std::string>())) {
        if (message.m_isUnread && jid == me) {
            if (m_newMessageRemindView)
                m_newMessageRemindView->setIsMentionedMe(true);
            mentionedMe = true;
        }
        // Appended rather than "@" + name: GCC 12's release build warns on that form (-Wrestrict).
        std::string name = "@";
        name += getNameByFriendID(jid).value_or("(null)");
        replaceWithMention(text, name, name, jid, jid == me || jid == VMMessageSessionAdapter::kEveryoneMarker);
    }
    if (message.m_atEveryone) {
        const std::string localized = VPBundleHelper::localizedString("@all");
        for (const std::string& found : { std::string("@all"), std::string("@everyone"), localized }) {
            const std::string name = found == "@everyone" ? std::string("@all") : found;
            if (replaceWithMention(text, found, name, VMMessageSessionAdapter::kEveryoneMarker, true))
                break;
        }
    }
    return mentionedMe;
}

// A message for everyone that the user sent does not remind the user, unless
// it also names the user.
void VMChatViewController::remindOfMention(const VMMessageAdapter& message, bool mentionedMe)
{
    if (message.m_atEveryone ? (!mentionedMe && message.m_senderID == getMyJID()) : !mentionedMe)
        return;
    if (!m_newMessageRemindView)
        return;
    m_newMessageRemindView->setIsMentioned(true);
    reminder_pill::fitWidth(*m_newMessageRemindView);
    if (m_newMessageRemindView->isHidden())
        m_newMessageRemindView->setHidden(false);
    else
        m_newMessageRemindView->setNeedsDisplay(true);
    if (chat_pane::isEmpty(m_atMeMessageID))
        m_atMeMessageID = message.m_msgID;
}

// Outside group chats nil; everyone is the localized "all".
std::optional<std::string> VMChatViewController::getNameByFriendID(const std::string& friendID)
{
    if (!isGroupChat())
        return std::nullopt;
    if (friendID == VMMessageSessionAdapter::kEveryoneMarker)
        return VPBundleHelper::localizedString("all");
    const auto member = std::find_if(m_allMembers.begin(), m_allMembers.end(), [&](const auto& row) {
        return row && row->friendInfo() && row->friendInfo()->friendId() == friendID;
    });
    return member != m_allMembers.end() ? (*member)->friendInfo()->friendName() : std::nullopt;
}
