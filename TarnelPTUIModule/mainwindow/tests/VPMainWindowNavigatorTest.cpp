// The signed-in main window's page buttons, as the window's layout makes
// them: along the bottom under the pages, Home chosen when the window opens,
// Meetings bringing the user's meeting list and its recordings, and the
// upcoming-meetings window's "View More" reaching the same page.
#include <memory>
#include <string>
#include <vector>

#include "MeetingListTestSupport.h"
#include "VCommonUI/VMButton.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VPLoader.h"
#include "mainwindow/list/VPMeetingListItemView.h"
#include "mainwindow/VPStartMeetingConfirmWindowController.h"
#include "sim/SimWorkingDay.h"
#include "ui/Button.h"
#include "ui/SegmentedControl.h"

namespace mainwindow::test {
namespace {

class VPMainWindowNavigatorTest : public MeetingListTest {
protected:
    void SetUp() override
    {
        MeetingListTest::SetUp();
        sim::SimWorkingDay::seed(layer(), static_cast<int64_t>(base::Date::now().timeIntervalSince1970()));
        // The day's account signs in by e-mail, and has the messenger.
        ptApp().setLoginType(100);
    }
    // Signed in, with the service's listings of the day arrived.
    void openWithTheDaysListings()
    {
        open();
        meetings().reportListings();
        advance(sim::SimPTApp::kReportDelay);
    }
    ui::ButtonRef pageButton(const char* identifier) { return findView<ui::Button>(main().window(), identifier); }
    void clickPage(const char* identifier)
    {
        const ui::ButtonRef button = pageButton(identifier);
        ASSERT_NE(button, nullptr) << identifier;
        clickView(button);
    }
    // The selected page button is the one the keyboard acts on.
    bool selected(const char* identifier)
    {
        const ui::ButtonRef button = pageButton(identifier);
        return button && main().window()->firstResponder() == button;
    }
    // The topic each of the list's rows shows ("Topic: ..." in one of its
    // labels), top to bottom.
    std::vector<std::string> rowTopics()
    {
        std::vector<std::string> topics;
        for (long row = 0; row < table().numberOfRows(); ++row) {
            const auto cell = std::dynamic_pointer_cast<VPMeetingListItemView>(table().viewAtColumn(0, row, true));
            std::string topic = "(none)";
            for (long tag : { VPMeetingListItemView::kTitleTag, VPMeetingListItemView::kDetailTag }) {
                const auto label = cell ? cell->labelWithTag(tag) : nullptr;
                const std::string text = label ? label->stringValue() : std::string();
                if (text.starts_with("Topic: "))
                    topic = text.substr(7, text.find('\n') - 7);
            }
            topics.push_back(topic);
        }
        return topics;
    }
    // A click on one segment of the list-type control, where it shows.
    void clickSegment(long segment)
    {
        ui::SegmentedControl& control = *list().outlets().meetingListType;
        const ui::Rect rect = control.convertRectToView(control.rectForSegment(segment), nullptr);
        click(main().window(), ui::Point(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
    }
};

TEST_F(VPMainWindowNavigatorTest, TheWindowOpensOnHomeWithItsPageButtonsAlongTheBottom)
{
    openWithTheDaysListings();
    auto navigator = ptmanagers::navigatorHelper();
    ASSERT_NE(navigator->navigatorController(), nullptr) << "the window's navigator registered with the module root";
    const double pagesBottom = main().window()->contentView()->convertRectFromView(
        findView(main().window(), "tabView")->frame(), findView(main().window(), "tabView")->superview().get()).origin.y;
    // The day's account has the messenger: its page buttons follow Home and
    // Meetings, each beside the one before (touching, not over it).
    double right = 0;
    for (const char* identifier : { "homeNavigatorItem", "meetingsNavigatorItem", "contactsNavigatorItem",
                                    "chatsNavigatorItem" }) {
        const ui::ButtonRef button = pageButton(identifier);
        ASSERT_NE(button, nullptr) << identifier;
        const ui::Rect frame = button->convertRectToView(button->bounds(), nullptr);
        EXPECT_EQ(frame.origin.y, 0) << identifier;
        EXPECT_LE(frame.origin.y + frame.size.height, pagesBottom) << identifier << " lies under the pages";
        EXPECT_GE(frame.origin.x, right) << identifier << " beside the one before";
        right = frame.origin.x + frame.size.width;
    }
    EXPECT_EQ(main().selectedTabIdentifier(), "action");
    EXPECT_TRUE(selected("homeNavigatorItem"));
    EXPECT_FALSE(selected("meetingsNavigatorItem"));
}

TEST_F(VPMainWindowNavigatorTest, MeetingsShowsTheCalendarsMeetingsAndRecordedTheRecording)
{
    openWithTheDaysListings();
    clickPage("meetingsNavigatorItem");
    EXPECT_EQ(main().selectedTabIdentifier(), "meetinglist");
    EXPECT_TRUE(selected("meetingsNavigatorItem"));
    EXPECT_FALSE(selected("homeNavigatorItem"));
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::CheckIfNeedToListUpcomingMeeting), 1u) << "the list asks if it is current";
    EXPECT_EQ(rowTopics(), (std::vector<std::string> { "Design review", "Customer check-in", "Team retrospective" }));
    EXPECT_FALSE(list().outlets().meetingListType->isHidden());

    clickSegment(VPMeetingListMainController::kRecordedSegment);
    EXPECT_EQ(list().outlets().meetingListType->selectedSegment(), VPMeetingListMainController::kRecordedSegment);
    EXPECT_EQ(rowTopics(), (std::vector<std::string> { "Sprint planning" }));
    clickSegment(VPMeetingListMainController::kUpcomingSegment);
    EXPECT_EQ(rowTopics().size(), 3u);

    clickPage("homeNavigatorItem");
    EXPECT_EQ(main().selectedTabIdentifier(), "action");
    EXPECT_TRUE(list().outlets().meetingListType->isHidden()) << "the list's header goes with its page";
}

// Before the window had a navigator, "View More" did nothing.
TEST_F(VPMainWindowNavigatorTest, ViewMoreInTheUpcomingMeetingsWindowOpensTheMeetingList)
{
    openWithTheDaysListings();
    std::vector<ITNMeetingItem*> soon;
    for (int32_t i = 0; i < 3; ++i)
        soon.push_back(meetings().GetMeetingItemByIndex(i));
    meetings().setCloseUpcomingMeetings(soon);
    main().hangout();
    VPStartMeetingConfirmWindowController* confirm = main().startMeetingConfirm();
    ASSERT_NE(confirm, nullptr);
    const auto more = std::dynamic_pointer_cast<VMButton>(confirm->tableViewMeetings()->viewAtColumn(0, 2, true));
    ASSERT_NE(more, nullptr);
    clickView(more);

    EXPECT_EQ(main().selectedTabIdentifier(), "meetinglist");
    EXPECT_TRUE(selected("meetingsNavigatorItem"));
    EXPECT_EQ(main().startMeetingConfirm(), nullptr) << "the meeting list closes the offer";
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), 0u);
}

} // namespace
} // namespace mainwindow::test
