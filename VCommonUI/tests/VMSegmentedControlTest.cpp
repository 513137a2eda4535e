/*
 * Checks that a relayout makes all segments as wide as the one with the longest label and fits the
 * control's frame around them. Nothing changes when there are no segments.
 */
#include "VCommonUI/VMSegmentedControl.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

class VMSegmentedControlTest : public ui::test::UITest { };

TEST_F(VMSegmentedControlTest, RelayoutGivesEverySegmentTheWidestWidth)
{
    auto control = VMSegmentedControl::create(ui::Rect(20, 30, 10, 24));
    control->setSegmentCount(2);
    control->setLabel("Basic", 0);
    control->setLabel("Advanced sharing", 1);
    control->relayout();
    const double widest = control->naturalWidthForSegment(1);
    // If both labels were equally wide, the checks below could not show that the wider one wins.
    ASSERT_GT(widest, control->naturalWidthForSegment(0));
    EXPECT_EQ(control->widthForSegment(0), widest);
    EXPECT_EQ(control->widthForSegment(1), widest);
    // The origin and height are kept; only the width changes, from 10 to twice the widest segment.
    EXPECT_EQ(control->frame(), ui::Rect(20, 30, 2 * widest, 24));
}

TEST_F(VMSegmentedControlTest, RelayoutOfNoSegmentsChangesNothing)
{
    auto control = VMSegmentedControl::create(ui::Rect(0, 0, 80, 24));
    control->relayout();
    EXPECT_EQ(control->frame(), ui::Rect(0, 0, 80, 24));
    control->setForegroundColor(ui::Color::colorWithDeviceRed(46 / 255.0, 140 / 255.0, 1, 1));
    EXPECT_NE(control->foregroundColor(), nullptr);
}

} // namespace
