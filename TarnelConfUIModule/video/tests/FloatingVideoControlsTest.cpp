// The floating window's bar and the paging arrows of the video list.
#include <gtest/gtest.h>

#include "confui/test/LiveMeetingTestSupport.h"
#include "ui/GraphicsContext.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"
#include "video/floating/VMFloatingControlButton.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {
namespace {

// Adds to the live meeting the two setups these tests share: a share received with the split view
// off, and a bar refreshed from the current meeting state.
class FloatingVideoControlsTest : public LiveMeetingTest {
protected:
    static ui::Point origin(const std::shared_ptr<VMFloatingControlButton>& button) { return button->frame().origin; }
    // A participant who sends video shares into the ready meeting, which
    // the user set to show shares without the split view.
    void receiveShareWithoutSplitView()
    {
        // The setting is turned off before the share arrives, so the share is received under it.
        helper().setShouldSharingWithSplitView(false);
        othersSendVideo(1);
        receiveShare();
    }
    // Builds a new bar at each call, so its buttons reflect the meeting at that moment; a bar made
    // earlier would need its own updateButtons.
    static std::shared_ptr<VMFloatingVideoWindowBar> updatedBar()
    {
        auto bar = VMFloatingVideoWindowBar::create(ui::Rect(0, 0, 244, 32));
        bar->setIsVerticalLayout(true);
        bar->updateButtons();
        return bar;
    }
};

// Hiding the list button moves the large button back by one place: from 84 to 58 in the wide bar,
// where places are 26 apart, and from 72 to 48 in the tall one, where they are 24 apart. The
// minimal and small buttons come before it and stay where they are.
TEST_F(FloatingVideoControlsTest, BarButtonsFollowItsDirectionAndTheListButton)
{
    struct Case {
        bool vertical;
        bool listHidden;
        ui::Point large;
    };
    const Case cases[] = {
        { true, false, { 84, 4 } },
        { true, true, { 58, 4 } },
        { false, false, { 4, 72 } },
        { false, true, { 4, 48 } },
    };
    for (const auto& c : cases) {
        // The vertical flag goes with the wide bar, 244 by 32; without it the bar is 32 by 600.
        auto bar = VMFloatingVideoWindowBar::create(ui::Rect(0, 0, c.vertical ? 244 : 32, c.vertical ? 32 : 600));
        bar->setIsVerticalLayout(c.vertical);
        bar->setListbuttonHidden(c.listHidden);
        // All cases share the same expectations, so the trace tells which one failed.
        SCOPED_TRACE(::testing::Message() << "vertical " << c.vertical << " list hidden " << c.listHidden);
        EXPECT_EQ(origin(bar->largeButton()), c.large);
        EXPECT_EQ(origin(bar->minimalButton()), c.vertical ? ui::Point(6, 4) : ui::Point(4, 0));
        EXPECT_EQ(origin(bar->smallButton()), c.vertical ? ui::Point(32, 4) : ui::Point(4, 24));
    }
}

// Follows a click from the bar through to the window and the floating video manager, and checks
// the marks by comparing button images.
TEST_F(FloatingVideoControlsTest, SelectingMarksOneButtonAndNeverTheSwapButton)
{
    makeReady();
    auto strip = managers::thumbnailController();
    // Each link is checked because the next lines dereference the whole chain; a failed assertion
    // ends the test instead of crashing it.
    ASSERT_TRUE(strip && strip->videosMgr() && strip->videosMgr()->floatingVideoMgr());
    auto floating = strip->videosMgr()->floatingVideoMgr();
    auto window = floating->floatingVideoWindow();
    ASSERT_NE(window, nullptr) << "the meeting's floating window";
    auto bar = window->windowBar();
    ASSERT_NE(bar, nullptr);
    // Both images are taken before the first click, as the unmarked state to compare with.
    const auto swapImage = bar->showVideoWhenSharingButton()->normalImage();
    const auto largeNormal = bar->largeButton()->normalImage();

    bar->largeButton()->performClick();
    EXPECT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingSingleLarge);
    EXPECT_EQ(floating->displayingVideoType(), kVMFloatingVideoTypeSingleLarge);
    EXPECT_NE(bar->largeButton()->normalImage(), largeNormal);
    // A marked button uses one image for both states, so pressing it makes no visible difference.
    EXPECT_EQ(bar->largeButton()->pressImage(), bar->largeButton()->normalImage());
    EXPECT_EQ(bar->showVideoWhenSharingButton()->normalImage(), swapImage);

    bar->selectButton(102);
    EXPECT_EQ(bar->largeButton()->normalImage(), largeNormal) << "an unknown tag clears every mark";

    // The same click is recorded under two names: the window calls the mode speaker, the manager
    // calls the type minimal.
    bar->minimalButton()->performClick();
    EXPECT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingSpeaker);
    EXPECT_EQ(floating->displayingVideoType(), kVMFloatingVideoTypeMinimal);
}

TEST_F(FloatingVideoControlsTest, WithoutTheSplitViewSettingTheSwapButtonShowsForAShareInTheMeetingWindow)
{
    // Checked before the meeting is made ready, so the hidden button here is the starting state
    // without a share.
    EXPECT_TRUE(updatedBar()->showVideoWhenSharingButton()->isHidden()) << "no share";
    makeReady();
    receiveShareWithoutSplitView();
    // The button depends on the share being in the meeting window, so this is settled before the
    // bar is built.
    ASSERT_TRUE(helper().isReceivingSharing2MainWnd());

    auto bar = updatedBar();
    EXPECT_FALSE(bar->showVideoWhenSharingButton()->isHidden());
    // The button sits at the far end, 30 before the right edge of the bar's 244, apart from the
    // group on the left.
    EXPECT_EQ(origin(bar->showVideoWhenSharingButton()), ui::Point(214, 4));
    EXPECT_EQ(bar->showVideoWhenSharingButton()->toolTip(), "Swap shared screen with video");
    EXPECT_EQ(bar->largeButton()->toolTip(), "Show large active speaker video") << "the window shows the share";

    // After the swap the window shows video, so the large button offers the opposite content, the
    // share. The tooltip is read from a new bar because the earlier one was updated before the
    // swap.
    main().toggleShowVideoWhenSharing();
    ASSERT_TRUE(main().isWindowShowingVideo()) << "the user swapped the share for the video";
    EXPECT_EQ(updatedBar()->largeButton()->toolTip(), "Show large sharing view");
}

TEST_F(FloatingVideoControlsTest, WithTheSplitViewTheSwapButtonStaysHidden)
{
    makeReady();
    othersSendVideo(1);
    receiveShare();
    // Confirms that the split view is on without the test having set it, so the hidden button
    // below is due to it and not to a missing share.
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    auto bar = updatedBar();
    EXPECT_TRUE(bar->showVideoWhenSharingButton()->isHidden());
    EXPECT_EQ(bar->largeButton()->toolTip(), "Show large active speaker video");
}

// Uses the same share and setting as the test where the button shows; the second screen is the
// only difference, so it alone accounts for the hidden button.
TEST_F(FloatingVideoControlsTest, WithTheSecondMonitorSettingTheSwapButtonStaysHidden)
{
    makeReadyOnTwoScreens();
    receiveShareWithoutSplitView();
    auto bar = updatedBar();
    EXPECT_TRUE(bar->showVideoWhenSharingButton()->isHidden());
    EXPECT_EQ(bar->largeButton()->toolTip(), "Show large active speaker video");
}

TEST_F(FloatingVideoControlsTest, FloatingArrowDrawsAGradientAndAChevronPointingItsWay)
{
    using Kind = ui::DrawOperation::Kind;
    auto previous = VPFloatVideoArrowButton::create(ui::Rect(0, 0, 28, 100), true);
    // Each call draws into a context of its own and returns the recorded operations, so the plain,
    // pressed and switched drawings can be compared without mixing.
    auto draw = [&] {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        previous->drawRect(previous->bounds());
        return context.operations();
    };
    auto plain = draw();
    // The chevron is the last operation, and the gradient is looked up by its position as the
    // third, so a change in drawing order breaks this test.
    ASSERT_EQ(plain.back().kind, Kind::StrokePath);
    EXPECT_EQ(plain[2].kind, Kind::Gradient);
    EXPECT_EQ(plain[2].angle, 0);
    // Refers into the recorded path, which stays alive because plain is kept to the end of the
    // test.
    const auto& points = plain.back().path->elements();
    ASSERT_EQ(points.size(), 3u);
    // The middle of the three points is the tip: halfway down the height of 100, and at 11.5 left
    // of the centre line, which is at 14.
    EXPECT_EQ(points[1].points[0], ui::Point(11.5, 50)) << "the tip points left";
    EXPECT_EQ(plain.back().path->lineCapStyle(), ui::BezierPath::LineCapStyle::Round);

    // While pressed, the drawing starts with a dark, nearly opaque fill, and the chevron turns
    // blue.
    previous->setHighlighted(true);
    auto pressed = draw();
    EXPECT_EQ(pressed.front().kind, Kind::FillPath);
    EXPECT_TRUE(pressed.front().color->isEqualToColor(*ui::Color::colorWithCalibratedRed(0, 0, 0, 0.88)));
    EXPECT_TRUE(pressed.back().color->isEqualToColor(*ui::Color::colorWithCalibratedRed(0.22, 0.75, 0.99, 1)));

    previous->switchVideosLayout(true);
    // The highlight is taken off so that the plain drawing returns, with the gradient third again;
    // only its angle should differ, 90 instead of 0.
    previous->setHighlighted(false);
    EXPECT_EQ(draw()[2].angle, 90);
}

} // namespace
} // namespace confui::test
