// The breakout dialogs as the module root shows them on the business
// layer's breakout-switch and call-status events: their texts, the tile
// animation on the manual clock, and the label that fits its text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "business/ITNPTAppSink.h"
#include "mainwindow/VMBOWaitingDlg.h"
#include "mainwindow/breakout/VMBOArrowView.h"
#include "mainwindow/breakout/VMBOColors.h"
#include "mainwindow/breakout/VMBOF4AnimationView.h"
#include "mainwindow/breakout/VMBOLabelView.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Application.h"
#include "ui/Color.h"

namespace ptui::test {
namespace {

// Fires numbered events into the application sink and reads back the breakout dialogs they bring
// up. A joining test first scripts the reason and room with setBreakout, because a dialog takes
// its texts when it is made; switchRooms then fires event 50 and finds the dialog by its class
// among the ordered windows. Event 22 closes the joining dialog, so the next switch makes a new
// one with new texts. Tile steps are driven by advance() alone, and the label test builds its view
// directly without an event.
class VMBOWaitingDlgTest : public PreMeetingTest {
protected:
    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    void setBreakout(int64_t reason, const std::string& room)
    {
        ptApp().breakoutHelper().setJoinReasonCode(reason);
        ptApp().breakoutHelper().setSessionName(Qor::CStringT<char>(room));
    }
    // The breakout-switch event: into a room (1) or back out (0); the front
    // dialog of that kind (the dialogs cannot become key: they have no title bar).
    template <class Dialog>
    std::shared_ptr<Dialog> switchRooms(uint32_t into)
    {
        sink().OnPTAppEvent(50, into);
        // The cast picks by class, so other windows in front are skipped. With no match the result
        // is nullptr, which callers rule out before they dereference it.
        for (const ui::WindowRef& window : ui::Application::sharedApplication()->orderedWindows())
            if (auto dialog = std::dynamic_pointer_cast<Dialog>(window))
                return dialog;
        return nullptr;
    }
    // Label heights depend on the font's metrics, so the tests compare centres instead of edges.
    static double midY(const std::shared_ptr<VMBOLabelView>& label) { return label->frame().midY(); }
};

TEST_F(VMBOWaitingDlgTest, TheJoiningTitleFollowsTheReasonAndTheRoom)
{
    // Only reason 1 with a room puts the room in the title. Reason 0 gives it a line of its own,
    // and an empty room falls back to the general title with no room line. The window title is the
    // shown texts joined by single spaces.
    const struct {
        int64_t reason;
        const char* room;
        const char* title;
        bool roomLine;
        const char* windowTitle;
    } cases[] = {
        { 1, "R", "The host has moved you to R", false, "The host has moved you to R It may take a few moments." },
        { 0, "R", "Joining Breakout Rooms...", true, "Joining Breakout Rooms... R It may take a few moments." },
        { 1, "", "Joining Breakout Rooms...", false, "Joining Breakout Rooms... It may take a few moments." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" / ") + c.room);
        setBreakout(c.reason, c.room);
        const auto joining = switchRooms<VMBOJoiningDlg>(1);
        ASSERT_NE(joining, nullptr);
        EXPECT_TRUE(joining->isVisible());
        EXPECT_EQ(joining->titleLabel()->title(), c.title);
        EXPECT_EQ(joining->subtitleLabel()->title(), "It may take a few moments.");
        EXPECT_EQ(joining->title(), c.windowTitle);
        // Fatal on a mismatch, because the branch below dereferences the room label.
        ASSERT_EQ(joining->roomLabel() != nullptr, c.roomLine);
        // Sizing to fit keeps each label's vertical centre where it was placed.
        if (c.roomLine) {
            EXPECT_EQ(joining->roomLabel()->title(), "R");
            EXPECT_EQ(joining->roomLabel()->font()->face(), ui::Font::Face::SansBold);
            EXPECT_LE(joining->roomLabel()->font()->pointSize(), 20) << "bold 20, or smaller to fit its 20 points";
            // The centres here are 200 for the room, 164 for the title and 222 for the subtitle.
            EXPECT_DOUBLE_EQ(midY(joining->roomLabel()), 190 + 20 / 2.0) << "its own line at y 190";
            EXPECT_DOUBLE_EQ(midY(joining->titleLabel()), 150 + 28 / 2.0);
            EXPECT_DOUBLE_EQ(midY(joining->subtitleLabel()), 214 + 16 / 2.0);
        } else {
            // Centres are 174 and 212 here; a room line moves the title 10 points one way and the
            // subtitle 10 the other to make space.
            EXPECT_DOUBLE_EQ(midY(joining->titleLabel()), 160 + 28 / 2.0);
            EXPECT_DOUBLE_EQ(midY(joining->subtitleLabel()), 204 + 16 / 2.0);
        }
        EXPECT_EQ(joining->arrowView()->isRight(), true);
        // Without this close the next case would get the same dialog back with the old texts.
        sink().OnPTAppEvent(22, 0);
        EXPECT_FALSE(joining->isVisible()) << "the call status 0 closes it";
    }
}

TEST_F(VMBOWaitingDlgTest, ASecondShowKeepsTheFirstTextsUntilTheDialogIsClosed)
{
    setBreakout(0, "R");
    const auto first = switchRooms<VMBOJoiningDlg>(1);
    ASSERT_NE(first, nullptr);
    setBreakout(1, "S");
    // Ordering out hides the dialog without closing it, so the next event shows the same object,
    // still with the texts for reason 0.
    first->orderOut();
    EXPECT_EQ(switchRooms<VMBOJoiningDlg>(1), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->titleLabel()->title(), "Joining Breakout Rooms...");

    std::weak_ptr<VMBOJoiningDlg> gone = first;
    sink().OnPTAppEvent(22, 2);
    EXPECT_FALSE(first->isVisible());
    const auto next = switchRooms<VMBOJoiningDlg>(1);
    ASSERT_NE(next, nullptr);
    // The old dialog is still held by `first`, so its address cannot be reused and the inequality
    // proves a second object.
    EXPECT_NE(next, first) << "made anew after closing";
    EXPECT_EQ(next->titleLabel()->title(), "The host has moved you to S");
}

TEST_F(VMBOWaitingDlgTest, LeavingShowsTheRedArrowAndNamesTheWindowForAccessibility)
{
    const auto leaving = switchRooms<VMBOLeavingDlg>(0);
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->title(), "Returning to Main Session... It may take a few moments.");
    EXPECT_EQ(leaving->titleLabel()->title(), "Returning to Main Session...");
    // 26 and 14 points, each stepped down while its line is taller than its label.
    EXPECT_LE(leaving->titleLabel()->font()->pointSize(), 26);
    EXPECT_GT(leaving->titleLabel()->font()->pointSize(), 14);
    EXPECT_LE(leaving->titleLabel()->frame().size.height, 28);
    // 14 is where the stepping stops, so this size is exact, while the title's depends on the
    // font's metrics.
    EXPECT_DOUBLE_EQ(leaving->subtitleLabel()->font()->pointSize(), 14);
    EXPECT_FALSE(leaving->arrowView()->isRight());
    EXPECT_EQ(leaving->arrowView()->frame(), ui::Rect(165, 74.5, 30, 27));
    EXPECT_EQ(leaving->animationView()->frame(), ui::Rect(206, 60, 69, 57));
    EXPECT_EQ(leaving->contentView()->frame().size, ui::Size(480, 270));
    EXPECT_EQ(leaving->styleMask(), ui::WindowStyle::TexturedBackground);
    EXPECT_DOUBLE_EQ(leaving->alphaValue(), 0.99);
    EXPECT_FALSE(leaving->isOpaque());
    EXPECT_TRUE(leaving->animationView()->isFlipped());
    EXPECT_FALSE(leaving->animationView()->mouseDownCanMoveWindow());
}

TEST_F(VMBOWaitingDlgTest, TheTilesStepEveryFourTenthsOfASecondWhileInTheWindow)
{
    const auto leaving = switchRooms<VMBOLeavingDlg>(0);
    ASSERT_NE(leaving, nullptr);
    const auto& tiles = *leaving->animationView();
    // Gives the place whose small tile shows, or -1 if none does, and checks on the way that small
    // and big are never both shown or both hidden.
    const auto shownSmall = [&tiles] {
        int shown = -1;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NE(tiles.small()[i]->isHidden(), tiles.big()[i]->isHidden()) << "one tile of each place shows";
            if (!tiles.small()[i]->isHidden())
                shown = i;
        }
        return shown;
    };
    EXPECT_EQ(shownSmall(), 0);
    // Stopping 0.01 short of the first step keeps later checks off the boundaries: the clock reads
    // 0.79, 1.19, 1.59 and 1.99, each just past one more step, and the fourth wraps the state to
    // 0.
    advance(0.39);
    EXPECT_EQ(tiles.state(), 0);
    for (int expected : { 1, 2, 3, 0 }) {
        advance(0.4);
        EXPECT_EQ(tiles.state(), expected);
        EXPECT_EQ(shownSmall(), expected);
    }

    leaving->animationView()->removeFromSuperview();
    // Two more seconds would hold five steps and leave state 1, so a timer still running cannot
    // pass by wrapping back to 0.
    advance(2.0);
    EXPECT_EQ(tiles.state(), 0) << "stopped once out of the window";
}

TEST_F(VMBOWaitingDlgTest, ALabelStepsItsFontDownToFourteenThenGrows)
{
    const struct {
        const char* title;
        double width;
        bool grows;
    } cases[] = {
        { "Short", 480, false },
        { "Returning to Main Session... It may take", 480, false },
        { "A very long breakout room title that needs several lines", 140, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The frame starts at y 160 and is 28 high, so its centre is 174.
        const auto label = VMBOLabelView::create(ui::Rect(0, 160, c.width, 28));
        label->setTitle(c.title);
        label->setFont(ui::Font::systemFontOfSize(26));
        label->sizeToFit();
        const double size = label->font()->pointSize();
        EXPECT_LE(size, 26);
        EXPECT_GE(size, 14);
        // Height grows only when the text is still too tall at 14 points. Growth goes both ways
        // from the centre: a height of 68 would span 140 to 208.
        EXPECT_EQ(label->frame().size.height > 28, c.grows);
        if (c.grows) {
            EXPECT_DOUBLE_EQ(size, 14);
        }
        EXPECT_DOUBLE_EQ(label->frame().midY(), 174) << "the vertical centre stays";
        EXPECT_DOUBLE_EQ(label->frame().size.width, c.width);
    }
}

} // namespace
} // namespace ptui::test
