// The thumbnail strip leaving the floating window for the meeting window's
// main view once the meeting is neither in full screen nor sending a share.
#include <algorithm>
#include <memory>

#include "FloatingVideoTestSupport.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPFloatVideoPanel.h"

namespace confui::test {
namespace {

class StripPlacementTest : public LiveFloatingVideoMgrTest {
protected:
    static ui::ViewRef mainView() { return main().mainViewController()->view(); }
    static long indexInMainView(const ui::ViewRef& view)
    {
        const auto& views = mainView()->subviews();
        return std::find(views.begin(), views.end(), view) - views.begin();
    }
};

// Two others with video while I share the screen: the strip floats.
TEST_F(StripPlacementTest, OutsideFullScreenAndNotSendingTheStripGoesBackBelowTheSpeakerView)
{
    othersSendVideo(2);
    sendScreenShare();
    auto panel = strip().userList();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->window(), floating().floatingVideoWindow());

    // The conference says the share is no longer sent.
    confApp().share().setShareStatus(0);
    strip().updateUserListStyle();

    const auto speaker = main().activeVideoController()->view();
    EXPECT_EQ(panel->superview(), mainView());
    EXPECT_EQ(indexInMainView(panel) + 1, indexInMainView(speaker)) << "just below the active speaker's view";
}

} // namespace
} // namespace confui::test
