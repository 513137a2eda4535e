/*
 * Builds the wording of a new-message alert: its body text, the title of a group message, and the
 * one-line form of a notification message. composeText is a chain of replacements in which a later
 * matching step discards the text of an earlier one, so the order of its steps decides what the
 * user reads. Typed wordings come as one-to-one and group pairs and are looked up through
 * VPBundleHelper.
 */
#include "messaging/chatmgr/ChatAlertText.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/MessageStyleRecords.h"
#include "core/VMMessageAdapter.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/events/ChatPreview.h"

namespace chat_alert {

namespace {

constexpr int32_t kReadableEncryptedState = 7;

struct TypeTexts {
    const char* oneToOne;
    const char* group;
};

// An empty result means the type has no wording of its own, so composeText keeps the text it
// already has.
std::optional<TypeTexts> typeTexts(int32_t type)
{
    switch (type) {
    case 1:
    case 5:
    case 6:
    case 12:
        return TypeTexts { "LN_IM_Notification_Image_31106", "LN_IM_Notification_Group_Image_31106" };
    case 2:
        return TypeTexts { "LN_IM_Notification_Voice_31106", "LN_IM_Notification_Group_Voice_31106" };
    case 10:
        return TypeTexts { "LN_IM_Notification_File_31106", "LN_IM_Notification_Group_File_31106" };
    case 11:
    case 14:
        return TypeTexts { "[New notification]", "[New notification]" };
    case 13:
        return TypeTexts { "LN_Code_Snippet_Notification_31934", "LN_Code_Snippet_Notification_Group_31934" };
    default:
        return std::nullopt;
    }
}

std::string alertTypeText(const TypeTexts& texts, bool isGroup)
{
    return VPBundleHelper::localizedString(isGroup ? texts.group : texts.oneToOne);
}

// A message that is not end-to-end encrypted gives false whatever its state.
bool isUnreadableEncrypted(const VMMessageAdapter& message)
{
    return message.isE2EMessage && message.m_msgState != kReadableEncryptedState;
}

} // namespace

std::string composeText(const VMMessageAdapter& message, bool isGroup, bool lockedScreen, bool emojiOnlyWhenReadable)
{
    std::string text = message.m_msgBody.value_or(std::string());
    const auto* extension = static_cast<const MessageExtension_s*>(message.m_extention);
    // With emojiOnlyWhenReadable set, an encrypted message in state 3 skips this step, while one
    // in state 7 goes through it.
    if (extension && !extension->styleItems.empty() && !(emojiOnlyWhenReadable && isUnreadableEncrypted(message)))
        text = chat_preview::applyStyleItems(text, extension->styleItems);
    // An unsupported message leaves here with its body, so none of the replacements below apply to
    // it.
    if (!message.m_isSupportedMessage)
        return text;
    if (lockedScreen)
        text = alertTypeText({ "LN_IM_Notification_Text_31106", "LN_IM_Notification_Group_Text_31106" }, isGroup);
    if (auto texts = typeTexts(message.m_msgType))
        text = alertTypeText(*texts, isGroup);
    // Must stay last: an encrypted group image of type 1 in state 3 first gets the group image
    // text, then this one, which wins.
    if (isUnreadableEncrypted(message))
        text = alertTypeText({ "LN_IM_Notification_Encrypted_Text_31106", "LN_IM_Notification_Group_Encrypted_Text_31106" },
                         isGroup);
    return text;
}

std::string groupTitle(const std::optional<std::string>& senderName, const std::optional<std::string>& sessionTitle)
{
    // A missing title and an empty one end up the same, so both read "Group".
    const std::string title = sessionTitle.value_or(std::string());
    return base::stringWithFormat(VPBundleHelper::localizedString("LN_IM_Notification_Title_%@_In_%@_31106"),
                                  { senderName.value_or(std::string()), title.empty() ? "Group" : title });
}

bool isNotificationMessage(int32_t type) { return type == 11 || type == 14; }

std::string notificationLine(const std::optional<std::string>& senderName, const std::string& text)
{
    return base::stringWithFormat("%@: %@", { senderName.value_or(std::string()), text });
}

ui::ImageRef groupIcon(const std::string& sessionID) { return VMChatCommonAPI::groupIconImage(sessionID); }

} // namespace chat_alert
