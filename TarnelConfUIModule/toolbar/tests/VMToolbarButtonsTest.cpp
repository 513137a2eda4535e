// The image button and the toolbar button draw their images and titles
// where the meeting's controls expect them.
#include <gtest/gtest.h>

#include "toolbar/VMComImageButton.h"
#include "toolbar/buttons/VMToolbarButton.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

using Kind = ui::DrawOperation::Kind;

// The fixture measures text with the fixed metric, so the title rectangles below can be written as
// plain numbers and do not depend on the fonts of the machine.
class VMToolbarButtonsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The measurer is one shared object, so the metric is set
        // again for this test and not taken over from an earlier one.
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // Draws into a fresh context, so a second call does not return the operations of the first.
    // What other views might record is left out: only the operations filed under this button come
    // back.
    static std::vector<ui::DrawOperation> draw(const std::shared_ptr<VMButton>& button)
    {
        ui::GraphicsContext context;
        button->displayInContext(context);
        return context.operationsOf(button.get());
    }
    // Keeps the operations of one kind in the order they were drawn, so index 0 is the first one
    // painted.
    static std::vector<ui::DrawOperation> only(const std::vector<ui::DrawOperation>& ops, Kind kind)
    {
        std::vector<ui::DrawOperation> result;
        for (const auto& op : ops)
            if (op.kind == kind)
                result.push_back(op);
        return result;
    }

    // The three images have the same size. A test can tell them apart only by reference, not by
    // the rectangle they are drawn in.
    ui::ImageRef normal = ui::Image::imageWithSize(ui::Size(15, 11));
    ui::ImageRef hover = ui::Image::imageWithSize(ui::Size(15, 11));
    ui::ImageRef press = ui::Image::imageWithSize(ui::Size(15, 11));
};

TEST_F(VMToolbarButtonsTest, AnImageButtonPlacesImageAndTitleByWhatItHas)
{
    struct Case {
        const char* name;
        const char* title;
        bool image;
        // Empty when no image may be drawn. An image on its own is centred: (40 - 15) / 2 = 12.5
        // and (30 - 11) / 2 = 9.5. With a title beside it, it moves to x = 5 and keeps its y.
        std::optional<ui::Rect> imageRect;
        // Empty when no title may be drawn. Beside the image the title starts 2 after the image's
        // right edge, 5 + 15 + 2 = 22, and takes the remaining 40 - 22 = 18. On its own it gets
        // the full width of 40. The 17 high line is centred: (30 - 17) / 2 = 6.5.
        std::optional<ui::Rect> titleRect;
    };
    // A 40 x 30 button with a 15 x 11 image.
    const Case cases[] = {
        { "image only", "", true, ui::Rect(12.5, 9.5, 15, 11), std::nullopt },
        { "image and title", "Gallery", true, ui::Rect(5, 9.5, 15, 11), ui::Rect(22, 6.5, 18, 17) },
        { "title only", "Gallery", false, std::nullopt, ui::Rect(0, 6.5, 40, 17) },
    };
    for (const Case& c : cases) {
        // A new button for the case, so the image of an earlier case cannot show up in the
        // title-only one.
        auto button = VMComImageButton::create(ui::Rect(0, 0, 40, 30));
        button->setTitle(c.title);
        button->setNormalTitleColor(ui::Color::whiteColor());
        if (c.image)
            button->setNormalImage(normal);
        auto ops = draw(button);
        auto images = only(ops, Kind::DrawImage);
        auto texts = only(ops, Kind::DrawText);
        // These two stop the test on a wrong count, because the checks below index element 0.
        ASSERT_EQ(images.size(), c.imageRect ? 1u : 0u) << c.name;
        ASSERT_EQ(texts.size(), c.titleRect ? 1u : 0u) << c.name;
        if (c.imageRect) {
            EXPECT_EQ(images[0].rect, *c.imageRect) << c.name;
            EXPECT_EQ(images[0].compositing, ui::CompositingOperation::SourceOver) << c.name;
            EXPECT_DOUBLE_EQ(images[0].fraction, 1) << c.name;
            EXPECT_TRUE(images[0].respectFlipped) << c.name;
        }
        if (c.titleRect) {
            EXPECT_EQ(texts[0].rect, *c.titleRect) << c.name;
        }
    }
}

TEST_F(VMToolbarButtonsTest, AnImageButtonsPositionsStayInSinglePrecision)
{
    // The width of 40.1 is chosen because (40.1 - 15) * 0.5 = 12.55 rounds differently as a float
    // and as a double. A width of 40 gives 12.5, which both hold exactly, and would not show the
    // difference.
    auto button = VMComImageButton::create(ui::Rect(0, 0, 40.1, 30));
    button->setNormalImage(normal);
    auto image = only(draw(button), Kind::DrawImage).at(0);
    EXPECT_EQ(image.rect.origin.x, static_cast<double>(static_cast<float>((40.1 - 15) * 0.5)));
}

TEST_F(VMToolbarButtonsTest, AnImageButtonPicksItsImageByState)
{
    auto button = VMComImageButton::create(ui::Rect(0, 0, 40, 30));
    button->setNormalImage(normal);
    button->setHoverImage(hover);
    button->setPressImage(press);
    struct Case {
        const char* name;
        bool enabled, hovered, pressed;
        ui::ImageRef expected;
    };
    // Pressed wins over hovered, and disabled wins over both, so a disabled button goes back to
    // its normal image.
    const Case cases[] = {
        { "normal", true, false, false, normal },
        { "hovered", true, true, false, hover },
        { "pressed", true, true, true, press },
        { "disabled while hovered and pressed", false, true, true, normal },
    };
    for (const Case& c : cases) {
        // The same button serves all the cases, so the three flags are set in full each time.
        button->setEnabled(c.enabled);
        button->setHovered(c.hovered);
        button->setHighlighted(c.pressed);
        EXPECT_EQ(only(draw(button), Kind::DrawImage).at(0).image, c.expected) << c.name;
    }
    // The last case left the button hovered and highlighted. Enabling it and taking the pressed
    // image away is enough to reach the fallback.
    button->setPressImage(nullptr);
    button->setEnabled(true);
    EXPECT_EQ(button->getDisplayImage(), hover) << "pressed without a pressed image: hovered";
}

TEST_F(VMToolbarButtonsTest, AToolbarButtonPutsItsImageAboveItsTitle)
{
    auto button = VMToolbarButton::create(ui::Rect(0, 0, 60, 53));
    button->setTitle("Chat");
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setNormalImage(normal);
    button->setImagePosition(ui::ImagePosition::ImageAbove);
    auto ops = draw(button);
    // Centred across the width, (60 - 15) / 2 = 22.5, at a fixed 3 from the top.
    EXPECT_EQ(only(ops, Kind::DrawImage).at(0).rect, ui::Rect(22.5, 3, 15, 11));
    auto title = only(ops, Kind::DrawText).at(0);
    // The title spans the whole width and starts 22 above the bottom edge, at y = 31. It ends at
    // 31 + 17 = 48, which leaves 5 below it.
    EXPECT_EQ(title.rect, ui::Rect(0, 53 - 22, 60, 17));
    EXPECT_TRUE(title.color->isEqualToColor(*ui::Color::whiteColor()));

    // The adjustment shifts the image sideways only: 22.5 - 4 = 18.5, and y stays 3.
    button->setHorizontalAdjust(-4);
    EXPECT_EQ(only(draw(button), Kind::DrawImage).at(0).rect.origin, ui::Point(18.5, 3));
}

TEST_F(VMToolbarButtonsTest, AToolbarButtonFollowsItsOtherImagePositions)
{
    auto button = VMToolbarButton::create(ui::Rect(0, 0, 60, 53));
    button->setTitle("Leave");
    button->setNormalImage(normal);
    struct Case {
        ui::ImagePosition position;
        size_t images, texts;
        // Compared only when an image is expected, so the 0 of the NoImage case is a filler, while
        // the 0 of ImageLeft is a real position.
        double imageX;
    };
    const Case cases[] = {
        { ui::ImagePosition::ImageOnly, 1, 0, 22.5 },
        { ui::ImagePosition::NoImage, 0, 1, 0 },
        { ui::ImagePosition::ImageLeft, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        button->setImagePosition(c.position);
        auto ops = draw(button);
        EXPECT_EQ(only(ops, Kind::DrawImage).size(), c.images) << static_cast<int>(c.position);
        EXPECT_EQ(only(ops, Kind::DrawText).size(), c.texts) << static_cast<int>(c.position);
        if (c.images) {
            EXPECT_EQ(only(ops, Kind::DrawImage)[0].rect.origin.x, c.imageX) << static_cast<int>(c.position);
        }
    }
}

TEST_F(VMToolbarButtonsTest, ATitleWithoutColourIsDrawnPlain)
{
    // No image is set, yet the ImageAbove position still draws the title.
    auto button = VMToolbarButton::create(ui::Rect(0, 0, 60, 53));
    button->setTitle("Share");
    button->setImagePosition(ui::ImagePosition::ImageAbove);
    auto title = only(draw(button), Kind::DrawText).at(0);
    EXPECT_TRUE(title.attributes.empty());
    button->setNormalTitleColor(ui::Color::whiteColor());
    // The operations are a record of one drawing, so the button has to be drawn again before the
    // colour's effect can be read.
    title = only(draw(button), Kind::DrawText).at(0);
    EXPECT_EQ(title.attributes["pointSize"].doubleValue(), 13);
}

} // namespace
