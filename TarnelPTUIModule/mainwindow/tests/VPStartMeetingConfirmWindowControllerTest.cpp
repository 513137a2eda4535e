/*
 * Checks the window that offers meetings about to begin when the user starts a new one. Simulated
 * meetings reach it in two ways: through the meeting helper and the main window, which then holds
 * the confirmation, or as adapters handed straight to a confirmation of the test's own. In the
 * second way a handler records what the window answers, and the tests click, press keys or move
 * the pointer and compare the record. The fixture owns the simulated meetings, and the expected
 * times hold only in the time zone it sets.
 */
#include "mainwindow/VPStartMeetingConfirmWindowController.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ptui/test/MainWindowTestSupport.h"
#include "VCommonUI/VMButton.h"
#include "base/TimeZone.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "core/VPMeetingItemAdapter.h"
#include "mainwindow/confirm/VMStartMeetingConfirmTableViews.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace mainwindow::test {
namespace {

// 2026-06-10 18:05 UTC: 14:05 in New York.
constexpr int64_t kFiveAfterTwoInNewYork = 1'781'049'600 + 18 * 3600 + 5 * 60;

class VPStartMeetingConfirmWindowControllerTest : public MainWindowTest {
protected:
    using Answer = std::tuple<bool, bool, int64_t>;

    // The zone is set after the base set-up and reset before the base tear-down. It is a
    // process-wide default, so leaving it in place would shift the times that later tests format.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("America/New_York"));
    }
    void TearDown() override
    {
        base::TimeZone::resetDefaultTimeZone();
        MainWindowTest::TearDown();
    }

    // Meetings numbered 1001, 1002 ... starting at 14:05 for 30 minutes.
    std::vector<ITNMeetingItem*> meetings(size_t count)
    {
        // The returned pointers do not own the meetings; m_items does, until the fixture goes.
        // Each meeting has its own allocation, so the pointers stay valid when m_items grows. A
        // further call adds new meetings and numbers them from 1001 again.
        std::vector<ITNMeetingItem*> made;
        for (size_t i = 0; i < count; ++i) {
            auto& item = *m_items.emplace_back(std::make_unique<sim::SimMeetingItem>(layer().calls(), "meeting"));
            item.setAnswer(&ITNMeetingItem::GetMeetingNumber, int64_t { 1001 } + static_cast<int64_t>(i));
            item.setAnswer(&ITNMeetingItem::GetStartTime, kFiveAfterTwoInNewYork);
            item.setAnswer(&ITNMeetingItem::GetDurationInMinutes, uint32_t { 30 });
            item.setAnswer(&ITNMeetingItem::GetMeetingTopic, Qor::CStringT<char>("Weekly"));
            made.push_back(&item);
        }
        // The helper has to report that a meeting is close, as the main window tests rely on being
        // offered the confirmation.
        ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::CheckCloseUpcomingMeeting, true);
        return made;
    }
    VPStartMeetingConfirmWindowController::Meetings adapters(size_t count)
    {
        VPStartMeetingConfirmWindowController::Meetings made;
        // The adapters are made from the raw pointers, so the fixture's meetings have to outlive
        // them.
        for (ITNMeetingItem* item : meetings(count))
            made.push_back(VPMeetingItemAdapter::initWithMeetingItem(item));
        return made;
    }
    // A confirmation of its own, shown, whose answers are recorded.
    std::shared_ptr<VPStartMeetingConfirmWindowController> popup(size_t count)
    {
        auto confirm = VPStartMeetingConfirmWindowController::create();
        confirm->setCloseUpcomingMeetings(adapters(count));
        // The handler writes into the fixture, so the confirmation must not answer after the test
        // has ended.
        confirm->popupWithHandler([this](bool startNew, bool viewMore, int64_t number) {
            answers.emplace_back(startNew, viewMore, number);
        });
        return confirm;
    }

    // Answers in the order they came: start a new meeting, view more, number of the chosen
    // meeting. They pile up over several windows, so a test that opens more than one clears them
    // in between.
    std::vector<Answer> answers;

private:
    std::vector<std::unique_ptr<sim::SimMeetingItem>> m_items;
};

// Starting a meeting while some are about to begin offers them, through the
// main window, with at most two meetings and a "View More" row.
TEST_F(VPStartMeetingConfirmWindowControllerTest, AtMostTwoMeetingsShowAndTheThirdRowIsViewMore)
{
    open();
    struct Case {
        size_t meetings;
        long rows;
    };
    // Up to two meetings get a row each, and more than two add one further row: 3 and 5 meetings
    // both give 3 rows.
    for (const Case& c : { Case { 1, 1 }, Case { 2, 2 }, Case { 3, 3 }, Case { 5, 3 } }) {
        ptApp().meetingHelper().setCloseUpcomingMeetings(meetings(c.meetings));
        main().hangout();
        // Read again after each start, as the main window may hold a different confirmation by
        // then.
        VPStartMeetingConfirmWindowController* confirm = main().startMeetingConfirm();
        ASSERT_NE(confirm, nullptr);
        auto& table = *confirm->tableViewMeetings();
        ASSERT_EQ(table.numberOfRows(), c.rows) << c.meetings << " meetings";
        for (long row = 0; row < c.rows; ++row) {
            const auto view = table.viewAtColumn(0, row, true);
            // Row 2 exists only when there are more than two meetings, and it holds a plain button
            // instead of a meeting cell.
            if (row == 2) {
                const auto more = std::dynamic_pointer_cast<VMButton>(view);
                ASSERT_NE(more, nullptr);
                EXPECT_EQ(more->title(), "View More");
            } else {
                const auto cell = std::dynamic_pointer_cast<VMStartMeetingConfirmTableCellView>(view);
                ASSERT_NE(cell, nullptr) << row;
                // The start button carries its meeting's number as its tag, so row 1 has 1002.
                EXPECT_EQ(cell->btnStart()->tag(), 1001 + row);
            }
        }
        // The scroll view is as high as the table, so all the rows show without scrolling.
        EXPECT_EQ(confirm->tableScrollViewHeight(), table.frame().size.height);
        EXPECT_EQ(confirm->window()->parentWindow(), main().window()) << "a child of the main window";
    }
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), 0u) << "nothing started yet";
}

TEST_F(VPStartMeetingConfirmWindowControllerTest, AMeetingRowShowsItsTimesOnTheTwelveHourClock)
{
    const auto confirm = popup(1);
    const auto cell = std::dynamic_pointer_cast<VMStartMeetingConfirmTableCellView>(
        confirm->tableViewMeetings()->viewAtColumn(0, 0, true));
    ASSERT_NE(cell, nullptr);
    // The start is 18:05 UTC, four hours ahead of New York in June, so 14:05 there; thirty minutes
    // more gives 02:35 PM.
    EXPECT_EQ(cell->txtTitle()->stringValue(), "02:05 PM - 02:35 PM");
    EXPECT_EQ(cell->txtDetail()->stringValue(), "Weekly");
    // An empty value has to clear the cell, or the texts and the number of the meeting before
    // would stay. The tag goes back to 0, which is also the number in an answer that chooses no
    // meeting.
    cell->setObjectValue(base::Value());
    EXPECT_EQ(cell->txtTitle()->stringValue(), "");
    EXPECT_EQ(cell->btnStart()->tag(), 0);
}

// Each button closes the window, then answers once; Escape closes without
// an answer.
TEST_F(VPStartMeetingConfirmWindowControllerTest, EachButtonClosesAndAnswersAndEscapeAnswersNothing)
{
    struct Case {
        const char* button;
        Answer answer;
    };
    // Closing and choosing a row both leave the two flags false, so only the number tells them
    // apart: 0 for closing, 1001 for the first row.
    for (const Case& c : { Case { "close", { false, false, 0 } }, Case { "row", { false, false, 1001 } },
                           Case { "new", { true, false, 0 } }, Case { "more", { false, true, 0 } } }) {
        answers.clear();
        // A click closes the window, so each case needs a new one. Three meetings are the fewest
        // that give the View More row clicked in the last case.
        const auto confirm = popup(3);
        const std::string which = c.button;
        ui::ViewRef target = which == "close" ? ui::ViewRef(confirm->btnCloseWindow())
            : which == "new"                  ? ui::ViewRef(confirm->btnStartNew())
            : which == "more"                 ? confirm->tableViewMeetings()->viewAtColumn(0, 2, true)
            : std::dynamic_pointer_cast<VMStartMeetingConfirmTableCellView>(confirm->tableViewMeetings()->viewAtColumn(0, 0, true))->btnStart();
        clickView(target);
        // Comparing with a list of one also fails when a button answers twice.
        EXPECT_EQ(answers, std::vector<Answer> { c.answer }) << which;
        EXPECT_FALSE(confirm->window()->isVisible()) << which;
    }
    answers.clear();
    const auto confirm = popup(1);
    sendKey(confirm->window(), ui::KeyCode::Escape, "\x1b");
    EXPECT_FALSE(confirm->window()->isVisible());
    EXPECT_TRUE(answers.empty());
}

// The pointer over a row selects it; the selection keeps the texts' colours.
TEST_F(VPStartMeetingConfirmWindowControllerTest, ThePointerOverARowSelectsIt)
{
    const auto confirm = popup(2);
    auto& table = *confirm->tableViewMeetings();
    const ui::WindowRef window = confirm->window();
    // Row rectangles are in the table's coordinates, while the mouse events are sent to the
    // window, so the centre is converted first.
    const auto centreOfRow = [&table](long row) {
        const ui::Rect rect = table.convertRectToView(table.rectOfRow(row), nullptr);
        return ui::Point(rect.midX(), rect.midY());
    };
    sendMouse(window, ui::EventType::MouseMoved, centreOfRow(0));
    EXPECT_TRUE(table.isRowSelected(0));
    sendMouse(window, ui::EventType::MouseMoved, centreOfRow(1));
    // Moving on to the next row has to drop the old selection, so one row at most stays lit.
    EXPECT_FALSE(table.isRowSelected(0));
    EXPECT_TRUE(table.isRowSelected(1));
    const auto row = table.rowViewAtRow(1, false);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(row->interiorBackgroundStyle(), ui::BackgroundStyle::Normal);
}

TEST_F(VPStartMeetingConfirmWindowControllerTest, ItStaysCentredOnTheMainWindowAsThatIsResized)
{
    open();
    ptApp().meetingHelper().setCloseUpcomingMeetings(meetings(2));
    main().hangout();
    const ui::WindowRef child = main().startMeetingConfirm()->window();
    const ui::WindowRef parent = main().window();
    advance(0);
    EXPECT_EQ(child->frame().midX(), parent->frame().midX());
    EXPECT_EQ(child->frame().midY(), parent->frame().midY());
    // The origin stays, so growing by 200 and 120 moves the parent's centre by 100 and 60, and the
    // child has to follow by as much.
    parent->setFrame(ui::Rect(parent->frame().origin, ui::Size(parent->frame().size.width + 200, parent->frame().size.height + 120)), true);
    EXPECT_EQ(child->frame().midX(), parent->frame().midX());
    EXPECT_EQ(child->frame().midY(), parent->frame().midY());
    // Starting a new meeting ends the confirmation. The main window then returns null for it and
    // has no child window left, so the pointer must be read again before any later use.
    main().startMeetingConfirm()->onStartNewMeeting();
    EXPECT_EQ(main().startMeetingConfirm(), nullptr) << "the main window let it go";
    EXPECT_TRUE(parent->childWindows().empty());
}

} // namespace
} // namespace mainwindow::test
