// The transfer stack: its size from its header and views, the scroll view
// that shows the first few of them, the header-only state, and the views
// stacked bottom-up in its unflipped content view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chatlists/VMFileTransmissionStackView.h"
#include "ui/Layer.h"
#include "ui/ScrollView.h"
#include "ui/test/UITest.h"

namespace {

// The default sizes are the numbers the expectations below are built from: rows 300 wide and 40
// high, a header 320 wide and 30 high. A stack width of 320 therefore comes from the header and
// one of 300 from the rows.
class VMFileTransmissionStackViewTest : public ui::test::UITest {
protected:
    static std::vector<ui::ViewRef> rows(size_t count, double height = 40, double width = 300)
    {
        std::vector<ui::ViewRef> made;
        for (size_t i = 0; i < count; ++i)
            made.push_back(ui::View::create(ui::Rect(0, 0, width, height)));
        return made;
    }
    static ui::ViewRef header(double height = 30) { return ui::View::create(ui::Rect(0, 0, 320, height)); }
};

TEST_F(VMFileTransmissionStackViewTest, ItsSizeFollowsTheHeaderAndTheFirstFiveViews)
{
    struct Case {
        const char* what;
        size_t views;
        bool withHeader;
        double width;
        double height;
        double contentHeight;
    };
    // With seven 40-high views the content is 7 * 40 = 280 high, but the stack grows by five of
    // them at most: 5 * 40 = 200, plus the 30 of the header. Three views stay under that limit, so
    // the stack and the content both count 120 for them.
    const Case cases[] = {
        { "seven views under a header", 7, true, 320, 30 + 200, 280 },
        { "three views under a header", 3, true, 320, 30 + 120, 120 },
        { "no views under a header", 0, true, 320, 30, 0 },
        { "seven views alone", 7, false, 300, 200, 280 },
        { "nothing at all", 0, false, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        auto stack = VMFileTransmissionStackView::create(rows(c.views));
        if (c.withHeader)
            stack->setHeaderView(header());
        stack->update();
        EXPECT_EQ(stack->frame().size, ui::Size(c.width, c.height)) << c.what;
        EXPECT_EQ(stack->contentView()->frame().size.height, c.contentHeight) << c.what;
    }
}

TEST_F(VMFileTransmissionStackViewTest, TheScrollViewSitsUnderTheHeaderAndShowsTheTopOfTheList)
{
    auto list = rows(7);
    auto stack = VMFileTransmissionStackView::create(list);
    auto top = header();
    stack->setHeaderView(top);
    stack->update();

    ASSERT_NE(stack->scrollView(), nullptr);
    // The scroll view starts at y 30, right below the 30-high header at y 0, so the stack's own
    // coordinates run downwards while those of its content view run upwards.
    EXPECT_EQ(stack->scrollView()->frame(), ui::Rect(0, 30, 320, 200));
    EXPECT_EQ(stack->scrollView()->documentView(), stack->contentView());
    EXPECT_EQ(top->frame().origin, ui::Point(0, 0));
    EXPECT_EQ(top->superview().get(), stack.get());
    // The first view is the lowest, the last the highest, and the last ones show first.
    EXPECT_EQ(list.front()->frame().origin.y, 0);
    // Six views of 40 lie beneath the last one: 6 * 40 = 240.
    EXPECT_EQ(list.back()->frame().origin.y, 240);
    // The content is 280 high and 200 of it shows, so the visible part starts at 280 - 200 = 80.
    // That leaves the first two views, at y 0 and 40, below the visible edge.
    EXPECT_EQ(stack->scrollView()->documentVisibleRect(), ui::Rect(0, 80, 320, 200));
}

TEST_F(VMFileTransmissionStackViewTest, HeaderOnlyHidesTheListAndFullSizeBringsItBack)
{
    auto list = rows(3);
    auto stack = VMFileTransmissionStackView::create(list);
    stack->setHeaderView(header());
    stack->update();

    stack->zoomToHeaderOnly();
    EXPECT_EQ(stack->status(), 1u);
    EXPECT_EQ(stack->frame().size, ui::Size(320, 30));
    EXPECT_EQ(stack->subviews().size(), 1u) << "only the header";
    // The rows are detached along with the content view's place in the stack, not just hidden;
    // going back to full size has to put them in again.
    EXPECT_EQ(list.front()->superview(), nullptr);

    stack->zoomToFullSize();
    EXPECT_EQ(stack->status(), 0u);
    // 30 for the header plus three rows of 40; the earlier size comes back without another call to
    // update().
    EXPECT_EQ(stack->frame().size, ui::Size(320, 150));
    EXPECT_EQ(list.front()->superview(), stack->contentView());
}

TEST_F(VMFileTransmissionStackViewTest, WithoutScrollingTheContentViewIsItsOwnAndAsWideAsTheWidestView)
{
    auto list = rows(2);
    // One view differs in both directions, so the width must come from the widest view, 420, and
    // the height from the sum 40 + 40 + 25 = 105.
    list.push_back(ui::View::create(ui::Rect(0, 0, 420, 25)));
    auto stack = VMFileTransmissionStackView::create(list);
    stack->setScrollable(false);
    stack->update();

    EXPECT_EQ(stack->scrollView(), nullptr);
    EXPECT_EQ(stack->contentView()->superview().get(), stack.get());
    EXPECT_EQ(stack->frame().size, ui::Size(420, 105));
    EXPECT_EQ(list[2]->frame().origin.y, 80);

    // Updating again places each view once.
    stack->update();
    EXPECT_EQ(stack->contentView()->subviews().size(), 3u);
}

TEST_F(VMFileTransmissionStackViewTest, InsertingAndRemovingLaysOutAgain)
{
    auto list = rows(2);
    auto stack = VMFileTransmissionStackView::create(list);
    auto extra = ui::View::create(ui::Rect(0, 0, 300, 10));
    // Index 0 is the bottom of the stack: the 10-high view goes in there and lifts the former
    // first view to y 10, for a total of 10 + 40 + 40 = 90. No update() is needed, since inserting
    // and removing do the layout themselves.
    stack->insertView(extra, 0);
    EXPECT_EQ(stack->frame().size.height, 90);
    EXPECT_EQ(list.front()->frame().origin.y, 10);
    stack->insertView(ui::View::create(ui::Rect(0, 0, 300, 10)), 99);
    EXPECT_EQ(stack->views().size(), 4u) << "an index past the end appends";

    stack->removeView(extra);
    EXPECT_EQ(stack->views().size(), 3u);
    EXPECT_EQ(list.front()->frame().origin.y, 0);
    stack->insertView(nullptr, 0);
    EXPECT_EQ(stack->views().size(), 3u) << "nil is not stacked";
}

TEST_F(VMFileTransmissionStackViewTest, TheDefaultLookIsRoundedAndWhiteBacked)
{
    auto stack = VMFileTransmissionStackView::create(rows(1));
    stack->update();
    ASSERT_NE(stack->layer(), nullptr);
    EXPECT_EQ(stack->layer()->cornerRadius, 3);
    EXPECT_TRUE(stack->layer()->masksToBounds);
    ASSERT_NE(stack->contentView()->layer(), nullptr);
    EXPECT_NE(stack->contentView()->layer()->backgroundColor, nullptr);

    auto plain = VMFileTransmissionStackView::create(rows(1));
    // Set before update(), which then leaves the stack without any layer, so the rounded corners
    // go together with the background.
    plain->setDrawBackground(false);
    plain->update();
    EXPECT_EQ(plain->layer(), nullptr);
}

} // namespace
