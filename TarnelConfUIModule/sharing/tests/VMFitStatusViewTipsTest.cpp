/*
 * Checks the tips that a share status bar shows, and how the sending bar brings out the floating
 * toolbar. A test takes a bar window from the fixture, asks the window or its status view for a
 * tip, then reads the tip's text or expects no tip window. Delayed closes and slides are driven by
 * advance and finishAnimation, so their effects are checked at chosen moments. Mouse handlers are
 * called directly, after moveMouseTo has put the pointer in place.
 */
#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "FitStatusTipText.h"
#include "VCommonUI/VMTipWindow.h"
#include "base/RunLoop.h"
#include "business/IQorShareAPI.h"
#include "sim/SimShareSource.h"
#include "toolbar/VPConfTipView.h"

namespace confui::test {
namespace {

using VMFitStatusViewTipsTest = FitBarTest;

// The centre of a subview in screen coordinates.
ui::Point centreOnScreen(const ui::ViewRef& view)
{
    // The bounds are in the view's own coordinates and must be converted before use with
    // moveMouseTo. A screen rect at (100, 50) of size 40 by 20 gives (120, 60).
    const ui::Rect r = view->convertRectToScreen(view->bounds());
    return ui::Point(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

// The event carries a zero point, so the handlers can tell one subview from another only by the
// pointer position set beforehand.
ui::EventRef moved() { return ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(), 0); }

// One tip at a time: the second replaces the first at once, and the first
// one's close, 6 seconds after it showed, does not take the second down.
TEST_F(VMFitStatusViewTipsTest, ASecondTipReplacesTheFirstAndKeepsItsOwnTime)
{
    // The bar stays up (this user controls the share), so only the tips' own closes act.
    setRemoteControl(false, true);
    auto window = viewShare();
    auto view = window->statusView();
    view->showNewShareViewTipByUserName(std::string("Ann"));
    auto first = view->commonTipWindow();
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_EQ(first->parentWindow(), window);
    // The second tip shows at 3 seconds. At 6.5 the first one's close time has passed while the
    // second is only 3.5 seconds old; at 9.5 the second has passed its own close at 9.
    advance(3);
    view->showNewShareViewTipByUserName(std::string("Bob"));
    auto second = view->commonTipWindow();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(fitStatusTipText(view), "Bob has started screen share, choose Options to view");
    advance(3.5);
    EXPECT_TRUE(second->isVisible()) << "the first tip's close was cancelled";
    advance(3);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(view->commonTipWindow(), nullptr);
}

TEST_F(VMFitStatusViewTipsTest, TheSwitchTipsShowOncePerView)
{
    auto view = viewShare()->statusView();
    struct Case {
        void (VMFitStatusView::*show)();
        const char* text;
    };
    for (const Case& c : { Case { &VMFitStatusView::showSwitchViewTip, "Your are viewing a portion of the shared content; To see the fullimage, select \"Fit to Window\" in the menu." },
                           Case { &VMFitStatusView::showSwitchToOriginalSizeTip, "The shared content is fit to your screen. To see the original size, click \"Original size\" in the menu." } }) {
        ((*view).*c.show)();
        EXPECT_EQ(fitStatusTipText(view), c.text);
        // The tip is closed before the second request, so a null window afterwards means that the
        // request was refused, not that an old tip was still up.
        view->closeCommonTipWindow();
        ((*view).*c.show)();
        EXPECT_EQ(view->commonTipWindow(), nullptr) << c.text;
    }
}

TEST_F(VMFitStatusViewTipsTest, TheNewShareTipWaitsForSeveralSharersOnScreen)
{
    auto window = viewShare();
    auto view = window->statusView();
    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, true);
    window->showNewViewShareTipByUserId(kSharer);
    EXPECT_EQ(view->commonTipWindow(), nullptr) << "one sharer shows at a time";
    confApp().share().answers().set(&IQorShareAPI::IsSingleShareDisplay, false);
    window->showNewViewShareTipByUserId(kSharer);
    EXPECT_EQ(fitStatusTipText(view), "Sam Sharer has started screen share, choose Options to view");
    // The tip for the named sharer is still up here, so this also shows that a request without a
    // name neither closes nor rewrites it.
    view->showNewShareViewTipByUserName(std::nullopt);
    EXPECT_EQ(fitStatusTipText(view), "Sam Sharer has started screen share, choose Options to view") << "no name: nothing changes";
}

// Over the sending bar, only the label's area brings the docked floating
// toolbar out; leaving lets it slide back in after a while.
TEST_F(VMFitStatusViewTipsTest, TheSendingBarAsksForTheToolbarOverItsLabelOnly)
{
    auto sending = sendShare();
    sending->updateUI();
    auto view = sending->statusView();
    ASSERT_TRUE(fit()->isDocked());
    // The toolbar must be in before the hover checks mean anything: the hide request acts only
    // after the slide-in delay, and the slide itself still has to finish.
    fit()->requestHideToolbarAnimate();
    advance(VMFitMgr::kSlideInDelay);
    finishAnimation();
    ASSERT_FALSE(fit()->isToolbarShowing()) << "docked, the toolbar slid in";
    for (long tag : { VMFitStatusView::kActionButtonTag, VMFitStatusView::kDockButtonTag }) {
        moveMouseTo(centreOnScreen(subview(view, tag)));
        view->mouseEntered(*moved());
        view->mouseMoved(*moved());
        // Any slide that the hover had started would be complete after this, so a toolbar that is
        // still hidden was not asked for.
        finishAnimation();
        EXPECT_FALSE(fit()->isToolbarShowing()) << "tag " << tag;
    }
    moveMouseTo(centreOnScreen(subview(view, VMFitStatusView::kLabelTag)));
    view->mouseMoved(*moved());
    finishAnimation();
    EXPECT_TRUE(fit()->isToolbarShowing()) << "the floating toolbar slides out";
    moveMouseTo(ui::Point(5, 5));
    view->mouseExited(*moved());
    EXPECT_TRUE(fit()->isToolbarShowing()) << "it stays a while";
    advance(VMFitMgr::kSlideInDelay);
    finishAnimation();
    EXPECT_FALSE(fit()->isToolbarShowing()) << "then slides back in";

    auto viewing = viewShare()->statusView();
    const auto* loop = base::RunLoop::main();
    // The count is compared with its earlier value instead of zero, because the sending part of
    // the test may have left delayed calls waiting on the same manager.
    const size_t pending = loop->pendingPerformCount(static_cast<const base::Object*>(fit().get()));
    viewing->mouseExited(*moved());
    EXPECT_EQ(loop->pendingPerformCount(static_cast<const base::Object*>(fit().get())), pending) << "a viewing bar asks nothing";
}

TEST_F(VMFitStatusViewTipsTest, ThePointerFollowingTipNeedsASourceThatFollows)
{
    auto window = viewShare();
    // This refused request does not use up the tip's single showing: the same call succeeds below
    // once the source supports following.
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(window->statusView()->commonTipWindow(), nullptr) << "the share source does not follow the pointer";
    EXPECT_FALSE(window->isMouseFollowingByAutoScrollingDisabled());
    // The flag stays set for the rest of the test, so the tip below appears even with following by
    // auto-scrolling disabled.
    window->setMouseFollowingByAutoScrollingDisabled(true);
    EXPECT_TRUE(window->isMouseFollowingByAutoScrollingDisabled());

    confApp().share().addReceivedSource(kSharer).answers().set(&IQorShareSource::IsCursorFollowSupported, true);
    EXPECT_TRUE(window->isSupportCursorFollow());
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(fitStatusTipText(window->statusView()),
              "To follow the pointer automatically, choose \"Follow presenter's pointer\" from the menu.");
    // Hiding the tip first makes the null check below prove that the repeated request opened
    // nothing.
    window->hideNewViewShareTip();
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(window->statusView()->commonTipWindow(), nullptr) << "shown once";
}

} // namespace
} // namespace confui::test
