// The floating video window showing the meeting window's received share in
// place of the video, and giving it back.
#include <algorithm>
#include <memory>

#include "LiveStripTestSupport.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingWindowTrackingView.h"

namespace confui::test {
namespace {

// A participant's share arrives in the meeting window of the ready meeting.
class PListWindowSharingTest : public LiveFloatingWindowTest {
protected:
    // The first id after mine, which is the one user that othersSendVideo(1) brings in, so the
    // sharer is surely in the meeting.
    static constexpr uint32_t kSharer = kMe + 1;

    void SetUp() override
    {
        LiveFloatingWindowTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before the meeting is used.
        if (HasFatalFailure())
            return;
        othersSendVideo(1);
        receiveShare(kSharer);
        ASSERT_FALSE(sharingView()->isHidden());
    }

    static ui::ViewRef sharingView() { return main().sharingViewController()->view(); }
    static ui::ViewRef mainView() { return main().mainViewController()->view(); }
    // Position among the parent's subviews, counted from the back, so 0 is the lowest view. A view
    // that is not there gives the number of subviews.
    static long indexIn(const ui::ViewRef& parent, const ui::ViewRef& view)
    {
        const auto& views = parent->subviews();
        return std::find(views.begin(), views.end(), view) - views.begin();
    }
};

TEST_F(PListWindowSharingTest, TheShareTakesTheVideosPlaceAndGoesBackUnderTheMainView)
{
    // The mode comes first so that the share has a visible single video whose place and size it
    // can take.
    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleSmall);
    window->onSwitchShowVideoWhenSharing(true);

    const auto tracking = window->trackingView();
    ASSERT_EQ(sharingView()->superview(), tracking);
    EXPECT_EQ(indexIn(tracking, sharingView()) + 1, indexIn(tracking, window->singleVideoView())) << "just below the video";
    EXPECT_EQ(sharingView()->frame(), window->singleVideoView()->frame()) << "fitted to the small size";
    EXPECT_FALSE(sharingView()->isHidden());
    EXPECT_TRUE(window->singleVideoView()->isHidden()) << "the share is shown instead of the video";
    EXPECT_TRUE(window->isVideoStopped());
    EXPECT_TRUE(window->isShowVideoWhenSharing());

    window->resetDisplayingMode(kVMFloatingVideoDisplayingSingleLarge);
    EXPECT_EQ(sharingView()->frame().size, window->singleVideoView()->frame().size) << "the share follows the large size";
    EXPECT_FALSE(sharingView()->isHidden());

    // The share remains in the floating window here and is only hidden, which sets up the next
    // step.
    window->resetDisplayingMode(kVMFloatingVideoDisplayingList);
    EXPECT_TRUE(sharingView()->isHidden()) << "the list hides the share";

    // Switched off while the share is hidden by the list, so finding it visible afterwards shows
    // that giving it back also unhides it.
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
    // The share ends while its view is still in the floating window. The view must still return to
    // the main view, but the return may not unhide it as it does for a running share.
    ASSERT_TRUE(confApp().share().participantStopsSharing(kSharer));
    advance(1.0);

    window->onSwitchShowVideoWhenSharing(false);
    EXPECT_EQ(sharingView()->superview(), mainView());
    EXPECT_TRUE(sharingView()->isHidden());
}

} // namespace
} // namespace confui::test
