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

} // namespace
} // namespace base
