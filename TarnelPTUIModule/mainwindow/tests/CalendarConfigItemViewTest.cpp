// The meeting list's row for connecting a calendar: its link, its help
// popover and its hover selection, in the real main window's list.
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageBackgroundButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "MeetingListTestSupport.h"
#include "scheduling/VPCalendarConfigItemView.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/TextField.h"
#include "ui/Workspace.h"

namespace mainwindow::test {
namespace {

// Adds two things to the meeting list fixture: a workspace opener that records targets instead of
// opening them, and a helper that brings up the list with the calendar row in it.
class CalendarConfigItemViewTest : public MeetingListTest {
protected:
    void SetUp() override
    {
        MeetingListTest::SetUp();
        // Returning true reports each request as opened, so the code under test carries on as
        // after a real success. The lambda captures the fixture, so it must not outlive the test.
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener is removed first because the workspace is shared and would otherwise keep a
        // lambda that points to a destroyed fixture.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        MeetingListTest::TearDown();
    }
    // The list with its personal meeting first and the calendar row under it,
    // in the shown main window.
    VPCalendarConfigItemView& configRow()
    {
        // The flags are set before the list opens. The calendar row is then expected at index 1,
        // under the personal meeting at index 0. The caller gets a reference to a view that the
        // table owns, so it holds only while the table keeps that row.
        setCalendarFlags(true, false, false);
        open();
        addPersonal(555);
        addMeeting(1100, "B", 180);
        listingEnds(4);
        main().navigateToMeetingList();
        main().window()->makeKeyAndOrderFront();
        auto* row = dynamic_cast<VPCalendarConfigItemView*>(table().viewAtColumn(0, 1, true).get());
        EXPECT_NE(row, nullptr) << "the list makes the row through its maker";
        return *row;
    }
    static void hover(ui::View& view, bool inside)
    {
        const auto event = ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(5, 5));
        inside ? view.mouseEntered(*event) : view.mouseExited(*event);
    }

    // The targets passed to the opener, in the order they were requested.
    std::vector<std::string> opened;
};

TEST_F(CalendarConfigItemViewTest, WithTheIntegrationDisabledTheButtonsHideAndTheRowSelectsNothing)
{
    setCalendarFlags(false, false, false);
    // This view is created on its own and belongs to no table, so its index is the not-found
    // value.
    const auto view = VPCalendarConfigItemView::create();
    EXPECT_TRUE(view->connectCalendar()->isHidden());
    EXPECT_TRUE(view->connectCalendarHelp()->isHidden());
    EXPECT_EQ(view->indexInTableView(), VPCalendarConfigItemView::kNotFound);

    VPCalendarConfigItemView& row = configRow();
    ASSERT_FALSE(row.connectCalendar()->isHidden());
    ASSERT_EQ(row.indexInTableView(), 1);
    // The row is first shown with its buttons and a real index, then switched off. Row 0 is
    // selected before the hover, so an empty selection afterwards shows that the hover cleared it
    // and did not merely leave the table alone.
    row.showCalendarConfigOptions(false);
    table().selectRowIndexes(ui::IndexSet { 0 }, false);
    hover(row, true);
    EXPECT_EQ(table().numberOfSelectedRows(), 0) << "the not-found index selects no row";
}

TEST_F(CalendarConfigItemViewTest, TheLinkOpensOnlyAWebSetUpPageAndThenAsksForTenRefreshes)
{
    struct Case {
        const char* url;
        bool opens;
    };
    // Both http and https addresses open. An empty address and the ftp and file schemes neither
    // open a page nor post the notification.
    const std::vector<Case> cases = {
        { "", false },
        { "https://cal.example/setup", true },
        { "ftp://cal.example/setup", false },
        { "file:///etc/passwd", false },
        { "http://cal.example/setup", true },
    };
    const auto view = VPCalendarConfigItemView::create();
    for (const auto& c : cases) {
        opened.clear();
        // The view was made before this answer was set and serves every case, so the click has to
        // read the address afresh.
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetCalendarUrl, QorString(c.url));
        // A new recorder for each case starts its count at zero, as clearing the opened list does
        // for the pages.
        base::test::NotificationRecorder recorder({ "Noti_Refresh_CalendarConfig" });
        view->connectCalendar()->performClick();
        // These are ASSERTs because the code below reads element 0 of both lists.
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        ASSERT_EQ(recorder.count(), c.opens ? 1u : 0u) << c.url << ": posted at once, after the page opened";
        if (!c.opens)
            continue;
        EXPECT_EQ(opened[0], c.url);
        const auto posted = recorder.notifications()[0];
        EXPECT_TRUE(posted.object().isNull());
        EXPECT_EQ(posted.userInfo(), (base::Dictionary { { "refreshTimes", 10 } }));
    }
}

TEST_F(CalendarConfigItemViewTest, TheHelpButtonTogglesItsPopover)
{
    VPCalendarConfigItemView& row = configRow();
    row.connectCalendarHelp()->performClick();
    ASSERT_NE(row.calendarHelpPop(), nullptr);
    EXPECT_TRUE(row.calendarHelpPop()->isShown());
    const auto label = std::dynamic_pointer_cast<ui::TextField>(row.calendarHelpPop()->contentView()->subviews().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stringValue(), VPBundleHelper::localizedString("LN_Meeting_List_Item_Add_Calendar_Help_25869"));
    // Comparing with localizedString alone would also pass if the lookup just gave the key back,
    // so the text is checked against the key as well.
    EXPECT_NE(label->stringValue(), "LN_Meeting_List_Item_Add_Calendar_Help_25869") << "the key has words";

    // The second click goes to the same button and must hide the popover, which the row still
    // holds.
    row.connectCalendarHelp()->performClick();
    EXPECT_FALSE(row.calendarHelpPop()->isShown());
}

TEST_F(CalendarConfigItemViewTest, TheLinkIsABoldBlueTitleWithTheHelpButtonBesideIt)
{
    const auto view = VPCalendarConfigItemView::create();
    VMButton& link = *view->connectCalendar();
    EXPECT_EQ(link.title(), VPBundleHelper::localizedString("LN_Meeting_List_Item_Add_Calendar_25869"));
    EXPECT_NE(link.title(), "LN_Meeting_List_Item_Add_Calendar_25869");
    EXPECT_EQ(link.font()->pointSize(), 13);
    EXPECT_TRUE(link.font()->isBold());
    EXPECT_TRUE(link.normalTitleColor()->isEqualToColor(*NSColorRGB(4, 115, 170)));
    EXPECT_EQ(link.buttonType(), ui::ButtonType::MomentaryChange);
    // The title's width depends on the font, so the test sets a lower bound of 10 points over the
    // nib width rather than an exact size.
    EXPECT_GE(link.frame().size.width, VPCalendarConfigItemView::kLinkNibWidth + 10);
    const ui::Rect help = view->connectCalendarHelp()->frame();
    // The help button follows the link's actual width with a gap of 4: a link at x = 20 that is
    // 200 wide puts it at 224.
    EXPECT_EQ(help.origin.x, link.frame().origin.x + link.frame().size.width + 4);
    EXPECT_NE(view->connectCalendarHelp()->backgroundImage(), nullptr) << "artwork for the help button";
}

TEST_F(CalendarConfigItemViewTest, HoveringSelectsTheRowAndLeavingClearsTheSelection)
{
    VPCalendarConfigItemView& row = configRow();
    ASSERT_NE(row.trackingArea(), nullptr);
    hover(row, true);
    EXPECT_TRUE(row.hovered());
    EXPECT_EQ(table().selectedRowIndexes(), ui::IndexSet { 1 });
    // Rows 0 and 2 are selected and the hovered row 1 is not, so leaving must clear the whole
    // selection and not just the row's own.
    table().selectRowIndexes(ui::IndexSet { 0, 2 }, false);
    hover(row, false);
    EXPECT_FALSE(row.hovered());
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
}

} // namespace
} // namespace mainwindow::test
