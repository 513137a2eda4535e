/*
 * Checks the round avatar by its pixels: how initials are taken from a name, how an address picks
 * the disc's colour, and how an icon or a given picture is clipped to the disc. The static makers
 * return finished images whose bitmaps are read directly, while a live view is first rendered to a
 * bitmap. The same points are sampled throughout: a corner, which must stay clear, and a point
 * inside the disc, which must be opaque or have a certain colour.
 */
#include "VCommonUI/VMPTRoundImageView.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace {

class VMPTRoundImageViewTest : public ui::test::UITest { };

TEST_F(VMPTRoundImageViewTest, InitialsComeFromTheFirstAndLastWords)
{
    // Extra spaces do not count as words and middle words are skipped, so "  ann   maria  lee "
    // gives A and L. A single word gives one initial, not the same one twice. The last two cases
    // need whole UTF-8 characters: taking one byte of each word would cut them apart.
    const struct {
        const char* name;
        const char* initials;
    } cases[] = {
        { "Ann Lee", "AL" },
        { "ann", "A" },
        { "  ann   maria  lee ", "AL" },
        { "", "" },
        { "élise durand", "ÉD" },
        { "\xe7\x8e\x8b \xe5\xb0\x8f", "\xe7\x8e\x8b\xe5\xb0\x8f" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VMPTRoundImageView::initialsOfName(c.name), c.initials) << c.name;
}

TEST_F(VMPTRoundImageViewTest, TheFixedSizeAvatarIsARoundDiscInTheColourOfTheAddress)
{
    auto image = VMPTRoundImageView::generateFixedSizeImageWithName("Ann Lee", "ann@x");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isValid());
    EXPECT_EQ(image->size(), (ui::Size { 40, 40 }));
    auto bitmap = image->bitmap();
    // In a 40 by 40 image the disc has its centre near (20, 20) and a radius of 20. The corner
    // lies about 28 away and so outside, while (20, 3) lies 17 away and so inside, clear of the
    // initials in the middle.
    EXPECT_EQ(bitmap->colorAt(0, 0).alpha, 0) << "the corners stay clear";
    EXPECT_EQ(bitmap->colorAt(39, 39).alpha, 0);
    EXPECT_EQ(bitmap->colorAt(20, 3).alpha, 255) << "the disc";

    EXPECT_EQ(VMPTRoundImageView::colorIndexForJID("ann@x"), VMPTRoundImageView::colorIndexForJID("ann@x"));
    // This holds for these two addresses. Since the colour is an index, other pairs may share one,
    // so a change to the way it is computed can make this pair collide.
    EXPECT_NE(VMPTRoundImageView::colorIndexForJID("ann@x"), VMPTRoundImageView::colorIndexForJID("bnn@x"));
    auto other = VMPTRoundImageView::generateFixedSizeImageWithName("Ann Lee", "bnn@x");
    EXPECT_NE(other->bitmap()->colorAt(20, 3), bitmap->colorAt(20, 3)) << "another address, another colour";
}

TEST_F(VMPTRoundImageViewTest, AnAvatarFromAnIconOrATextHasTheSizeAsked)
{
    // An icon of one solid colour, smaller than the avatars made from it, so a pixel of that
    // colour shows that the icon was scaled up.
    auto icon = ui::Image::imageWithBitmap(ui::WindowRenderer::renderDrawing({ 8, 8 }, [] {
        auto* context = ui::GraphicsContext::current();
        context->setFillColor(ui::Color::colorWithSRGBRed(1, 0, 0, 1));
        context->fillRect(ui::Rect(0, 0, 8, 8));
    }));
    // An icon or a text is enough to make an avatar, and without both the result is null. The last
    // case has both, so its null comes from the zero width alone.
    const struct {
        const char* name;
        ui::ImageRef icon;
        const char* text;
        ui::Size size;
        bool made;
    } cases[] = {
        { "icon", icon, "", { 26, 26 }, true },
        { "text", nullptr, "Ann Lee", { 40, 40 }, true },
        { "neither", nullptr, "", { 26, 26 }, false },
        { "empty size", icon, "Ann", { 0, 26 }, false },
    };
    for (const auto& c : cases) {
        auto image = VMPTRoundImageView::generateImageWithIcon(c.icon, c.text, c.size);
        ASSERT_EQ(image != nullptr, c.made) << c.name;
        // A null that was expected has already passed the assertion, and there is no bitmap to
        // look at.
        if (!image)
            continue;
        EXPECT_EQ(image->size(), c.size) << c.name;
        EXPECT_EQ(image->bitmap()->colorAt(0, 0).alpha, 0) << c.name << ": the corners stay clear";
        EXPECT_EQ(image->bitmap()->colorAt(int(c.size.width / 2), int(c.size.height / 2)).alpha, 255) << c.name;
    }
    auto red = VMPTRoundImageView::generateImageWithIcon(icon, "", { 26, 26 });
    EXPECT_EQ(red->bitmap()->colorAt(13, 13).red, 255) << "the icon fills the disc";
}

TEST_F(VMPTRoundImageViewTest, AGivenPictureShowsClippedToTheDiscUntilItIsTakenAway)
{
    auto icon = ui::Image::imageWithBitmap(ui::WindowRenderer::renderDrawing({ 8, 8 }, [] {
        auto* context = ui::GraphicsContext::current();
        context->setFillColor(ui::Color::colorWithSRGBRed(0, 0, 1, 1));
        context->fillRect(ui::Rect(0, 0, 8, 8));
    }));
    auto view = VMPTRoundImageView::create(ui::Rect(0, 0, 30, 30));
    // The initials are made before the picture is set, so that there is something to fall back to
    // when the picture is taken away.
    view->generateImageWithName("Ann Lee", "ann@x");
    view->setImage(icon);
    EXPECT_EQ(view->image(), icon);
    auto shown = ui::WindowRenderer::renderView(*view);
    EXPECT_EQ(shown->colorAt(15, 15).blue, 255) << "the picture fills the disc";
    EXPECT_EQ(shown->colorAt(0, 0).alpha, 0) << "the corners stay clear";

    view->setImage(nullptr);
    // The getter reports only a picture that was given, so it is null even though the initials are
    // drawn.
    EXPECT_EQ(view->image(), nullptr);
    EXPECT_NE(ui::WindowRenderer::renderView(*view)->colorAt(15, 3).blue, 255) << "the initials' disc again";
}

} // namespace
