/*
 * Checks what reaches the log: lines below the minimum level are dropped, and control characters
 * in a message or category are written as visible escapes, so one call gives one line. The tests
 * log through Log and read the result back from the fixture's log().
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

class LogTest : public test::PlatformTest { };

TEST_F(LogTest, LinesBelowTheMinimumLevelAreDropped)
{
    Log::setMinimumLevel(LogLevel::Warning);
    Log::info("net", "connected");
    Log::warning("net", "slow link");
    Log::error("net", "lost");
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[0].category, "net");
    EXPECT_EQ(log().lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log().contains("lost"));
    EXPECT_FALSE(log().contains("connected"));
}

// A message id from outside must not start a second, forged line.
TEST_F(LogTest, ControlCharactersAreWrittenEscaped)
{
    struct Case {
        std::string_view written;
        std::string_view logged;
    };
    // Escapes go by character, not by byte: C2 85 is the single character U+0085 and becomes \x85,
    // while the bytes of é and € pass unchanged.
    const Case cases[] = {
        { "id 7\n[error] forged: line", "id 7\\n[error] forged: line" },
        { "a\rb\tc", "a\\rb\\tc" },
        { std::string_view("nul\0end", 7), "nul\\x00end" },
        { "\x1B[2Jbell\x07\x7F", "\\x1B[2Jbell\\x07\\x7F" },
        { "next\xC2\x85line", "next\\x85line" },
        { "sep\xE2\x80\xA8par\xE2\x80\xA9", "sep\\u2028par\\u2029" },
        { "caf\xC3\xA9 \xE2\x82\xAC ok", "caf\xC3\xA9 \xE2\x82\xAC ok" },
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that index 0 below is this case's line.
        log().clear();
        Log::info("chat\nforged", c.written);
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(log().lines()[0].message, c.logged);
        EXPECT_EQ(log().lines()[0].category, "chat\\nforged");
    }
}

} // namespace
} // namespace base
