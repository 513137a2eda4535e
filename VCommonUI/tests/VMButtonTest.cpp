// The shared button and the buttons built on it: what each state shows and
// draws, how wide and high it fits, its badges, hover and clean-up.
#include "VCommonUI/VMButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMIconButton.h"
#include "VCommonUI/VPTrackingButton.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

// Fixture with one 80 by 40 button whose five states each have their own image and background, so
// a result tells which state was chosen. Drawing is checked by recording it: displayInContext
// fills a GraphicsContext, and the helpers pick out the operations that belong to one button. Each
// test gets a new fixture, so changes to the button do not carry over.
class VMButtonTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // The widths expected in the tests are worked out from this metric, for example 6 x 6.5 =
        // 39 for "Record", so it must be in place before a title is measured.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        button = VMButton::create(ui::Rect(10, 10, 80, 40));
        button->setNormalImage(normal);
        button->setHoverImage(hover);
        button->setPressImage(press);
        button->setSelectImage(select);
        button->setDisableImage(disable);
        // The five colours differ in blue alone: "000001" gives 1/255 and "000005" gives 5/255.
        // The blue component is therefore enough to name the state.
        button->setNormalBackgroundColor(VMColor::colorWithRGBString("000001"));
        button->setHoverBackgroundColor(VMColor::colorWithRGBString("000002"));
        button->setPressBackgoundColor(VMColor::colorWithRGBString("000003"));
        button->setSelectBackgroundColor(VMColor::colorWithRGBString("000004"));
        button->setDisableBackgroundColor(VMColor::colorWithRGBString("000005"));
    }

    // Asks the context for the operations recorded under this button and returns them by value, so
    // the list can be used after the local context is gone.
    static std::vector<ui::DrawOperation> draw(const std::shared_ptr<VMButton>& which)
    {
        ui::GraphicsContext context;
        which->displayInContext(context);
        return context.operationsOf(which.get());
    }
    std::vector<ui::DrawOperation> draw() { return draw(button); }

    // A copy of the first operation of that kind; none when there is none.
    static std::optional<ui::DrawOperation> firstOf(const std::vector<ui::DrawOperation>& ops,
                                                    ui::DrawOperation::Kind kind)
    {
        auto found = std::find_if(ops.begin(), ops.end(), [kind](const auto& op) { return op.kind == kind; });
        // The copy matters because callers pass the temporary list from draw() straight in. A
        // pointer or iterator into it would dangle once that statement ends.
        return found == ops.end() ? std::nullopt : std::optional<ui::DrawOperation>(*found);
    }

    // All five images are 20 by 10, so a change of state never moves the layout, and the tests
    // tell them apart by reference rather than by size.
    ui::ImageRef normal = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef hover = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef press = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef select = ui::Image::imageWithSize(ui::Size(20, 10));
    ui::ImageRef disable = ui::Image::imageWithSize(ui::Size(20, 10));
    std::shared_ptr<VMButton> button;
};

// Disabled wins over everything, then pressed, hovered, selected.
TEST_F(VMButtonTest, TheStateChoosesImageAndBackground)
{
    struct Case {
        const char* name;
        bool enabled, pressed, hovered, selected;
        ui::ImageRef image;
        int background;
    };
    // Some rows switch on several flags to test the order of precedence. The last one is pressed,
    // hovered and selected as well, yet expects the disabled image and 5/255; the third is hovered
    // too and expects 3/255.
    const Case cases[] = {
        { "normal", true, false, false, false, normal, 1 },
        { "hovered", true, false, true, false, hover, 2 },
        { "pressed while hovered", true, true, true, false, press, 3 },
        { "selected", true, false, false, true, select, 4 },
        { "disabled while pressed", false, true, true, true, disable, 5 },
    };
    for (const Case& c : cases) {
        // The same button serves every row, so all four flags are set each time. A pressed flag
        // left over from the third row would hide the selected state in the fourth.
        button->setEnabled(c.enabled);
        button->setHighlighted(c.pressed);
        button->setHovered(c.hovered);
        button->setSelected(c.selected);
        EXPECT_EQ(button->getDisplayImage(), c.image) << c.name;
        EXPECT_DOUBLE_EQ(button->getDisplayBgColor()->blueComponent(), c.background / 255.0) << c.name;
    }
}

TEST_F(VMButtonTest, AStateWithoutItsOwnLookFallsBack)
{
    auto plain = VMButton::create();
    auto image = ui::Image::imageWithSize(ui::Size(4, 4));
    plain->setNormalImage(image);
    plain->setNormalTitleColor(ui::Color::whiteColor());
    // Hovered and pressed are both on although neither has a look of its own, so the lookup has to
    // go on to the normal image and title colour.
    plain->setHovered(true);
    plain->setHighlighted(true);
    EXPECT_EQ(plain->getDisplayImage(), image);
    EXPECT_TRUE(plain->getDisplayTitleColor()->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_EQ(plain->getDisplayBgColor(), nullptr) << "no colour anywhere: no background";
    auto red = ui::Color::redColor();
    // The view's own background colour is the last resort: it is returned once no state colour is
    // found, not even a normal one.
    plain->setBackgroundColor(red);
    EXPECT_EQ(plain->getDisplayBgColor(), red);
}

// The fixed metric: 6.5 points a character at 13 points.
TEST_F(VMButtonTest, WidthFitsTheContentAndMargins)
{
    button->setTitle("Record");
    button->setLeftMargin(3);
    button->setRightMargin(4);
    struct Case {
        ui::ImagePosition position;
        double width;
    };
    // The title takes 6 x 6.5 = 39 points. Beside an image it also needs a gap of 2, giving 3 + 20
    // + 2 + 39 + 4 = 68. With the image above, the wider of the two counts, here the title's 39
    // over the image's 20, giving 46.
    const Case cases[] = {
        { ui::ImagePosition::NoImage, 3 + 39 + 4 },
        { ui::ImagePosition::ImageOnly, 3 + 20 + 4 },
        { ui::ImagePosition::ImageLeft, 3 + 20 + 2 + 39 + 4 },
        { ui::ImagePosition::ImageAbove, 3 + 39 + 4 },
    };
    for (const Case& c : cases) {
        button->setImagePosition(c.position);
        button->widthToFit();
        EXPECT_DOUBLE_EQ(button->frame().size.width, c.width) << static_cast<int>(c.position);
        // Fitting the width leaves the height as it was, unlike sizeToFit.
        EXPECT_DOUBLE_EQ(button->frame().size.height, 40);
    }
    button->setImagePosition(ui::ImagePosition::NoImage);
    // The fitted width would be 46. The first argument is a lower limit that raises it to 60, the
    // second an upper limit that cuts it to 30, and 0 means no limit on that side.
    button->widthToFitWithMinWidth(60, 0);
    EXPECT_DOUBLE_EQ(button->frame().size.width, 60);
    button->widthToFitWithMinWidth(0, 30);
    EXPECT_DOUBLE_EQ(button->frame().size.width, 30);

    button->setTitle("Rec");
    EXPECT_EQ(button->getTitleStringWidth(), 19) << "19.5 cut to a whole number";
    button->setTitle({});
    EXPECT_EQ(button->getTitleStringWidth(), 0);
}

// sizeToFit: the width widthToFit gives, margins counted, and the content's
// height (a title is one 17-point row).
TEST_F(VMButtonTest, SizeToFitCountsTheMarginsAndTheContent)
{
    button->setTitle("I Agree"); // 45.5 points wide
    button->setLeftMargin(20);
    button->setRightMargin(20);
    struct Case {
        ui::ImagePosition position;
        ui::Size size;
    };
    // Fractions round up here: 20 + 45.5 + 20 = 85.5 becomes 86, and with the image and its gap
    // 107.5 becomes 108. Side by side, the taller part sets the height, 17 over 10. Stacked, the
    // heights add up to 10 + 17 = 27 with no gap between them.
    const Case cases[] = {
        { ui::ImagePosition::NoImage, ui::Size(86, 17) },
        { ui::ImagePosition::ImageOnly, ui::Size(60, 10) },
        { ui::ImagePosition::ImageLeft, ui::Size(108, 17) },
        { ui::ImagePosition::ImageAbove, ui::Size(86, 27) },
    };
    for (const Case& c : cases) {
        button->setImagePosition(c.position);
        button->sizeToFit();
        EXPECT_EQ(button->frame().size, c.size) << static_cast<int>(c.position);
    }
    // Top and bottom margins add to the image's height, 10 + 10 + 10 = 30, while the width stays
    // 20 + 20 + 20 = 60.
    button->setTopMargin(10);
    button->setBottomMargin(10);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    button->sizeToFit();
    EXPECT_EQ(button->frame().size, ui::Size(60, 30)) << "room above and below";
}

TEST_F(VMButtonTest, HoverFollowsThePointerInAWindow)
{
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    window->contentView()->addSubview(button);
    window->makeKeyAndOrderFront();
    // In the window the button covers x 10 to 90 and y 10 to 50, so this point lies inside it and
    // (200, 200) below lies outside.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(50, 30));
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->getDisplayImage(), hover);
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(200, 200));
    EXPECT_FALSE(button->hovered());
    // The window's origin is added to the button's own: 100 + 10 = 110 on both axes, with the size
    // unchanged.
    EXPECT_EQ(button->getRectInScreen(), ui::Rect(110, 110, 80, 40));
}

TEST_F(VMButtonTest, BadgesShowCountsUpTo99AndHideAtZero)
{
    button->showBadgeWithNumber(5, false);
    ASSERT_NE(button->badgeView(), nullptr);
    EXPECT_EQ(button->badgeView()->text().string(), "5");
    EXPECT_EQ(button->badgeView()->superview(), button);
    // The badge is a subview, so its frame is in the button's coordinates: the right edge is 80,
    // the button's width, not 90 as it would be in the superview.
    EXPECT_DOUBLE_EQ(button->badgeView()->frame().maxX(), 80) << "at the top right corner";

    // Showing a badge over an existing one must replace it. If the old view stayed, subviews()
    // would hold two.
    button->showBadgeWithNumber(120, true);
    EXPECT_EQ(button->badgeView()->text().string(), "99+");
    EXPECT_EQ(button->subviews().size(), 1u) << "one badge at a time";

    // Zero takes the badge out of the view tree instead of showing "0", and badgeView() goes back
    // to null, so callers have to check it before use.
    button->showBadgeWithNumber(0, false);
    EXPECT_EQ(button->badgeView(), nullptr);
    EXPECT_TRUE(button->subviews().empty());

    ui::AttributedString text("New");
    // The last two arguments shift the badge from its corner: -4 moves the right edge from 80 to
    // 76, and 2 becomes the y position.
    button->showBadgeWithAttributeString(text, ui::Color::blueColor(), nullptr, 0, 3, -4, 2);
    auto frame = button->badgeView()->frame();
    EXPECT_DOUBLE_EQ(frame.maxX(), 80 - 4);
    EXPECT_DOUBLE_EQ(frame.origin.y, 2);
    button->hideBadge();
    EXPECT_EQ(button->badgeView(), nullptr);
}

TEST_F(VMButtonTest, CleanUpLeavesAButtonThatActsNoMore)
{
    int clicks = 0;
    button->setAction([&](ui::Control&) { ++clicks; }, "onClick:");
    button->showBadgeWithNumber(3, false);
    // While this block is set, the label read by assistive tools comes from it. Once clean-up has
    // dropped it, the title takes over, as the last check shows.
    button->setAccessibilityDescriptionBlock([] { return std::string("Mute my audio"); });
    EXPECT_EQ(button->accessibilityLabel(), "Mute my audio");

    // One call takes away the action, the badge and the description block. The button object
    // itself can still be given a title afterwards.
    button->cleanUp();
    button->performClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->badgeView(), nullptr);
    button->setTitle("Mute");
    EXPECT_EQ(button->accessibilityLabel(), "Mute");
}

TEST_F(VMButtonTest, DrawsItsBackgroundRoundedThenItsContent)
{
    button->setCornerRadius(4);
    button->setBorderColor(ui::Color::whiteColor());
    button->setBorderWidth(2);
    button->setTitle("Chat");
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setImagePosition(ui::ImagePosition::ImageLeft);
    // The order of the list is the order of painting: background, border, image, title. Later
    // operations cover earlier ones, so a background drawn last would hide the content.
    auto ops = draw();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_DOUBLE_EQ(ops[0].path->shape()->xRadius, 4);
    EXPECT_EQ(ops[1].kind, ui::DrawOperation::Kind::StrokePath);
    EXPECT_DOUBLE_EQ(ops[1].lineWidth, 2);
    EXPECT_EQ(ops[2].kind, ui::DrawOperation::Kind::DrawImage);
    // The image is centred vertically at (40 - 10) / 2 = 15. The title starts after it and the
    // gap, 20 + 2 = 22, takes the remaining 80 - 22 = 58 points and is centred at (40 - 17) / 2 =
    // 11.5.
    EXPECT_EQ(ops[2].rect, ui::Rect(0, 15, 20, 10));
    EXPECT_TRUE(ops[2].respectFlipped);
    EXPECT_EQ(ops[3].kind, ui::DrawOperation::Kind::DrawText);
    EXPECT_EQ(ops[3].rect, ui::Rect(22, 11.5, 58, 17));
    EXPECT_EQ(ops[3].text, "Chat");

    // Transparency suppresses the whole list, the border, image and title included, although all
    // of them are still set.
    button->setTransparent(true);
    EXPECT_TRUE(draw().empty()) << "a transparent button draws nothing";
}

// The drawing takes the colours of the state: title and background, each
// falling back to the normal one.
TEST_F(VMButtonTest, EachStateDrawsItsOwnColoursAndFallsBackToNormal)
{
    auto plain = VMButton::create(ui::Rect(10, 10, 80, 30));
    plain->setTitle("Test");
    plain->setButtonStyle(VMButton::kStyleRounded);
    plain->setCornerRadius(4);
    // No normal background is set on this button, so the view's background colour stands in as the
    // normal one.
    plain->setBackgroundColor(NSColorRGB(223, 223, 233));
    plain->setHoverBackgroundColor(NSColorRGB(228, 228, 235));
    plain->setNormalTitleColor(NSColorRGB(45, 140, 255));
    plain->setPressTitleColor(NSColorRGB(86, 170, 203));
    struct Case {
        const char* name;
        bool enabled, pressed, hovered;
        ui::ColorRef background, title;
    };
    // Fallback goes straight to normal and not through hover: the third row is hovered too and a
    // hover background exists, yet the pressed state, having none, draws 223, 223, 233. Its title
    // does use the pressed colour. The hovered row mixes the other way, its own background with
    // the normal title.
    const Case cases[] = {
        { "normal", true, false, false, NSColorRGB(223, 223, 233), NSColorRGB(45, 140, 255) },
        { "hovered", true, false, true, NSColorRGB(228, 228, 235), NSColorRGB(45, 140, 255) },
        { "pressed while hovered", true, true, true, NSColorRGB(223, 223, 233), NSColorRGB(86, 170, 203) },
        { "disabled", false, false, false, NSColorRGB(223, 223, 233), NSColorRGB(45, 140, 255) },
    };
    for (const Case& c : cases) {
        plain->setEnabled(c.enabled);
        plain->setHighlighted(c.pressed);
        plain->setHovered(c.hovered);
        auto ops = draw(plain);
        auto fill = firstOf(ops, ui::DrawOperation::Kind::FillPath);
        auto text = firstOf(ops, ui::DrawOperation::Kind::DrawText);
        // These two have to be ASSERT: the optionals are dereferenced below, and an empty one must
        // end the test first.
        ASSERT_TRUE(fill) << c.name;
        ASSERT_TRUE(text) << c.name;
        EXPECT_TRUE(fill->color->isEqualToColor(*c.background)) << c.name;
        EXPECT_DOUBLE_EQ(fill->path->shape()->xRadius, 4) << c.name;
        EXPECT_TRUE(text->color->isEqualToColor(*c.title)) << c.name;
    }
}

// Styles 3 and 4 round one side only: the side away from the edge the button
// hangs from. Any other style rounds every corner.
TEST_F(VMButtonTest, TheButtonStyleShapesTheBackground)
{
    struct Case {
        int style;
        const char* roundedSide; // "all", "right" or "left"
    };
    // The last row takes a number outside the four named styles and expects the same shape as
    // kStyleNone.
    const Case cases[] = {
        { VMButton::kStyleNone, "all" },
        { VMButton::kStyleRounded, "all" },
        { VMButton::kStyleRoundedRight, "right" },
        { VMButton::kStyleRoundedLeft, "left" },
        { 5, "all" },
    };
    button->setCornerRadius(6);
    for (const Case& c : cases) {
        button->setButtonStyle(c.style);
        auto fill = firstOf(draw(), ui::DrawOperation::Kind::FillPath);
        ASSERT_TRUE(fill) << c.style;
        EXPECT_EQ(fill->path->bounds(), ui::Rect(0, 0, 80, 40)) << c.style;
        // Evenly rounded paths carry a shape with one radius that can be read directly. The
        // one-sided paths are checked through their elements instead.
        if (std::string(c.roundedSide) == "all") {
            ASSERT_TRUE(fill->path->shape()) << c.style;
            EXPECT_DOUBLE_EQ(fill->path->shape()->xRadius, 6) << c.style;
            continue;
        }
        // The corners to look for lie on the right edge, x = 80 in a button 80 wide, or on the
        // left edge, x = 0.
        double curvedX = std::string(c.roundedSide) == "right" ? 80 : 0;
        int curves = 0;
        for (const auto& element : fill->path->elements()) {
            if (element.type != ui::BezierPath::ElementType::CurveTo)
                continue;
            ++curves;
            EXPECT_DOUBLE_EQ(element.points[0].x, curvedX) << c.style << ": a corner of the " << c.roundedSide;
        }
        // One curve per rounded corner: exactly two, both on the expected edge, means that the
        // opposite side has square corners.
        EXPECT_EQ(curves, 2) << c.style;
    }
}

// The drawer paints the normal state only; the other states fill their
// colours, and the border is drawn over either.
TEST_F(VMButtonTest, TheNormalBackgroundDrawerPaintsTheNormalStateOnly)
{
    int painted = 0;
    ui::Rect paintedIn;
    // The drawer refers to locals of this test, while the button belongs to the fixture and
    // outlives them. The cleanUp call further down releases the drawer before they go.
    button->setNormalBackgroundDrawer([&](VMButton&, const ui::Rect& bounds) {
        ++painted;
        paintedIn = bounds;
    });
    button->setBorderColor(ui::Color::grayColor());
    auto normalOps = draw();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(paintedIn, ui::Rect(0, 0, 80, 40));
    // The drawer takes the place of the button's own fill, so no FillPath is recorded, but the
    // border stroke still comes from the button.
    EXPECT_FALSE(firstOf(normalOps, ui::DrawOperation::Kind::FillPath));
    EXPECT_TRUE(firstOf(normalOps, ui::DrawOperation::Kind::StrokePath));

    button->setHovered(true);
    auto hoverFill = firstOf(draw(), ui::DrawOperation::Kind::FillPath);
    EXPECT_EQ(painted, 1);
    ASSERT_TRUE(hoverFill);
    EXPECT_DOUBLE_EQ(hoverFill->color->blueComponent(), 2 / 255.0);

    // Back in the normal state the drawer would run again if it were still set, and painted would
    // reach 2. A count of 1 together with a fill shows that it is gone.
    button->setHovered(false);
    button->cleanUp();
    EXPECT_TRUE(firstOf(draw(), ui::DrawOperation::Kind::FillPath)) << "clean-up drops the drawer";
    EXPECT_EQ(painted, 1);
}

// A border colour alone draws a one-point border; each state may have its own.
TEST_F(VMButtonTest, TheBorderTakesTheColourOfTheState)
{
    button->setBorderColor(VMColor::colorWithRGBString("000010"));
    button->setHoverBorderColor(VMColor::colorWithRGBString("000011"));
    button->setDisableBorderColor(VMColor::colorWithRGBString("000012"));
    struct Case {
        const char* name;
        bool enabled, pressed, hovered;
        int blue;
    };
    // The colours differ in blue only, as in the fixture: 0x10 is 16/255. Disabled comes before
    // hovered, so the last row expects 0x12 although a hover colour is set.
    const Case cases[] = {
        { "normal", true, false, false, 0x10 },
        { "hovered", true, false, true, 0x11 },
        { "pressed: no pressed colour", true, true, false, 0x10 },
        { "disabled while hovered", false, false, true, 0x12 },
    };
    for (const Case& c : cases) {
        button->setEnabled(c.enabled);
        button->setHighlighted(c.pressed);
        button->setHovered(c.hovered);
        auto stroke = firstOf(draw(), ui::DrawOperation::Kind::StrokePath);
        ASSERT_TRUE(stroke) << c.name;
        EXPECT_DOUBLE_EQ(stroke->lineWidth, 1) << c.name;
        EXPECT_DOUBLE_EQ(stroke->color->blueComponent(), c.blue / 255.0) << c.name;
    }
    // A width of 0 that was set on purpose is not the same as one never set: the rows above got
    // one point by default, whereas this turns the border off even though its colours remain.
    button->setBorderWidth(0);
    EXPECT_FALSE(firstOf(draw(), ui::DrawOperation::Kind::StrokePath)) << "width 0: no border";
}

// Image above the title: the image and the 17-point title row centred
// together, the image centred horizontally.
TEST_F(VMButtonTest, IconButtonFitsAndDrawsItsIconRightOfTheTitleWithItsThreeMargins)
{
    auto more = VMIconButton::create(ui::Rect(0, 0, 65, 20));
    more->setTitle("Record");
    more->setIcon(normal);
    // The three margins are left, centre and right: 8 before the title, 5 between title and icon,
    // 9 after the icon.
    more->setMarginsLeft(8, 5, 9);
    EXPECT_EQ(more->imagePosition(), ui::ImagePosition::ImageRight);
    EXPECT_EQ(more->icon(), normal);
    more->widthToFit();
    // The sum is 81 and becomes the button's width, so the drawing below fills it exactly: title
    // from 8 to 47, icon from 52 to 72, then the right margin of 9.
    EXPECT_DOUBLE_EQ(more->frame().size.width, 8 + 39 + 5 + 20 + 9);
    auto ops = draw(more);
    auto image = firstOf(ops, ui::DrawOperation::Kind::DrawImage);
    auto text = firstOf(ops, ui::DrawOperation::Kind::DrawText);
    ASSERT_TRUE(image);
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->rect.origin.x, 8);
    EXPECT_DOUBLE_EQ(image->rect.origin.x, 8 + 39 + 5) << "the centre margin between title and icon";
}

TEST_F(VMButtonTest, ImageAboveDrawsTheImageOverTheTitleRow)
{
    button->setTitle("Chat");
    button->setImagePosition(ui::ImagePosition::ImageAbove);
    auto ops = draw();
    auto image = firstOf(ops, ui::DrawOperation::Kind::DrawImage);
    auto text = firstOf(ops, ui::DrawOperation::Kind::DrawText);
    ASSERT_TRUE(image);
    ASSERT_TRUE(text);
    // Image and title together are 10 + 17 = 27 high, so the block starts at (40 - 27) / 2 = 6.5
    // and the title follows at 16.5. The y axis runs downwards here. The image is centred at (80 -
    // 20) / 2 = 30, while the title's row spans the full width.
    EXPECT_EQ(image->rect, ui::Rect(30, 6.5, 20, 10));
    EXPECT_EQ(text->rect, ui::Rect(0, 16.5, 80, 17));
}

TEST_F(VMButtonTest, TrackingButtonHoveredFollowsThePointerUntilCleanUp)
{
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    window->makeKeyAndOrderFront();
    auto tracking = VPTrackingButton::create(ui::Rect(50, 50, 100, 40));
    window->contentView()->addSubview(tracking);
    // Black and white make the red component enough to tell the states apart: 0 for normal, 1 for
    // hovered.
    tracking->setNormalBackgroundColor(NSColorRGB(0, 0, 0));
    tracking->setHoverBackgroundColor(NSColorRGB(255, 255, 255));

    sendMouse(window, ui::EventType::MouseMoved, ui::Point(100, 70));
    EXPECT_TRUE(tracking->hovered());
    EXPECT_DOUBLE_EQ(tracking->getDisplayBgColor()->redComponent(), 1);
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(300, 250));
    EXPECT_FALSE(tracking->hovered());

    tracking->cleanUp();
    // The pointer returns to the very point that turned hovering on before, inside x 50 to 150 and
    // y 50 to 90, so only the clean-up can account for the different result.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(100, 70));
    EXPECT_FALSE(tracking->hovered()) << "a cleaned-up button tracks no more";
}

TEST_F(VMButtonTest, LeftIconButtonDrawsItsArrowInTheStatesIconColour)
{
    auto arrow = VMBOLeftIconButton::create(ui::Rect(0, 0, 60, 90), VMBOIconType::ArrowLeft);
    arrow->setIconColor(ui::Color::colorWithDeviceRed(0.18, 0.73, 1.0, 1.0));
    arrow->setPressIconColor(ui::Color::whiteColor());
    arrow->setDisableIconColor(ui::Color::colorWithDeviceRed(0.5, 0.5, 0.5, 1.0));
    struct Case {
        const char* name;
        bool enabled, pressed, hovered;
        ui::ColorRef icon;
    };
    // The icon colour follows the same rule as the other looks: pressed and disabled use their
    // own, and hovered, which has none, uses the normal one.
    const Case cases[] = {
        { "normal", true, false, false, ui::Color::colorWithDeviceRed(0.18, 0.73, 1.0, 1.0) },
        { "hovered: no hover colour", true, false, true, ui::Color::colorWithDeviceRed(0.18, 0.73, 1.0, 1.0) },
        { "pressed", true, true, false, ui::Color::whiteColor() },
        { "disabled", false, false, false, ui::Color::colorWithDeviceRed(0.5, 0.5, 0.5, 1.0) },
    };
    for (const Case& c : cases) {
        arrow->setEnabled(c.enabled);
        arrow->setHighlighted(c.pressed);
        arrow->setHovered(c.hovered);
        auto stroke = firstOf(draw(arrow), ui::DrawOperation::Kind::StrokePath);
        ASSERT_TRUE(stroke) << c.name;
        EXPECT_TRUE(stroke->color->isEqualToColor(*c.icon)) << c.name;
        // Without a title the arrow is centred; pointing left, its tip is its leftmost point.
        EXPECT_EQ(stroke->path->bounds(), ui::Rect(26, 38, 8, 14)) << c.name;
        // The arrow is 8 by 14, centred at (60 - 8) / 2 = 26 and (90 - 14) / 2 = 38. Element 1,
        // the point after the start, is the tip; its x equals the left edge of the bounds, so the
        // arrow points left.
        EXPECT_DOUBLE_EQ(stroke->path->elements()[1].points[0].x, 26) << c.name;
    }
}

TEST_F(VMButtonTest, LeftIconButtonPutsItsTitleBesideTheIcon)
{
    auto share = VMBOLeftIconButton::create(ui::Rect(0, 0, 100, 20), VMBOIconType::ArrowRight);
    share->setIconColor(ui::Color::whiteColor());
    share->setTitle("Share");
    share->setNormalTitleColor(ui::Color::whiteColor());
    share->setLeftMargin(4);
    share->setRightMargin(10);
    auto ops = draw(share);
    auto stroke = firstOf(ops, ui::DrawOperation::Kind::StrokePath);
    auto text = firstOf(ops, ui::DrawOperation::Kind::DrawText);
    ASSERT_TRUE(stroke);
    ASSERT_TRUE(text);
    // With a title the arrow moves from the centre to the left margin, at x = 4, and stays centred
    // vertically at (20 - 14) / 2 = 3.
    EXPECT_EQ(stroke->path->bounds(), ui::Rect(4, 3, 8, 14));
    // The title starts at 18, after the margin, the arrow and a gap of 6, and ends 10 before the
    // right edge, which leaves it 72 points. Its row is centred at (20 - 17) / 2 = 1.5.
    EXPECT_EQ(text->rect, ui::Rect(4 + 8 + 6, 1.5, 100 - 18 - 10, 17));
}

TEST_F(VMButtonTest, ImageButtonAndChatButtonComeWithTheirLook)
{
    auto images = VMIMImageButton::create(ui::Rect(0, 0, 20, 20));
    images->setImages(normal, hover, nullptr);
    EXPECT_EQ(images->imagePosition(), ui::ImagePosition::ImageOnly);
    EXPECT_EQ(images->getDisplayImage(), normal);
    images->setHovered(true);
    EXPECT_EQ(images->getDisplayImage(), hover);
    images->setHighlighted(true);
    // The button is still hovered here, and the missing pressed image gives way to the hover
    // image. The background colours tested above behave differently and skip hover for normal.
    EXPECT_EQ(images->getDisplayImage(), hover) << "no pressed image: the state before wins";

    auto join = VMAnotherChatButton::create(ui::Rect(0, 0, 80, 30));
    EXPECT_EQ(join->buttonStyle(), VMButton::kStyleRounded);
    EXPECT_TRUE(join->getDisplayBgColor()->isEqualToColor(*NSColorRGB(14, 114, 237)));
    // Disabling swaps the blue background for grey, while the title stays white in that state.
    join->setEnabled(false);
    EXPECT_TRUE(join->getDisplayBgColor()->isEqualToColor(*NSColorRGB(191, 191, 191)));
    EXPECT_TRUE(join->getDisplayTitleColor()->isEqualToColor(*ui::Color::whiteColor()));
}

// The blue button's square style drops its rounded corners, and can take them back.
TEST_F(VMButtonTest, TheBlueButtonsSquareStyleDropsTheRoundedCorners)
{
    auto add = VMAnotherChatButton::create(ui::Rect(0, 0, 80, 30));
    EXPECT_FALSE(add->isSquare());
    EXPECT_EQ(add->cornerRadius(), VMAnotherChatButton::kCornerRadius);
    add->setIsSquare(true);
    EXPECT_TRUE(add->isSquare());
    // The square style works through the corner radius itself, so code that reads cornerRadius()
    // sees 0 while it is on.
    EXPECT_EQ(add->cornerRadius(), 0);
    add->setIsSquare(false);
    EXPECT_EQ(add->cornerRadius(), VMAnotherChatButton::kCornerRadius);
}

} // namespace
