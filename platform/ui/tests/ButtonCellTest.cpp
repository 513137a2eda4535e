// Buttons drawn through a cell, and three-part images.
#include "ui/ButtonCell.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/ThreePartImage.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Kind = DrawOperation::Kind;

// A cell that writes down which of its steps ran, and where.
class RecordingCell : public ButtonCell {
public:
    static std::shared_ptr<RecordingCell> create() { return std::shared_ptr<RecordingCell>(new RecordingCell()); }
    void drawBezelWithFrame(const Rect& frame, const Button&) override { steps.push_back({ "bezel", frame }); }
    void drawImage(const ImageRef&, const Rect& frame, const Button&) override { steps.push_back({ "image", frame }); }
    Rect drawTitle(const std::string& title, const Rect& frame, const Button&) override
    {
        steps.push_back({ "title " + title, frame });
        return frame;
    }
    // Step names with their frames, in the order of the calls, so that a test can check both
    // sequence and place. A title step carries its text in the name.
    std::vector<std::pair<std::string, Rect>> steps;
};

class ButtonCellTest : public test::UITest { };

TEST_F(ButtonCellTest, TheButtonDrawsBezelImageAndTitleThroughItsCell)
{
    auto cell = RecordingCell::create();
    auto button = CellButton::create(Rect(0, 0, 100, 30), cell);
    button->setImage(Image::imageWithSize(Size(16, 10)));
    button->setTitle("Open");
    GraphicsContext context;
    button->displayInContext(context);

    // Stops the test here if a step is absent, since the lines below index the list.
    ASSERT_EQ(cell->steps.size(), 3u);
    EXPECT_EQ(cell->steps[0], std::make_pair(std::string("bezel"), Rect(0, 0, 100, 30)));
    // Centred in the height: (30 - 10) / 2 = 10.
    EXPECT_EQ(cell->steps[1], std::make_pair(std::string("image"), Rect(0, 10, 16, 10)));
    // The title begins after the 16-point image and a gap of 4, at 20, and gets the remaining 100
    // - 20 = 80 points.
    EXPECT_EQ(cell->steps[2], std::make_pair(std::string("title Open"), Rect(20, 0, 80, 30)));
}

TEST_F(ButtonCellTest, AnImageOnlyCellDrawsNoTitleAndAPlainCellNoBezelWhenBorderless)
{
    auto button = CellButton::create(Rect(0, 0, 40, 40));
    // The title is set on purpose, so that its absence from the drawing comes from the ImageOnly
    // position and not from an empty string.
    button->setTitle("Hidden");
    button->setImage(Image::imageWithSize(Size(20, 20)));
    button->cell()->setImagePosition(ImagePosition::ImageOnly);
    button->setBordered(false);
    GraphicsContext context;
    button->displayInContext(context);

    const auto ops = context.operationsOf(button.get());
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::DrawImage);
    // A 20-point image centred in a 40-point button leaves (40 - 20) / 2 = 10 on each side.
    EXPECT_EQ(ops[0].rect, Rect(10, 10, 20, 20));
}

TEST_F(ButtonCellTest, ThreePartImagesStretchTheFillBetweenTheCaps)
{
    struct Case {
        Rect frame;
        bool vertical;
        // The rectangles expected for start, fill and end, in drawing order; a part that is not
        // drawn has no entry.
        std::vector<Rect> places;
    };
    auto start = Image::imageWithSize(Size(6, 8));
    auto fill = Image::imageWithSize(Size(1, 1));
    auto end = Image::imageWithSize(Size(4, 2));
    // Caps keep their size along the stretched direction and take the frame's full size across it.
    // In the first case the fill gets 100 - 6 - 4 = 90 points from x = 10 + 6 = 16, and the end
    // cap follows at 106. In the vertical case the caps' heights count instead, 8 and 2, leaving
    // 50 - 10 = 40. In the last, caps of 6 and 4 do not fit into 8, so each gets half.
    for (const Case& c : { Case { Rect(10, 5, 100, 20), false, { Rect(10, 5, 6, 20), Rect(16, 5, 90, 20), Rect(106, 5, 4, 20) } },
                           Case { Rect(0, 0, 30, 50), true, { Rect(0, 0, 30, 8), Rect(0, 8, 30, 40), Rect(0, 48, 30, 2) } },
                           // Caps wider than the frame share it; no fill.
                           Case { Rect(0, 0, 8, 10), false, { Rect(0, 0, 4, 10), Rect(4, 0, 4, 10) } } }) {
        GraphicsContext context;
        drawThreePartImage(context, c.frame, start, fill, end, c.vertical);
        std::vector<Rect> places;
        for (const auto& op : context.operations())
            if (op.kind == Kind::DrawImage)
                places.push_back(op.rect);
        EXPECT_EQ(places, c.places);
    }
}

TEST_F(ButtonCellTest, AMissingPartOfAThreePartImageLeavesItsPlaceEmpty)
{
    GraphicsContext context;
    // Absent caps take up no width, so the fill covers the whole 50 points and is the one
    // operation recorded.
    drawThreePartImage(context, Rect(0, 0, 50, 10), nullptr, Image::imageWithSize(Size(1, 1)), nullptr, false);
    ASSERT_EQ(context.operations().size(), 1u);
    EXPECT_EQ(context.operations()[0].rect, Rect(0, 0, 50, 10));
}

} // namespace
} // namespace ui
