/*
 * Maps message types to the keys of their preview labels, and rewrites styled ranges of a body as
 * emoji short names. The rewriting is done in UTF-16, the unit in which the items count their
 * positions, and converted back to UTF-8 at the end.
 */
#include "messaging/events/ChatPreview.h"

#include <algorithm>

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
    // The order matters: once start is at least 0 and end lies above it, end is positive and can
    // be cast to size_t without wrapping to a huge value.
    return item.start >= 0 && item.start < item.end && static_cast<size_t>(item.end) <= length
        && built_in_emoji::entry(item.emojiIndex);
}

} // namespace

// One pass over the text: the items that apply, in the order of their
// places, each replaced by its emoji's short name; an item that overlaps an
// earlier one is left out.
std::string applyStyleItems(const std::string& body, const std::vector<MessageStyleItem_s>& items)
{
    const std::u16string text = base::utf8ToUtf16(body);
    std::vector<const MessageStyleItem_s*> applied;
    for (const MessageStyleItem_s& item : items) {
        if (appliesTo(item, text.size()))
            applied.push_back(&item);
    }
    // The sort is stable, so of two items with the same start the one listed first wins.
    std::stable_sort(applied.begin(), applied.end(), [](const auto* a, const auto* b) { return a->start < b->start; });
    std::u16string result;
    result.reserve(text.size());
    size_t copied = 0;
    for (const MessageStyleItem_s* item : applied) {
        const auto start = static_cast<size_t>(item->start);
        // With ranges 0-3, 2-5 and 3-4, copied is 3 after the first: the second is skipped, while
        // the third only touches it and is applied.
        if (start < copied)
            continue;
        result.append(text, copied, start - copied);
        // The entry can be dereferenced because appliesTo has already rejected indexes without
        // one.
        result += base::utf8ToUtf16(built_in_emoji::entry(item->emojiIndex)->shortName);
        copied = static_cast<size_t>(item->end);
    }
    result.append(text, copied);
    return base::utf16ToUtf8(result);
}

} // namespace chat_preview
