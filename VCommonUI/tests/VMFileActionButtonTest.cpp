// The button over a picture or file: the image alone or with its title, its
// fitting size, and the hover look that its owner sets.
#include "VCommonUI/VMFileActionButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMFileActionButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        button->setNormalImage(normal);
        button->setHoverImage(hover);
        button->setPressImage(press);
    }

    ui::ImageRef normal { ui::Image::imageWithSize({ 20, 20 }) };
    ui::ImageRef hover { ui::Image::imageWithSize({ 20, 20 }) };
    ui::ImageRef press { ui::Image::imageWithSize({ 20, 20 }) };
    VMFileActionButtonRef button { VMFileActionButton::create(ui::Rect(0, 0, 18, 24)) };
};

TEST_F(VMFileActionButtonTest, ItFitsItsImageAloneOrItsImageAndTitle)
{
    button->setTitle("Share");
    EXPECT_FALSE(button->shouldShowTitle());
    button->sizeToFit();
    EXPECT_EQ(button->frame().size, ui::Size(20, 20));

    button->setShouldShowTitle(true);
    button->sizeToFit();
    // Five characters of half the font's 13 points each, beside the image.
    EXPECT_EQ(button->frame().size.width, std::ceil(20 + VMButton::kImageTitleGap + 5 * 6.5));
}

TEST_F(VMFileActionButtonTest, ItShowsTheHoverImageWhileItsOwnerSaysThePointerIsOverIt)
{
    EXPECT_EQ(button->getDisplayImage(), normal);
    button->setEntered(true);
    EXPECT_TRUE(button->entered());
    EXPECT_EQ(button->getDisplayImage(), hover);
    button->setEntered(false);
    EXPECT_EQ(button->getDisplayImage(), normal);
}

} // namespace
