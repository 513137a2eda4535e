// The image-drawn button cell, the three-part view and the pointing-hand text view.
#include <gtest/gtest.h>

#include "mainwindow/controls/VPButtonCell.h"
#include "mainwindow/controls/VPNSTextView.h"
#include "mainwindow/controls/VPThreePartView.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/TextMeasurer.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace mainwindow::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// Draws the view into a fresh context and keeps the operations of one kind recorded for that view,
// in drawing order. Operations recorded for other views are left out. The result holds copies, so
// it can be used after the context is gone.
std::vector<ui::DrawOperation> drawn(ui::View& view, Kind kind)
{
    ui::GraphicsContext context;
    view.displayInContext(context);
    std::vector<ui::DrawOperation> kept;
    for (const auto& op : context.operationsOf(&view))
        if (op.kind == kind)
            kept.push_back(op);
    return kept;
}

class CustomControlsTest : public ptui::test::PreMeetingTest {
protected:
    // The cell must be declared before the button, since members are initialised in this order and
    // the button is built around the cell.
    std::shared_ptr<VPButtonCell> cell = VPButtonCell::create();
    std::shared_ptr<ui::CellButton> button = ui::CellButton::create(ui::Rect(0, 0, 120, 30), cell);
    ui::ImageRef background = ui::Image::imageWithSize(ui::Size(120, 30));
    ui::ImageRef pressedBackground = ui::Image::imageWithSize(ui::Size(120, 30));
};

TEST_F(CustomControlsTest, ACellPutsItsImageLeftOnASquareBezel)
{
    EXPECT_EQ(cell->imagePosition(), ui::ImagePosition::ImageLeft);
    EXPECT_EQ(cell->bezelStyle(), ui::BezelStyle::RegularSquare);
}

TEST_F(CustomControlsTest, ACellWithoutABackgroundImageDrawsNoBezel)
{
    // With a title set the button has something to draw, so the empty lists below show that the
    // bezel is missing and not that the button is blank.
    button->setTitle("Copy");
    EXPECT_TRUE(drawn(*button, Kind::FillPath).empty());
    EXPECT_TRUE(drawn(*button, Kind::DrawImage).empty());
    EXPECT_TRUE(drawn(*button, Kind::StrokePath).empty());
}

TEST_F(CustomControlsTest, TheBezelIsTheBackgroundImageOrTheHighlightedOneWhilePressed)
{
    struct Case {
        bool highlighted;
        bool withPressedImage;
        ui::ImageRef expected;
    };
    cell->setBackgroundImage(background);
    // The third case is pressed without a pressed image and falls back to the normal background.
    for (const Case& c : { Case { false, true, background }, Case { true, true, pressedBackground },
                           Case { true, false, background } }) {
        // The cell is shared by all three cases, so the pressed image is set each time, and null
        // takes away the one from the case before.
        cell->setHilightedBackgoundImage(c.withPressedImage ? pressedBackground : nullptr);
        button->highlight(c.highlighted);
        const auto images = drawn(*button, Kind::DrawImage);
        ASSERT_EQ(images.size(), 1u);
        // Both backgrounds are 120 by 30, so the image itself is compared; the rectangle could not
        // tell them apart.
        EXPECT_EQ(images[0].image, c.expected);
        EXPECT_EQ(images[0].rect, button->bounds());
    }
}

TEST_F(CustomControlsTest, TheImageIsTheHighlightedOneWhilePressed)
{
    auto icon = ui::Image::imageWithSize(ui::Size(16, 16));
    auto pressedIcon = ui::Image::imageWithSize(ui::Size(16, 16));
    button->setImage(icon);
    cell->setHilightedImage(pressedIcon);
    // No background image is set here, so the icon is the first image drawn.
    EXPECT_EQ(drawn(*button, Kind::DrawImage).at(0).image, icon);
    button->highlight(true);
    EXPECT_EQ(drawn(*button, Kind::DrawImage).at(0).image, pressedIcon);
}

TEST_F(CustomControlsTest, TheTitleSitsRightOfTheImageOrCentredInItsColours)
{
    // The size is measured with the button's own font, so the expected positions hold whatever
    // font the platform supplies.
    const ui::Size title = ui::TextMeasurer::shared()->sizeOfString("Copy link", button->font());
    button->setTitle("Copy link");
    // Without an image: centred, a point above the middle, grey.
    auto texts = drawn(*button, Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    // For a title measuring 60 by 14 this gives x = (120 - 60) / 2 = 30, y = (30 - 14) / 2 - 1 = 7
    // and a width of 62. The height is the button's full 30, not the text's.
    EXPECT_EQ(texts[0].rect, ui::Rect((120 - title.width) / 2, (30 - title.height) / 2 - 1, title.width + 2, 30));
    EXPECT_TRUE(texts[0].color->isEqualToColor(*ui::Color::grayColor()));
    // With an image 16 wide: 4 points right of it; highlighted, white.
    button->setImage(ui::Image::imageWithSize(ui::Size(16, 16)));
    button->highlight(true);
    texts = drawn(*button, Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rect.origin, ui::Point(20, (30 - title.height) / 2 - 1));
    EXPECT_TRUE(texts[0].color->isEqualToColor(*ui::Color::whiteColor()));
    // The colours set win.
    cell->setHilightedTitleColor(ui::Color::redColor());
    // The button is still highlighted from the step above, so it is the highlighted title colour
    // that shows.
    EXPECT_TRUE(drawn(*button, Kind::DrawText).at(0).color->isEqualToColor(*ui::Color::redColor()));
}

TEST_F(CustomControlsTest, AThreePartViewDrawsItsCapsAndStretchesTheMiddle)
{
    auto view = VPThreePartView::create(ui::Rect(0, 0, 200, 24));
    view->setLeftImage(ui::Image::imageWithSize(ui::Size(8, 24)));
    view->setMiddleImage(ui::Image::imageWithSize(ui::Size(1, 24)));
    view->setRightImage(ui::Image::imageWithSize(ui::Size(10, 24)));
    const auto images = drawn(*view, Kind::DrawImage);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].rect, ui::Rect(0, 0, 8, 24));
    // The middle image is 1 point wide and is stretched over what the caps leave: 200 - 8 - 10 =
    // 182, starting at x = 8. The right cap then starts at 200 - 10 = 190.
    EXPECT_EQ(images[1].rect, ui::Rect(8, 0, 182, 24));
    EXPECT_EQ(images[2].rect, ui::Rect(190, 0, 10, 24));
    for (const auto& op : images) {
        EXPECT_EQ(op.compositing, ui::CompositingOperation::SourceOver);
        EXPECT_EQ(op.fraction, 1);
        EXPECT_FALSE(op.respectFlipped);
    }
    view->cleanUp();
    // The view still exists and can be drawn after cleanUp, but it no longer draws any image.
    EXPECT_TRUE(drawn(*view, Kind::DrawImage).empty());
}

TEST_F(CustomControlsTest, ATextViewShowsThePointingHandAndNoTextCursor)
{
    auto window = ui::Window::create(ui::Rect(0, 0, 300, 200), 0);
    auto view = VPNSTextView::create(ui::Rect(0, 0, 300, 200));
    view->setString("Open the link");
    window->contentView()->addSubview(view);
    // Has the window work out the view's cursor rectangles again, so the empty list below is the
    // result of a real pass.
    window->invalidateCursorRectsForView(view.get());
    EXPECT_TRUE(view->cursorRects().empty());

    // Starting from the arrow means that a hand seen afterwards came from mouseEntered and was not
    // left over from earlier.
    ui::Cursor::arrowCursor()->set();
    auto enter = ui::Event::enterExitEvent(ui::EventType::MouseEntered, ui::Point(10, 10), 0, nullptr);
    view->mouseEntered(*enter);
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), ui::Cursor::Kind::PointingHand);
    // Moving over the text and leaving keep the hand: no text cursor comes back.
    view->mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(12, 12)));
    // The point (400, 400) lies outside the 300 by 200 view, as it would when the pointer really
    // leaves.
    view->mouseExited(*ui::Event::enterExitEvent(ui::EventType::MouseExited, ui::Point(400, 400), 0, nullptr));
    EXPECT_EQ(ui::Cursor::currentCursor()->kind(), ui::Cursor::Kind::PointingHand);
}

} // namespace
} // namespace mainwindow::test
