#include "messaging/events/ChatPreview.h"

#include "base/Strings.h"
#include "business/MessageStyleRecords.h"
#include "emoji/BuiltInEmoji.h"

namespace chat_preview {

std::optional<std::string> labelKeyForType(int32_t type)
{
    switch (type) {
    case 1:
    case 5:
    case 6:
    case 12:
        return "[Image]";
    case 2:
        return "[Voice Message]";
    case 10:
        return "[File]";
    case 11:
    case 14:
        return "[New notification]";
    case 13:
        return "LN_Code_Snippet_Tip_31934";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> callKeyForType(int32_t type)
{
    switch (type) {
    case 50:
        return "Missed Call";
    case 51:
        return "LN_Call_Accepted_35364";
    case 52:
        return "Incoming Call - Declined";
    case 53:
        return "LN_Call_Incoming_35364";
    default:
        return std::nullopt;
    }
}

namespace {

bool appliesTo(const MessageStyleItem_s& item, size_t length)
{
    return item.start >= 0 && item.start < item.end && static_cast<size_t>(item.end) <= length
        && built_in_emoji::entry(item.emojiIndex);
}

} // namespace

std::string applyStyleItems(const std::string& body, const std::vector<MessageStyleItem_s>& items)
{
    std::u16string text = base::utf8ToUtf16(body);
    // From the last to the first, so that a replaced range moves no range
    // before it; each item is checked against the text as it is then.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!appliesTo(*item, text.size()))
            continue;
        const std::u16string code = base::utf8ToUtf16(built_in_emoji::entry(item->emojiIndex)->shortName);
        text.replace(static_cast<size_t>(item->start), static_cast<size_t>(item->end - item->start), code);
    }
    return base::utf16ToUtf8(text);
}

} // namespace chat_preview
