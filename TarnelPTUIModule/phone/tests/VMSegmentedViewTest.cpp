// The "Keypad" / "Call History" switch: its layout, the missed-call badge and
// the segments the call view is told.
#include <gtest/gtest.h>

#include "phone/tests/SIPWidgetTestSupport.h"
#include "phone/widgets/VMSegmentedView.h"
#include "ui/GraphicsContext.h"

namespace ptui::test {
namespace {

class VMSegmentedViewTest : public SIPWidgetTest {
protected:
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        switcher = VMSegmentedView::create(ui::Rect(0, 560, 360, 75));
        show(switcher);
    }
    // The badge's box and text as the control draws them; none without a badge.
    std::vector<ui::DrawOperation> badge()
    {
        auto& control = *switcher->segmentedControl();
        ui::GraphicsContext context;
        control.displayInContext(context);
        std::vector<ui::DrawOperation> found;
        for (const auto& op : context.operationsOf(&control)) {
            const bool box = op.kind == ui::DrawOperation::Kind::FillPath && op.rect.origin.y == 8 && op.rect.size.height == 16;
            const bool text = op.kind == ui::DrawOperation::Kind::DrawText && op.text != "Keypad" && op.text != "Call History";
            if (box || text)
                found.push_back(op);
        }
        return found;
    }

    std::shared_ptr<VMSegmentedView> switcher;
};

TEST_F(VMSegmentedViewTest, TwoSegmentsStartOnTheKeypad)
{
    const auto& control = *switcher->segmentedControl();
    EXPECT_EQ(VMSegmentedView::segmentedControlWithBadgeSize(), ui::Size(230, 45));
    EXPECT_EQ(control.frame(), ui::Rect(72.5, 15, 230, 45)) << "placed by 215";
    ASSERT_EQ(control.segmentCount(), 2);
    EXPECT_EQ(control.labelForSegment(0), "Keypad");
    EXPECT_EQ(control.labelForSegment(1), "Call History");
    EXPECT_EQ(control.widthForSegment(0), 100);
    EXPECT_EQ(control.widthForSegment(1), 100);
    EXPECT_EQ(switcher->selectedSegmentIndex(), 0);
}

// Up to 99 the count, from 100 on "99+"; a text wider than 10.666667 gets a
// box 8 wider than itself, a narrower one a 16-wide box, centred on x 200.
TEST_F(VMSegmentedViewTest, TheBadgeShowsTheCountCappedAt99Plus)
{
    struct Case {
        int count;
        const char* text;
        double x;
        double width;
    };
    // The fixed metric gives 5 points a character at size 10.
    const Case cases[] = { { 7, "7", 197.5, 16 }, { 12, "12", 195, 16 }, { 99, "99", 195, 16 }, { 100, "99+", 192.5, 23 }, { 1234, "99+", 192.5, 23 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        switcher->setBadgeNum(c.count);
        const auto ops = badge();
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].rect, ui::Rect(c.x, 8, c.width, 16));
        EXPECT_NEAR(ops[0].color->redComponent(), 235 / 255.0, 1e-6);
        EXPECT_EQ(ops[1].text, c.text);
        EXPECT_DOUBLE_EQ(ops[1].rect.origin.x, c.x + (c.width - 5.0 * double(std::string(c.text).size())) / 2);
        EXPECT_DOUBLE_EQ(ops[1].rect.origin.y, 9) << "12 high in a 16-high box from y 8, a point up";
    }
    for (int none : { 0, -3 }) {
        switcher->setBadgeNum(none);
        EXPECT_TRUE(badge().empty()) << none;
    }
}

TEST_F(VMSegmentedViewTest, NavigatingToAnotherSegmentActsAsAClick)
{
    for (long ignored : { 0L, -1L, 2L })
        switcher->navigate2SegmentedByIndex(ignored);
    EXPECT_TRUE(callView->lines.empty()) << "the selected one, a negative one, one past the end";
    switcher->navigate2SegmentedByIndex(1);
    EXPECT_EQ(switcher->selectedSegmentIndex(), 1);
    switcher->segmentedControl()->performClickOnSegment(0);
    EXPECT_EQ(callView->lines, (std::vector<std::string> { "onSegmentedControlClicked 1", "onSegmentedControlClicked 0" }));
}

} // namespace
} // namespace ptui::test
