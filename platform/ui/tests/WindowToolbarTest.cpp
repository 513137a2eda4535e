// A window's toolbar strip: where it stands, what a click on it does and
// what it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderingTestSupport.h"
#include "ui/Color.h"
#include "ui/Toolbar.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ui {
namespace {

// Gives each test a toolbar with three items of known sizes and a list of the identifiers whose
// actions ran, so that frames, clicks and pixels can be checked by plain arithmetic. The toolbar
// belongs to no window until a test sets it on one.
class WindowToolbarTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Items "a", "bb", "ccc": 40 points wide per letter, 30 high; "red" draws red.
        toolbar = Toolbar::create("bar", [this](const std::string& identifier) -> ToolbarItemRef {
            auto item = ToolbarItem::create(identifier);
            // The width follows from the identifier's length: "a" is 40 wide, "bb" 80, "ccc" and
            // "red" 120 each. The frames and sample points in the tests below are worked out from
            // these.
            const Rect frame(0, 0, 40.0 * static_cast<double>(identifier.size()), 30);
            item->setView(identifier == "red" ? test::PaintedView::filled(frame, Color::redColor()) : View::create(frame));
            item->setAction([this](ToolbarItem& sender) { clicked.push_back(sender.itemIdentifier()); });
            return item;
        });
        // Inserting at the current size appends, so the row runs "a", "bb", "ccc".
        for (const char* identifier : { "a", "bb", "ccc" })
            toolbar->insertItemWithItemIdentifier(identifier, toolbar->items().size());
    }
    std::shared_ptr<Toolbar> toolbar;
    std::vector<std::string> clicked;
};

TEST_F(WindowToolbarTest, ATitledWindowKeepsItsContentAndTopLeftAndGrowsByTheStrip)
{
    auto window = makeWindow(Rect(100, 100, 400, 300));
    const Rect before = window->frame();
    window->setToolbar(toolbar);

    // The content is 300 high and the title bar 22, so the 60 point strip takes the frame from 322
    // to 382. The y axis points up, so a fixed top edge means that the origin drops by 60.
    EXPECT_EQ(window->frame().size.height, before.size.height + kToolbarStripHeight);
    EXPECT_EQ(window->frame().maxY(), before.maxY()) << "the top edge stays";
    EXPECT_EQ(window->contentView()->frame().size, Size(400, 300));
    EXPECT_EQ(window->frameRectForContentRect(Rect(0, 0, 400, 100)).size.height, 100 + kTitleBarHeight + kToolbarStripHeight);
    ASSERT_NE(window->toolbarStripView(), nullptr);
    EXPECT_EQ(window->toolbarStripView()->frame(), Rect(0, 300, 400, kToolbarStripHeight)) << "between content and title bar";

    // Taking the toolbar off has to undo the move of the origin too, hence the check of the whole
    // frame.
    window->setToolbar(nullptr);
    EXPECT_EQ(window->frame(), before);
    EXPECT_EQ(window->toolbarStripView(), nullptr);

    auto borderless = makeWindow(Rect(0, 0, 200, 100), WindowStyle::Borderless);
    borderless->setToolbar(toolbar);
    EXPECT_EQ(borderless->toolbarStripView(), nullptr) << "no title bar, no strip";
    EXPECT_EQ(borderless->frame().size, Size(200, 100));
}

TEST_F(WindowToolbarTest, TheItemsStandInARowAndAClickOnOneSelectsAndSendsIt)
{
    auto window = makeWindow(Rect(100, 100, 400, 300));
    window->setToolbar(toolbar);
    window->makeKeyAndOrderFront();
    const auto& items = toolbar->items();
    // The row starts 5 points in and the items touch: 5 + 40 = 45, 45 + 80 = 125, and the last
    // ends at 245. Their y is (60 - 30) / 2 = 15.
    EXPECT_EQ(items[0]->view()->frame(), Rect(5, 15, 40, 30));
    EXPECT_EQ(items[1]->view()->frame(), Rect(45, 15, 80, 30));
    EXPECT_EQ(items[2]->view()->frame(), Rect(125, 15, 120, 30));

    clickView(items[1]->view());
    // x 300 lies beyond 245, and y 330 is halfway up the strip, which spans 300 to 360. Such a
    // click must neither send an action nor change the selection.
    click(window, Point(300, 330)); // past the last item
    EXPECT_EQ(clicked, (std::vector<std::string> { "bb" }));
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "bb");

    toolbar->removeItemAtIndex(0);
    EXPECT_EQ(items[0]->view()->frame().origin.x, 5) << "the row is laid out again";
    EXPECT_EQ(toolbar->items()[0]->view()->superview(), window->toolbarStripView());
}

TEST_F(WindowToolbarTest, TheStripDrawsItsItemsAndMarksTheSelectedOne)
{
    // Placed first, "red" spans x 5 to 125 and pushes "a" to 125 to 165 and "bb" to 165 to 245, so
    // the columns 20, 145 and 200 sampled below each fall inside a different item.
    toolbar->insertItemWithItemIdentifier("red", 0);
    auto window = makeWindow(Rect(100, 100, 400, 300));
    window->setToolbar(toolbar);
    toolbar->setSelectedItemIdentifier("bb");
    auto image = WindowRenderer::renderWindow(*window);
    ASSERT_NE(image, nullptr);
    // Top to bottom: the title bar (22), the strip (60, items 30 high in its middle), the content.
    const int itemRow = static_cast<int>(kTitleBarHeight + kToolbarStripHeight / 2);
    EXPECT_TRUE(test::isRed(image->colorAt(20, itemRow))) << "the red item's view";
    // Both items have the same kind of plain view, so a difference in colour comes from the
    // selection. Comparing the two keeps exact colours out of the test.
    const test::Pixel plain = image->colorAt(145, itemRow); // "a"
    const test::Pixel selected = image->colorAt(200, itemRow); // "bb"
    EXPECT_LT(selected.red, plain.red) << "the selected item lies on a darker highlight";
}

} // namespace
} // namespace ui
