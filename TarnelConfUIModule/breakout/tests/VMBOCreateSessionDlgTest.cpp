// The create dialog: the suggested room count, the per-room line, the
// stepper, Create and how each form closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breakout/tests/BreakoutHostTest.h"
#include "ui/Event.h"

namespace confui::test {
namespace {

using CreateSessionDlgTest = BreakoutHostTest;

// A fresh dialog given the participant count.
std::shared_ptr<VMBOCreateSessionDlg> createDlgFor(int32_t participants)
{
    // Each call makes a new dialog because the room count is suggested only for the first
    // participant count a dialog receives.
    auto dialog = VMBOCreateSessionDlg::create();
    dialog->setAttendeeCount(participants);
    return dialog;
}

TEST_F(CreateSessionDlgTest, SuggestsARoomCountFromTheParticipantsUpToTheLimit)
{
    // The suggestion does not simply grow with the participants: 13 give 3 rooms, 14 give 2, and
    // 35 give 7 rooms of 5. Nobody at all still gives 1 room, never 0.
    const std::vector<std::pair<int32_t, std::string>> cases {
        { 0, "1" }, { 1, "1" }, { 2, "1" }, { 3, "2" }, { 11, "2" }, { 12, "3" }, { 13, "3" },
        { 14, "2" }, { 35, "7" }, { 200, "50" }, { 204, "50" }, // 204 would make 51 rooms of 4
    };
    for (const auto& [participants, rooms] : cases) {
        SCOPED_TRACE(participants);
        auto dialog = createDlgFor(participants);
        EXPECT_EQ(dialog->createView()->assignLabelMiddle()->numbertext()->stringValue(), rooms);
    }
}

TEST_F(CreateSessionDlgTest, ThePerRoomLineUsesOneOrTwoNumbers)
{
    struct Case {
        int32_t participants;
        std::string rooms;
        std::string line;
    };
    // The line comes from a division with remainder. 10 over 3 rooms is 3 with 1 left over, so
    // some rooms get 4 and the line reads "3-4". 12 over 3 leaves nothing, so one number is
    // enough. 2 over 3 is 0 with 2 left over, hence "0-1".
    const std::vector<Case> cases {
        { 10, "3", "3-4 participants per room" },
        { 12, "3", "4 participants per room" },
        { 2, "3", "0-1 participants per room" },
        { 0, "3", "0 participants per room" },
        { 5, "", "5 participants per room" }, // an empty field counts as 1 here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.participants);
        auto dialog = createDlgFor(c.participants);
        dialog->createView()->assignLabelMiddle()->numbertext()->setStringValue(c.rooms);
        // The handler is called by hand after the text is set, so that the line is worked out
        // again from the new room count.
        dialog->createView()->assignLabelMiddle()->onSessionCountChanged();
        EXPECT_EQ(dialog->createView()->sessionCountLabel()->stringValue(), c.line);
        EXPECT_EQ(dialog->createView()->assignLabelLeft()->stringValue(), "Assign " + std::to_string(c.participants) + " participants into ");
    }
}

TEST_F(CreateSessionDlgTest, TheStepperCountsBetweenOneAndFifty)
{
    struct Case {
        std::string typed;
        bool up;
        std::string result;
    };
    // A step past either end stays there: 50 up is 50, 1 down is 1, and a typed 99 comes back to
    // 50. Empty or non-numeric text steps up to 1, as if it were 0, whereas the per-room line
    // counts an empty field as 1.
    const std::vector<Case> cases {
        { "50", true, "50" }, { "99", true, "50" }, { "1", false, "1" }, { "", true, "1" }, { "7", false, "6" }, { "abc", true, "1" },
    };
    // One dialog serves all cases, as each sets its own text before clicking.
    auto dialog = createDlgFor(10);
    auto& stepper = *dialog->createView()->assignLabelMiddle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        stepper.numbertext()->setStringValue(c.typed);
        if (c.up)
            stepper.upButton()->performClick();
        else
            stepper.downButton()->performClick();
        EXPECT_EQ(stepper.numbertext()->stringValue(), c.result);
    }
}

TEST_F(CreateSessionDlgTest, TheSuggestionIsMadeOnceAndTheTextsFollowTheCount)
{
    auto dialog = createDlgFor(35);
    // The first count of 35 fixed the suggestion at 7 rooms. The later 12 changes only the texts:
    // 12 over 7 is 1 with 5 left over, so "1-2".
    dialog->setAttendeeCount(12);
    EXPECT_EQ(dialog->createView()->assignLabelMiddle()->numbertext()->stringValue(), "7");
    EXPECT_EQ(dialog->createView()->sessionCountLabel()->stringValue(), "1-2 participants per room");
}

TEST_F(CreateSessionDlgTest, CreateWithAnEmptyOrTooLargeCountKeepsTheRoomsOrStopsAtTheLimit)
{
    addParticipants(4);
    openDialog();
    // Automatic assignment puts all four participants into the two rooms, which lets the loop
    // below see whether a refused count disturbs the members as well as the rooms.
    createRooms("2", true);
    ASSERT_EQ(mainDlg()->getSessionCount(), 2);
    layer().calls().clear();

    for (const std::string bad : { "", "0" }) {
        SCOPED_TRACE(bad);
        createRooms(bad, true);
        EXPECT_EQ(mainDlg()->getSessionCount(), 2) << "the rooms stay";
        EXPECT_EQ(calls().count(&IQorBOMgrAPI::DeleteAllBO), 0u);
        EXPECT_EQ(mainDlg()->getAttendeeCountInSessions(), 4);
    }
    // A count above the limit is cut to 50 and does replace the rooms, unlike an empty or zero
    // count.
    createRooms("99", false);
    EXPECT_EQ(mainDlg()->getSessionCount(), 50);
}

TEST_F(CreateSessionDlgTest, ThePopUpFormClosesWhenItLosesKeyAndTheStandAloneFormDoesNot)
{
    addParticipants(2);
    openDialog();
    auto standAlone = mainDlg()->createSessionDlg();
    ASSERT_TRUE(standAlone->isVisible());
    auto other = ui::Window::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Titled);
    // Making another window key takes the key status from the dialog, the event on which the two
    // forms differ.
    other->makeKeyAndOrderFront();
    EXPECT_TRUE(standAlone->isVisible()) << "the stand-alone form stays";

    createRooms("1", false);
    mainDlg()->recreateSessionButton()->performClick();
    // Fetched again after the click, because the checks concern the form the main dialog holds
    // now, not the stand-alone one opened at first.
    auto popUp = mainDlg()->createSessionDlg();
    ASSERT_TRUE(popUp->isPopUpWindow());
    ASSERT_TRUE(popUp->isVisible());
    EXPECT_TRUE(mainDlg()->recreateSessionButton()->isSelected());
    EXPECT_EQ(popUp->createSessionButton()->title(), "Recreate All Rooms");
    ASSERT_NE(popUp->warningView(), nullptr);
    EXPECT_EQ(popUp->warningView()->title(), "All existing rooms will be replaced.");
    other->makeKeyAndOrderFront();
    EXPECT_FALSE(popUp->isVisible());
    // Closing by loss of key must also release the button, which stays selected only while its
    // pop-up is open.
    EXPECT_FALSE(mainDlg()->recreateSessionButton()->isSelected());
}

} // namespace
} // namespace confui::test
