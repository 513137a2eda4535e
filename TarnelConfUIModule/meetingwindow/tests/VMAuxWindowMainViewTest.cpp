/*
 * Checks the buttons on the second window's main view: where they sit, when they show, what their
 * tooltips say and what a click does. The tests find a button by its tag, 100 for unpin, 101 for
 * full screen and 103 for the gallery switch, and call relayoutUI() after changing a state,
 * because frames, visibility and tooltips are brought up to date there. Clicks go through to the
 * manager, aux, where their effect is read.
 */
#include <gtest/gtest.h>

#include "AuxWindowTestSupport.h"
#include "business/IQorConfContext.h"
#include "video/VMPinVideoMgr.h"
#include "meetingwindow/auxwindow/VMAuxWindowMainView.h"
#include "ui/Button.h"

namespace confui::test {
namespace {

// The second window's main view, 880 wide, once the meeting is ready.
class VMAuxWindowMainViewTest : public SecondWindowTest {
protected:
    void SetUp() override
    {
        SecondWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        view = aux->mainViewController()->mainView();
        // The expected button positions are worked out from this width.
        ASSERT_EQ(view->bounds().size.width, 880);
    }
    void TearDown() override
    {
        // Let go before the meeting is taken down, so the test does not keep the view alive beyond
        // its window.
        view = nullptr;
        SecondWindowTest::TearDown();
    }
    ui::ButtonRef button(int tag) { return std::dynamic_pointer_cast<ui::Button>(view->viewWithTag(tag)); }

    std::shared_ptr<VMAuxWindowMainView> view;
};

TEST_F(VMAuxWindowMainViewTest, TheFullScreenAndGalleryButtonsSitAtTheTopRightWithAWiderMarginInFullScreen)
{
    // The right margin is 10 and the buttons are 30 wide with 5 between them: 880 - 10 - 30 = 840,
    // then 840 - 5 - 30 = 805. In full screen the margin grows to 15 at the right and the top,
    // which gives 835 and 800.
    view->relayoutUI();
    EXPECT_EQ(button(101)->frame(), ui::Rect(840, 10, 30, 27));
    EXPECT_EQ(button(103)->frame(), ui::Rect(805, 10, 30, 27));
    EXPECT_EQ(button(101)->toolTip(), "Enter Fullscreen") << "the text without a translation of its own";

    aux->setIsFullScreen(true);
    view->relayoutUI();
    EXPECT_EQ(button(101)->frame(), ui::Rect(880 - 45, 15, 30, 27));
    EXPECT_EQ(button(103)->frame(), ui::Rect(880 - 80, 15, 30, 27));
}

TEST_F(VMAuxWindowMainViewTest, TheExitTooltipNamesTheMeetingAndIsEmptyWithoutANumber)
{
    aux->setIsFullScreen(true);
    view->relayoutUI();
    EXPECT_EQ(button(101)->toolTip(), "");

    // The number appears in the tooltip in groups of three, so 123456789 is looked for as
    // 123-456-789.
    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, Qor::CStringT<char>("123456789"));
    view->relayoutUI();
    EXPECT_NE(button(101)->toolTip().find("123-456-789"), std::string::npos) << button(101)->toolTip();
}

TEST_F(VMAuxWindowMainViewTest, TheGallerySwitchShowsOnlyWhileSendingWithOthersOnVideo)
{
    struct Case {
        bool sending;
        uint32_t othersOnVideo;
        bool shown;
    };
    // The cases run in one meeting, and the order matters: the last leaves the user sending with
    // two others on video, so the button shows and can be clicked below.
    const Case cases[] = { { true, 0, false }, { false, 2, false }, { true, 2, true } };
    for (const Case& c : cases) {
        confApp().share().setShareStatus(c.sending ? 2 : 0);
        othersSendVideo(c.othersOnVideo);
        view->relayoutUI();
        EXPECT_EQ(button(103)->isHidden(), !c.shown) << c.sending << c.othersOnVideo;
    }
    // The tooltip names the view the next click leads to, not the present one.
    button(103)->performClick();
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing());
    EXPECT_EQ(button(103)->toolTip(), "Speaker View");
    button(103)->performClick();
    EXPECT_FALSE(aux->isInWallVideo4SendingSharing());
    EXPECT_EQ(button(103)->toolTip(), "Gallery View");
}

TEST_F(VMAuxWindowMainViewTest, WithoutSeparateSpacesTheButtonMaximisesAndItsTooltipFollows)
{
    ui::Screen::setScreensHaveSeparateSpaces(false);
    // The manager is told by hand that the meeting is ready, and the view is fetched again because
    // the old one belongs to the window before the rebuild.
    buildAgain().onConfReady();
    view = aux->mainViewController()->mainView();
    aux->showAuxWindow(true);
    view->relayoutUI();
    EXPECT_EQ(button(101)->toolTip(), "Enter Maximize");
    button(101)->performClick();
    view->relayoutUI();
    EXPECT_TRUE(auxWindow()->isZoomed());
    EXPECT_EQ(button(101)->toolTip(), "Exit Maximize");
}

// The meeting's pin manager shows and hides it when a video is pinned to the
// second screen.
TEST_F(VMAuxWindowMainViewTest, ThePinManagersUnpinButtonShowsAtTheTopLeftOfTheSecondWindow)
{
    auto pins = managers::pinVideoMgr();
    ASSERT_NE(pins, nullptr);
    // Hiding before the first showing creates no button.
    pins->showUnlockBtnOnAuxWnd(false);
    EXPECT_EQ(button(100), nullptr);
    pins->showUnlockBtnOnAuxWnd(true);
    ASSERT_NE(button(100), nullptr);
    EXPECT_FALSE(button(100)->isHidden());
    EXPECT_EQ(button(100)->frame().origin, ui::Point(10, 10));
    EXPECT_EQ(button(100)->frame().size.height, 27);
    pins->showUnlockBtnOnAuxWnd(false);
    EXPECT_TRUE(button(100)->isHidden());
    pins->showUnlockBtnOnAuxWnd(true);
    EXPECT_FALSE(button(100)->isHidden());
    // A second button made by the repeated showing would bring the count to 7.
    EXPECT_EQ(view->subviews().size(), 6u) << "three videos, two buttons and one unpin button, made once";
}

} // namespace
} // namespace confui::test
