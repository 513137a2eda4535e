#include "messaging/events/ChatPreview.h"

#include "base/Strings.h"
#include "business/MessageStyleRecords.h"

namespace chat_preview {

const std::array<EmojiEntry, kEmojiCount>& emojiTable()
{
    static const std::array<EmojiEntry, kEmojiCount> table { {
        { "vm_emoji_0", ":smile:", ":)" },
        { "vm_emoji_1", ":giggling:", "" },
        { "vm_emoji_2", ":laugh:", ":D" },
        { "vm_emoji_3", ":tongue_out:", ":P" },
        { "vm_emoji_4", ":blushing:", "" },
        { "vm_emoji_5", ":sad:", ":(" },
        { "vm_emoji_6", ":cry:", "" },
        { "vm_emoji_7", ":angry:", "" },
        { "vm_emoji_8", ":cold_sweat:", "" },
        { "vm_emoji_9", ":sleepy:", "" },
        { "vm_emoji_10", ":yes:", "" },
        { "vm_emoji_11", ":no:", "" },
        { "vm_emoji_12", ":handshake:", "" },
        { "vm_emoji_13", ":cool:", "" },
        { "vm_emoji_14", ":surprised:", "" },
        { "vm_emoji_15", ":star:", "" },
        { "vm_emoji_16", ":heart:", "" },
        { "vm_emoji_17", ":beer:", "" },
        { "vm_emoji_18", ":cake:", "" },
        { "vm_emoji_19", ":party:", "" },
    } };
    return table;
}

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
        && item.emojiIndex >= 0 && static_cast<size_t>(item.emojiIndex) < kEmojiCount;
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
        const std::u16string code = base::utf8ToUtf16(emojiTable()[static_cast<size_t>(item->emojiIndex)].code);
        text.replace(static_cast<size_t>(item->start), static_cast<size_t>(item->end - item->start), code);
    }
    return base::utf16ToUtf8(text);
}

} // namespace chat_preview
