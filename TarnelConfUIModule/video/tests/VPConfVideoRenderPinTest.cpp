// The speaker view's render and the unpin button of the window it is in.

#include "confui/test/MainWindowStandIns.h"
#include "VideoRenderTestSupport.h"
#include "sim/SimVideo.h"
#include "ui/Window.h"

namespace confui::test {

struct PinRenderMainUIMgr final : VMMainUIMgr {
    std::shared_ptr<ui::Window> window = ui::Window::create(ui::Rect(0, 0, 800, 600), 15);
    std::shared_ptr<ui::Window> confWindow() const override { return window; }
};

struct PinRenderUIMgr final : VPConfUIMgr {
    std::shared_ptr<PinRenderMainUIMgr> main = std::shared_ptr<PinRenderMainUIMgr>(new PinRenderMainUIMgr());
    std::shared_ptr<RecordingPinMgr> pins = std::make_shared<RecordingPinMgr>();
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMPinVideoMgr> pinVideoMgr() const override { return pins; }
    bool isConfReady() const override { return true; }
};

class VPConfVideoRenderPinTest : public QueryHelperTest {
protected:
    void SetUp() override
    {
        QueryHelperTest::SetUp();
        m_uiMgr->createLayoutMgr();
        m_uiMgr->pins->writer = { &m_journal, "pin" };
        VPConfUIMgr::setSharedInstance(m_uiMgr);
        participant(kPinned);
        confApp().video().setHasVideo(kPinned, true);
        m_item = VMConfSmallVideoItem::create({ 0, 0, 160, 90 });
        m_item->render()->setRenderType(VPConfVideoRender::kActiveRender);
    }
    void TearDown() override
    {
        m_item->cleanUp();
        VPConfUIMgr::setSharedInstance(nullptr);
        QueryHelperTest::TearDown();
    }

    static constexpr uint32_t kPinned = 5;
    std::shared_ptr<PinRenderUIMgr> m_uiMgr = std::make_shared<PinRenderUIMgr>();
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
    m_uiMgr->main->window->contentView()->addSubview(m_item);
    for (const Case& c : cases) {
        confApp().video().LockUser(c.pinned ? 1 : 0, kPinned);
        m_uiMgr->main->setWindowContentType(c.content);
        m_journal.clear();
        m_item->render()->setUserID(0);
        m_item->render()->setUserID(kPinned);
        EXPECT_EQ(m_journal, (Journal { c.told })) << c.pinned << " " << c.content;
    }
}

TEST_F(VPConfVideoRenderPinTest, OutsideTheMeetingWindowsOrAsATileTheRenderLeavesTheButtonAlone)
{
    confApp().video().LockUser(1, kPinned);
    m_uiMgr->main->setWindowContentType(VMMainUIMgr::ActiveVideo);
    auto elsewhere = ui::Window::create(ui::Rect(0, 0, 400, 300), 15);
    elsewhere->contentView()->addSubview(m_item);
    m_item->render()->setUserID(kPinned);
    EXPECT_TRUE(m_journal.empty()) << "a window that is neither meeting window";

    m_uiMgr->main->window->contentView()->addSubview(m_item);
    m_item->render()->setRenderType(VPConfVideoRender::kActiveRender + 1);
    m_item->render()->setUserID(0);
    m_item->render()->setUserID(kPinned);
    EXPECT_TRUE(m_journal.empty()) << "a tile's render";
}

} // namespace confui::test
