#include "sim/SimShareFrame.h"

#include <gtest/gtest.h>

#include <vector>

#include "sim/SimVideoFrame.h"
#include "ui/GraphicsContext.h"

namespace sim {
namespace {

// Drawing goes to whichever context is current, so the scope makes a recording one current around
// drawRect. The list is returned by value because the context ends with this function.
std::vector<ui::DrawOperation> drawingOf(SimShareFrame& frame)
{
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    frame.drawRect(frame.bounds());
    return context.operations();
}

TEST(SimShareFrameTest, AFrameFillsItsViewBelowItsContentAndKeepsToOneFramePerView)
{
    auto host = ui::View::create({ 0, 0, 400, 300 });
    auto label = ui::View::create({ 0, 0, 400, 20 });
    host->addSubview(label);
    auto frame = SimShareFrame::showIn(*host, 7, "Ann Lee");
    ASSERT_TRUE(frame);
    EXPECT_EQ(host->subviews().front(), frame) << "drawn below the view's own content";
    EXPECT_EQ(SimShareFrame::showIn(*host, 8, "Bo Ek", { 800, 600 }), frame);
    EXPECT_EQ(frame->userId(), 8u);
    EXPECT_EQ(frame->caption(), "Bo Ek's screen");
    EXPECT_EQ(frame->contentSize(), (ui::Size { 800, 600 }));
    // Only the host is resized; the frame has to follow by itself.
    host->setFrameSize({ 800, 450 });
    EXPECT_EQ(frame->frame(), (ui::Rect { 0, 0, 800, 450 }));
    EXPECT_FALSE(SimVideoFrame::findIn(*host)) << "a share is no video";
    SimShareFrame::removeFrom(*host);
    EXPECT_FALSE(SimShareFrame::findIn(*host));
    // Only the label is left: removal takes out the frame and nothing else.
    EXPECT_EQ(host->subviews().size(), 1u);
}

TEST(SimShareFrameTest, TheSharedScreenKeepsTheContentsShapeCentredInTheView)
{
    struct Case {
        ui::Rect area;
        ui::Size content;
        // When false the content keeps its own size with its top left corner on the area's. Since
        // y grows upwards, y is the area's y plus its height less the content's height: 0 + 300 -
        // 1080 = -780, and 20 + 300 - 100 = 220.
        bool fitted;
        ui::Rect screen;
    };
    // Fitting uses the smaller of the two scales and centres the rest. For 1920 x 1080 in 400 x
    // 300 that is 400 / 1920, which gives a height of 225 and (300 - 225) / 2 = 37.5 below. For
    // 600 x 900 it is 300 / 900, which gives a width of 200 and (400 - 200) / 2 = 100 at the left.
    const Case cases[] = {
        { { 0, 0, 400, 300 }, { 1920, 1080 }, true, { 0, 37.5, 400, 225 } },    // wider: bars above and below
        { { 0, 0, 400, 300 }, { 600, 900 }, true, { 100, 0, 200, 300 } },        // taller: bars left and right
        { { 10, 20, 320, 180 }, { 1920, 1080 }, true, { 10, 20, 320, 180 } },   // the same shape
        { { 0, 0, 400, 300 }, { 0, 0 }, true, { 0, 0, 400, 300 } },             // size unknown: all of it
        { { 0, 0, 0, 0 }, { 1920, 1080 }, true, { 0, 0, 0, 0 } },               // no room
        { { 0, 0, 400, 300 }, { 1920, 1080 }, false, { 0, -780, 1920, 1080 } },  // own size from the top left
        { { 10, 20, 400, 300 }, { 200, 100 }, false, { 10, 220, 200, 100 } },    // smaller than the view
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimShareFrame::screenRect(c.area, c.content, c.fitted), c.screen)
            << c.content.width << " x " << c.content.height << (c.fitted ? " fitted" : "");
}

TEST(SimShareFrameTest, AFrameDrawsTheScreenAWindowCaptionedWithTheSharerAndAPointer)
{
    auto host = ui::View::create({ 0, 0, 400, 300 });
    auto frame = SimShareFrame::showIn(*host, 7, "Ann Lee");
    const auto drawn = drawingOf(*frame);
    // Has to stop the test, as the checks below index into the list.
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(drawn.front().rect, frame->bounds()) << "black bars first";
    EXPECT_EQ(drawn[1].rect, SimShareFrame::screenRect(frame->bounds(), SimShareFrame::kDefaultContentSize));
    bool captioned = false, barInColour = false;
    for (const auto& operation : drawn) {
        captioned = captioned || (operation.kind == ui::DrawOperation::Kind::DrawText && operation.text == "Ann Lee's screen");
        // An operation may carry no colour, so that is tested before the comparison.
        barInColour = barInColour || (operation.color && operation.color->isEqualToColor(*SimVideoFrame::colorOfUser(7)));
    }
    EXPECT_TRUE(captioned);
    EXPECT_TRUE(barInColour) << "the title bar in the sharer's colour";
    EXPECT_EQ(drawn.back().kind, ui::DrawOperation::Kind::FillPath) << "the pointer on top";
    EXPECT_EQ(SimShareFrame::captionOf(""), "Shared screen");

    frame->setFitted(false);
    const auto ownSize = drawingOf(*frame);
    ASSERT_GE(ownSize.size(), 3u);
    EXPECT_EQ(ownSize[0].kind, ui::DrawOperation::Kind::Clip) << "a share at its own size is cut off at the view";
    // The clip comes first, which moves the screen from index 1 to index 2. Its y is 300 - 1080 =
    // -780 for the default content size.
    EXPECT_EQ(ownSize[2].rect, (ui::Rect { 0, -780, 1920, 1080 }));
}

} // namespace
} // namespace sim
