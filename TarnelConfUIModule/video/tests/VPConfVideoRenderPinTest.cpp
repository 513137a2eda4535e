// The speaker view's render and the unpin button of the window it is in.

#include "confui/test/LiveMeetingTestSupport.h"
#include "VideoRenderTestSupport.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Window.h"

namespace confui::test {

// A speaker-view render in the ready meeting the module made, for a
// participant whose video can be subscribed.
class VPConfVideoRenderPinTest : public LiveMeetingTest {
protected:
    // The participant is made, and his video marked as there, before any test binds the render to
    // him. The item gets the active render type because a tile's render does not touch the button.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        makeReady();
        participant(kPinned);
        confApp().video().setHasVideo(kPinned, true);
        m_item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
        m_item->render()->setRenderType(VPConfVideoRender::kActiveRender);
    }
    // The item is cleaned up and let go first, while the meeting it belongs to still stands; the
    // base then takes the meeting down.
    void TearDown() override
    {
        m_item->cleanUp();
        m_item = nullptr;
        LiveMeetingTest::TearDown();
    }
    // The meeting window's unpin button, shown or hidden as the test needs
    // it before the render decides.
    static void setUnpinButtonShown(bool shown)
    {
        auto toolbar = managers::toolbarController();
        if (shown)
            toolbar->showUnlockButton();
        else
            toolbar->hideUnlockButton();
        // Makes sure of the starting state, so that a later check can't pass or fail because of a
        // button that did not follow the call above.
        ASSERT_EQ(unpinButtonShown(), shown);
    }
    // A toolbar without its container, or a container without the button, counts as not shown.
    static bool unpinButtonShown()
    {
        auto buttons = managers::toolbarController()->buttonContainer();
        auto button = buttons ? buttons->viewWithTag(VPConfButtonContainer::kUnlockTag) : nullptr;
        return button && !button->isHidden();
    }
    // The render shows the participant again.
    void rebind()
    {
        m_item->render()->setUserID(0);
        m_item->render()->setUserID(kPinned);
    }

    static constexpr uint32_t kPinned = 5;
    VMConfSmallVideoItemRef m_item;
};

// Both conditions have to hold: pinned, and the window showing the active video. Pinned in the
// gallery, or unpinned in the speaker view, hides the button.
TEST_F(VPConfVideoRenderPinTest, TheSpeakerViewShowsTheUnpinButtonWhileItsUserIsPinnedAndShown)
{
    struct Case {
        bool pinned;
        int32_t content;
        bool shown;
    };
    const Case cases[] = {
        { true, VMMainUIMgr::ActiveVideo, true },
        { true, VMMainUIMgr::Gallery, false },
        { false, VMMainUIMgr::ActiveVideo, false },
    };
    // The render judges by the window it is in, so the item has to be in the meeting window before
    // it is bound.
    managers::confWindow()->contentView()->addSubview(m_item);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pinned " << c.pinned << " content " << c.content);
        confApp().video().LockUser(c.pinned ? 1 : 0, kPinned);
        main().setWindowContentType(c.content);
        // Starts from the opposite of what is expected, so a render that did nothing would fail
        // every case.
        setUnpinButtonShown(!c.shown);
        rebind();
        EXPECT_EQ(unpinButtonShown(), c.shown);
    }
}

// User and content are those of the case that shows the button; each half then breaks one other
// condition, first the window and then the render type. The button is hidden beforehand, so
// showing it would be noticed.
TEST_F(VPConfVideoRenderPinTest, OutsideTheMeetingWindowsOrAsATileTheRenderLeavesTheButtonAlone)
{
    confApp().video().LockUser(1, kPinned);
    main().setWindowContentType(VMMainUIMgr::ActiveVideo);
    setUnpinButtonShown(false);
    auto elsewhere = ui::Window::create(ui::Rect(0, 0, 400, 300), 15);
    elsewhere->contentView()->addSubview(m_item);
    rebind();
    EXPECT_FALSE(unpinButtonShown()) << "a window that is neither meeting window";

    // Back in the meeting window, so that the render type set next is the one thing that differs
    // from the case that shows the button.
    managers::confWindow()->contentView()->addSubview(m_item);
    m_item->render()->setRenderType(VPConfVideoRender::kActiveRender + 1);
    rebind();
    EXPECT_FALSE(unpinButtonShown()) << "a tile's render";
}

} // namespace confui::test
