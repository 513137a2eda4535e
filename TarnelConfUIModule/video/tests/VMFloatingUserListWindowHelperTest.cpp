// Docking the floating strip window to the screen's edges: which edge a
// released window docks to, where it goes, what the strip reports after,
// and keeping the list window inside the screen while its size changes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "FloatingWindowStandIns.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

using DockHelper = VMFloatingUserListWindowHelper;

// The strip manager at the end of the docking path: it notes the rectangle.
struct DockedStrip final : VPUserListVideosMgr {
    std::vector<ui::Rect> docked;
    // Run while a docking is applied, as a window that moves again would.
    std::function<void()> whileDocking;
    void dockUserListWindow(const ui::Rect& rect) override
    {
        docked.push_back(rect);
        if (whileDocking)
            whileDocking();
    }
};

// The UI manager the docking path reaches: a real one (no layout manager)
// whose meeting window manager answers the test's screen, with the real
// record manager, and whose strip notes the dockings.
struct DockingUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<VMRecordMgr> record = moduleFactory()->createRecordMgr();
    std::shared_ptr<DockedStrip> strip = make<DockedStrip>();
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnails = VPConfVideoThumbnailViewBarController::create(strip);
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    DockingUIAnswers()
    {
        mgr->swap(&VPConfUIMgr::mainUIMgr, main->mgr);
        mgr->swap(&VPConfUIMgr::recordMgr, record);
        mgr->swap(&VPConfUIMgr::thumbnailController, thumbnails);
    }
};

class VMFloatingUserListWindowHelperTest : public MeetingTest, protected FloatingWindowScene {
protected:
    using FloatingWindowScene::makeWindow;
    void SetUp() override
    {
        MeetingTest::SetUp();
        dockingMgr = make<DockingUIAnswers>();
        dockingMgr->main->screen = ui::Screen::mainScreen();
        VPConfUIMgr::setSharedInstance(dockingMgr->mgr);
        window = makeWindow(ui::Rect(600, 400, 300, 200));
        helper = DockHelper::create(window);
    }
    void TearDown() override
    {
        helper->cleanup();
        dockingMgr = nullptr;
        MeetingTest::TearDown();
    }
    // Releases the window at `frame` after a drag, as the window reports it.
    std::optional<ui::Rect> releaseAt(const ui::Rect& frame)
    {
        dockingMgr->strip->docked.clear();
        window->setFrame(frame, false);
        // The window's own frame change asks the recording layout too; count the helper's.
        recordUpdatesBefore = recordLayoutUpdates(calls());
        helper->windowDidMove();
        if (dockingMgr->strip->docked.empty())
            return std::nullopt;
        return dockingMgr->strip->docked.back();
    }

    std::shared_ptr<DockingUIAnswers> dockingMgr;
    size_t recordUpdatesBefore { 0 };
    std::shared_ptr<NotingFloatWindow> window;
    std::shared_ptr<DockHelper> helper;
};

TEST_F(VMFloatingUserListWindowHelperTest, ReleasedWindowsDockToTheEdgeTheyReachDeepestInto)
{
    struct Case {
        const char* what;
        ui::Rect released;
        DockHelper::DockingType type;
    };
    const Case cases[] = {
        { "left edge 30 from the screen's left", { 30, 300, 300, 200 }, DockHelper::kVMDockingTypeLeft },
        { "left edge 60 away", { 60, 300, 300, 200 }, DockHelper::kVMDockingTypeNone },
        { "exactly on the band", { 50, 50, 300, 200 }, DockHelper::kVMDockingTypeNone },
        { "right edge 20 from the screen's right", { 1120, 300, 300, 200 }, DockHelper::kVMDockingTypeRight },
        { "top edge 10 from the screen's top", { 600, 690, 300, 200 }, DockHelper::kVMDockingTypeTop },
        { "bottom edge 5 from the screen's bottom", { 600, 5, 300, 200 }, DockHelper::kVMDockingTypeBottom },
        { "equally far past left and top", { 30, 670, 300, 200 }, DockHelper::kVMDockingTypeLeft },
        { "equally far past right and bottom", { 1110, 30, 300, 200 }, DockHelper::kVMDockingTypeRight },
        { "deeper past the top than the left", { 40, 690, 300, 200 }, DockHelper::kVMDockingTypeTop },
        { "off the screen to the left", { -500, 300, 300, 200 }, DockHelper::kVMDockingTypeLeft },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->setFrame(c.released, false);
        EXPECT_EQ(helper->checkIfNeedDockingType(), c.type);
    }
}

TEST_F(VMFloatingUserListWindowHelperTest, DockingPlacesTheStripAgainstTheEdgeAwayFromTheCorners)
{
    struct Case {
        const char* what;
        ui::Rect released;
        ui::Rect docked;
        int32_t customizedType;
    };
    // The strip is 164 x 520 vertical and 700 x 128 horizontal.
    const Case cases[] = {
        { "left, top edge kept", { 30, 640, 300, 200 }, { 0, 320, 164, 520 }, 2 },
        { "left, low: 50 from the bottom", { 30, 300, 300, 200 }, { 0, 50, 164, 520 }, 2 },
        { "left, high: 50 from the top", { 20, 660, 300, 200 }, { 0, 330, 164, 520 }, 2 },
        { "right", { 1120, 300, 300, 200 }, { 1276, 50, 164, 520 }, 2 },
        { "bottom, x kept", { 600, 5, 300, 200 }, { 600, 0, 700, 128 }, 1 },
        { "bottom near the right: 50 from the right", { 1000, 5, 300, 200 }, { 690, 0, 700, 128 }, 1 },
        { "top near the left: 50 from the left", { 40, 700, 300, 200 }, { 50, 772, 700, 128 }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto docked = releaseAt(c.released);
        ASSERT_TRUE(docked.has_value());
        EXPECT_EQ(*docked, c.docked);
        EXPECT_EQ(helper->getVideoUserListCustomizedType(), c.customizedType);
        EXPECT_FALSE(helper->isDocking());
    }
}

TEST_F(VMFloatingUserListWindowHelperTest, AWindowReleasedInsideTheBandStaysAndReportsNeverDocked)
{
    EXPECT_EQ(releaseAt({ 60, 300, 300, 200 }), std::nullopt);
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 0);
    EXPECT_FALSE(helper->isWindowEverDocked());
    EXPECT_EQ(recordLayoutUpdates(calls()) - recordUpdatesBefore, 1u) << "every move asks the recording layout again";
}

TEST_F(VMFloatingUserListWindowHelperTest, AWindowWithoutScreenDocksAgainstTheMeetingWindowsScreen)
{
    const auto docked = releaseAt({ 3000, 300, 300, 200 });
    ASSERT_TRUE(docked.has_value());
    EXPECT_EQ(*docked, ui::Rect(1276, 50, 164, 520)) << "past the right edge of the meeting window's screen";
}

TEST_F(VMFloatingUserListWindowHelperTest, SizeChangesStayInTheBandUnlessTheMouseIsHeld)
{
    struct Case {
        const char* what;
        ui::Rect proposed;
        bool vertical;
        ui::Rect result;
    };
    const Case cases[] = {
        { "inside", { 100, 100, 164, 520 }, true, { 100, 100, 164, 520 } },
        { "vertical, too high", { 100, 500, 164, 520 }, true, { 100, 330, 164, 520 } },
        { "vertical, too low", { 100, 10, 164, 520 }, true, { 100, 50, 164, 520 } },
        { "vertical may touch the side", { 0, 100, 164, 520 }, true, { 0, 100, 164, 520 } },
        { "horizontal, past the right", { 900, 0, 700, 128 }, false, { 690, 0, 700, 128 } },
        { "horizontal, past the left", { 10, 0, 700, 128 }, false, { 50, 0, 700, 128 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(helper->correctWindowFrame(c.proposed, c.vertical), c.result);
    }
    const auto held = mouse(ui::EventType::LeftMouseDown, { 5, 5 });
    helper->mouseDown(*held);
    EXPECT_EQ(helper->correctWindowFrame({ 100, 500, 164, 520 }, true), ui::Rect(100, 500, 164, 520));
    helper->mouseUp(*held);
    EXPECT_EQ(helper->correctWindowFrame({ 100, 500, 164, 520 }, true), ui::Rect(100, 330, 164, 520));
}

TEST_F(VMFloatingUserListWindowHelperTest, ADockingThatArrivesWhileOneIsAppliedIsIgnored)
{
    bool dockingSeen = false;
    dockingMgr->strip->whileDocking = [&] {
        dockingSeen = helper->isDocking();
        helper->dockUserListWindow(DockHelper::kVMDockingTypeBottom);
    };
    ASSERT_TRUE(releaseAt({ 30, 300, 300, 200 }).has_value());
    EXPECT_TRUE(dockingSeen);
    EXPECT_EQ(dockingMgr->strip->docked.size(), 1u);
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 2) << "still the left docking";
    EXPECT_FALSE(helper->isDocking());
}

TEST_F(VMFloatingUserListWindowHelperTest, CleanUpForgetsTheDockingAndTheWindow)
{
    ASSERT_TRUE(releaseAt({ 30, 300, 300, 200 }).has_value());
    helper->cleanup();
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 0);
    EXPECT_EQ(releaseAt({ 30, 300, 300, 200 }), std::nullopt);
}

} // namespace
} // namespace confui::test
