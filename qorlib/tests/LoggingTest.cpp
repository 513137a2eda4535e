/*
 * Checks which messages reach the log, under which category and level, and how the minimum level
 * filters them. A failed assertion is logged as a fault but does not end the process. The minimum
 * is process-wide, so tests that need a certain one set it and leave it to the fixture to restore
 * the default.
 */
#include "qorlib/Logging.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"

namespace logging {
namespace {

class LoggingTest : public base::test::PlatformTest { };

// The assertion prints its condition as source text, so this name is part of the expected messages
// and cannot be changed alone.
const void* g_pX = nullptr;

TEST_F(LoggingTest, FailedAssertionIsLoggedAtMinimumLevelFiveAndNotAtSix)
{
    // The bound is inclusive: an assertion still passes a minimum of 5 and is first dropped at 6.
    struct Case {
        LogSeverity minimum;
        bool logged;
    } cases[] = { { 0, true }, { 5, true }, { 6, false } };
    for (const auto& c : cases) {
        log().clear();
        SetMinLogLevel(c.minimum);
        QOR_LOG_ASSERT(g_pX);
        EXPECT_EQ(log().count("Assert failed: g_pX. "), c.logged ? 1u : 0u) << "minimum " << c.minimum;
    }
}

TEST_F(LoggingTest, AssertionLineNamesTheSourceFileAndLine)
{
    SetMinLogLevel(LOG_ASSERT);
    // Adding one gives the line of the assertion, so the two statements have to stay on
    // neighbouring lines.
    const int line = __LINE__ + 1;
    QOR_LOG_ASSERT(1 == 2);
    const auto lines = log().lines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& written = lines[0];
    EXPECT_EQ(written.message, "LoggingTest.cpp:" + std::to_string(line) + ": Assert failed: 1 == 2. ");
    EXPECT_EQ(written.category, kDefaultLogSource);
    EXPECT_EQ(written.level, base::LogLevel::Fault);
}

TEST_F(LoggingTest, AssertionWithASourceIsLoggedUnderItWithoutFileOrLine)
{
    struct Case {
        // An empty source falls back to the default category.
        const char* source;
        const char* category;
    } cases[] = { { "TNPTUI", "TNPTUI" }, { "", kDefaultLogSource } };
    SetMinLogLevel(LOG_ASSERT);
    for (const auto& c : cases) {
        log().clear();
        int evaluations = 0;
        // The increment makes the first half false (1 == 0), so the assertion fails, and the
        // counter shows a second evaluation if there is one.
        QOR_LOG_ASSERT_SOURCE(++evaluations == 0 && g_pX, c.source);
        EXPECT_EQ(evaluations, 1);
        const auto lines = log().lines();
        ASSERT_EQ(lines.size(), 1u) << c.source;
        EXPECT_EQ(lines[0].category, c.category);
        EXPECT_EQ(lines[0].message, "Assert failed: ++evaluations == 0 && g_pX. ");
        EXPECT_EQ(lines[0].level, base::LogLevel::Fault);
    }
    log().clear();
    SetMinLogLevel(LOG_NUM_SEVERITIES);
    QOR_LOG_ASSERT_SOURCE(g_pX, "TNPTUI");
    EXPECT_TRUE(log().lines().empty()) << "silenced by the minimum level like every assertion";
}

TEST_F(LoggingTest, AssertionIsNotFatalAndEvaluatesItsConditionOnce)
{
    int evaluations = 0;
    // The first condition is 1 == 0 and fails, the second is 2 == 2 and holds; evaluating either
    // twice would push the counter past 2.
    QOR_LOG_ASSERT(++evaluations == 0);
    QOR_LOG_ASSERT(++evaluations == 2);
    EXPECT_EQ(evaluations, 2);
    EXPECT_EQ(log().count("Assert failed: "), 1u) << "a holding condition logs nothing";
}

TEST_F(LoggingTest, MessagesBelowTheMinimumAreDropped)
{
    SetMinLogLevel(LOG_WARNING);
    LogMessage(__FILE__, __LINE__, LOG_INFO).stream() << "quiet";
    LogMessage(__FILE__, __LINE__, LOG_ERROR).stream() << "loud " << 42;
    EXPECT_FALSE(log().contains("quiet"));
    EXPECT_TRUE(log().contains("loud 42"));
}

TEST_F(LoggingTest, TheFixtureRestoresTheDefaultMinimum)
{
    EXPECT_EQ(GetMinLogLevel(), kDefaultMinLogLevel);
    SetMinLogLevel(LOG_NUM_SEVERITIES);
    // The minimum lives in a registered singleton, so resetting the registry brings the default
    // back.
    base::SingletonRegistry::resetAll();
    EXPECT_EQ(GetMinLogLevel(), kDefaultMinLogLevel);
}

} // namespace
} // namespace logging
