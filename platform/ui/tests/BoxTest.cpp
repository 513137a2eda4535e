/*
 * Checks where a box puts its border, title and content view, how a custom box draws itself, and
 * what replacing the content view does. Each test starts from the same 200 by 100 box with a
 * 12-point title band, so the expected rectangles can be worked out by hand. SetUp picks the fixed
 * text metric before making the box, which keeps the band's height independent of real fonts.
 */
#include "ui/Box.h"

#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class BoxTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        box = Box::create({ 0, 0, 200, 100 });
        box->setTitleFont(Font::systemFontOfSize(10)); // a 12-point title band
    }
    BoxRef box;
};

TEST_F(BoxTest, ContentFillsTheInsideLessTitleBorderAndMargins)
{
    struct Case {
        TitlePosition position;
        Rect content;
    };
    // Without a title, 6 points go on every side: 200 - 12 = 188 and 100 - 12 = 88. A title takes
    // 12 more from the height, leaving 76, and at the bottom it also lifts the content from 6 to
    // 18.
    const Case cases[] = {
        { TitlePosition::NoTitle, { 6, 6, 188, 88 } },
        { TitlePosition::AtTop, { 6, 6, 188, 76 } },     // half the band above the border, half inside
        { TitlePosition::AboveTop, { 6, 6, 188, 76 } },  // the whole band above the border
        { TitlePosition::BelowTop, { 6, 6, 188, 76 } },  // the whole band inside
        { TitlePosition::AtBottom, { 6, 18, 188, 76 } },
    };
    for (const auto& c : cases) {
        box->setTitlePosition(c.position);
        EXPECT_EQ(box->contentView()->frame(), c.content) << static_cast<int>(c.position);
    }
    box->setTitlePosition(TitlePosition::AboveTop);
    // The border gives up the band's height, 100 - 12 = 88, and the title starts where the border
    // ends.
    EXPECT_EQ(box->borderRect(), (Rect { 0, 0, 200, 88 }));
    EXPECT_EQ(box->titleRect(), (Rect { 0, 88, 200, 12 }));
}

TEST_F(BoxTest, CustomBoxUsesItsBorderWidthAndFollowsResizes)
{
    box->setBoxType(BoxType::Custom);
    box->setTitlePosition(TitlePosition::NoTitle);
    box->setBorderWidth(3);
    box->setContentViewMargins({ 0, 0 });
    EXPECT_EQ(box->contentView()->frame(), (Rect { 3, 3, 194, 94 }));
    box->setFrameSize({ 300, 150 });
    EXPECT_EQ(box->contentView()->frame(), (Rect { 3, 3, 294, 144 }));

    box->setFrameFromContentFrame({ 10, 10, 100, 50 });
    // The reverse calculation adds the 3-point border on each side: 10 - 3 = 7, 100 + 6 = 106 and
    // 50 + 6 = 56.
    EXPECT_EQ(box->frame(), (Rect { 7, 7, 106, 56 }));
}

TEST_F(BoxTest, CustomBoxDrawsItsFillAndBorder)
{
    box->setBoxType(BoxType::Custom);
    box->setTitlePosition(TitlePosition::NoTitle);
    box->setFillColor(Color::redColor());
    box->setBorderColor(Color::blueColor());
    box->setBorderWidth(2);
    GraphicsContext context;
    box->displayInContext(context);
    auto drawn = context.operationsOf(box.get());
    ASSERT_EQ(drawn.size(), 2u);
    // The fill comes first so that the border is stroked on top of it.
    EXPECT_EQ(drawn[0].kind, DrawOperation::Kind::FillPath);
    EXPECT_TRUE(drawn[0].color->isEqualToColor(*Color::redColor()));
    EXPECT_EQ(drawn[1].kind, DrawOperation::Kind::StrokeRect);
    EXPECT_EQ(drawn[1].lineWidth, 2);
}

TEST_F(BoxTest, ReplacingTheContentView)
{
    auto old = box->contentView();
    auto fresh = View::create();
    box->setContentView(fresh);
    EXPECT_EQ(old->superview(), nullptr);
    EXPECT_EQ(fresh->superview(), box);
    EXPECT_EQ(fresh->frame(), box->contentRect());
    box->setContentView(nullptr); // a box always has content
    EXPECT_EQ(box->contentView(), fresh);
}

} // namespace
} // namespace ui
