// The share-select grid and its items: hover, keys, double click, the help
// popover, drawing and what assistive technology reads.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VMSpeecher.h"
#include "sharing/select/VPShareSelectView.h"
#include "sharing/tests/ShareSelectTestSupport.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/SystemInfo.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Items are addressed by their index in the grid. That index depends on the tab showing, so the
// tests ask indexOfType again after switching segments rather than reusing a number from the other
// tab.
class VPShareSelectGridTest : public ShareSelectTest {
protected:
    // The item is used without a null check, so the index must belong to an item that exists; call
    // this after open().
    std::shared_ptr<VPShareSelectView> viewAt(long index) const { return item(index)->shareView(); }
    // The point stays at the origin because the tests call a view's handlers directly, with no hit
    // testing. The hover test passes the same event to mouseExited.
    static ui::EventRef entered() { return ui::Event::mouseEvent(ui::EventType::MouseEntered, ui::Point {}); }
    // The kinds of what the view drew.
    static std::vector<ui::DrawOperation::Kind> drawn(VPShareSelectView& view)
    {
        // The view draws into a recording context that is current just inside the inner block. The
        // operations are read after the scope ends, so nothing drawn later can slip into the
        // result.
        ui::GraphicsContext context;
        {
            ui::GraphicsContext::CurrentScope scope(&context);
            view.drawRect(view.bounds());
        }
        std::vector<ui::DrawOperation::Kind> kinds;
        for (const auto& step : context.operations())
            kinds.push_back(step.kind);
        return kinds;
    }
};

TEST_F(VPShareSelectGridTest, ItemsReadAsButtonsNamingWhatTheyShare)
{
    allowSecondTab(true, true, true, 1);
    auto select = open();
    struct Case { long index; std::string read; };
    const long window = indexOfType(ShareTypeWindow);
    // A screen or a window reads as its title, a comma and the kind of share. AirPlay has no title
    // of its own, so its description is the kind alone.
    for (const Case& c : { Case { 0, "Screen 1, " + VPBundleHelper::localizedString("share entire screen") },
                           Case { window, "Shopping list, " + VPBundleHelper::localizedString("share application window") },
                           Case { indexOfType(ShareTypeAirPlay), VPBundleHelper::localizedString("iPhone/iPad via AirPlay") } }) {
        EXPECT_EQ(item(c.index)->accessibilityRole(), "AXButton");
        EXPECT_EQ(item(c.index)->accessibilityDescription(), c.read);
    }
    select->selectTypeButton()->performClickOnSegment(1);
    // The camera sits on the second tab, so its index is looked up after the segment click.
    const long camera = indexOfType(ShareTypeCamera);
    EXPECT_EQ(item(camera)->accessibilityDescription(),
              VPBundleHelper::localizedString("LN_Share_Camera_21795") + ", " + VPBundleHelper::localizedString("LN_Share_Camera_Tooltip_21795"));
    choose(camera);
    EXPECT_TRUE(item(camera)->accessibilityPerformPress());
    // The numbers after "start" are the window, the display and the share type: a camera has
    // neither window nor display, and its type is 5.
    EXPECT_EQ(sentWith("start"), ShareLog { "start 0 0 5" }) << "the press starts the share";
}

TEST_F(VPShareSelectGridTest, HoveringOneItemAfterAnotherLeavesOneHoverFrame)
{
    open();
    auto first = viewAt(0);
    auto second = viewAt(1);
    first->mouseEntered(*entered());
    EXPECT_TRUE(first->hovered());
    // The first view never gets an exit event here. Its hover frame goes because the grid
    // remembers the last hovered view and clears it when another is entered.
    second->mouseEntered(*entered());
    EXPECT_FALSE(first->hovered());
    EXPECT_TRUE(second->hovered());
    EXPECT_EQ(grid()->lastHoveredView(), second);
    // Leaving the hovered view must also empty the grid's memory of it, or the grid would keep
    // pointing at an item that is no longer hovered.
    second->mouseExited(*entered());
    EXPECT_EQ(grid()->lastHoveredView(), nullptr);
}

TEST_F(VPShareSelectGridTest, ReturnEnterAndADoubleClickStartTheSelectedShare)
{
    struct Case { const char* how; std::function<void()> act; };
    // Key codes 36 and 76 are Return and the keypad's Enter. Both go straight to the grid, while
    // the double click goes through the item's view with a click count of 2.
    const Case cases[] = {
        { "Return", [this] { grid()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 36, "\r", 0, 0, false, "\r")); } },
        { "Enter", [this] { grid()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 76, "\x03", 0, 0, false, "\x03")); } },
        { "double click", [this] { clickView(viewAt(indexOfType(ShareTypeWindow)), 2); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Cleared on each pass, so the log compared below holds the start of this way alone; a
        // leftover start would make two entries.
        calls().clear();
        open();
        choose(indexOfType(ShareTypeWindow));
        c.act();
        // Window 101, no display, type 1. The exact comparison also fails if one gesture starts
        // the share twice.
        EXPECT_EQ(sentWith("start"), ShareLog { "start 101 0 1" });
        // The share ends before the next way of starting one is tried.
        share().setShareStatus(0);
        managers::sharingSendingController()->onSharingStopped();
    }
    calls().clear();
    open();
    // The whole log is checked here, not just the starts, so an options call sent by mistake would
    // fail as well.
    grid()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 0, "a", 0, 0, false, "a"));
    EXPECT_TRUE(sent().empty()) << "another key starts nothing";
}

TEST_F(VPShareSelectGridTest, HelpOpensInOnePopoverBesideTheIconWithoutBlockingTheSelection)
{
    allowSecondTab(true, true, true, 1);
    auto select = open();
    select->selectTypeButton()->performClickOnSegment(1);
    auto frame = viewAt(0);
    auto camera = viewAt(indexOfType(ShareTypeCamera));
    const double width = camera->bounds().size.width;
    EXPECT_EQ(camera->rectForHelp(), ui::Rect(width - 26, 8, 16, 16));
    // The centre of the help icon: the icon begins 26 from the right edge and is 16 wide, so its
    // middle is at width - 26 + 8 = width - 18, and vertically at 8 + 8 = 16. The click needs this
    // point in window coordinates.
    const ui::Point help = camera->convertPointToView(ui::Point { width - 18, 16 }, nullptr);
    auto window = select->shareSelectWindow();
    click(window, help);
    // The popover is shared by all the item views. Holding this pointer lets the test still ask
    // the first popover whether it is shown after another item has opened its help.
    auto popover = VPShareSelectView::sharedHelpPopover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->positioningView(), camera);
    EXPECT_EQ(popover->preferredEdge(), ui::RectEdge::MinY);
    EXPECT_EQ(grid()->selectionIndexes(), ui::IndexSet { indexOfType(ShareTypeCamera) }) << "the click also selects";
    frame->showHelpTip();
    EXPECT_FALSE(popover->isShown()) << "opening another item's help closes the first";
    ASSERT_NE(VPShareSelectView::sharedHelpPopover(), nullptr);
    EXPECT_EQ(VPShareSelectView::sharedHelpPopover()->positioningView(), frame);
    // The first click and the popovers may have left calls behind; what counts is that the double
    // click adds none, although elsewhere on an item it starts the share.
    calls().clear();
    click(window, help, 2);
    EXPECT_TRUE(sent().empty()) << "a double click on the icon does nothing";
}

TEST_F(VPShareSelectGridTest, ItemsDrawTheirStateAndColourTheirTitle)
{
    open();
    auto screen = viewAt(0);
    auto window = viewAt(indexOfType(ShareTypeWindow));
    choose(indexOfType(ShareTypeWindow));
    EXPECT_TRUE(window->selected());
    // The three looks differ in what is drawn: a chosen item fills a path, an idle one fills a
    // rectangle and strokes a path, and a hovered one strokes a path alone.
    EXPECT_EQ(drawn(*window), std::vector<ui::DrawOperation::Kind> { ui::DrawOperation::Kind::FillPath });
    EXPECT_EQ(window->nameField()->textColor()->whiteComponent(), 1.0) << "white on the selection";
    EXPECT_EQ(drawn(*screen), (std::vector<ui::DrawOperation::Kind> { ui::DrawOperation::Kind::FillRect, ui::DrawOperation::Kind::StrokePath }));
    EXPECT_DOUBLE_EQ(screen->normalTitleColor()->greenComponent(), 137 / 255.0) << "screens are titled in green";
    EXPECT_DOUBLE_EQ(window->normalTitleColor()->greenComponent(), 51 / 255.0);
    // Hovering comes last because it changes the drawing; the idle look has to be recorded before
    // it.
    screen->mouseEntered(*entered());
    EXPECT_EQ(drawn(*screen), std::vector<ui::DrawOperation::Kind> { ui::DrawOperation::Kind::StrokePath });
}

TEST_F(VPShareSelectGridTest, OlderSystemsCopyThePrototypeAndSpeakTheSelection)
{
    // The version is set before the window is opened, since the way items are made follows from
    // it: 10.11 gives no data source mode.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 11, 0 });
    // The spoken strings are kept statically and would carry over from another test.
    VMSpeecher::clearSpokenStrings();
    auto select = open();
    EXPECT_FALSE(select->isDataSourceMode());
    const long window = indexOfType(ShareTypeWindow);
    ASSERT_NE(item(window), nullptr);
    EXPECT_EQ(item(window)->shareView()->sharingType(), ShareTypeWindow) << "the view keeps the type itself";
    // In this mode the description sits on the item's view and not on the item, the reverse of
    // what the first test reads through the item.
    EXPECT_EQ(item(window)->accessibilityDescription(), "") << "older systems read nothing of the item";
    EXPECT_EQ(item(window)->shareView()->accessibilityDescription(),
              "Shopping list, " + VPBundleHelper::localizedString("share application window"));
    choose(window);
    EXPECT_EQ(VMSpeecher::spokenStrings().back(), "Shopping list, " + VPBundleHelper::localizedString("share application window"));
    clickView(select->screenShareButton());
    EXPECT_EQ(sentWith("start"), ShareLog { "start 101 0 1" });
}

} // namespace
} // namespace confui::test
