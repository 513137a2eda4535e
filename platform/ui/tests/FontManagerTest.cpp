/*
 * Registers font names with the shared manager and looks them up through Font, which shows that
 * both work on the same process-wide table. A name resolves from its registration until it is
 * unregistered or the singletons are reset.
 */
#include "ui/FontManager.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"
#include "ui/Font.h"

namespace ui {
namespace {

using FontManagerTest = base::test::PlatformTest;

TEST_F(FontManagerTest, ARegisteredNameResolvesUntilUnregistered)
{
    FontManager* fonts = FontManager::sharedFontManager();
    ASSERT_NE(fonts, nullptr);
    // Shows the name is unknown beforehand, so the later hit can only come from the registration.
    EXPECT_EQ(Font::fontWithName("Brand Sans", 22), nullptr);
    ASSERT_TRUE(fonts->registerFont("Brand Sans", Font::Face::SerifBold));
    auto font = Font::fontWithName("Brand Sans", 22);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), "Brand Sans");
    EXPECT_EQ(font->face(), Font::Face::SerifBold);
    EXPECT_DOUBLE_EQ(font->pointSize(), 22);
    EXPECT_FALSE(font->isSystemFont());

    EXPECT_TRUE(fonts->unregisterFont("Brand Sans"));
    EXPECT_EQ(Font::fontWithName("Brand Sans", 22), nullptr);
    EXPECT_FALSE(fonts->unregisterFont("Brand Sans")) << "only a registered name is unregistered";
}

TEST_F(FontManagerTest, RefusesEmptyInstalledAndTakenNames)
{
    FontManager* fonts = FontManager::sharedFontManager();
    EXPECT_FALSE(fonts->registerFont("", Font::Face::MonoRegular));
    EXPECT_FALSE(fonts->registerFont("Helvetica", Font::Face::MonoRegular));
    // A refused registration must change nothing: Helvetica still gives the sans face and not the
    // mono face asked for above.
    EXPECT_EQ(Font::fontWithName("Helvetica", 12)->face(), Font::Face::SansRegular) << "an installed face stays";
    ASSERT_TRUE(fonts->registerFont("Brand Sans", Font::Face::SansBold));
    EXPECT_FALSE(fonts->registerFont("Brand Sans", Font::Face::MonoRegular));
    EXPECT_EQ(Font::fontWithName("Brand Sans", 12)->face(), Font::Face::SansBold);
    EXPECT_FALSE(fonts->unregisterFont("Helvetica"));
}

TEST_F(FontManagerTest, AResetForgetsRegisteredFonts)
{
    ASSERT_TRUE(FontManager::sharedFontManager()->registerFont("Brand Sans", Font::Face::SansRegular));
    // Registrations live in the singleton, so dropping it drops them, which keeps one test's fonts
    // out of the next.
    base::SingletonRegistry::resetAll();
    EXPECT_EQ(Font::fontWithName("Brand Sans", 12), nullptr);
}

} // namespace
} // namespace ui
