/*
 * Checks the shared object that reports the system version and accessibility settings, which tests
 * can set to act as another system. The version is a value that is parsed from text, compared part
 * by part and written back as text. Other answers, such as the framework version number, are
 * worked out from whatever version is set at the time.
 */
#include "ui/SystemInfo.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace ui {
namespace {

class SystemInfoTest : public base::test::PlatformTest {
protected:
    // All tests change this one object, so its state must be back at the defaults when each test
    // begins.
    static SystemInfo& info() { return *SystemInfo::shared(); }
};

TEST_F(SystemInfoTest, DefaultsAreThoseOfACurrentDesktop)
{
    EXPECT_EQ(info().operatingSystemVersion(), (OperatingSystemVersion { 10, 15, 7 }));
    EXPECT_EQ(info().productVersion(), "10.15.7");
    EXPECT_FALSE(info().isFullKeyboardAccessEnabled());
    EXPECT_FALSE(info().isScreenReaderEnabled());
    EXPECT_TRUE(info().isScreenRecordingPermitted());
    EXPECT_FALSE(info().shouldReduceMotion());
}

TEST_F(SystemInfoTest, VersionTextsParse)
{
    struct Case {
        const char* text;
        std::optional<OperatingSystemVersion> version;
    };
    // Up to three numbers are read from the left. Missing parts count as 0, a fourth part is
    // ignored, and reading ends at a part that is no number, so "10.x" gives 10.0.0. Without a
    // valid first number there is no version at all.
    const Case cases[] = {
        { "10.15.7", OperatingSystemVersion { 10, 15, 7 } },
        { "10.9", OperatingSystemVersion { 10, 9, 0 } },
        { "11", OperatingSystemVersion { 11, 0, 0 } },
        { "10.12.6.1", OperatingSystemVersion { 10, 12, 6 } },
        { "10.x", OperatingSystemVersion { 10, 0, 0 } },
        { "", std::nullopt },
        { "beta", std::nullopt },
        { "-1.2", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(OperatingSystemVersion::parse(c.text), c.version) << c.text;
    // A last part of 0 is left out of the text, so "10.9" survives being parsed and written back.
    EXPECT_EQ((OperatingSystemVersion { 10, 9, 0 }).toString(), "10.9");
}

TEST_F(SystemInfoTest, ComparisonsFollowTheSetVersion)
{
    info().setOperatingSystemVersion({ 10, 9, 5 });
    EXPECT_TRUE(info().isOperatingSystemAtLeastVersion({ 10, 9, 0 }));
    EXPECT_FALSE(info().isOperatingSystemAtLeastVersion({ 10, 10, 0 }));
    // Parts compare as numbers: 9 is less than 12, although "10.9" would sort after "10.12" as
    // text.
    EXPECT_LT(info().operatingSystemVersion(), (OperatingSystemVersion { 10, 12, 0 }));
    EXPECT_GT((OperatingSystemVersion { 11, 0, 0 }), (OperatingSystemVersion { 10, 15, 7 }));
    // The product version can be missing while the numeric version stays set, so callers have to
    // handle an empty result.
    info().setProductVersionAvailable(false);
    EXPECT_EQ(info().productVersion(), std::nullopt);
}

TEST_F(SystemInfoTest, AccessibilityStateIsSettable)
{
    info().setFullKeyboardAccessEnabled(true);
    info().setScreenReaderEnabled(true);
    info().setScreenRecordingPermitted(false);
    info().setReduceMotion(true);
    EXPECT_TRUE(info().isFullKeyboardAccessEnabled());
    EXPECT_TRUE(info().isScreenReaderEnabled());
    EXPECT_FALSE(info().isScreenRecordingPermitted());
    EXPECT_TRUE(info().shouldReduceMotion());
}

TEST_F(SystemInfoTest, TheFrameworkVersionNumberFollowsTheSystemVersion)
{
    struct Case { OperatingSystemVersion version; double number; };
    // The last row, a version older than all the others, gives 0 rather than the number of the
    // nearest known version.
    for (const Case& c : { Case { { 10, 9, 5 }, 1265 }, Case { { 10, 10, 0 }, 1343 }, Case { { 10, 11, 0 }, 1404 },
                           Case { { 10, 13, 6 }, 1561 }, Case { { 10, 14, 0 }, 1671 }, Case { { 10, 15, 7 }, 1894 },
                           Case { { 11, 2, 0 }, 2022 }, Case { { 9, 0, 0 }, 0 } }) {
        // The same object is changed for each row, so a number remembered from an earlier row
        // would fail here.
        info().setOperatingSystemVersion(c.version);
        EXPECT_EQ(info().appKitVersionNumber(), c.number) << c.version.toString();
    }
}

} // namespace
} // namespace ui
