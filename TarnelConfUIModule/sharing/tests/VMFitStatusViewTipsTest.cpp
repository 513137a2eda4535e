#include <gtest/gtest.h>

#include "FitBarTestSupport.h"
#include "VCommonUI/VMTipWindow.h"
#include "business/IQorShareAPI.h"
#include "sim/SimShareSource.h"
#include "toolbar/VPConfTipView.h"

namespace confui::test {
namespace {

using VMFitStatusViewTipsTest = FitBarTest;

std::string tipText(const std::shared_ptr<VMFitStatusView>& view)
{
    auto tip = view->commonTipWindow();
    auto content = tip ? std::dynamic_pointer_cast<VPConfTipView>(tip->view()) : nullptr;
    return content ? content->textField()->stringValue() : std::string("<no tip>");
}

// The centre of a subview in screen coordinates.
ui::Point centreOnScreen(const ui::ViewRef& view)
{
    const ui::Rect r = view->convertRectToScreen(view->bounds());
    return ui::Point(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

ui::EventRef moved() { return ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(), 0); }

// One tip at a time: the second replaces the first at once, and the first
// one's close, 6 seconds after it showed, does not take the second down.
TEST_F(VMFitStatusViewTipsTest, ASecondTipReplacesTheFirstAndKeepsItsOwnTime)
{
    // The bar stays up (this user controls the share), so only the tips' own closes act.
    shareView->remote->controlling = true;
    auto window = viewShare();
    auto view = window->statusView();
    view->showNewShareViewTipByUserName(std::string("Ann"));
    auto first = view->commonTipWindow();
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_EQ(first->parentWindow(), window);
    advance(3);
    view->showNewShareViewTipByUserName(std::string("Bob"));
    auto second = view->commonTipWindow();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(tipText(view), "Bob has started screen share, choose Options to view");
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
        EXPECT_EQ(tipText(view), c.text);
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
    EXPECT_EQ(tipText(view), "Sam Sharer has started screen share, choose Options to view");
    view->showNewShareViewTipByUserName(std::nullopt);
    EXPECT_EQ(tipText(view), "Sam Sharer has started screen share, choose Options to view") << "no name: nothing changes";
}

// Over the sending bar, only the label's area asks for the floating
// toolbar, once while it is hidden; leaving asks it to hide.
TEST_F(VMFitStatusViewTipsTest, TheSendingBarAsksForTheToolbarOverItsLabelOnly)
{
    auto sending = sendShare();
    sending->updateUI();
    auto view = sending->statusView();
    for (long tag : { VMFitStatusView::kActionButtonTag, VMFitStatusView::kDockButtonTag }) {
        moveMouseTo(centreOnScreen(subview(view, tag)));
        view->mouseEntered(*moved());
        view->mouseMoved(*moved());
        EXPECT_TRUE(toolbar->requests.empty()) << "tag " << tag;
    }
    moveMouseTo(centreOnScreen(subview(view, VMFitStatusView::kLabelTag)));
    view->mouseMoved(*moved());
    EXPECT_EQ(toolbar->requests, std::vector<std::string> { "requestShowToolbarAnimate" });
    toolbar->toolbarShowing = true;
    view->mouseMoved(*moved());
    EXPECT_EQ(toolbar->requests.size(), 1u) << "not again while the toolbar shows";
    toolbar->requests.clear();
    view->mouseExited(*moved());
    EXPECT_EQ(toolbar->requests, std::vector<std::string> { "requestHideToolbarAnimate" });

    toolbar->requests.clear();
    auto viewing = viewShare()->statusView();
    viewing->mouseExited(*moved());
    EXPECT_TRUE(toolbar->requests.empty()) << "a viewing bar asks nothing";
}

TEST_F(VMFitStatusViewTipsTest, ThePointerFollowingTipNeedsASourceThatFollows)
{
    auto window = viewShare();
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(window->statusView()->commonTipWindow(), nullptr) << "the share source does not follow the pointer";
    EXPECT_FALSE(window->isMouseFollowingByAutoScrollingDisabled());
    window->setMouseFollowingByAutoScrollingDisabled(true);
    EXPECT_TRUE(window->isMouseFollowingByAutoScrollingDisabled());

    confApp().share().addReceivedSource(kSharer).answers().set(&IQorShareSource::IsCursorFollowSupported, true);
    EXPECT_TRUE(window->isSupportCursorFollow());
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(tipText(window->statusView()),
              "To follow the pointer automatically, choose \"Follow presenter's pointer\" from the menu.");
    window->hideNewViewShareTip();
    window->showTipForFollowPresenterPointer();
    EXPECT_EQ(window->statusView()->commonTipWindow(), nullptr) << "shown once";
}

} // namespace
} // namespace confui::test
