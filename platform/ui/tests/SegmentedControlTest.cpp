/*
 * Checks a control of three labelled segments: how clicks change the selection in each tracking
 * mode, how the width is shared out, and how tags, labels and drawing follow the segments. The
 * fixture's action notes the selected segment and its state while the action runs, which can
 * differ from what the control reports afterwards. Calls with an index outside the control are
 * expected to change nothing and to log "no segment", so several tests count those log entries.
 */
#include "ui/SegmentedControl.h"

#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class SegmentedControlTest : public test::UITest {
protected:
    // At 300 points wide, the three segments get 100 points each, which the coordinates in the
    // tests rely on. Controls made in one test all add to the same sent list.
    SegmentedControlRef make(SegmentSwitchTracking mode)
    {
        auto control = SegmentedControl::segmentedControlWithLabels({ "Day", "Week", "Month" }, mode, [this](Control& c) {
            auto& segments = static_cast<SegmentedControl&>(c);
            sent.push_back({ segments.selectedSegment(), segments.isSelectedForSegment(segments.selectedSegment()) });
        });
        control->setFrame({ 0, 0, 300, 24 });
        return control;
    }
    std::vector<std::pair<long, bool>> sent;
};

TEST_F(SegmentedControlTest, ClickSelectsAsTheTrackingModeSays)
{
    auto one = make(SegmentSwitchTracking::SelectOne);
    one->performClickOnSegment(1);
    one->performClickOnSegment(2);
    EXPECT_FALSE(one->isSelectedForSegment(1));
    EXPECT_EQ(one->selectedSegment(), 2);

    auto any = make(SegmentSwitchTracking::SelectAny);
    any->performClickOnSegment(0);
    any->performClickOnSegment(2);
    // A second click on a selected segment turns it off in this mode, while segment 2 stays on.
    any->performClickOnSegment(0);
    EXPECT_FALSE(any->isSelectedForSegment(0));
    EXPECT_TRUE(any->isSelectedForSegment(2));

    auto momentary = make(SegmentSwitchTracking::Momentary);
    momentary->performClickOnSegment(1);
    // A momentary segment is selected only while its action runs: sent has { 1, true } for this
    // click, yet nothing is selected afterwards.
    EXPECT_EQ(momentary->selectedSegment(), -1);

    using Sent = std::vector<std::pair<long, bool>>;
    // Two entries from the first control, three from the second, one from the third. The third
    // click on the second control turned segment 0 off, so the selected segment it reports is 2,
    // hence the repeated { 2, true }.
    EXPECT_EQ(sent, (Sent { { 1, true }, { 2, true }, { 0, true }, { 2, true }, { 2, true }, { 1, true } }));
}

TEST_F(SegmentedControlTest, DisabledSegmentsAndBadIndexesDoNothing)
{
    auto control = make(SegmentSwitchTracking::SelectOne);
    control->setEnabled(false, 1);
    control->performClickOnSegment(1);
    control->performClickOnSegment(5);
    control->setLabel("Year", 3);
    control->setSelected(true, -2);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(control->selectedSegment(), -1);
    EXPECT_EQ(control->labelForSegment(3), "");
    // The click on 5, the label set on 3, the selection of -2 and the reading of label 3 each log
    // once. The click on the disabled segment 1 logs nothing, since that segment exists.
    EXPECT_EQ(log().count("no segment"), 4u);
}

TEST_F(SegmentedControlTest, FixedWidthsAndSharedRoomForTheRest)
{
    auto control = make(SegmentSwitchTracking::SelectOne);
    // The other two segments share what is left: (300 - 100) / 2 = 100 points each, so segment 2
    // starts at 200.
    control->setWidth(100, 0);
    EXPECT_EQ(control->rectForSegment(0), (Rect { 0, 0, 100, 24 }));
    EXPECT_EQ(control->rectForSegment(2), (Rect { 200, 0, 100, 24 }));
    EXPECT_EQ(control->segmentAtPoint({ 150, 10 }), 1);
    // A point past the last segment belongs to none and gives -1, the same value that stands for
    // no selection.
    EXPECT_EQ(control->segmentAtPoint({ 350, 10 }), -1);
}

TEST_F(SegmentedControlTest, MouseClickOnASegment)
{
    auto window = makeWindow({ 0, 0, 400, 100 });
    auto control = make(SegmentSwitchTracking::SelectOne);
    window->contentView()->addSubview(control);
    window->makeKeyAndOrderFront();
    // x 250 lies in the third segment, which runs from 200 to 300.
    click(window, { 250, 10 });
    EXPECT_EQ(control->selectedSegment(), 2);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SegmentedControlTest, SelectByTag)
{
    auto control = make(SegmentSwitchTracking::SelectOne);
    control->setTag(7, 2);
    EXPECT_TRUE(control->selectSegmentWithTag(7));
    EXPECT_EQ(control->selectedSegment(), 2);
    // A tag that no segment has returns false and leaves the earlier selection alone.
    EXPECT_FALSE(control->selectSegmentWithTag(8));
    EXPECT_EQ(control->selectedSegment(), 2);
}

// A segment is read out by its own accessibility label, else by its label;
// neither becomes a tool tip.
TEST_F(SegmentedControlTest, ASegmentsAccessibilityLabelStandsApartFromItsToolTip)
{
    auto control = make(SegmentSwitchTracking::SelectOne);
    EXPECT_EQ(control->accessibilityLabelForSegment(1), "Week");
    control->setAccessibilityLabel("Weeks of the year", 1);
    EXPECT_EQ(control->accessibilityLabelForSegment(1), "Weeks of the year");
    EXPECT_EQ(control->toolTipForSegment(1), "");
    EXPECT_EQ(control->accessibilityLabelForSegment(0), "Day");
    control->setAccessibilityLabel("Year", 5);
    EXPECT_EQ(control->accessibilityLabelForSegment(5), "");
    // Setting the label of segment 5 and reading it back each log once.
    EXPECT_EQ(log().count("no segment"), 2u);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// Each label is drawn in the control's text colour, centred on one line in
// its segment, not in the segment's own fill colour: at the control's first
// size and after it is made wider.
TEST_F(SegmentedControlTest, LabelsAreDrawnInTheTextColourCentredInTheirSegmentsAtEverySize)
{
    auto control = make(SegmentSwitchTracking::SelectOne);
    // One segment is selected and two are not, so the text colour is checked for both states.
    control->setSelectedSegment(0);
    for (const double width : { 300.0, 420.0 }) {
        SCOPED_TRACE(width);
        control->setFrameSize({ width, 24 });
        GraphicsContext context;
        control->displayInContext(context);
        long segment = 0;
        for (const auto& op : control->lastDrawing()) {
            if (op.kind != DrawOperation::Kind::DrawText)
                continue;
            const auto style = TextDrawingAttributes::fromDictionary(op.attributes);
            // Relies on the labels being drawn in segment order; the counter moves on only for
            // text, as other drawing is skipped.
            EXPECT_EQ(op.rect, control->rectForSegment(segment));
            EXPECT_TRUE(op.color->isEqualToColor(*Color::controlTextColor())) << op.text;
            EXPECT_EQ(style.alignment, TextAlignment::Center);
            EXPECT_TRUE(style.centredVertically);
            EXPECT_FALSE(style.wraps);
            ++segment;
        }
        // Without this count the test would pass if no label were drawn at all.
        EXPECT_EQ(segment, 3);
    }
}

} // namespace
} // namespace ui
