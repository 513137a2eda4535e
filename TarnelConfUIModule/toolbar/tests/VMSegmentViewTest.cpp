/*
 * Checks a row of segments: how the row places and sizes its items, finds them by tag, and how an
 * item draws according to its place in the row. Items are added to the view as subviews, and
 * adding, inserting, removing or retitling one lays the row out again from the left. Several tests
 * therefore set a false width of 999 first: if it survives a call, no layout took place. The
 * drawing tests record the operations of a single item and compare their kinds, paths and
 * rectangles.
 */
#include "toolbar/topbar/VMSegmentView.h"

#include <gtest/gtest.h>

#include "toolbar/topbar/VMSegmentItem.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

// Fixture with fixed text metrics and small helpers that build items and read back the row's
// places, tags and drawing.
class VMSegmentViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // Expected title widths are counted at 6.5 points a character, so they hold only with this
        // metric and not with the measures of a real font.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // The border and normal background colours are set so that an item in a row has something to
    // stroke and fill. Hover, selection and disabled colours are left to the tests.
    static std::shared_ptr<VMSegmentItem> item(long tag, double width, double height = 24)
    {
        auto made = VMSegmentItem::create(ui::Rect(0, 0, width, height));
        made->setTag(tag);
        made->setBorderColor(ui::Color::grayColor());
        made->setNormalBackgroundColor(ui::Color::blackColor());
        return made;
    }
    // Places are read in subview order, which the tests take to be the order of the segments from
    // left to right.
    static std::vector<double> xs(const VMSegmentView& view)
    {
        std::vector<double> result;
        for (const auto& sub : view.subviews())
            result.push_back(sub->frame().origin.x);
        return result;
    }
    static std::vector<long> tags(const VMSegmentView& view)
    {
        std::vector<long> result;
        for (const auto& sub : view.subviews())
            result.push_back(sub->tag());
        return result;
    }
    // A fresh context for each call keeps earlier drawing out of the result, and only the
    // operations recorded for this item are returned.
    static std::vector<ui::DrawOperation> draw(const std::shared_ptr<VMSegmentItem>& item)
    {
        ui::GraphicsContext context;
        item->displayInContext(context);
        return context.operationsOf(item.get());
    }
};

TEST_F(VMSegmentViewTest, SizesItselfToItsItemsWithOnePointGaps)
{
    auto view = VMSegmentView::create();
    EXPECT_EQ(view->frame(), ui::Rect(0, 0, 50, 30));
    EXPECT_DOUBLE_EQ(view->getNeededWidth(), 50);
    view->relayout();
    EXPECT_DOUBLE_EQ(view->frame().size.width, 50) << "an empty view keeps 50";

    // The origin is moved before the items arrive, so that the layout they cause can be seen to
    // leave it alone.
    view->setFrameOrigin(ui::Point(7, 9));
    view->addItem(item(1, 45));
    view->addItem(item(2, 15));
    // The width is 45 + 1 + 15 = 61: the gap lies between items only, with none after the last.
    // The second item thus starts at 46.
    EXPECT_EQ(view->frame(), ui::Rect(7, 9, 61, 30)) << "origin and height kept";
    EXPECT_EQ(xs(*view), (std::vector<double> { 0, 46 }));
    EXPECT_EQ(view->getSegmentCount(), 2);
}

TEST_F(VMSegmentViewTest, ATagAlreadyPresentChangesNothing)
{
    auto view = VMSegmentView::create();
    view->addItem(item(1, 45));
    view->setFrameSize(ui::Size(999, 30)); // a relayout would undo this
    view->addItem(item(1, 20));
    // The duplicate check goes by tag, as these are new items with a different width that merely
    // share tag 1.
    view->insetItem(item(1, 20), 0);
    view->addItem(nullptr);
    EXPECT_EQ(view->getSegmentCount(), 1);
    EXPECT_DOUBLE_EQ(view->frame().size.width, 999) << "nothing laid out";
}

TEST_F(VMSegmentViewTest, InsertingPlacesTheItemByIndex)
{
    struct Case {
        int index;
        std::vector<long> order;
    };
    // Three items 1, 2, 3; item 9 is inserted.
    const Case cases[] = {
        { 0, { 9, 1, 2, 3 } },
        { 1, { 1, 9, 2, 3 } },
        { 2, { 1, 2, 3, 9 } }, // count - 1 appends
        { 3, { 1, 2, 3, 9 } },
        { 17, { 1, 2, 3, 9 } },
        { -1, { 1, 2, 3, 9 } }, // a negative index appends rather than reading before the first item
    };
    // Every index gets a row of its own, since an insertion would otherwise change the count the
    // next case relies on.
    for (const Case& c : cases) {
        auto view = VMSegmentView::create();
        for (long tag : { 1, 2, 3 })
            view->addItem(item(tag, 10));
        view->insetItem(item(9, 10), c.index);
        EXPECT_EQ(tags(*view), c.order) << "index " << c.index;
        // Four items 10 wide with gaps of 1 start at multiples of 11, wherever the new one went
        // in.
        EXPECT_EQ(xs(*view), (std::vector<double> { 0, 11, 22, 33 })) << "index " << c.index;
    }
}

TEST_F(VMSegmentViewTest, LooksItemsUpAndRemovesThemByTag)
{
    auto view = VMSegmentView::create();
    auto first = item(1, 45);
    auto second = item(2, 15);
    view->addItem(first);
    view->addItem(second);
    EXPECT_EQ(view->itemWithTag(2), second);
    EXPECT_EQ(view->itemWithTag(5), nullptr);
    EXPECT_EQ(view->indexForItem(second.get()), 1);
    // The two lookups differ: the index is found by the identity of the item, while existence is
    // judged by its tag. An item that was never added can therefore exist and still have index -1.
    auto foreign = item(2, 15);
    EXPECT_EQ(view->indexForItem(foreign.get()), -1) << "same tag, not an item of this view";
    EXPECT_EQ(view->indexForItem(nullptr), -1);
    EXPECT_TRUE(view->isItemExisted(foreign.get()));
    EXPECT_FALSE(view->isItemExisted(nullptr));

    view->removeItemWithTag(1);
    EXPECT_EQ(view->getSegmentCount(), 1);
    // The gap goes with the removed item, and the remaining one moves from 46 to 0.
    EXPECT_EQ(view->frame().size.width, 15);
    EXPECT_EQ(second->frame().origin.x, 0);
}

TEST_F(VMSegmentViewTest, ChangesTitlesAndSelectionOnlyWhenTheyDiffer)
{
    auto view = VMSegmentView::create();
    auto text = item(1, 45);
    text->setTitle("Original Sound");
    view->addItem(text);
    view->addItem(item(2, 15));

    view->setFrameSize(ui::Size(999, 30));
    view->changeTitle("Original Sound", 1);
    view->changeTitle("", 1);
    view->changeTitle("On", 7);
    EXPECT_DOUBLE_EQ(view->frame().size.width, 999) << "no relayout for the same, an empty or an unknown title";

    view->changeTitle("Turn off Original Sound", 1);
    EXPECT_EQ(text->title(), "Turn off Original Sound");
    // 23 * 6.5 = 149.5, which becomes 150. The item grows from its initial 45, and the row follows
    // to 166.
    EXPECT_DOUBLE_EQ(text->frame().size.width, 150) << "23 characters of 6.5, rounded up";
    EXPECT_DOUBLE_EQ(view->frame().size.width, 150 + 1 + 15);

    // The title change may have left the item marked for redrawing, so the mark is cleared to let
    // the next check see only what the selection call does.
    text->setNeedsDisplay(false);
    view->changeSelectStatus(false, 1);
    EXPECT_FALSE(text->needsDisplay()) << "already not selected";
    view->changeSelectStatus(true, 1);
    EXPECT_TRUE(text->isSelected());
    EXPECT_TRUE(text->needsDisplay());
}

TEST_F(VMSegmentViewTest, CleanUpTakesEveryItemOutWithoutItsAction)
{
    auto view = VMSegmentView::create();
    auto first = item(1, 45);
    int clicks = 0;
    first->setAction([&](ui::Control&) { ++clicks; });
    view->addItem(first);
    view->addItem(item(2, 15));
    view->cleanUp();
    EXPECT_EQ(view->getSegmentCount(), 0);
    // The local pointer keeps the item alive after its removal. The click then shows that the item
    // has lost its action, not just its place in the row.
    first->performClick();
    EXPECT_EQ(clicks, 0);
}

TEST_F(VMSegmentViewTest, ItemsDrawTheirPartOfTheRowsShape)
{
    auto view = VMSegmentView::create();
    auto items = { item(1, 40), item(2, 30), item(3, 20) };
    for (const auto& each : items)
        view->addItem(each);

    auto middle = draw(view->itemWithTag(2));
    // Without a title or an image an item draws just its background, the fill first and the border
    // over it.
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0].kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_EQ(middle[1].kind, ui::DrawOperation::Kind::StrokePath);
    const auto& elements = middle[1].path->elements();
    ASSERT_EQ(elements.size(), 4u) << "(0,0) (w,0) (w,h) (0,h), open: the left edge is not stroked";
    // Points are in the item's own coordinates: the middle item sits at x 41 in the row, yet its
    // path begins at 0.
    EXPECT_EQ(elements[0].points[0], ui::Point(0, 0));
    EXPECT_EQ(elements[3].points[0], ui::Point(0, 24));
    EXPECT_NE(elements.back().type, ui::BezierPath::ElementType::ClosePath);

    auto first = draw(view->itemWithTag(1));
    // The first item's path is closed, so its left edge is stroked too, unlike those of the items
    // after it.
    EXPECT_EQ(first[1].path->elements().back().type, ui::BezierPath::ElementType::ClosePath);
    auto last = draw(view->itemWithTag(3));
    EXPECT_EQ(last[1].path->elements().front().points[0], ui::Point(0, 0));
    EXPECT_NE(last[1].path->elements().back().type, ui::BezierPath::ElementType::ClosePath);

    auto alone = VMSegmentView::create();
    auto single = item(5, 30);
    alone->addItem(single);
    auto rounded = draw(single);
    // An only item is both ends of the row at once and gets a rounded rectangle with a radius of 4
    // instead of a path of straight edges.
    ASSERT_TRUE(rounded[0].path->shape().has_value());
    EXPECT_DOUBLE_EQ(rounded[0].path->shape()->xRadius, 4);

    // This item has the same colours as the others, so the missing row alone accounts for the
    // empty drawing.
    auto outside = item(6, 30);
    EXPECT_TRUE(draw(outside).empty()) << "no segment view, no background";
}

TEST_F(VMSegmentViewTest, TheBackgroundFollowsTheItemsState)
{
    // No row is needed here, because the colour is chosen from the item's own state.
    auto segment = item(1, 30);
    segment->setHoverBackgroundColor(ui::Color::blueColor());
    segment->setSelectBackgroundColor(ui::Color::greenColor());
    segment->setSelected(true);
    segment->setHovered(true);
    EXPECT_EQ(segment->getDisplayBgColor(), segment->hoverBackgroundColor()) << "hover before selection";
    segment->setHovered(false);
    EXPECT_EQ(segment->getDisplayBgColor(), segment->selectBackgroundColor());
    // The item is still selected, so this shows that being disabled outranks selection. The normal
    // background colour set by the helper is not used as a substitute either.
    segment->setEnabled(false);
    EXPECT_EQ(segment->getDisplayBgColor(), nullptr) << "no disabled colour and no background colour";
}

TEST_F(VMSegmentViewTest, TitleWithTheImageOnItsRight)
{
    auto view = VMSegmentView::create();
    auto segment = item(1, 100, 30);
    segment->setTitle("Mic");
    segment->setNormalTitleColor(ui::Color::whiteColor());
    segment->setNormalImage(ui::Image::imageWithSize(ui::Size(8, 6)));
    segment->setImagePosition(ui::ImagePosition::ImageRight);
    view->addItem(segment);
    auto ops = draw(segment);
    // Fill and stroke come first, then the text and the image, hence the indexes 2 and 3 below.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[2].kind, ui::DrawOperation::Kind::DrawText);
    // Three characters of 6.5 give the width 19.5, and a text 17 high is centred in 30 at (30 -
    // 17) / 2 = 6.5.
    EXPECT_EQ(ops[2].rect, ui::Rect(12, 6.5, 19.5, 17));
    EXPECT_EQ(ops[2].attributes["alignment"].intValue(), static_cast<int>(ui::TextAlignment::Center));
    EXPECT_EQ(ops[2].attributes["lineBreakMode"].intValue(),
              static_cast<int>(ui::LineBreakMode::ByTruncatingMiddle));
    EXPECT_EQ(ops[3].kind, ui::DrawOperation::Kind::DrawImage);
    // The image starts 10 points after the text, at 41.5, and is centred at (30 - 6) / 2 = 12.
    EXPECT_EQ(ops[3].rect, ui::Rect(12 + 19.5 + 10, 12, 8, 6));

    segment->setTitle("");
    ops = draw(segment);
    // With no title the image takes the left inset of 12 itself, with neither text width nor gap
    // before it.
    EXPECT_EQ(ops.back().rect.origin, ui::Point(12, 12));
}

} // namespace
