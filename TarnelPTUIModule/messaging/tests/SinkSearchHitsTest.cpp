// What the sink makes of the messenger's search hits: the match ranges the
// result rows highlight and the text they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagingSinkTestSupport.h"
#include "chatlists/VMChatSearchFileInfo.h"
#include "chatlists/VMChatSearchMessageInfo.h"

namespace ptui::test {
namespace {

// Gathers the two ways the tests read a hit back. Each helper raises one successful search through
// the sink and unpacks the first result object from the single notification that follows.
class SinkSearchHitsTest : public MessagingSinkTest {
protected:
    // Returns an empty list both when the file has no match left and when the notification carries
    // no files array, so an expected empty list cannot tell these two apart. A missing or repeated
    // notification is still reported by the count check.
    std::vector<VMChatSearchFileInfo::Match> fileMatches(std::vector<FileSearchMatch_s> elements)
    {
        // The table test calls this once per case on the same recorder, so earlier notifications
        // must go or the count of one would fail from the second case on.
        notes->clear();
        FileSearchResult_s found { "w1", "key", std::move(elements) };
        raise(&Messenger::OnFileSearchReturn, QorString("r1"), 0u, std::vector<FileSearchResult_s> { found });
        const auto posted = notes->notifications("kIM_SearchFile_back");
        EXPECT_EQ(posted.size(), 1u);
        if (posted.empty() || !(*posted[0].userInfo())["files"].array())
            return {};
        return (*(*posted[0].userInfo())["files"].array())[0].objectAs<VMChatSearchFileInfo>()->matchInfo();
    }

    // Gives null when no messages array was posted, and the caller has to assert on that before it
    // reads the hit.
    std::shared_ptr<VMChatSearchMessageInfo> messageHit(MessageSearchResult_s hit)
    {
        notes->clear();
        raise(&Messenger::OnMessageSearchReturn, QorString("r1"), 0u, std::vector<MessageSearchResult_s> { hit });
        const auto posted = notes->notifications("kIM_SearchMessage_back");
        EXPECT_EQ(posted.size(), 1u);
        if (posted.empty() || !(*posted[0].userInfo())["messages"].array())
            return nullptr;
        return (*(*posted[0].userInfo())["messages"].array())[0].objectAs<VMChatSearchMessageInfo>();
    }
};

TEST_F(SinkSearchHitsTest, FileHitsKeepOnlyValidRangesOfElementsWithText)
{
    struct Case {
        const char* name;
        std::vector<FileSearchMatch_s> elements;
        std::vector<VMChatSearchFileInfo::Match> expected;
    };
    // Positions come in as flat start and end pairs with the end exclusive, and go out as start
    // and length: 2, 5 becomes { 2, 3 }. An equal pair such as 1, 1 is valid and gives length 0,
    // while in 4, 9, 10 the final 10 has no partner and is dropped.
    const std::vector<Case> cases = {
        { "negative start and reversed pair skipped", { { 1, { 2, 5, -1, 3, 7, 6 }, "a key" } }, { { 1, "a key", { { 2, 3 } } } } },
        { "all invalid: no element", { { 1, { -1, 3, 7, 6 }, "a key" }, { 2, { 0, 1 }, "b" } }, { { 2, "b", { { 0, 1 } } } } },
        { "no text: no element", { { 1, { 0, 1 }, "" } }, {} },
        { "no positions: no element", { { 1, {}, "a key" } }, {} },
        { "end past 32 bits skipped", { { 1, { 0, 1LL << 33, 1, 1 }, "k" } }, { { 1, "k", { { 1, 0 } } } } },
        { "odd last value skipped", { { 3, { 4, 9, 10 }, "k" } }, { { 3, "k", { { 4, 5 } } } } },
    };
    for (const Case& c : cases) {
        const auto matches = fileMatches(c.elements);
        // Stops the test on a size mismatch, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(matches.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < matches.size(); ++i) {
            EXPECT_EQ(matches[i].type, c.expected[i].type) << c.name;
            EXPECT_EQ(matches[i].content, c.expected[i].content) << c.name;
            EXPECT_EQ(matches[i].positions, c.expected[i].positions) << c.name;
        }
    }
}

TEST_F(SinkSearchHitsTest, MessageHitsShowTheirTextOnOneLineWithTheValidRanges)
{
    MessageSearchResult_s hit;
    hit.sessionID = "s1";
    hit.messageID = "m1";
    // All three kinds of line break are taken out with no space put in their place, which gives
    // "abcd".
    hit.body = "a\r\nb\rc\nd";
    hit.searchKey = "b";
    hit.timeStamp = 1500000999;
    // Only the pair 1, 2 survives, as { 1, 1 }; 5, 3 is reversed and -2, 0 starts below zero. The
    // range picks out "b" in the joined text "abcd", not in the body with its breaks.
    hit.positions = { 1, 2, 5, 3, -2, 0 };
    const auto info = messageHit(hit);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->body(), "abcd");
    EXPECT_EQ(info->positionArray(), (std::vector<base::Range> { { 1, 1 } }));
    EXPECT_EQ(info->messageID(), "m1");
}

} // namespace
} // namespace ptui::test
