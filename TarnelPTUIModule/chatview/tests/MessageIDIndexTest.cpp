// The conversation's message IDs: list order kept through appends, pages put
// in front and removals, each ID held once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chatview/receive/MessageIDIndex.h"

namespace {

using IDs = std::vector<std::string>;

TEST(MessageIDIndexTest, KeepsListOrderThroughAppendsPagesAndRemovals)
{
    MessageIDIndex index;
    EXPECT_TRUE(index.append("m3"));
    EXPECT_TRUE(index.append("m4"));
    EXPECT_FALSE(index.append("m3"));
    // A page in list order; an ID held already and a repeat within the page stay out.
    EXPECT_EQ(index.prepend({ "m1", "m2", "m4", "m2" }), 2u);
    EXPECT_EQ(index.ids(), (IDs { "m1", "m2", "m3", "m4" }));
    EXPECT_EQ(index.prepend({ "m0" }), 1u);

    EXPECT_TRUE(index.remove("m2"));
    EXPECT_FALSE(index.remove("m2"));
    EXPECT_FALSE(index.remove(""));
    EXPECT_EQ(index.ids(), (IDs { "m0", "m1", "m3", "m4" }));
    EXPECT_FALSE(index.contains("m2"));
    EXPECT_TRUE(index.contains("m3"));
    EXPECT_EQ(index.size(), 4u);

    // A removed ID may come back, at the place it is given.
    EXPECT_TRUE(index.append("m2"));
    EXPECT_EQ(IDs(index.begin(), index.end()), (IDs { "m0", "m1", "m3", "m4", "m2" }));
}

TEST(MessageIDIndexTest, StartsEmptyAndEmptiesWhole)
{
    MessageIDIndex index;
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(index.prepend({ "a", "b" }), 2u);
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_FALSE(index.contains("a"));
    EXPECT_TRUE(index.append("a"));
    EXPECT_EQ(index.ids(), IDs { "a" });
}

} // namespace
