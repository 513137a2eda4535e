// The thumbnail strip leaving the floating window for the meeting window's
// main view once the meeting is neither in full screen nor sending a share.
#include <algorithm>
#include <memory>

#include "confui/test/MainWindowStandIns.h"
#include "ThumbnailStandIns.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

class StripPlacementTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        strip = VPUserListVideosMgr::create();
        strip->createVideos();
        window = VPFloatVideoPListWindow::create(ui::Rect(100, 531, 244, 169), strip);
    }
    void TearDown() override
    {
        window->cleanUp();
        strip->cleanUp();
        MeetingTest::TearDown();
    }
    ui::ViewRef mainView() { return main().mainViewController()->view(); }
    long indexInMainView(const ui::ViewRef& view)
    {
        const auto& views = mainView()->subviews();
        return std::find(views.begin(), views.end(), view) - views.begin();
    }

    std::shared_ptr<VPUserListVideosMgr> strip;
    std::shared_ptr<VPFloatVideoPListWindow> window;
};

TEST_F(StripPlacementTest, OutsideFullScreenAndNotSendingTheStripGoesBackBelowTheSpeakerView)
{
    auto panel = strip->userList();
    ASSERT_TRUE(panel);
    window->addPListView(panel);
    ASSERT_EQ(panel->window(), window);

    helper->sending = false;
    main().setIsFullScreen(false);
    strip->updateUserListStyle();

    const auto speaker = main().activeVideoController()->view();
    EXPECT_EQ(panel->superview(), mainView());
    EXPECT_EQ(indexInMainView(panel) + 1, indexInMainView(speaker)) << "just below the active speaker's view";
}

} // namespace
} // namespace confui::test
