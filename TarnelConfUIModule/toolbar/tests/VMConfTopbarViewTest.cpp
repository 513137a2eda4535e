// The top bar: which of its four buttons show, their widths and places, and
// what its actions do.
#include "ToolbarActionStandIns.h"

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "sim/SimConfContext.h"
#include "sim/SimShare.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VMComImageButton.h"
#include "toolbar/topbar/VMConfTopbarView.h"

namespace confui::test {
namespace {

// A top bar of its own in a ready meeting: the meeting window's own gallery
// and full-screen state behind it.
class VMConfTopbarViewTest : public ToolbarActionTest {
protected:
    // Both views are built as members before this runs, so only the meeting is still to be made
    // ready. The bar spans x 168 to 598 inside a parent 600 wide.
    void SetUp() override
    {
        ToolbarActionTest::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the tests would go on in a half-made meeting.
        if (HasFatalFailure())
            return;
        m_parent->addSubview(m_bar);
    }
    // The meeting window in gallery view, or in speaker view, as the user
    // switches it; the gallery needs two others with video.
    void showGallery(bool gallery)
    {
        // Participants 2 and 3 are added once only: a case table calls this repeatedly in one
        // meeting, and the lookup of user 2 tells whether they have joined already.
        auto main = managers::mainUIMgr();
        if (gallery && !confApp().user(2)) {
            participant(2, { sendingVideo });
            participant(3, { sendingVideo });
        }
        // The call flips the mode rather than setting it, so it is made only when the current mode
        // differs from the wanted one.
        if (main->isWallViewMode() != gallery)
            main->toggleWallViewMode();
        // A failure here ends only this helper, and the calling test carries on.
        ASSERT_EQ(main->isWallViewMode(), gallery);
    }
    ui::ViewRef button(long tag) { return m_bar->viewWithTag(tag); }

    ui::ViewRef m_parent = ui::View::create(ui::Rect(0, 0, 600, 400));
    std::shared_ptr<VMConfTopbarView> m_bar = VMConfTopbarView::create(ui::Rect(168, 0, 430, 36));
};

TEST_F(VMConfTopbarViewTest, VisibleButtonsSitRightAlignedWithTwoPointGaps)
{
    // Equal sizes make the expected places plain arithmetic: each step to the left is a 30-point
    // button plus a 2-point gap, 32 in all.
    for (long tag : { 101, 102, 103, 104 }) {
        button(tag)->setHidden(false);
        button(tag)->setFrameSize(ui::Size { 30, 27 });
    }
    m_bar->relayout();
    // With the bar narrowed to 128, button 103 starts at 98, 101 at 66, 102 at 34 and 104 at 2, so
    // the order from the right is not the order of the tags.
    EXPECT_EQ(button(103)->frame().origin.x + 30, m_bar->bounds().size.width) << "full screen rightmost";
    EXPECT_EQ(button(101)->frame().origin.x, button(103)->frame().origin.x - 32);
    EXPECT_EQ(button(102)->frame().origin.x, button(101)->frame().origin.x - 32);
    EXPECT_EQ(button(104)->frame().origin.x, button(102)->frame().origin.x - 32);
    // Four buttons take 120, three gaps 6 and the margin 2, which makes 128.
    EXPECT_EQ(m_bar->frame().size.width, 4 * 32 - 2 + 2) << "narrowed to its buttons and a 2-point margin";
    // The right edge was at 168 + 430 = 598, so the narrowed bar has to move its origin to 470.
    EXPECT_EQ(m_bar->frame().origin.x + m_bar->frame().size.width, 598) << "the right edge stays";
    // A button 27 high is centred in the bar's 36: (36 - 27) / 2 = 4.5.
    EXPECT_EQ(button(103)->frame().origin.y, 4.5);
}

TEST_F(VMConfTopbarViewTest, SelfViewButtonOnlyInGalleryWithOwnVideoHidden)
{
    struct Case {
        const char* what;
        bool gallery;
        bool hideSelf;
        bool viewOnly;
        bool shown;
    };
    // Each of the three hiding rows breaks one condition, while the third row meets them all and
    // is the one that shows the button.
    const Case cases[] = {
        { "speaker view", false, true, false, false },
        { "gallery, own video shown", true, false, false, false },
        { "gallery, own video hidden", true, true, false, true },
        { "view-only attendee", true, true, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showGallery(c.gallery);
        confApp().video().setHideSelfView(c.hideSelf);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        m_bar->updateButtonShowSelfView();
        EXPECT_EQ(!button(102)->isHidden(), c.shown);
    }
}

TEST_F(VMConfTopbarViewTest, FullScreenWithoutMeetingNumberHasNoTip)
{
    // The empty number stays in place for the whole test, so the tip expected after leaving full
    // screen shows that this text does not depend on it.
    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, Qor::CStringT<char>(""));
    managers::mainUIMgr()->setIsFullScreen(true);
    m_bar->updateButtonFullscreen();
    EXPECT_EQ(button(103)->toolTip(), "");
    EXPECT_EQ(button(103)->accessibilityDescription(), "");
    managers::mainUIMgr()->setIsFullScreen(false);
    m_bar->updateButtonFullscreen();
    EXPECT_EQ(button(103)->toolTip(), "Enter Fullscreen");
    EXPECT_EQ(button(103)->accessibilityDescription(), "Enter Fullscreen");
    EXPECT_FALSE(button(103)->isHidden()) << "the ready meeting's window can enter full screen";
    // Sharing the screen without the meeting's windows, it cannot.
    confApp().share().setShareStatus(2);
    m_bar->updateButtonFullscreen();
    EXPECT_TRUE(button(103)->isHidden());
}

TEST_F(VMConfTopbarViewTest, ALongSelfViewTitleIsCappedOnlyWithThreeUsers)
{
    m_bar->setFrame(ui::Rect(0, 0, 100, 36));
    auto selfView = std::dynamic_pointer_cast<VMComImageButton>(button(102));
    ASSERT_NE(selfView, nullptr);
    selfView->setImagePosition(ui::ImagePosition::ImageLeft);
    // The natural width is measured before any capping, as both expectations below are derived
    // from it.
    const double natural = selfView->fittingSize().width;
    // A title of 80 points or less would fit under the cap, and the two halves of the test could
    // not be told apart.
    ASSERT_GT(natural, 80) << "the title is longer than the bar allows";

    m_bar->resetControlSizeToFit();
    EXPECT_EQ(button(102)->frame().size.width, natural + 5) << "fewer than 3 users: not capped";

    // These two and the local user make three, the count at which the cap begins.
    participant(2);
    participant(3);
    m_bar->resetControlSizeToFit();
    EXPECT_EQ(button(102)->frame().size.width, 100 - 20 + 5) << "capped at the bar's width - 20, then the margin";
}

TEST_F(VMConfTopbarViewTest, GalleryRefusedStillLogsTheClick)
{
    // The handler is called directly with the button as its sender, so the test does not depend on
    // the button being shown or enabled.
    m_bar->onSwitchWallView(*std::dynamic_pointer_cast<ui::Control>(button(101)));
    EXPECT_FALSE(managers::mainUIMgr()->isWallViewMode()) << "alone in the meeting: no gallery";
    const auto& logged = calls().last(&IQorConfMgrAPI::LogClientAction);
    EXPECT_EQ(logged.arg<0>().str(), "Draw Button");
    // The logged text names the mode the window is in after the attempt: a refused switch leaves
    // speaker view, a successful one reports the wall view.
    EXPECT_EQ(logged.arg<1>().str(), "Go to Speaker View");
    EXPECT_EQ(logged.arg<2>().str(), "");

    participant(2, { sendingVideo });
    participant(3, { sendingVideo });
    ASSERT_TRUE(managers::mainUIMgr()->isAble2EnterWallViewMode());
    m_bar->onSwitchWallView(*std::dynamic_pointer_cast<ui::Control>(button(101)));
    EXPECT_TRUE(managers::mainUIMgr()->isWallViewMode());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arg<1>().str(), "Go to Wall View");
}

TEST_F(VMConfTopbarViewTest, CleanupRemovesTheButtons)
{
    // Holding the buttons here keeps them alive once the bar has let go of them, so their state
    // can still be inspected.
    std::vector<std::shared_ptr<VMComImageButton>> buttons;
    for (long tag : { VMConfTopbarView::kShowSelfViewTag, VMConfTopbarView::kWallViewTag, VMConfTopbarView::kFullscreenTag,
                      VMConfTopbarView::kVideoWhenSharingTag }) {
        auto topbarButton = std::dynamic_pointer_cast<VMComImageButton>(button(tag));
        ASSERT_NE(topbarButton, nullptr) << tag;
        // Tracking areas are requested explicitly, since the emptiness check after the cleanup
        // would prove nothing if there had been none before.
        topbarButton->updateTrackingAreas();
        ASSERT_FALSE(topbarButton->trackingAreas().empty()) << "a placed button tracks the mouse";
        buttons.push_back(topbarButton);
    }

    m_bar->cleanup();

    EXPECT_TRUE(m_bar->subviews().empty());
    for (const auto& topbarButton : buttons) {
        EXPECT_TRUE(topbarButton->trackingAreas().empty()) << "each button is cleaned up: it tracks nothing more";
        EXPECT_EQ(topbarButton->target(), nullptr);
    }
}

} // namespace
} // namespace confui::test
