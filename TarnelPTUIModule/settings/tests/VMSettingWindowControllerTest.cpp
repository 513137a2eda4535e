// The Settings window's frame: opening it on a tab, re-selecting a tab, which
// tabs the toolbar lists, how the window sizes itself, and the user-default
// check boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/UserDefaults.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "business/StatisticRecords.h"
#include "settings/VMDiagnosticViewController.h"
#include "sim/SimConfApp.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimPTApp.h"
#include "ui/Button.h"
#include "ui/Toolbar.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Steps = std::vector<std::string>;

// Drives the real Settings window against simulated business objects. Selections are checked from
// three sides: the window's own state, the reports logged through SettingDlg and, where the order
// of work matters, the step names a recording window collects.
class VMSettingWindowControllerTest : public SettingWindowTest {
protected:
    // Counts SettingDlg calls of every kind, tab reports and check box reports alike. Opening the
    // window adds to it, so tests compare a count taken just before the action with one taken
    // after.
    size_t tabReports() { return calls().calls(&ITNPTAppUICommandLogAPI::SettingDlg).size(); }
    std::vector<std::string> toolbarItems()
    {
        std::vector<std::string> identifiers;
        for (const auto& item : settings().toolbar()->items())
            identifiers.push_back(item->itemIdentifier());
        return identifiers;
    }
    // Changes only the profile's answer. The toolbar follows when the window is next opened or
    // shown, so a test calls open or showSettings afterwards.
    void allowVirtualBackground(bool allowed)
    {
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::IsVideoVBEnable, allowed);
    }
};

TEST_F(VMSettingWindowControllerTest, OpensOnTheAskedTabWithItsTitleAndReportsTheTab)
{
    struct Case {
        int index;
        const char* pane;
        const char* title;
    };
    const Case cases[] = {
        { 0, "general", "General" }, { 1, "audio", "Audio" },         { 3, "feedback", "Feedback" },
        { 4, "record", "Recording" }, { 6, "statistic", "Statistics" }, { 2, "video", "Video" },
    };
    // The window is not closed between rows, so from the second row on each opening also switches
    // away from the pane of the row before.
    for (const Case& c : cases) {
        open(c.index);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), c.pane);
        EXPECT_EQ(window()->title(), c.title);
        EXPECT_EQ(settings().getSettingViewWithIdentifier(c.pane)->superview(), window()->contentView());
        // A tab report carries the code 26 and the identifier of the pane, not its title or index.
        EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::SettingDlg).arguments, std::tuple(26, QorString(c.pane)));
    }
}

TEST_F(VMSettingWindowControllerTest, TheAccountPaneOpensByIndexThoughTheToolbarNeverListsIt)
{
    open(5);
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "account");
    EXPECT_EQ(window()->title(), "Account");
    // An index of -1 means the toolbar has no such item; the pane opens all the same, so showing a
    // pane must not depend on finding its item.
    EXPECT_EQ(settings().toolbarItemIndexWithIdentifer("account"), -1);
}

TEST_F(VMSettingWindowControllerTest, AnIndexOfNoTabRemovesThePaneKeepsTheTitleAndStillReports)
{
    open(0);
    // No tab has the index 9. The general pane leaves the window and the selected identifier
    // becomes empty, but the title stays as the last valid tab left it, and the report goes out
    // with an empty identifier.
    open(9);
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "");
    EXPECT_EQ(settings().getSettingViewWithIdentifier("general")->superview(), nullptr);
    EXPECT_EQ(window()->title(), "General");
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::SettingDlg).arguments, std::tuple(26, QorString("")));
}

// Selecting the shown tab again must not log a second report. Audio returns without a step, while
// video still lays itself out and restarts its preview, in the order listed.
TEST_F(VMSettingWindowControllerTest, ReselectingTheShownTabDoesNothingButVideoRunsItsShortSwitch)
{
    struct Case {
        int index;
        const char* tab;
        Steps steps;
    };
    const Case cases[] = {
        { 1, "audio", {} },
        { 2, "video",
          { "resetVideoViewContainer", "resetVideoVBSuitColorTipViewVisible", "relayoutVideoTab", "updateTabSize",
            "previewVideo YES" } },
    };
    auto& recording = useStepRecordingWindow();
    for (const Case& c : cases) {
        open(c.index);
        // Opening the tab records the steps of a full selection, so they are dropped here to leave
        // just those of the second selection.
        recording.steps.clear();
        const size_t reports = tabReports();
        recording.selectToolbarItemWithIdentifier(c.tab);
        EXPECT_EQ(recording.steps, c.steps) << c.tab;
        EXPECT_EQ(tabReports(), reports) << c.tab << " reported again";
        EXPECT_EQ(recording.getSelectedSettingViewIdentifier(), c.tab);
    }
}

// Virtual background has a toolbar item and a title of its own but shares the video pane, so the
// selected pane identifier stays "video". Moving between the two items in either direction is
// therefore no change of pane and logs no report, though the title follows the item.
TEST_F(VMSettingWindowControllerTest, VirtualBackgroundKeepsTheVideoPaneAndBuildsItsGridWithoutAReport)
{
    allowVirtualBackground(true);
    auto& recording = useStepRecordingWindow();
    open(2);
    recording.steps.clear();
    const size_t reports = tabReports();
    recording.selectToolbarItemWithIdentifier("virtual_background");
    EXPECT_EQ(recording.getSelectedSettingViewIdentifier(), "video");
    EXPECT_EQ(window()->title(), "Virtual Background");
    EXPECT_EQ(std::ranges::count(recording.steps, "initVideoVBImages"), 1);
    EXPECT_EQ(std::ranges::count(recording.steps, "updateVideoTab"), 0);
    EXPECT_EQ(tabReports(), reports);

    recording.selectToolbarItemWithIdentifier("video");
    EXPECT_EQ(window()->title(), "Video");
    EXPECT_EQ(tabReports(), reports);
}

// Closing the window clears the selected pane identifier and takes the pane out, but the toolbar
// still has "audio" selected. Whether a tab counts as already shown must thus be judged by the
// pane and not by the toolbar; otherwise reopening would take the short path and leave the window
// without its pane.
TEST_F(VMSettingWindowControllerTest, AfterTheWindowClosedTheTabShownBeforeRunsTheWholeSelection)
{
    auto& recording = useStepRecordingWindow();
    open(1);
    window()->performClose();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(recording.getSelectedSettingViewIdentifier(), "");
    EXPECT_EQ(recording.getSettingViewWithIdentifier("audio")->superview(), nullptr);
    EXPECT_EQ(recording.toolbar()->selectedItemIdentifier(), "audio") << "the toolbar keeps its selection";

    recording.steps.clear();
    const size_t reports = tabReports();
    open(1);
    // The whole list is compared, so the order counts too. It ends with the preview switched off,
    // where the video tab ends with "previewVideo YES".
    EXPECT_EQ(recording.steps, (Steps { "selectNoImageButton", "updateAudioTab", "closeAudioWizardIfNeeded", "updateTabSize",
                                        "resetVideoVBSuitColorTipViewVisible", "resetAudioDevices", "previewVideo NO" }));
    EXPECT_EQ(tabReports(), reports + 1);
    EXPECT_EQ(window()->title(), "Audio");
}

TEST_F(VMSettingWindowControllerTest, TheFirstItemsAreTheLayoutsAndTheAllowedOnesFollowInTheirPlaces)
{
    allowVirtualBackground(true);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    open(0);
    EXPECT_EQ(toolbarItems(), (std::vector<std::string> { "general", "audio", "video", "virtual_background", "feedback",
                                                          "record", "statistic", "accessibility", "notifications" }));
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, false);
    // Showing the window again is what applies the changed answer: the notifications item goes and
    // eight items are left.
    settings().showSettings();
    EXPECT_EQ(settings().toolbarItemIndexWithIdentifer("notifications"), -1) << "a client without chat";

    // Taking out both video items leaves six of the eight. Virtual background normally stands
    // right after video; without video it is put at the front, which makes seven, and the two
    // calls that add nothing keep it at seven.
    settings().removeToolbarItemWithIdentifier("virtual_background");
    settings().removeToolbarItemWithIdentifier("video");
    settings().addToolbarItemWithIdentifier("virtual_background");
    EXPECT_EQ(settings().toolbarItemIndexWithIdentifer("virtual_background"), 0) << "first without video";
    settings().addToolbarItemWithIdentifier("virtual_background");
    settings().addToolbarItemWithIdentifier("");
    EXPECT_EQ(toolbarItems().size(), 7u) << "an item already there, or no identifier, adds nothing";
    EXPECT_FALSE(settings().removeToolbarItemWithIdentifier("video"));
}

TEST_F(VMSettingWindowControllerTest, RecordingSwitchedOffWhileItsTabIsShownMovesTheNextShowingToGeneral)
{
    open(4);
    ptApp().setPolicies(false, true, false);
    // The tab being shown is no longer allowed, so this call has to drop its item and move both
    // the toolbar's selection and the pane to "general"; the last two checks cover them
    // separately.
    settings().showSettings();
    EXPECT_EQ(settings().toolbarItemIndexWithIdentifer("record"), -1);
    EXPECT_EQ(settings().toolbar()->selectedItemIdentifier(), "general");
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "general");
}

// The order matters here: the background choice is reset to no image while the toolbar item still
// exists, and the item is removed after that. The step name ends in "while listed" to tell this
// order from the reverse one.
TEST_F(VMSettingWindowControllerTest, AProfileWithoutVirtualBackgroundsSelectsNoImageBeforeTheItemGoes)
{
    allowVirtualBackground(true);
    auto& recording = useStepRecordingWindow();
    open(7);
    allowVirtualBackground(false);
    recording.steps.clear();
    recording.showSettings();
    EXPECT_EQ(std::ranges::count(recording.steps, "selectNoImageButton while listed"), 1);
    EXPECT_EQ(recording.toolbarItemIndexWithIdentifer("virtual_background"), -1);
    EXPECT_EQ(recording.toolbar()->selectedItemIdentifier(), "general") << "the removed item was the selected one";
}

TEST_F(VMSettingWindowControllerTest, TheWindowIsAsWideAsItsItemsOrTheNotificationsPaneAndAtMost800)
{
    struct Case {
        double itemsWidth; // spread over the items; 0: no items
        double paneWidth;
        double windowWidth;
    };
    // The width is the larger of the items' total plus 10 and the notifications pane, cut to 800.
    // Items of 700 give 710, items of 900 would give 910 and are cut, a pane of 670 decides alone
    // when there are no items, and a pane of 1000 is cut as well.
    const Case cases[] = { { 700, 500, 710 }, { 900, 500, 800 }, { 0, 670, 670 }, { 300, 1000, 800 } };
    open(0);
    for (const Case& c : cases) {
        auto toolbar = settings().toolbar();
        if (c.itemsWidth == 0)
            while (!toolbar->items().empty())
                toolbar->removeItemAtIndex(0);
        // The total is shared out evenly. With no items the body does not run, so the division by
        // the item count cannot meet a zero.
        for (const auto& item : toolbar->items())
            item->view()->setFrameSize(ui::Size(c.itemsWidth / static_cast<double>(toolbar->items().size()), 40));
        settings().outlets().notificationsView->setFrameSize(ui::Size(c.paneWidth, 300));
        settings().resetSettingWindowFrame();
        EXPECT_DOUBLE_EQ(window()->frame().size.width, c.windowWidth) << c.itemsWidth << " " << c.paneWidth;
    }
}

TEST_F(VMSettingWindowControllerTest, TheWindowKeepsItsTopEdgeWhileItsHeightFollowsThePane)
{
    // The audio page of the statistics: a heading and four rows need 342.
    confApp().setMeetingRunning(true);
    confApp().audio().setStatisticRecord(std::vector<uint8_t>(kMediaStatisticRecordSize, 0));
    open(1);
    // The top edge starts at 200 + 400 = 600, and this is the value both tab changes below must
    // keep.
    window()->setFrame(ui::Rect(100, 200, 700, 400), true);
    VMDiagnosticMgr& statistics = *settings().diagnosticMgr();
    statistics.updateDiagnosticInfo();
    // The audio page is picked while the statistics pane is not the selected one, so the tab
    // selection that follows already finds the page whose height it has to fit.
    statistics.diagnosticViewController()->outlets().tabView->selectTabViewItemAtIndex(1);
    settings().selectToolbarItemWithIdentifier("statistic");
    // The height drops by 69, from 400 to 331, and the origin rises by the same 69, from 200 to
    // 269, so the top is still 269 + 331 = 600.
    EXPECT_EQ(window()->frame(), ui::Rect(100, 269, 700, 331));

    settings().selectToolbarItemWithIdentifier("general");
    const ui::Rect frame = window()->frame();
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height, 600);
    EXPECT_DOUBLE_EQ(window()->contentView()->frame().size.height,
                     settings().getSettingViewWithIdentifier("general")->frame().size.height);
}

TEST_F(VMSettingWindowControllerTest, UserDefaultBoxesStoreTheirStateAndReportTheKeysThatHaveCodes)
{
    struct Case {
        const char* key;
        bool on;
        int code; // -1: no report
    };
    // On and off have separate codes, 2 and 3 for the first key and 9 and 11 for the second. The
    // last key is stored in both states but has no code, so its rows expect an unchanged report
    // count.
    const Case cases[] = {
        { "OnlineReminder", true, 2 },       { "OnlineReminder", false, 3 }, { "ChatMessageReminder", true, 9 },
        { "ChatMessageReminder", false, 11 }, { "VoicePrompt", false, -1 },  { "VoicePrompt", true, -1 },
    };
    auto box = ui::Button::checkboxWithTitle("box");
    for (const Case& c : cases) {
        box->setState(c.on ? ui::ControlState::On : ui::ControlState::Off);
        const size_t reports = tabReports();
        settings().updateUserDefault(*box, c.key);
        EXPECT_EQ(base::UserDefaults::standardUserDefaults()->boolForKey(c.key), c.on) << c.key;
        if (c.code < 0) {
            EXPECT_EQ(tabReports(), reports) << c.key;
        } else {
            // This stops the test unless exactly one report was added, since the arguments read
            // next would otherwise belong to an earlier row.
            ASSERT_EQ(tabReports(), reports + 1) << c.key;
            EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::SettingDlg).arguments, std::tuple(c.code, QorString("")));
        }
    }
}

// Sends a real click through an item's view, where the other tests call the selection directly, so
// it covers the link from toolbar item to tab.
TEST_F(VMSettingWindowControllerTest, TheToolbarsItemsStandInTheWindowAndSelectTheirTabsWhenClicked)
{
    open(0);
    auto toolbar = settings().toolbar();
    EXPECT_EQ(window()->toolbar(), toolbar);
    // The lookup answers -1 for an item that is not listed, which this cast would turn into a huge
    // index, so the statistics item has to be in the toolbar here.
    const auto& statistic = toolbar->items()[static_cast<size_t>(settings().toolbarItemIndexWithIdentifer("statistic"))];
    ASSERT_EQ(statistic->view()->window(), window()) << "shown in the window's toolbar strip";
    window()->makeKeyAndOrderFront();
    clickView(statistic->view());
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "statistic");
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "statistic");
    for (const auto& item : toolbar->items()) {
        EXPECT_FALSE(item->label().empty()) << item->itemIdentifier();
        EXPECT_NE(item->image(), nullptr) << item->itemIdentifier();
    }
}

} // namespace
} // namespace ptui::test
