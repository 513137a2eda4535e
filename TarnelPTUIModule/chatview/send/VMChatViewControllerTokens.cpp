// A shown message's emoji records and mentions made back into tokens of its
// run, and the mention reminder for an unread message that names the user.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "chatview/pane/PaneText.h"
#include "chatview/receive/ReminderPill.h"
#include "chatview/send/MentionPlaces.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/BuiltInEmoji.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"
#include "ui/TextReplacement.h"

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

ui::AttributedString mentionToken(const std::string& name, const std::string& jid, bool highlighted)
{
    auto cell = VMPTAtUserCell::create();
    cell->setName(name);
    cell->setJid(jid);
    ui::AttributedString token = cell->attachmentString();
    if (highlighted) {
        ui::TextAttributes background;
        background.backgroundColor = mentionOfMeColor();
        token.addAttributes(background, { 0, token.length() });
    }
    return token;
}

// A mention found in the text: its place in bytes and its token.
struct FoundMention {
    size_t at { 0 };
    size_t bytes { 0 };
    ui::AttributedString token;
};

// The mentions as replacements of the text, in the order of their places; the
// UTF-16 positions are counted on from one place to the next.
std::vector<ui::TextReplacement> mentionReplacements(std::string_view text, std::vector<FoundMention> found)
{
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    std::vector<ui::TextReplacement> replacements;
    size_t byte = 0;
    uint64_t index = 0;
    for (FoundMention& mention : found) {
        index += base::utf16Length(text.substr(byte, mention.at - byte));
        const uint64_t length = base::utf16Length(text.substr(mention.at, mention.bytes));
        replacements.push_back({ { index, length }, std::move(mention.token) });
        byte = mention.at + mention.bytes;
        index += length;
    }
    return replacements;
}

using MemberNames = std::unordered_map<std::string, std::optional<std::string>>;

// The members' names by id, the first member of an id deciding.
MemberNames memberNamesById(const std::vector<std::shared_ptr<VMChatGroupListInfo>>& members)
{
    MemberNames names;
    for (const auto& row : members) {
        if (row && row->friendInfo() && row->friendInfo()->friendId())
            names.emplace(*row->friendInfo()->friendId(), row->friendInfo()->friendName());
    }
    return names;
}

// Everyone is the localized "all"; a member by name; nobody else has one.
std::optional<std::string> nameOfMention(const std::string& jid, const MemberNames& names)
{
    if (jid == VMMessageSessionAdapter::kEveryoneMarker)
        return VPBundleHelper::localizedString("all");
    const auto named = names.find(jid);
    return named != names.end() ? named->second : std::nullopt;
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

// The items in the order of their places, each replaced by its token in one
// pass over the text; an item overlapping an earlier one is left out.
void VMChatViewController::showEmojiTokens(const VMMessageAdapter& message, ui::AttributedString& text)
{
    std::vector<MessageStyleItem_s> items = styleItemsOf(message);
    std::erase_if(items, [&](const auto& item) { return !isShowable(item, text.length()); });
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    std::vector<ui::TextReplacement> replacements;
    for (const MessageStyleItem_s& item : items) {
        const base::Range range { static_cast<uint64_t>(item.start), static_cast<uint64_t>(item.end - item.start) };
        if (replacements.empty() || range.location >= replacements.back().range.max())
            replacements.push_back({ range, emojiToken(*built_in_emoji::entry(item.emojiIndex)) });
    }
    if (!replacements.empty())
        text = ui::replacingRanges(text, replacements);
}

// YES when the message names the user. Each mention takes the first place its
// name stands that no earlier mention took; the tokens go in at once.
bool VMChatViewController::showMentionTokens(const VMMessageAdapter& message, ui::AttributedString& text)
{
    const std::string me = getMyJID();
    bool mentionedMe = false;
    const auto names = memberNamesById(m_allMembers);
    MentionPlaces places(text.string());
    std::vector<FoundMention> found;
    const auto take = [&](const std::string& written, const std::string& name, const std::string& jid, bool highlighted) {
        const std::optional<size_t> at = places.take(written);
        if (at)
            found.push_back({ *at, written.size(), mentionToken(name, jid, highlighted) });
        return at.has_value();
    };
    for (const std::string& jid : message.m_atList.value_or(std::vector<std::string>())) {
        if (message.m_isUnread && jid == me) {
            if (m_newMessageRemindView)
                m_newMessageRemindView->setIsMentionedMe(true);
            mentionedMe = true;
        }
        // Appended rather than "@" + name: GCC 12's release build warns on that form (-Wrestrict).
        std::string name = "@";
        name += nameOfMention(jid, names).value_or("(null)");
        take(name, name, jid, jid == me || jid == VMMessageSessionAdapter::kEveryoneMarker);
    }
    if (message.m_atEveryone) {
        const std::string localized = VPBundleHelper::localizedString("@all");
        for (const std::string& candidate : { std::string("@all"), std::string("@everyone"), localized }) {
            const std::string name = candidate == "@everyone" ? std::string("@all") : candidate;
            if (take(candidate, name, VMMessageSessionAdapter::kEveryoneMarker, true))
                break;
        }
    }
    if (!found.empty())
        text = ui::replacingRanges(text, mentionReplacements(text.string(), std::move(found)));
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
    return nameOfMention(friendID, memberNamesById(m_allMembers));
}
