// Tabs, the saved tab, the phone strip, the edition set-up and the touch bar
// of the main window the sign-in controller makes.
#include "ptui/test/MainWindowTestSupport.h"
#include "VCommonUI/VMTouchBar.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "business/IVelaMessenger.h"
#include "business/ITNPTAppScheduleAPI.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/QorSettings.h"
#include "ui/SystemInfo.h"
#include "ui/TableView.h"
#include "ui/Window.h"
#include "ui/TouchBarItem.h"

namespace mainwindow::test {
namespace {

using QorString = Qor::CStringT<char>;

class VPMainWindowControllerTabsTest : public MainWindowTest {
protected:
    // A result of 0 means that no tab was saved; Home is saved as 1 and the meeting list as 2.
    static int64_t savedTab(const std::string& key) { return base::UserDefaults::standardUserDefaults()->integerForKey(key); }
    // The window's minimum size includes its title bar, so it is converted to the content area
    // before it is compared with sizes such as 360 by 640.
    ui::Size contentMinSize()
    {
        const ui::Window& window = *outlets().window;
        return window.contentRectForFrameRect(ui::Rect(ui::Point(), window.minSize())).size;
    }
    double contentHeight()
    {
        const ui::Window& window = *outlets().window;
        return window.contentRectForFrameRect(window.frame()).size.height;
    }
};

TEST_F(VPMainWindowControllerTabsTest, TheMeetingListTabIsSavedUnderTheUsersJID)
{
    struct Case {
        const char* jid;
        std::string key;
    };
    // The key is the JID with "tab" put straight after it, without a separator. An empty JID
    // leaves just "tab".
    for (const Case& c : { Case { "ann@x", "ann@xtab" }, Case { "", "tab" } }) {
        SCOPED_TRACE(c.key);
        ptApp().messenger().setMyself(c.jid);
        open();
        ptmanagers::messengerAdapter()->cleanup();
        main().navigateToMeetingList();
        EXPECT_EQ(savedTab(c.key), 2);
        EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabMeetingList);
    }
}

TEST_F(VPMainWindowControllerTabsTest, WithoutAMessengerNothingIsSaved)
{
    // Turned off before open(), so the window never has a messenger to ask for the user's JID.
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    open();
    main().navigateToMeetingList();
    // Not even the key without a JID is written, unlike with a messenger whose JID is empty. The
    // tab itself still changes.
    EXPECT_EQ(savedTab("tab"), 0);
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabMeetingList);
}

TEST_F(VPMainWindowControllerTabsTest, RecordedWithoutRecordingsShowsThePromptAndSavesNothing)
{
    ptApp().messenger().setMyself("ann@x");
    open();
    EXPECT_EQ(savedTab("ann@xtab"), 1) << "the window opened on Home, as its navigator chose";
    // Segment 1 is Recorded. It is chosen before the move, because the selected segment decides
    // which list the tab shows.
    outlets().controlMeetingListType->setSelectedSegment(1);
    main().navigateToMeetingList();
    VPMeetingListMainController* list = main().meetingListController();
    ASSERT_NE(list, nullptr);
    const auto shown = list->outlets().listTabView->selectedTabViewItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->identifier().stringValue(), "NoItems");
    EXPECT_EQ(list->outlets().noItemTitle->stringValue(), "No Recorded Files");
    // A plain move to the meeting list would have saved 2; the prompt for missing recordings
    // leaves the 1 from opening.
    EXPECT_EQ(savedTab("ann@xtab"), 1) << "unchanged";
}

// The meeting list's two segments are read out by their accessibility
// labels; no tool tip appears over them.
TEST_F(VPMainWindowControllerTabsTest, TheMeetingListSegmentsCarryAccessibilityLabelsNotToolTips)
{
    open();
    const auto& control = outlets().controlMeetingListType;
    ASSERT_EQ(control->segmentCount(), 2);
    EXPECT_EQ(control->labelForSegment(0), "Upcoming");
    EXPECT_EQ(control->labelForSegment(1), "Recorded");
    // The expected text goes through the same localised lookup, so the check depends on the key
    // and not on the wording.
    EXPECT_EQ(control->accessibilityLabelForSegment(0), VPBundleHelper::localizedString("LN_Accessibility_Upcoming_meetings_7432"));
    EXPECT_EQ(control->accessibilityLabelForSegment(1), VPBundleHelper::localizedString("LN_Accessibility_Recorded_meetings_7432"));
    EXPECT_EQ(control->toolTipForSegment(0), "");
    EXPECT_EQ(control->toolTipForSegment(1), "");
}

TEST_F(VPMainWindowControllerTabsTest, APhoneCallOnTheHomeTabMakesRoomForTheStrip)
{
    openSignedInWithPhone();
    main().navigateToMeeting();
    // The phone event alone is not relied on: the strip's visibility is worked out by the explicit
    // call that follows.
    phone->callConnected();
    main().checkSipReminderViewVisible();
    const double withStrip = 640 + VMSIPReminderView::sipReminderViewHeight();
    // The window may already be taller than needed, so its height has only a lower bound, while
    // the minimum size must match exactly.
    EXPECT_GE(contentHeight(), withStrip);
    EXPECT_EQ(contentMinSize(), ui::Size(360, withStrip));
    const auto strip = main().sipCallsViewController()->sipRemindView();
    EXPECT_FALSE(strip->isHidden());
    // Y grows upwards, so the top edge of the tab view is where the strip begins, with no overlap
    // and no gap.
    EXPECT_EQ(strip->frame().origin.y, outlets().tabView->frame().maxY());

    phone->callEnded();
    main().checkSipReminderViewVisible();
    // The end of the call takes the strip's height back out of the minimum, or the user could not
    // shrink the window to 640 again.
    EXPECT_EQ(contentMinSize(), ui::Size(360, 640));
    EXPECT_TRUE(strip->isHidden());
}

TEST_F(VPMainWindowControllerTabsTest, ThePhoneTabIsTriedAgainHalfASecondLaterUntilItExists)
{
    // Set before open(), so the window comes up without a phone tab and the request below cannot
    // be met at once.
    sipCallsAvailable = false;
    open();
    main().navigateToMeeting();
    main().navigateToSIPCalls();
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabAction);
    // 0.49 and then 0.02 seconds make 0.51, so the two checks lie on either side of the retry at
    // half a second.
    advance(0.49);
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabAction);
    sipCallsAvailable = true;
    // Builds the phone tab now that it is available. The selection still waits for the retry that
    // is pending.
    main().initUI();
    advance(0.02);
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabSIP);
}

TEST_F(VPMainWindowControllerTabsTest, InitUITwiceKeepsOnePanel)
{
    ptApp().setLoginType(100);
    open();
    main().initUI();
    // The counter covers open() and the extra initUI() together, so a second run that made a new
    // panel would give 2.
    EXPECT_EQ(*panelsMade, 1);
    main().navigateToChats();
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabContact);
}

TEST_F(VPMainWindowControllerTabsTest, OnPremisesWithoutSchedulingOrShareJoinIsCentred)
{
    // The three conditions are set before open(): on-premises, no scheduling, and an edition
    // without the share button.
    Qor::GetAppContext()->WriteString("com.meeting.client.isonpremversion", "true", QorString("PT"));
    ptApp().setScheduleMeetingSupported(0);
    VMProductBuildMgr::setEdition("Merrin");
    open();
    EXPECT_TRUE(outlets().scheduleMeetingButton->isHidden());
    const ui::Rect join = outlets().joinMeetingButton->frame();
    // With the schedule button hidden, join stands alone in its row: in content 360 wide, a button
    // 100 wide would start at 130.
    EXPECT_EQ(join.origin.x, (outlets().window->contentView()->bounds().size.width - join.size.width) / 2);
}

TEST_F(VPMainWindowControllerTabsTest, TheTouchBarMirrorsTheButtons)
{
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    open();
    main().refreshTouchBar();
    auto bar = main().touchBar();
    EXPECT_EQ(bar->customizationIdentifier(), "VPMainWindowController");
    const auto& ids = bar->defaultItemIdentifiers();
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_EQ(ids[5], ui::TouchBarItemIdentifier::FlexibleSpace);
    EXPECT_EQ(ids[6], outlets().settingButton->identifier());
    size_t buttons = 0;
    // Adds 1 for each item that has a view. The flexible space has none, so seven identifiers give
    // six buttons.
    for (const auto& item : bar->items())
        buttons += item->view() != nullptr;
    EXPECT_EQ(buttons, 6u);
    auto settings = std::dynamic_pointer_cast<ui::Button>(bar->itemForIdentifier(ids[6])->view());
    ASSERT_NE(settings, nullptr);
    // The touch bar's settings button shows no title and is at most 64 wide. It must be a button
    // of its own, since changing the window's button would take away its "Settings" title.
    EXPECT_EQ(settings->title(), "");
    EXPECT_LE(settings->frame().size.width, 64);
    EXPECT_EQ(outlets().settingButton->title(), "Settings") << "the window's button keeps its own look";
    auto join = std::dynamic_pointer_cast<ui::Button>(bar->itemForIdentifier(ids[2])->view());
    EXPECT_EQ(join->image(), outlets().joinMeetingButton->normalImage());
}

// The meeting list has one column as wide as the list and no header, at the
// list's first width (the window's) and after the list is made wider: each
// meeting's card runs across the list.
TEST_F(VPMainWindowControllerTabsTest, TheMeetingListsOneColumnSpansTheListAtEveryListWidth)
{
    open();
    ui::TableView& table = *outlets().meetingListTable;
    EXPECT_NEAR(table.bounds().size.width, outlets().window->contentView()->bounds().size.width, 20);
    // The first round leaves the width as it is and checks the starting layout; the second adds
    // 200 and checks that the column grows too.
    for (const double grow : { 0.0, 200.0 }) {
        SCOPED_TRACE(grow);
        table.setFrameSize(ui::Size(table.frame().size.width + grow, table.frame().size.height));
        EXPECT_EQ(table.headerView(), nullptr);
        ASSERT_EQ(table.numberOfColumns(), 1);
        EXPECT_NEAR(table.rectOfColumn(0).size.width, table.bounds().size.width, 1);
    }
}

// The user widens the main window on the meetings tab, or on the home tab
// and then goes back to the meetings: the list's table and its column run
// across the window's new width.
TEST_F(VPMainWindowControllerTabsTest, TheMeetingListFollowsTheWindowsWidth)
{
    struct Case {
        const char* what;
        bool widenOnTheMeetingsTab;
    };
    for (const Case& c : { Case { "widened on the meetings tab", true }, Case { "widened on the home tab", false } }) {
        SCOPED_TRACE(c.what);
        open();
        ui::Window& window = *outlets().window;
        main().navigateToMeetingList();
        // Taken once and read again after the resize, so the widths compared belong to the same
        // table.
        ui::TableView& table = *outlets().meetingListTable;
        const double before = table.frame().size.width;
        const double gap = window.contentView()->bounds().size.width - before;
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 20) << "the table runs across the window";
        // In the second case the table's tab is not selected while the window grows, so the table
        // has to catch up by the time the tab is shown again.
        if (!c.widenOnTheMeetingsTab)
            main().navigateToMeeting();
        // The 200 is added to the content area and then converted back to a frame, so the table's
        // gain can be compared with it directly.
        ui::Rect content = window.contentRectForFrameRect(window.frame());
        content.size.width += 200;
        window.setFrame(window.frameRectForContentRect(content), false);
        main().navigateToMeetingList();
        // The full 200 must reach the table: a table 350 wide has to become exactly 550.
        EXPECT_EQ(table.frame().size.width, before + 200);
        EXPECT_NEAR(table.rectOfColumn(0).size.width, table.bounds().size.width, 1);
    }
}

} // namespace
} // namespace mainwindow::test
