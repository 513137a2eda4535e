// The choice between the single-screen and the dual-screen meeting layout.
#include "confui/test/QueryHelperTestSupport.h"

#include "business/IQorConfMgrAPI.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "sim/SimConfApp.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"

namespace confui::test {
namespace {

// Lays `count` 1440 x 900 screens side by side.
void useScreens(int count)
{
    std::vector<ui::ScreenDescription> screens;
    // Screen i starts at x = 1440 * i, so with three screens they start at 0, 1440 and 2880 and
    // touch without overlapping.
    for (int i = 0; i < count; ++i)
        screens.push_back({ ui::Rect(1440.0 * i, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight });
    ui::Screen::setScreens(screens);
}

using VMMeetingDisplayStyleHelperTest = QueryHelperTest;

TEST_F(VMMeetingDisplayStyleHelperTest, DualNeedsTwoScreensTheSettingAndAParticipantWhoIsNotViewOnly)
{
    confApp().video().setPerformance(sim::SimVideo::Performance { 0, 1, 0 });
    struct Case {
        int screens;
        bool dualSetting;
        bool viewOnly;
        int32_t mask;
    };
    // A mask of 1 is the dual layout, 0 the single one. Each row with 0 breaks just one of the
    // first row's three conditions, and the last row shows that three screens do as well as two.
    const Case cases[] = { { 2, true, false, 1 }, { 2, true, true, 0 }, { 1, true, false, 0 }, { 2, false, false, 0 }, { 3, true, false, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screens << " " << c.dualSetting << " " << c.viewOnly);
        useScreens(c.screens);
        helper().setSettingBoolValueForKey("VelaDualMonitor", c.dualSetting);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        // Created after the case is arranged, because the helper makes its choice on creation and
        // keeps it until onConfStart().
        auto styles = VMMeetingDisplayStyleHelper::create();
        EXPECT_EQ(styles->styleMask(), c.mask);
        EXPECT_EQ(styles->currentDisplayStyle(), c.mask == 1 ? styles->dualStyle() : styles->singleStyle());
        // Without this, the comparison above would also pass if both sides were null.
        EXPECT_NE(styles->currentDisplayStyle(), nullptr);
    }
}

TEST_F(VMMeetingDisplayStyleHelperTest, TheChoiceChangesOnlyWhenCheckedAgainAndCleanupDropsBothStyles)
{
    confApp().video().setPerformance(sim::SimVideo::Performance { 0, 1, 0 });
    helper().setSettingBoolValueForKey("VelaDualMonitor", true);
    useScreens(1);
    auto styles = VMMeetingDisplayStyleHelper::create();
    EXPECT_EQ(styles->styleMask(), 0);
    useScreens(2);
    EXPECT_EQ(styles->styleMask(), 0) << "a new screen alone changes nothing";
    styles->onConfStart();
    EXPECT_EQ(styles->styleMask(), 1);

    // Neither style has mask 5. The cleanup must therefore bring the mask back to 0, and although
    // 0 is the single layout's mask, there is no current style once both are dropped.
    styles->setStyleMask(5);
    EXPECT_EQ(styles->currentDisplayStyle(), nullptr) << "no style for an unknown mask";
    styles->cleanup();
    EXPECT_EQ(styles->styleMask(), 0);
    EXPECT_EQ(styles->currentDisplayStyle(), nullptr);
    EXPECT_EQ(styles->singleStyle(), nullptr);
    EXPECT_EQ(styles->dualStyle(), nullptr);
}

} // namespace
} // namespace confui::test
