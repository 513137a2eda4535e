#include <gtest/gtest.h>

#include <typeinfo>

#include "FitToolbarTestSupport.h"
#include "meetingwindow/VMMenu.h"

namespace confui::test {
namespace {

using VMFitMgrShowingTest = FitToolbarTest;

constexpr uint16_t kTab = 48;

// The running module's hub has the real manager, not a stand-in, and the
// status bars' pause answer goes through it to the share interface.
TEST_F(VMFitMgrShowingTest, TheRealBringUpMakesTheManagerAndThePauseGoesThroughIt)
{
    EXPECT_EQ(typeid(*fit), typeid(VMFitMgr));
    EXPECT_EQ(managers::getFitMgr(), fit);
    EXPECT_TRUE(fit->isDocked()) << "docked from the start";
    EXPECT_FALSE(toolbar()) << "the windows come with the first share";

    bool paused = true;
    setPaused(false);
    EXPECT_FALSE(managers::fitbarMgr()->isSendingSharePaused(&paused));
    EXPECT_FALSE(paused);
    setPaused(true);
    EXPECT_TRUE(managers::fitbarMgr()->isSendingSharePaused(&paused));
    EXPECT_TRUE(paused);

    confApp().setPartAvailable(sim::ConfPart::Share, false);
    paused = true;
    EXPECT_FALSE(fit->isSendingSharePaused(&paused)) << "no share interface: NO";
    EXPECT_TRUE(paused) << "and the flag is left alone";
}

// Showing needs a share being sent, hiding needs it stopped.
TEST_F(VMFitMgrShowingTest, ShowsOnlyWhileSendingAndHidesOnlyOnceStopped)
{
    fit->showToolbarWindow();
    EXPECT_FALSE(status()) << "not sending: nothing is made or shown";

    startSending();
    ASSERT_TRUE(status());
    ASSERT_TRUE(toolbar());
    EXPECT_TRUE(status()->isVisible());
    EXPECT_TRUE(toolbar()->isVisible());
    EXPECT_EQ(toolbar()->parentWindow(), status()) << "the toolbar hangs on the status window";
    EXPECT_EQ(status()->collectionBehavior(), toolbar()->collectionBehavior());
    EXPECT_EQ(status()->fitbarType(), 0);

    fit->hideToolbarWindow();
    EXPECT_TRUE(status()->isVisible()) << "still sending: nothing hides";
    EXPECT_TRUE(toolbar()->isVisible());

    stopSending();
    fit->hideToolbarWindow();
    EXPECT_FALSE(status()->isVisible());
    EXPECT_FALSE(toolbar()->isVisible());
    EXPECT_FALSE(toolbar()->parentWindow());
    EXPECT_FALSE(slideInPending()) << "the pending slide-in went with it";
}

// Docked, the toolbar slides in 4 s after the latest request; a request at
// 3 s moves it to 7 s. The slide moves the status window up to the top edge
// under the menu bar and then orders the toolbar out.
TEST_F(VMFitMgrShowingTest, TheDockedToolbarSlidesInFourSecondsAfterTheLatestRequest)
{
    moveMouseTo(ui::Point { 10, 10 });
    startSending();
    ASSERT_TRUE(fit->isDocked());
    advance(3.0);
    fit->requestHideToolbarAnimate();
    advance(3.9);
    EXPECT_FALSE(fit->isWindowAnimating()) << "6.9 s: the second request restarted the delay";
    advance(0.2);
    EXPECT_TRUE(fit->toolbarHideAnimation()) << "7.1 s: sliding in";
    finishAnimation();
    EXPECT_FALSE(fit->toolbarHideAnimation()) << "the slot is emptied at the end";
    EXPECT_FALSE(toolbar()->isVisible());
    EXPECT_DOUBLE_EQ(status()->frame().maxY(), 900 - kMenuBar);

    fit->requestShowToolbarAnimate();
    EXPECT_TRUE(fit->toolbarShowAnimation());
    finishAnimation();
    EXPECT_TRUE(toolbar()->isVisible());
    EXPECT_DOUBLE_EQ(toolbar()->frame().maxY(), 900 - kMenuBar) << "the toolbar ends under the menu bar";
    EXPECT_DOUBLE_EQ(toolbar()->frame().origin.y, status()->frame().maxY());
    EXPECT_TRUE(slideInPending()) << "the end of the slide-out re-arms the slide-in";
}

// When the delay runs out while the pointer is over either window or a menu
// is open, the toolbar stays out until the next request.
TEST_F(VMFitMgrShowingTest, TheToolbarStaysOutWhileThePointerOrAMenuNeedsIt)
{
    startSending();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    std::shared_ptr<VMMenu> menu;
    const std::vector<Case> cases {
        { "pointer over the toolbar", [&] { moveMouseTo(ui::Point { toolbar()->frame().midX(), toolbar()->frame().midY() }); }, [] {} },
        { "pointer over the status bar", [&] { moveMouseTo(ui::Point { status()->frame().midX(), status()->frame().midY() }); }, [] {} },
        { "More menu open",
          [&] {
              moveMouseTo(ui::Point { 10, 10 });
              menu = VMMenu::create();
              menu->addItem(VMMenuItem::initWithTitle("Chat"));
              menu->popUpMenuWithFrame(ui::Rect(100, 100, 10, 10), ui::Screen::screens().front());
              toolbarView()->setMoreControlMenu(menu);
          },
          [&] { toolbarView()->closeMoreControlMenu(); } },
    };
    for (const auto& c : cases) {
        c.arrange();
        fit->requestHideToolbarAnimate();
        advance(VMFitMgr::kSlideInDelay + 0.1);
        EXPECT_FALSE(fit->isWindowAnimating()) << c.what;
        EXPECT_TRUE(toolbar()->isVisible()) << c.what;
        EXPECT_FALSE(slideInPending()) << c.what << ": dropped until the next request";
        c.undo();
    }
    moveMouseTo(ui::Point { 10, 10 });
    fit->requestHideToolbarAnimate();
    advance(VMFitMgr::kSlideInDelay + 0.1);
    EXPECT_TRUE(fit->toolbarHideAnimation()) << "nothing holds it now";
}

// A floating pair never slides in; with the meeting window showing and the
// meeting's own windows not shared the toolbar never slides out.
TEST_F(VMFitMgrShowingTest, FloatingNeverSlidesInAndAVisibleMeetingWindowBlocksTheSlideOut)
{
    moveMouseTo(ui::Point { 10, 10 });
    startSending();
    fit->setIsDocked(false);
    fit->requestHideToolbarAnimate();
    advance(10);
    EXPECT_FALSE(fit->isWindowAnimating());
    EXPECT_TRUE(toolbar()->isVisible());

    fit->setIsDocked(true);
    fit->requestHideToolbarAnimate();
    advance(VMFitMgr::kSlideInDelay + 0.1);
    finishAnimation();
    ASSERT_FALSE(toolbar()->isVisible());
    managers::confWindow()->orderFront();
    fit->requestShowToolbarAnimate();
    fit->showToolbarWindowForNotify();
    EXPECT_FALSE(fit->isWindowAnimating());
    EXPECT_FALSE(toolbar()->isVisible());
}

// Tab from the toolbar's last button lands on the status bar's first;
// Shift-Tab from the status bar's first on the toolbar's last.
TEST_F(VMFitMgrShowingTest, TabMovesTheFocusBetweenThePanels)
{
    startSending();
    toolbar()->makeKeyAndSelectLastKeyView();
    auto last = toolbar()->firstResponder();
    ASSERT_EQ(last, toolbarButton(VMFitToolbarView::kMoreTag)) << "the toolbar's last button, More, has the focus";
    toolbar()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, kTab, "\t"));
    EXPECT_TRUE(status()->isKeyWindow());
    auto first = status()->firstResponder();
    ASSERT_TRUE(std::dynamic_pointer_cast<VMButton>(first)) << "the status bar's first button";
    EXPECT_LT(std::dynamic_pointer_cast<VMButton>(first)->frame().origin.x, 10);

    status()->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, kTab, "\t", ui::Modifier::Shift));
    EXPECT_TRUE(toolbar()->isKeyWindow());
    EXPECT_EQ(toolbar()->firstResponder(), last);
}

} // namespace
} // namespace confui::test
