/*
 * Switches the shared system settings for the screen reader and full keyboard access and checks
 * that the helper reports each change at once. The two are turned on one at a time, so neither
 * flag may answer for the other.
 */
#include "VCommonUI/VMAXHelper.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/SystemInfo.h"

namespace {

class VMAXHelperTest : public base::test::PlatformTest { };

TEST_F(VMAXHelperTest, FollowsTheSystemsAccessibilitySettings)
{
    auto* system = ui::SystemInfo::shared();
    EXPECT_FALSE(VMAXHelper::isVoiceOverOn());
    EXPECT_FALSE(VMAXHelper::isTabToAllControlOptionOn());

    system->setScreenReaderEnabled(true);
    EXPECT_TRUE(VMAXHelper::isVoiceOverOn());
    EXPECT_FALSE(VMAXHelper::isTabToAllControlOptionOn());

    system->setScreenReaderEnabled(false);
    system->setFullKeyboardAccessEnabled(true);
    EXPECT_FALSE(VMAXHelper::isVoiceOverOn());
    EXPECT_TRUE(VMAXHelper::isTabToAllControlOptionOn());
}

} // namespace
