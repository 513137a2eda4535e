/*
 * Checks the string conversions between the local code page and UTF-8, percent decoding, a suffix
 * constant and the CTime class. The conversions are tested on plain values, while the time tests
 * use a fixture that can change the time zone and move the clock. Death tests pin down the
 * preconditions whose breach ends the program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "QorString.h"
#include "QorTime.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

namespace Qor {
namespace {

using ToUtf8 = A2Qor<kQorCodePageUTF8, kQorCodePageLocal>;
using FromUtf8 = A2Qor<kQorCodePageLocal, kQorCodePageUTF8>;

TEST(A2QorTest, NullAndZeroLengthGiveTheEmptyString)
{
    // The cast selects the const char* constructor, since a bare nullptr names no particular
    // pointer type.
    EXPECT_TRUE(ToUtf8(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(FromUtf8(static_cast<const char*>(nullptr), 0).IsEmpty());
    EXPECT_TRUE(ToUtf8("abc", 0).IsEmpty());
}

TEST(A2QorTest, ConvertsTheGivenBytes)
{
    EXPECT_EQ(ToUtf8("velaus.class.IQorConfMgrAPI").str(), "velaus.class.IQorConfMgrAPI");
    // The literal is split before the last letter because 'e' is a hex digit and would otherwise
    // become part of the \x9f escape.
    EXPECT_EQ(FromUtf8("Gr\xc3\xbc\xc3\x9f" "e").str(), "Gr\xc3\xbc\xc3\x9f" "e");
    EXPECT_EQ(ToUtf8("abcdef", 3).str(), "abc");
    EXPECT_EQ(ToUtf8(CStringT<char>("x\xff")).str(), "x\xef\xbf\xbd") << "an invalid byte grows to three; the buffer has room";
    const std::string allInvalid(100, '\xff');
    // Each of the 100 invalid bytes becomes the three-byte replacement character, giving 300
    // bytes.
    EXPECT_EQ(ToUtf8(allInvalid.c_str()).GetLength(), 300u);
}

TEST(A2QorDeathTest, NullTextWithALengthStopsTheProgram)
{
    // Null is accepted only together with length zero. The question mark is escaped because the
    // expected text is a regular expression.
    EXPECT_DEATH(ToUtf8(nullptr, 3), "nLen \\? 0 != p : 1");
}

TEST(URL2ATest, DecodesPercentEscapes)
{
    // The decoded %00 ends the string, so "a%00b" gives "a". A percent sign without two digits
    // after it stays as it is, and escapes of a multi-byte character are put together byte by
    // byte.
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        { "Vela%20Meeting", "Vela Meeting" }, { nullptr, "" }, { "", "" }, { "a%00b", "a" }, { "50%", "50%" },
        { "%E2%82%AC", "\xe2\x82\xac" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(URL2A(c.input).str(), c.expected) << (c.input ? c.input : "null");
}

TEST(QorStringConstantsTest, AtAllSuffix)
{
    EXPECT_EQ((CStringT<char>("session-1") + kAtAllSuffix).str(), "session-1.atall");
}

class CTimeTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // Dropping the override restores TZ, but the C library takes up the new value only at the
        // following tzset.
        m_zone.reset();
        tzset();
        PlatformTest::TearDown();
    }
    void useZone(const char* zone)
    {
        // A second call changes the existing override instead of replacing it, so the value saved
        // at the first call is the one restored.
        if (m_zone)
            m_zone->set(zone);
        else
            m_zone = std::make_unique<base::test::ScopedEnvironment>("TZ", zone);
        tzset();
    }

private:
    // The zone as the test found it comes back afterwards.
    std::unique_ptr<base::test::ScopedEnvironment> m_zone;
};

TEST_F(CTimeTest, UtcFieldsGiveSecondsSince1970)
{
    EXPECT_EQ(CTime(1970, 1, 1, 0, 0, 0, false).GetTime(), 0);
    EXPECT_EQ(CTime(2017, 5, 1, 10, 0, 0, false).GetTime(), 1493632800);
    // The last second of a leap day, one less than the start of 1 March 2024.
    EXPECT_EQ(CTime(2024, 2, 29, 23, 59, 59, false).GetTime(), 1709251199);
}

TEST_F(CTimeTest, LocalFieldsFollowTheTimeZoneAndDaylightSaving)
{
    // Eight hours behind UTC, with daylight saving from the second Sunday in March to the first
    // Sunday in November. Midnight local time is thus 08:00 UTC in January and 07:00 UTC in July.
    useZone("PST8PDT,M3.2.0,M11.1.0");
    EXPECT_EQ(CTime(2017, 1, 15, 0, 0, 0, true).GetTime(), CTime(2017, 1, 15, 8, 0, 0, false).GetTime()) << "winter: UTC-8";
    EXPECT_EQ(CTime(2017, 7, 15, 0, 0, 0, true).GetTime(), CTime(2017, 7, 15, 7, 0, 0, false).GetTime()) << "summer: UTC-7";
}

TEST_F(CTimeTest, CurrentTimeIsTheLibraryClock)
{
    const time_t before = CTime::GetCurrentTime().GetTime();
    // The fixture's clock is moved, so the test sees exactly 60 seconds without waiting.
    advance(60);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime() - before, 60);
}

TEST(CTimeDeathTest, FieldsOutOfRangeStopTheProgram)
{
    // Days 0 and 32 lie just outside the range on either side.
    EXPECT_DEATH(CTime(2017, 5, 0, 0, 0, 0, false), "d >= 1 && d <= 31.*QorTime");
    EXPECT_DEATH(CTime(2017, 5, 32, 0, 0, 0, false), "d >= 1 && d <= 31");
    EXPECT_DEATH(CTime(2017, 13, 1, 0, 0, 0, false), "m >= 1 && m <= 12");
    EXPECT_DEATH(CTime(1969, 12, 31, 0, 0, 0, false), "y >= 1970");
}

} // namespace
} // namespace Qor
