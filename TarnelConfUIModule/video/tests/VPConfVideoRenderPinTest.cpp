// The speaker view's render and the unpin button of the window it is in.

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MainWindowStandIns.h"
#include "confui/test/UIMgrStandIn.h"
#include "VideoRenderTestSupport.h"
#include "sim/SimVideo.h"
#include "ui/Window.h"

namespace confui::test {

class VPConfVideoRenderPinTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A ready UI manager, with its layout manager, handing out a meeting
        // window manager whose window is an 800 x 600 one and a pin manager
        // that writes what it is told.
        m_pins = std::make_shared<RecordingPinMgr>();
        m_pins->writer = { &m_journal, "pin" };
        m_main = MainUIMgrStandIn::create();
        m_window = ui::Window::create(ui::Rect(0, 0, 800, 600), 15);
        m_main->swap(&VMMainUIMgr::confWindow, m_window);
        m_uiMgr = UIMgrStandIn::install();
        m_uiMgr->createLayoutMgr();
        m_uiMgr->swap(&VPConfUIMgr::mainUIMgr, m_main);
        m_uiMgr->swap(&VPConfUIMgr::pinVideoMgr, m_pins);
        m_uiMgr->answer(&VPConfUIMgr::isConfReady, true);
        participant(kPinned);
        confApp().video().setHasVideo(kPinned, true);
        m_item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
        m_item->render()->setRenderType(VPConfVideoRender::kActiveRender);
    }
    void TearDown() override
    {
        m_item->cleanUp();
        UIMgrStandIn::uninstall();
        m_uiMgr = nullptr;
        m_main = nullptr;
        m_pins = nullptr;
        m_window = nullptr;
        MeetingTest::TearDown();
    }

    static constexpr uint32_t kPinned = 5;
    std::shared_ptr<UIMgrStandIn> m_uiMgr;
    std::shared_ptr<MainUIMgrStandIn> m_main;
    std::shared_ptr<RecordingPinMgr> m_pins;
    std::shared_ptr<ui::Window> m_window;
    VMConfSmallVideoItemRef m_item;
    Journal m_journal;
};

TEST_F(VPConfVideoRenderPinTest, TheSpeakerViewShowsTheUnpinButtonWhileItsUserIsPinnedAndShown)
{
    struct Case {
        bool pinned;
        int32_t content;
        const char* told;
    };
    const Case cases[] = {
        { true, VMMainUIMgr::ActiveVideo, "pin.showUnlockBtnOnMainWnd:YES" },
        { true, VMMainUIMgr::Gallery, "pin.showUnlockBtnOnMainWnd:NO" },
        { false, VMMainUIMgr::ActiveVideo, "pin.showUnlockBtnOnMainWnd:NO" },
    };
    m_window->contentView()->addSubview(m_item);
    for (const Case& c : cases) {
        confApp().video().LockUser(c.pinned ? 1 : 0, kPinned);
        m_main->setWindowContentType(c.content);
        m_journal.clear();
        m_item->render()->setUserID(0);
        m_item->render()->setUserID(kPinned);
        EXPECT_EQ(m_journal, (Journal { c.told })) << c.pinned << " " << c.content;
    }
}

TEST_F(VPConfVideoRenderPinTest, OutsideTheMeetingWindowsOrAsATileTheRenderLeavesTheButtonAlone)
{
    confApp().video().LockUser(1, kPinned);
    m_main->setWindowContentType(VMMainUIMgr::ActiveVideo);
    auto elsewhere = ui::Window::create(ui::Rect(0, 0, 400, 300), 15);
    elsewhere->contentView()->addSubview(m_item);
    m_item->render()->setUserID(kPinned);
    EXPECT_TRUE(m_journal.empty()) << "a window that is neither meeting window";

    m_window->contentView()->addSubview(m_item);
    m_item->render()->setRenderType(VPConfVideoRender::kActiveRender + 1);
    m_item->render()->setUserID(0);
    m_item->render()->setUserID(kPinned);
    EXPECT_TRUE(m_journal.empty()) << "a tile's render";
}

} // namespace confui::test
