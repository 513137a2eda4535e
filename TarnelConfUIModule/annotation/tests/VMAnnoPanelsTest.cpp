// The shape, spotlight and format panels of an annotation manager, over the
// simulated annotation interface the manager drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnnotationMeeting.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMColorButton.h"
#include "annotation/panels/VMColorPanel.h"
#include "business/IQorAnnotationAPI.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "VCommonUI/VMButton.h"

namespace confui::test {
namespace {

// Checks the shape, spotlight and format panels that the own-share annotation manager hands out,
// by refreshing or clicking them and then reading their frames, their images and the calls
// recorded on the simulated interface. The manager gives the same panel on each request, so a test
// can change the simulated version or tool, refresh, and look again at the panel it already holds.
// What a click sends is read from a call log, which some tests clear first so that their own setup
// is not counted.
class VMAnnoPanelsTest : public AnnotationMeetingTest {
protected:
    std::shared_ptr<VMAnnotationMgr> mine() { return own(); }
    VMAnnoShapePanel& shapePanel() { return *own()->shapePanel(); }
    // The panel laid out for a drawing component of that version.
    VMAnnoShapePanel& shapePanelFor(int64_t version, int32_t currentTool = 1)
    {
        // The version has to be set before the refresh, because updateUIWithCurrentTool is what
        // lays the buttons out for it. Callers get the manager's one shape panel, so a reference
        // from an earlier call shows the new layout after a second one.
        annotationOf(own()).setComposerVersion(version);
        own()->shapePanel()->updateUIWithCurrentTool(currentTool);
        return *own()->shapePanel();
    }
    static std::string imageOf(const std::shared_ptr<VMButton>& button)
    {
        return button && button->normalImage() ? button->normalImage()->name() : "<none>";
    }
    static std::vector<long> hiddenTags(const ui::Window& panel)
    {
        std::vector<long> hidden;
        // Tags come out in the order of the subviews, not sorted, so an expected list has to
        // follow that order.
        for (const auto& view : panel.contentView()->subviews())
            if (view->isHidden())
                hidden.push_back(view->tag());
        return hidden;
    }
    static void pressEscape(const ui::WindowRef& window)
    {
        // Brought up first, so that a later check that the window is hidden means something; the
        // event then names the window by its number.
        window->makeKeyAndOrderFront();
        ui::Application::sharedApplication()->sendEvent(
            ui::Event::keyEvent(ui::EventType::KeyDown, ui::KeyCode::Escape, "\x1b", 0, window->windowNumber()));
    }
};

TEST_F(VMAnnoPanelsTest, TheShapePanelLaysItselfOutForTheDrawingComponent)
{
    auto& newer = shapePanelFor(300);
    // The sizes fit a 40-point grid with a 5-point margin: five columns and three rows give 5 * 40
    // + 10 = 210 by 3 * 40 + 10 = 130, and the last cell starts at 5 + 4 * 40 = 165, 5 + 2 * 40 =
    // 85.
    EXPECT_EQ(newer.frame().size, ui::Size(210, 130));
    EXPECT_EQ(newer.buttonWithTag(24)->frame().origin, ui::Point(5, 5));
    EXPECT_EQ(newer.buttonWithTag(25)->frame().origin, ui::Point(165, 85));
    EXPECT_TRUE(hiddenTags(newer).empty());

    auto& older = shapePanelFor(250);
    EXPECT_EQ(older.frame().size, ui::Size(170, 90));
    // With seven buttons hidden the other eight close up into four columns and two rows: 4 * 40 +
    // 10 = 170 by 2 * 40 + 10 = 90.
    EXPECT_EQ(hiddenTags(older), (std::vector<long> { 24, 20, 21, 23, 27, 26, 25 }));
    EXPECT_EQ(older.buttonWithTag(2)->frame().origin, ui::Point(5, 5));
    EXPECT_EQ(older.buttonWithTag(18)->frame().origin, ui::Point(125, 45));

    EXPECT_TRUE(hiddenTags(shapePanelFor(300)).empty()) << "the seven come back";
}

TEST_F(VMAnnoPanelsTest, OnlyTheCurrentToolsButtonShowsPressed)
{
    auto& panel = shapePanelFor(420, 20);
    for (const auto& view : panel.contentView()->subviews()) {
        auto button = std::dynamic_pointer_cast<VMButton>(view);
        ASSERT_TRUE(button);
        const bool pressed = imageOf(button).ends_with("_press");
        EXPECT_EQ(pressed, button->tag() == 20) << imageOf(button);
    }
    // The loop alone would also pass if no button had tag 20; this line rules that out.
    EXPECT_EQ(imageOf(panel.buttonWithTag(20)), "annotation_double_arrow_press");
}

// A tool change reported while the panel is up keeps it where the tool
// window put it.
TEST_F(VMAnnoPanelsTest, ARefreshOnScreenKeepsThePanelsPlace)
{
    auto& panel = shapePanelFor(300);
    panel.setFrame(ui::Rect(400, 300, 210, 130), false);
    panel.orderFront();
    // The older layout shrinks the panel from 210 x 130 to 170 x 90; only the size may change, so
    // the origin 400, 300 stays.
    shapePanelFor(250);
    EXPECT_EQ(panel.frame(), ui::Rect(400, 300, 170, 90));
}

TEST_F(VMAnnoPanelsTest, PickingAShapeStartsItAndClosesThePanel)
{
    auto& panel = shapePanelFor(300);
    panel.orderFront();
    panel.buttonWithTag(14)->performClick();
    EXPECT_EQ(annotationOf(mine()).toolType(), 14);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(VMAnnoPanelsTest, TheSpotlightPanelShowsTheCurrentToolHovered)
{
    auto spotlight = mine()->spotlightPanel();
    // Tool 1 belongs to neither button, so its row checks that the hover image of the row before
    // is taken back.
    const struct Case {
        int32_t tool;
        const char* spotlightImage;
        const char* arrowImage;
    } cases[] = {
        { 3, "annotation_spotlight_hover", "annotation_arrow_normal" },
        { 4, "annotation_spotlight_normal", "annotation_arrow_hover" },
        { 1, "annotation_spotlight_normal", "annotation_arrow_normal" },
    };
    for (const Case& c : cases) {
        spotlight->updateUIWithCurrentTool(c.tool);
        EXPECT_EQ(imageOf(spotlight->buttonWithTag(3)), c.spotlightImage) << c.tool;
        EXPECT_EQ(imageOf(spotlight->buttonWithTag(4)), c.arrowImage) << c.tool;
    }
    EXPECT_EQ(spotlight->buttonWithTag(4)->frame(), ui::Rect(45, 5, 40, 40));
}

TEST_F(VMAnnoPanelsTest, EscapeOrdersAPanelOutAndLeavesTheTool)
{
    annotationOf(mine()).SetToolType(14);
    calls().clear();
    for (const ui::WindowRef& panel : { ui::WindowRef(mine()->shapePanel()), ui::WindowRef(mine()->spotlightPanel()) }) {
        pressEscape(panel);
        EXPECT_FALSE(panel->isVisible());
    }
    // Both checks are needed: sending 14 again would leave the tool type as it was but would show
    // up in the count.
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::SetToolType), 0u);
    EXPECT_EQ(annotationOf(mine()).toolType(), 14);
}

TEST_F(VMAnnoPanelsTest, ANewFormatPanelMarksTheSecondLineAndSize24)
{
    auto panel = mine()->colorPanel();
    EXPECT_EQ(panel->lineWidthIndex(), 1);
    EXPECT_EQ(panel->fontSize(), 24);
    EXPECT_FALSE(panel->bold());
    EXPECT_FALSE(panel->italic());
    EXPECT_EQ(panel->frame().size, ui::Size(120, 220));
}

// "72" from the size menu: the size is kept and drawn, the font goes to the
// interface once, and the panel hides.
TEST_F(VMAnnoPanelsTest, ChoosingASizeFromTheMenuSetsItAndHidesThePanel)
{
    auto panel = mine()->colorPanel();
    panel->makeKeyAndOrderFront();
    panel->sizeButton()->performClick();
    auto menu = panel->fontSizeMenu();
    ASSERT_TRUE(menu && menu->isShowing());
    std::shared_ptr<VMMenuItem> item72;
    // The entries are found by title among the menu window's subviews; views of another type fail
    // the cast and are skipped.
    for (const auto& view : menu->window()->contentView()->subviews())
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->title() == "72")
            item72 = item;
    ASSERT_TRUE(item72);
    calls().clear();
    item72->performClick();

    EXPECT_EQ(panel->fontSize(), 72);
    EXPECT_EQ(panel->sizeButton()->size(), 72);
    EXPECT_EQ(calls().count(&IQorAnnotationAPI::SetTextFont), 1u);
    EXPECT_EQ(std::get<1>(calls().last(&IQorAnnotationAPI::SetTextFont).arguments), 72);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->fontSizeMenu());
}

TEST_F(VMAnnoPanelsTest, EscapeInTheSizeMenuClosesOnlyTheMenu)
{
    auto panel = mine()->colorPanel();
    panel->makeKeyAndOrderFront();
    panel->sizeButton()->performClick();
    auto menu = panel->fontSizeMenu();
    ASSERT_TRUE(menu);
    // Escape goes to the menu's own window and must not carry on to the panel that opened it.
    pressEscape(menu->window());
    EXPECT_FALSE(panel->fontSizeMenu());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(VMAnnoPanelsTest, TheBlackSwatchSendsColourZeroAndClosesThePanel)
{
    auto panel = mine()->colorPanel();
    panel->orderFront();
    std::shared_ptr<VMColorButton> black;
    // Line buttons are left out, so one with tag 0 cannot be taken for the black swatch.
    for (const auto& view : panel->contentView()->subviews())
        if (auto swatch = std::dynamic_pointer_cast<VMColorButton>(view); swatch && !std::dynamic_pointer_cast<VMLineButton>(view)
                                                                          && swatch->tag() == 0)
            black = swatch;
    ASSERT_TRUE(black);
    black->performClick();
    const auto colours = calls().calls(&IQorAnnotationAPI::SetToolColor);
    // One colour choice makes 30 calls. The log is not cleared first, so a colour sent earlier in
    // the test would change this count.
    ASSERT_EQ(colours.size(), 30u);
    EXPECT_EQ(std::get<1>(colours.front().arguments), 0);
    EXPECT_FALSE(panel->isVisible());
}

// The third line button: index 2, marked on the next refresh.
TEST_F(VMAnnoPanelsTest, APickedLineIsMarkedOnTheNextRefresh)
{
    auto panel = mine()->colorPanel();
    std::vector<std::shared_ptr<VMLineButton>> lines;
    for (const auto& view : panel->contentView()->subviews())
        if (auto line = std::dynamic_pointer_cast<VMLineButton>(view))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    lines[2]->performClick();
    EXPECT_EQ(panel->lineWidthIndex(), 2);
    panel->updateUIWithLineWidth();
    // Compares both ways: the line with value 2 must be on and the others off, including the one
    // at index 1 that a new panel starts with.
    for (const auto& line : lines)
        EXPECT_EQ(line->state() == ui::ControlState::On, line->lineWidth() == 2) << line->lineWidth();
}

} // namespace
} // namespace confui::test
