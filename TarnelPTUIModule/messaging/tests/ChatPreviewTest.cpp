// The emoji records of a message applied to its preview in the chat list and
// the message alert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/test/OutsideInput.h"
#include "business/MessageStyleRecords.h"
#include "messaging/events/ChatPreview.h"

namespace {

MessageStyleItem_s record(int32_t start, int32_t end, int32_t index)
{
    MessageStyleItem_s item;
    item.start = start;
    item.end = end;
    item.emojiIndex = index;
    return item;
}

TEST(ChatPreviewTest, RecordsApplyInTheOrderOfTheirPlacesAndOverlapsAreLeftOut)
{
    struct Case {
        const char* name;
        std::vector<MessageStyleItem_s> records;
        const char* preview;
    };
    const Case cases[] = {
        { "in order", { record(0, 5, 2), record(6, 11, 19) }, ":laugh: :party:" },
        { "in any order", { record(6, 11, 19), record(0, 5, 2) }, ":laugh: :party:" },
        { "touching", { record(0, 5, 2), record(5, 6, 0) }, ":laugh::smile:world" },
        { "overlapping: the first placed decides", { record(3, 8, 0), record(0, 5, 2) }, ":laugh: world" },
        { "out of the text", { record(6, 12, 19), record(0, 5, 2) }, ":laugh: world" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chat_preview::applyStyleItems("hello world", c.records), c.preview) << c.name;
}

// One record replaced at a time copied the whole text each time: 50,000
// records in 200 KB took 37 s, ten times the records a hundred times as long.
// Applied in one pass, ten times.
TEST(ChatPreviewTest, ManyRecordsApplyInTimeLinearInTheMessage)
{
    const auto body = [](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += "xx ";
        return text;
    };
    const auto apply = [](std::string_view text) {
        std::vector<MessageStyleItem_s> records;
        for (size_t at = 0; at + 2 < text.size(); at += 3)
            records.push_back(record(static_cast<int32_t>(at), static_cast<int32_t>(at + 2), 0));
        const std::string preview = chat_preview::applyStyleItems(std::string(text), records);
        if (preview.size() != text.size() + records.size() * 5)
            ADD_FAILURE() << "a record was not applied";
    };
    const double ratio = base::test::timeRatioOfTenfoldInput(body, apply, 5'000);
    EXPECT_LT(ratio, 30) << "ten times the records took " << ratio << " times as long";
}

} // namespace
