// The top bar: which of its four buttons show, their widths and places, and
// what its actions do.
#include "confui/test/TileListStandIns.h"

#include "business/IQorConfMgrAPI.h"
#include "toolbar/VMComImageButton.h"
#include "toolbar/topbar/VMConfTopbarView.h"

namespace confui::test {
namespace {

class VMConfTopbarViewTest : public MeetingTest, public TileMeeting {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        m_parent->addSubview(m_bar);
    }
    ui::ViewRef button(long tag) { return m_bar->viewWithTag(tag); }

    ui::ViewRef m_parent = ui::View::create(ui::Rect(0, 0, 600, 400));
    std::shared_ptr<VMConfTopbarView> m_bar = VMConfTopbarView::create(ui::Rect(168, 0, 430, 36));
};

TEST_F(VMConfTopbarViewTest, VisibleButtonsSitRightAlignedWithTwoPointGaps)
{
    for (long tag : { 101, 102, 103, 104 }) {
        button(tag)->setHidden(false);
        button(tag)->setFrameSize(ui::Size { 30, 27 });
    }
    m_bar->relayout();
    EXPECT_EQ(button(103)->frame().origin.x + 30, m_bar->bounds().size.width) << "full screen rightmost";
    EXPECT_EQ(button(101)->frame().origin.x, button(103)->frame().origin.x - 32);
    EXPECT_EQ(button(102)->frame().origin.x, button(101)->frame().origin.x - 32);
    EXPECT_EQ(button(104)->frame().origin.x, button(102)->frame().origin.x - 32);
    EXPECT_EQ(m_bar->frame().size.width, 4 * 32 - 2 + 2) << "narrowed to its buttons and a 2-point margin";
    EXPECT_EQ(m_bar->frame().origin.x + m_bar->frame().size.width, 598) << "the right edge stays";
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
    const Case cases[] = {
        { "speaker view", false, true, false, false },
        { "gallery, own video shown", true, false, false, false },
        { "gallery, own video hidden", true, true, false, true },
        { "view-only attendee", true, true, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiMgr().main->wallView = c.gallery;
        confApp().video().setHideSelfView(c.hideSelf);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        m_bar->updateButtonShowSelfView();
        EXPECT_EQ(!button(102)->isHidden(), c.shown);
    }
}

TEST_F(VMConfTopbarViewTest, FullScreenWithoutMeetingNumberHasNoTip)
{
    uiMgr().main->fullScreen = true;
    m_bar->updateButtonFullscreen();
    EXPECT_EQ(button(103)->toolTip(), "");
    EXPECT_EQ(button(103)->accessibilityDescription(), "");
    uiMgr().main->fullScreen = false;
    m_bar->updateButtonFullscreen();
    EXPECT_EQ(button(103)->toolTip(), "Enter Fullscreen");
    EXPECT_EQ(button(103)->accessibilityDescription(), "Enter Fullscreen");
    EXPECT_TRUE(button(103)->isHidden()) << "the window cannot enter full screen yet";
}

TEST_F(VMConfTopbarViewTest, ALongSelfViewTitleIsCappedOnlyWithThreeUsers)
{
    m_bar->setFrame(ui::Rect(0, 0, 100, 36));
    auto selfView = std::dynamic_pointer_cast<VMComImageButton>(button(102));
    ASSERT_NE(selfView, nullptr);
    selfView->setImagePosition(ui::ImagePosition::ImageLeft);
    const double natural = selfView->fittingSize().width;
    ASSERT_GT(natural, 80) << "the title is longer than the bar allows";

    m_bar->resetControlSizeToFit();
    EXPECT_EQ(button(102)->frame().size.width, natural + 5) << "fewer than 3 users: not capped";

    participant(2);
    participant(3);
    m_bar->resetControlSizeToFit();
    EXPECT_EQ(button(102)->frame().size.width, 100 - 20 + 5) << "capped at the bar's width - 20, then the margin";
}

TEST_F(VMConfTopbarViewTest, GalleryRefusedStillLogsTheClick)
{
    m_bar->onSwitchWallView(*std::dynamic_pointer_cast<ui::Control>(button(101)));
    EXPECT_EQ(uiMgr().main->galleryToggles, 0);
    const auto& logged = calls().last(&IQorConfMgrAPI::LogClientAction);
    EXPECT_EQ(logged.arg<0>().str(), "Draw Button");
    EXPECT_EQ(logged.arg<1>().str(), "Go to Speaker View");
    EXPECT_EQ(logged.arg<2>().str(), "");

    uiMgr().main->galleryAllowed = true;
    m_bar->onSwitchWallView(*std::dynamic_pointer_cast<ui::Control>(button(101)));
    EXPECT_EQ(uiMgr().main->galleryToggles, 1);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arg<1>().str(), "Go to Wall View");
}

TEST_F(VMConfTopbarViewTest, CleanupRemovesTheButtons)
{
    m_bar->cleanup();
    EXPECT_TRUE(m_bar->subviews().empty());
}

} // namespace
} // namespace confui::test
