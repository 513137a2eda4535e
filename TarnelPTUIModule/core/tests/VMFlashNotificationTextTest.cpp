// A flash text shows for its display time and hides; showing it again
// restarts the full time.
#include <gtest/gtest.h>

#include "core/VMFlashNotificationText.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

// Moves the test clock with advance() to check that a flash text hides once its display time has
// passed since the latest showInfoText(), unless cleanup() stops it first.
class VMFlashNotificationTextTest : public ui::test::UITest { };

TEST_F(VMFlashNotificationTextTest, ASecondFlashRestartsTheFullDisplayTime)
{
    const auto flash = VMFlashNotificationText::create(ui::Rect { 0, 0, 200, 24 });
    flash->setHidden(true);
    EXPECT_EQ(flash->elapsedSeconds(), 3.0F);

    flash->showInfoText();
    EXPECT_FALSE(flash->isHidden());
    advance(2.0);
    flash->showInfoText();
    // 4.9 seconds after the first flash, past its 3, but only 2.9 after the second. The next 0.2
    // make it 3.1.
    advance(2.9);
    EXPECT_FALSE(flash->isHidden()) << "the second flash counts from its own start";
    advance(0.2);
    EXPECT_TRUE(flash->isHidden());
    EXPECT_FALSE(flash->isFlashing());
}

TEST_F(VMFlashNotificationTextTest, CleanupStopsTheTimerAndAnotherTimeCanBeSet)
{
    const auto flash = VMFlashNotificationText::create();
    flash->setElapsedSeconds(1.0F);
    flash->showInfoText();
    flash->cleanup();
    // Well past the one second set above, so a timer still running would have hidden the text.
    advance(5.0);
    EXPECT_FALSE(flash->isHidden()) << "no timer left to hide it";

    flash->showInfoText();
    advance(1.01);
    EXPECT_TRUE(flash->isHidden());
}

} // namespace
} // namespace ptui::test
