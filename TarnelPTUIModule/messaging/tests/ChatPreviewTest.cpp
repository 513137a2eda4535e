// The emoji records of a message applied to its preview in the chat list and
// the message alert.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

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
// records in 200 KB took 37 s. Applied in one pass it is linear.
TEST(ChatPreviewTest, ManyRecordsInALongMessageApplyInOnePass)
{
    std::string body;
    std::vector<MessageStyleItem_s> records;
    for (int i = 0; i < 50'000; ++i) {
        records.push_back(record(static_cast<int32_t>(body.size()), static_cast<int32_t>(body.size() + 2), 0));
        body += "xx ";
    }
    body += std::string(50'000, 'y');
    const auto start = std::chrono::steady_clock::now();
    const std::string preview = chat_preview::applyStyleItems(body, records);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(preview.size(), body.size() + 50'000 * (std::string(":smile:").size() - 2));
    EXPECT_EQ(preview.substr(0, 8), ":smile: ");
    EXPECT_LT(seconds, 20);
}

} // namespace
