/*
 * Checks when a popover appears and goes: it shows above a host view, tells its delegate, and
 * closes at once or after a delay. Showing it again cancels a delayed closing, and the pointer can
 * hold it open when that is switched on. Time moves only through explicit advances, so the tests
 * can stop just before and just after a delay runs out. The pointer is moved by events sent to the
 * popover's window or to the host's window.
 */
#include "VCommonUI/VMPopover.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/View.h"
#include "ui/test/UITest.h"

namespace {

// Both calls go into one list, so a test can check their order as well as their number.
struct PopoverNotes final : VMPopoverDelegate {
    void popoverWillShow(VMPopover&) override { notes.push_back("will show"); }
    void popoverDidDisappeared(VMPopover&) override { notes.push_back("disappeared"); }
    std::vector<std::string> notes;
};

class VMPopoverTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        host = ui::View::create(ui::Rect(10, 10, 30, 30));
        window->contentView()->addSubview(host);
        window->makeKeyAndOrderFront();
        popover = VMPopover::popover();
        popover->setContentView(ui::View::create(ui::Rect(0, 0, 174, 36)));
        popover->setDelegate(notes);
    }
    // The pointer moves to a point of the screen, inside or outside the popover.
    void pointerAt(bool onPopover)
    {
        if (onPopover) {
            auto shown = popover->popoverWindow();
            // A fatal assertion leaves only this helper, not the test that called it.
            ASSERT_NE(shown, nullptr);
            sendMouse(shown, ui::EventType::MouseMoved, { 5, 5 });
        } else {
            // This point is in the corner of the window opposite to the host, away from the
            // popover.
            sendMouse(window, ui::EventType::MouseMoved, { 390, 290 });
        }
    }

    ui::WindowRef window;
    ui::ViewRef host;
    std::shared_ptr<VMPopover> popover;
    std::shared_ptr<PopoverNotes> notes = std::make_shared<PopoverNotes>();
};

TEST_F(VMPopoverTest, ItShowsAboveTheHostViewAndTellsItsDelegate)
{
    popover->showAtHostView(host, true);
    ASSERT_TRUE(popover->isShown());
    // The host's bounds go to window coordinates first (a null view) and then to the screen, where
    // the popover's frame is given.
    const ui::Rect hostOnScreen = window->convertRectToScreen(host->convertRectToView(host->bounds(), nullptr));
    EXPECT_GE(popover->popoverWindow()->frame().origin.y, hostOnScreen.maxY()) << "above the host view";
    EXPECT_EQ(popover->popoverWindow()->frame().size, (ui::Size { 174, 36 }));
    popover->disappear();
    EXPECT_FALSE(popover->isShown());
    // One showing and one closing give exactly one note each, in this order.
    EXPECT_EQ(notes->notes, (std::vector<std::string> { "will show", "disappeared" }));
}

TEST_F(VMPopoverTest, AHostViewInNoWindowShowsNothing)
{
    popover->showAtHostView(ui::View::create(ui::Rect(0, 0, 10, 10)), false);
    popover->showAtHostView(nullptr, false);
    EXPECT_FALSE(popover->isShown());
    // The delegate must not hear of a showing that never happens.
    EXPECT_TRUE(notes->notes.empty());
}

TEST_F(VMPopoverTest, ADelayedDisappearanceWaitsAndAShowCancelsIt)
{
    popover->showAtHostView(host, false);
    // The pointer is moved off the popover so that hovering cannot be what keeps it open.
    pointerAt(false);
    popover->disappearWithDaley(0.2);
    EXPECT_TRUE(popover->isDisappearing());
    advance(0.1);
    // Shown again at 0.1 of the 0.2 delay. After the next advance 0.4 has passed, so a closing
    // that was still pending would have run.
    popover->showAtHostView(host, false);
    advance(0.3);
    EXPECT_TRUE(popover->isShown()) << "showing again cancels the pending disappearance";
    popover->disappearWithDaley(0.2);
    // At 0.19 the delay has not run out; at 0.21 it has.
    advance(0.19);
    EXPECT_TRUE(popover->isShown());
    advance(0.02);
    EXPECT_FALSE(popover->isShown());
}

TEST_F(VMPopoverTest, HoldOnHoverKeepsItWhileThePointerIsOverIt)
{
    const struct {
        const char* name;
        bool hold;
        bool shownWhileOver;
    } cases[] = {
        { "holding", true, true },
        { "not holding", false, false },
    };
    for (const auto& c : cases) {
        popover->setHoldWhenMouseHover(c.hold);
        popover->showAtHostView(host, false);
        pointerAt(true);
        popover->disappearWithDaley(0.2);
        // This is well past the 0.2 delay, so a popover still shown is being held by the pointer.
        advance(0.5);
        EXPECT_EQ(popover->isShown(), c.shownWhileOver) << c.name;
        pointerAt(false);
        // The held popover closes within 0.25 of the pointer leaving, without a second request. In
        // the other case it is already gone and must stay so.
        advance(0.25);
        EXPECT_FALSE(popover->isShown()) << c.name << ": gone once the pointer has left";
    }
}

} // namespace
