/*
 * Checks the byte form of a notification without any socket: encode() turns name, sender and user
 * info into a frame, a marker line followed by JSON, and decode() turns a frame back. Either one
 * answers with an empty optional when it refuses, and explains itself through an optional string
 * argument.
 */
#include "base/DistributedNotificationFrame.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class DistributedNotificationFrameTest : public test::PlatformTest { };

TEST_F(DistributedNotificationFrameTest, AFrameReadsBackAsTheNotificationItCarries)
{
    // Bytes, a null value and text beyond ASCII are included because plain JSON has no byte type
    // and null must stay distinct from a missing key.
    const Dictionary userInfo { { "files", Array { "/x/" } }, { "count", 2 }, { "blob", Bytes { 0, 255 } },
                                { "none", Value::nullObject() }, { "caf\xC3\xA9", "\xF0\x9F\x98\x80" } };
    const auto frame = DistributedNotificationFrame::encode("com.example.Changed", "app", userInfo);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->starts_with("DNC1\n"));
    const auto notification = DistributedNotificationFrame::decode(*frame);
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->name(), "com.example.Changed");
    EXPECT_EQ(notification->object(), Value("app"));
    EXPECT_EQ(notification->userInfo(), userInfo);

    // No sender and no user info stay absent.
    const auto bare = DistributedNotificationFrame::decode(*DistributedNotificationFrame::encode("N", {}, std::nullopt));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->object().isNull());
    EXPECT_FALSE(bare->userInfo());
}

// A frame that receivers would drop is never made, so that a post of it
// answers false instead of succeeding with nothing delivered.
TEST_F(DistributedNotificationFrameTest, WhatReceiversCouldNotReadIsNotEncoded)
{
    struct Case {
        const char* what;
        std::string name;
        Dictionary userInfo;
        const char* error;
    };
    // The keys \xff and \xfe are different strings here but become the same text when written, so
    // the frame would hold one key twice. The second such case shows that nested dictionaries are
    // checked too.
    const Case cases[] = {
        { "no name", "", {}, "no name" },
        { "keys that differ only in invalid UTF-8", "N", Dictionary { { "\xff", 1 }, { "\xfe", 2 } }, "same text" },
        { "such keys deeper down", "N", Dictionary { { "d", Dictionary { { "a\xff", 1 }, { "a\xfe", 2 } } } }, "same text" },
        { "too large", "N", Dictionary { { "blob", std::string(DistributedNotificationFrame::kMaxSize, 'x') } }, "too large" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DistributedNotificationFrame::encode(c.name, "s", c.userInfo, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(DistributedNotificationFrameTest, FramesWithTextThatIsNotUtf8AreRefusedWhole)
{
    // Both stored frames must be refused as a whole, with a reason given, rather than read with
    // one of the values dropped.
    for (const char* name : { "dnc-dupkey-invalid-utf8.bin", "dnc-dupkey-lone-surrogate.bin" }) {
        std::string reason;
        const auto frame = test::fileContents(test::fuzzCasesDir() / name);
        EXPECT_FALSE(DistributedNotificationFrame::decode(frame, &reason)) << name;
        EXPECT_FALSE(reason.empty()) << name;
    }
    std::string reason;
    // Here the bad byte is in the name, so the rule covers values as well as keys.
    EXPECT_FALSE(DistributedNotificationFrame::decode("DNC1\n{\"name\":\"N\xff\"}", &reason));
    EXPECT_NE(reason.find("UTF-8"), std::string::npos) << reason;
}

} // namespace
} // namespace base
