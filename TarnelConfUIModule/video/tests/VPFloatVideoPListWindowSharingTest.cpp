// The floating video window showing the meeting window's received share in
// place of the video, and giving it back.
#include <algorithm>
#include <memory>

#include "confui/test/MainWindowStandIns.h"
#include "ThumbnailStandIns.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {
namespace {

class PListWindowSharingTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        window = VPFloatVideoPListWindow::create(ui::Rect(100, 531, 244, 169), strip);
        factory->sharing->sharer = 7;
        journal.clear();
    }
    void TearDown() override
    {
        window->cleanUp();
        MeetingTest::TearDown();
    }

    ui::ViewRef sharingView() const { return factory->sharing->view(); }
    ui::ViewRef mainView() { return main().mainViewController()->view(); }
    long indexIn(const ui::ViewRef& parent, const ui::ViewRef& view) const
    {
        const auto& views = parent->subviews();
        return std::find(views.begin(), views.end(), view) - views.begin();
    }

    std::shared_ptr<PagedStripManager> strip = std::make_shared<PagedStripManager>();
    std::shared_ptr<VPFloatVideoPListWindow> window;
};

TEST_F(PListWindowSharingTest, TheShareTakesTheVideosPlaceAndGoesBackUnderTheMainView)
{
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->onSwitchShowVideoWhenSharing(true);

    const auto tracking = window->trackingView();
    ASSERT_EQ(sharingView()->superview(), tracking);
    EXPECT_EQ(indexIn(tracking, sharingView()) + 1, indexIn(tracking, window->singleVideoView())) << "just below the video";
    EXPECT_EQ(sharingView()->frame(), window->singleVideoView()->frame());
    EXPECT_FALSE(sharingView()->isHidden());
    EXPECT_TRUE(window->singleVideoView()->isHidden()) << "the share is shown instead of the video";
    EXPECT_TRUE(window->isVideoStopped());
    EXPECT_TRUE(window->isShowVideoWhenSharing());
    // Moved in while its renderers pause, then fitted to the small size.
    const Journal moveThenFit { "sharing.lockVideo", "sharing.unlockVideo", "sharing.relayoutUI",
                                "sharing.lockVideo", "sharing.unlockVideo", "sharing.relayoutUI" };
    EXPECT_EQ(linesStartingWith("sharing."), moveThenFit);

    journal.clear();
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleLarge);
    EXPECT_EQ(sharingView()->frame().size, window->singleVideoView()->frame().size) << "the share follows the large size";
    EXPECT_FALSE(sharingView()->isHidden());

    window->resetDisplayingMode(kVMFloatingVideoDisplayingList);
    EXPECT_TRUE(sharingView()->isHidden()) << "the list hides the share";

    window->onSwitchShowVideoWhenSharing(false);
    EXPECT_EQ(sharingView()->superview(), mainView());
    EXPECT_EQ(indexIn(mainView(), sharingView()), 0) << "below every other view of the main view";
    EXPECT_FALSE(sharingView()->isHidden()) << "a share is still received: shown again";
    EXPECT_FALSE(window->isShowVideoWhenSharing());
}

TEST_F(PListWindowSharingTest, AShareThatEndedMeanwhileStaysHidden)
{
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->onSwitchShowVideoWhenSharing(true);
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSpeaker);
    factory->sharing->sharer = 0;

    window->onSwitchShowVideoWhenSharing(false);
    EXPECT_EQ(sharingView()->superview(), mainView());
    EXPECT_TRUE(sharingView()->isHidden());
}

} // namespace
} // namespace confui::test
