// Docking the floating strip window to the screen's edges: which edge a
// released window docks to, where it goes, what the strip reports after,
// and keeping the list window inside the screen while its size changes.
#include <gtest/gtest.h>

#include <optional>

#include "LiveStripTestSupport.h"
#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "business/IQorRecordAPI.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/WindowConstants.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"

namespace confui::test {
namespace {

using DockHelper = VMFloatingUserListWindowHelper;

// The ready meeting's floating window showing the strip of three while the
// user shares, and its own docking helper.
class VMFloatingUserListWindowHelperTest : public LiveStripTest {
protected:
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        othersSendVideo(2);
        speaks(kMe + 1);
        userShares();
        // The strip's style is brought up to date before the window is switched to the list, so
        // that the window shows the strip as it is during the share.
        strip().updateUserListStyle();
        floating().showWindowType(kVMFloatingVideoTypeUserList, true);
        window = floating().floatingVideoWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->displayingMode(), kVMFloatingVideoDisplayingList);
        // The helper is the window's own, so its docking state is the one the window works with.
        helper = window->listWindowHelper();
        ASSERT_NE(helper, nullptr);
    }
    // The user lets go of the window at `frame` after a drag; the frame it
    // docked at, if it docked.
    std::optional<ui::Rect> releaseAt(const ui::Rect& frame)
    {
        // The qualified call goes to the base class and bypasses the floating window's own
        // setFrame, so the frame arrives exactly as given.
        window->ui::Window::setFrame(frame, false);
        // The window's own frame change asks the recording layout too; count the helper's.
        recordUpdatesBefore = recordLayoutUpdates();
        helper->windowDidMove();
        // Tells whether the helper has docked at all, not whether this release did; a test that
        // expects no docking therefore needs a helper that has not docked before.
        if (!helper->isWindowEverDocked())
            return std::nullopt;
        return window->frame();
    }
    size_t recordLayoutUpdates() { return calls().count(&IQorRecordAPI::UpdateRecordLayout); }

    size_t recordUpdatesBefore { 0 };
    std::shared_ptr<VPFloatVideoPListWindow> window;
    std::shared_ptr<DockHelper> helper;
};

TEST_F(VMFloatingUserListWindowHelperTest, ReleasedWindowsDockToTheEdgeTheyReachDeepestInto)
{
    struct Case {
        const char* what;
        ui::Rect released;
        DockHelper::DockingType type;
    };
    // The screen is 1440 x 900 and the band 50 wide; the depth is how far an edge reaches into it.
    // At (40, 690) the left edge is 10 deep, while the top edge at 890 is 40 deep, so the top
    // wins. Equal depths go to the side edge, and an edge exactly 50 away does not count.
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
        // Only the decision is asked for here; nothing is docked, so the cases do not affect one
        // another.
        window->ui::Window::setFrame(c.released, false);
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
    // The strip of three is 244 x 443 laid out vertically and 758 x 139 in a row.
    ASSERT_EQ(window->getPListViewSize(true), ui::Size(244, 443));
    // Both sizes are fatal checks because the expected frames below are worked out from them.
    ASSERT_EQ(window->getPListViewSize(false), ui::Size(758, 139));
    // At the sides the top edge is kept: 640 + 200 - 443 = 397. Then 50 points stay free at both
    // ends: 250 + 200 - 443 = 7 is raised to 50, and 417 is lowered to 900 - 50 - 443 = 407. In a
    // row the same holds for x, where 1000 becomes 1440 - 50 - 758 = 632.
    const Case cases[] = {
        { "left, top edge kept", { 30, 640, 300, 200 }, { 0, 397, 244, 443 }, 2 },
        { "left, low: 50 from the bottom", { 30, 250, 300, 200 }, { 0, 50, 244, 443 }, 2 },
        { "left, high: 50 from the top", { 20, 660, 300, 200 }, { 0, 407, 244, 443 }, 2 },
        { "right", { 1120, 250, 300, 200 }, { 1196, 50, 244, 443 }, 2 },
        { "bottom, x kept", { 600, 5, 300, 200 }, { 600, 0, 758, 139 }, 1 },
        { "bottom near the right: 50 from the right", { 1000, 5, 300, 200 }, { 632, 0, 758, 139 }, 1 },
        { "top near the left: 50 from the left", { 40, 700, 300, 200 }, { 50, 761, 758, 139 }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto docked = releaseAt(c.released);
        ASSERT_TRUE(docked.has_value());
        EXPECT_EQ(*docked, c.docked);
        // The reported type is 2 for the left and right edges and 1 for top and bottom; it is 0
        // while the window has not docked.
        EXPECT_EQ(helper->getVideoUserListCustomizedType(), c.customizedType);
        // The docking flag covers only the time in which the new frame is applied.
        EXPECT_FALSE(helper->isDocking());
    }
}

TEST_F(VMFloatingUserListWindowHelperTest, AWindowReleasedInsideTheBandStaysAndReportsNeverDocked)
{
    EXPECT_EQ(releaseAt({ 60, 300, 300, 200 }), std::nullopt);
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 0);
    EXPECT_FALSE(helper->isWindowEverDocked());
    // The difference leaves out the requests made by placing the window, so the one counted comes
    // from the helper.
    EXPECT_EQ(recordLayoutUpdates() - recordUpdatesBefore, 1u) << "every move asks the recording layout again";
}

TEST_F(VMFloatingUserListWindowHelperTest, AWindowWithoutScreenDocksAgainstTheMeetingWindowsScreen)
{
    // At x = 3000 the window lies on no screen. The right edge gives x = 1440 - 244 = 1196, and
    // keeping the top edge gives y = 300 + 200 - 443 = 57.
    const auto docked = releaseAt({ 3000, 300, 300, 200 });
    ASSERT_TRUE(docked.has_value());
    EXPECT_EQ(*docked, ui::Rect(1196, 57, 244, 443)) << "past the right edge of the meeting window's screen";
}

TEST_F(VMFloatingUserListWindowHelperTest, SizeChangesStayInTheBandUnlessTheMouseIsHeld)
{
    struct Case {
        const char* what;
        ui::Rect proposed;
        bool vertical;
        ui::Rect result;
    };
    // Only the direction in which the strip runs is corrected. A vertical one 520 high may start
    // at 900 - 50 - 520 = 330 at most and at 50 at least; a row 700 wide may start at 1440 - 50 -
    // 700 = 690 at most. Across that direction it may touch the screen's edge.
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
    // While the button is down the proposed frame comes back unchanged, so the window is not
    // pulled away from the pointer; the release brings the correction back.
    helper->mouseDown(*held);
    EXPECT_EQ(helper->correctWindowFrame({ 100, 500, 164, 520 }, true), ui::Rect(100, 500, 164, 520));
    helper->mouseUp(*held);
    EXPECT_EQ(helper->correctWindowFrame({ 100, 500, 164, 520 }, true), ui::Rect(100, 330, 164, 520));
}

TEST_F(VMFloatingUserListWindowHelperTest, ADockingThatArrivesWhileOneIsAppliedIsIgnored)
{
    // A window that moves again while its docking is applied asks again.
    bool dockingSeen = false;
    int moves = 0;
    base::Subscriptions moving;
    moving.observe(ui::WindowNotification::DidMove, nullptr, [&](const base::Notification&) {
        // Moves made before the docking, such as placing the released window, are passed over; the
        // request has to come while a docking is being applied.
        if (!helper->isDocking())
            return;
        ++moves;
        dockingSeen = true;
        // This asks for another edge from inside the running docking. If it were carried out it
        // would move the window again, and the counter below would pass 1.
        helper->dockUserListWindow(DockHelper::kVMDockingTypeBottom);
    });
    const auto docked = releaseAt({ 30, 300, 300, 200 });
    // The observer refers to local variables of this test, so it is taken off as soon as the
    // release is done.
    moving.cancelAll();
    ASSERT_TRUE(docked.has_value());
    EXPECT_TRUE(dockingSeen);
    EXPECT_EQ(moves, 1) << "one docking applied";
    EXPECT_EQ(docked->origin.x, 0) << "docked to the left, not the bottom";
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 2) << "still the left docking";
    EXPECT_FALSE(helper->isDocking());
}

TEST_F(VMFloatingUserListWindowHelperTest, CleanUpForgetsTheDockingAndTheWindow)
{
    // The same release is used before and after the clean-up, so the different outcome is due to
    // the clean-up alone.
    ASSERT_TRUE(releaseAt({ 30, 300, 300, 200 }).has_value());
    helper->cleanup();
    EXPECT_EQ(helper->getVideoUserListCustomizedType(), 0);
    // The fixture still moves the window itself, but the helper no longer docks it and its record
    // of an earlier docking is gone.
    EXPECT_EQ(releaseAt({ 30, 300, 300, 200 }), std::nullopt);
}

} // namespace
} // namespace confui::test
