// The video view item: frame changes lock the video, size every subview and
// report the size; a reused tile resets the video interface's drawing view.
#include "VideoRenderTestSupport.h"

#include <vector>

#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "ui/WindowConstants.h"
#include "video/VPConfLayoutMgr.h"
#include "video/render/VPConfVideoDrawingView.h"

namespace confui::test {
namespace {

using Video = IQorVideoControlAPI;

// Stands in for the view the video interface draws into: it notes what it
// is told and the frame it had when unlocked.
struct NotingDrawingView final : VPConfVideoDrawingView {
    // Calls new inside the class, where a constructor that is not public can still be reached;
    // std::make_shared would need a public one.
    static std::shared_ptr<NotingDrawingView> make(const ui::Rect& frame)
    {
        return std::shared_ptr<NotingDrawingView>(new NotingDrawingView(frame));
    }
    // The overrides do not call the base class, so a call leaves a note and has no other effect.
    void lockVideo() override { notes.push_back("lock"); }
    void unlockVideo() override
    {
        notes.push_back("unlock");
        // Taken at this moment because the final frame alone could not tell whether the view was
        // sized before or after the unlock.
        frameAtUnlock = frame();
    }
    void resetForRecycleUse() override { notes.push_back("reset"); }
    // Kept in call order and compared as a whole, so a missing, extra or swapped call fails the
    // test.
    std::vector<std::string> notes;
    ui::Rect frameAtUnlock {};

private:
    using VPConfVideoDrawingView::VPConfVideoDrawingView;
};

class VPConfVideoViewItemTest : public MeetingTest, public QueryHelpers, protected VideoRenderScene {
protected:
    // The meeting comes first because the render scene is built on its layer and temporary
    // directory. readyAtStart is virtual and is called here, not in a constructor, so a derived
    // fixture's answer counts.
    void SetUp() override
    {
        MeetingTest::SetUp();
        setUpVideoRender(layer(), tempDir(), readyAtStart());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the scene goes while the meeting it was built on still exists.
        tearDownVideoRender();
        MeetingTest::TearDown();
    }
    // Whether the conference made the meeting ready before the test.
    virtual bool readyAtStart() const { return true; }
    std::shared_ptr<NotingDrawingView> addDrawingView()
    {
        // An odd frame that matches neither the item's bounds nor a size used in the tests, so it
        // shows whether the item has resized this view.
        auto drawing = NotingDrawingView::make({ 3, 4, 50, 60 });
        item->addSubview(drawing, ui::WindowOrderingMode::Below, nullptr);
        return drawing;
    }
};

// The meeting the conference has not made ready yet.
class VPConfVideoViewItemBeforeReadyTest : public VPConfVideoViewItemTest {
protected:
    bool readyAtStart() const override { return false; }
};

TEST_F(VPConfVideoViewItemBeforeReadyTest, TheSameFrameAgainOnlyReportsTheSizeOnceTheMeetingIsReady)
{
    auto drawing = addDrawingView();
    struct Case {
        bool confReady;
        size_t reports;
    };
    // Not ready has to come first, since the second pass makes the same meeting ready and nothing
    // takes that back.
    for (const Case& c : { Case { false, 0 }, Case { true, 1 } }) {
        SCOPED_TRACE(c.confReady);
        if (c.confReady) {
            ASSERT_TRUE(makeMeetingReady(layer()));
        }
        // Cleared after the meeting became ready, so reports caused by that step are not counted
        // as coming from setFrame.
        layer().calls().clear();
        item->setFrame(item->frame());
        EXPECT_EQ(calls().count(&Video::NotifyRenderSizeChanged), c.reports);
        EXPECT_TRUE(drawing->notes.empty());
        EXPECT_EQ(drawing->frame(), (ui::Rect { 3, 4, 50, 60 })) << "no subview moves";
    }
    const auto report = calls().last(&Video::NotifyRenderSizeChanged);
    EXPECT_EQ(report.arg<0>(), handle());
    EXPECT_EQ(report.arg<1>(), 2);
    // The height is reported before the width: 90, then 160.
    EXPECT_EQ(report.arg<2>(), 90);
    EXPECT_EQ(report.arg<3>(), 160);
    EXPECT_EQ(report.arg<4>(), 0);
}

TEST_F(VPConfVideoViewItemTest, ANewFrameLocksSizesEverySubviewAndPutsTheStripBack)
{
    auto drawing = addDrawingView();
    item->showAvatarView();
    layer().calls().clear();
    // The origin 10, 20 places the item in its parent. Subviews are laid out in the item's own
    // coordinates, so the drawing view and the avatar view are expected at 0, 0 with the full 320
    // by 180.
    item->setFrame({ 10, 20, 320, 180 });
    EXPECT_EQ(drawing->notes, (std::vector<std::string> { "lock", "unlock" }));
    EXPECT_EQ(drawing->frameAtUnlock, (ui::Rect { 0, 0, 320, 180 })) << "sized before the unlock";
    EXPECT_EQ(item->avatarView()->frame(), (ui::Rect { 0, 0, 320, 180 }));
    // Unlike the other two, the info view does not fill the item; the layout manager decides its
    // rectangle from the item.
    EXPECT_EQ(item->infoView()->frame(), managers::layoutMgr()->getVideoViewInfoTipViewRect(item.get(), false));
    const auto report = calls().last(&Video::NotifyRenderSizeChanged);
    EXPECT_EQ(report.arg<2>(), 180);
    EXPECT_EQ(report.arg<3>(), 320);
}

TEST_F(VPConfVideoViewItemTest, TheNamePanelComesAndGoesOnlyWhenAsked)
{
    const size_t subviews = item->subviews().size();
    // Hiding before anything was shown must not create the panel, which is why the count of
    // subviews is compared with the one taken first.
    item->hideAvatarView();
    EXPECT_FALSE(item->avatarView());
    EXPECT_EQ(item->subviews().size(), subviews);
    item->showAvatarView();
    // The second call must add nothing: two shows still give one more subview than at the start.
    item->showAvatarView();
    EXPECT_EQ(item->subviews().size(), subviews + 1);
    EXPECT_EQ(item->avatarView()->frame(), item->bounds());
    item->hideAvatarView();
    // Hiding takes the panel out of the item but keeps the object, which is still reached through
    // avatarView here.
    EXPECT_FALSE(item->avatarView()->superview());
}

TEST_F(VPConfVideoViewItemTest, AReusedTileForgetsItsUserAndResetsTheDrawingView)
{
    // Gives user 5 a name, so the info view has something to show and its empty contents after the
    // reset mean something.
    sender(5, 0).info().screenName = Qor::CStringT<char>("Anna");
    item->setUserID(5);
    // Added after setUserID so that the notes hold only what comes later. The single "reset"
    // expected below also shows that reusing a tile neither locks nor unlocks the video.
    auto drawing = addDrawingView();
    item->setIsActive(true);
    item->setInfoShowedBefore(true);
    item->resetVideoItem();
    EXPECT_EQ(item->userID(), 0u);
    EXPECT_FALSE(item->isActive());
    EXPECT_FALSE(item->infoShowedBefore());
    EXPECT_TRUE(item->infoView()->infoContents().empty());
    EXPECT_FALSE(item->avatarView()->superview());
    EXPECT_EQ(drawing->notes, (std::vector<std::string> { "reset" }));
    EXPECT_TRUE(calls().last(&Video::HideVideo).arg<1>());
}

TEST_F(VPConfVideoViewItemTest, CleanUpForgetsTheRenderAndDestroysItsVideo)
{
    item->showAvatarView();
    // Saved first, because cleanUp drops the render, and the handle is needed to check that its
    // own video was the one destroyed.
    void* view = handle();
    item->cleanUp();
    EXPECT_FALSE(item->render());
    EXPECT_FALSE(item->infoView());
    EXPECT_FALSE(item->avatarView());
    EXPECT_TRUE(item->subviews().empty());
    EXPECT_EQ(calls().last(&Video::DestroyRender).arg<0>(), view);
    // Static sizes, independent of the item just cleaned up: the small item has a base size, the
    // general one an empty size.
    EXPECT_EQ(VMConfSmallVideoItem::getBaseViewSize(), (ui::Size { 160, 90 }));
    EXPECT_EQ(VPConfVideoViewItem::getBaseViewSize(), (ui::Size {}));
}

} // namespace
} // namespace confui::test
