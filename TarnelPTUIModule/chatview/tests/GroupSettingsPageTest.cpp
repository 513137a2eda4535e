// The settings page of a group chat as its conversation view makes it: the
// rows each kind of group offers, renaming in place, the history switch,
// leaving, deleting and handing the admin role over, with scripted alerts.
#include "chatview/tests/ChatPaneMembersTestSupport.h"

#include <deque>
#include <filesystem>

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMMaxLengthTextField.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMFileTransmissionStackView.h"
#include "chatwindows/VMChatEditingViewController.h"
#include "core/VMBuddyAdapter.h"
#include "sim/SimBuddy.h"
#include "ui/Alert.h"
#include "ui/SyntheticEvents.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using SettingsPageUnderTest = VMChatEditingViewController;

// Shared set-up for the tests below: it scripts the alerts, builds a group and hands out its
// settings page. A test queues its answers before the action that raises an alert, calls settle()
// so that the alert is answered, then checks the asked texts and the calls the messenger recorded.
class GroupSettingsPageTest : public ChatPaneMembersTest {
protected:
    void SetUp() override
    {
        ChatPaneMembersTest::SetUp();
        // The script stands in for a person at each alert. It holds this, so TearDown has to unset
        // it before the fixture goes.
        ui::Alert::setScript([this](ui::Alert& alert) {
            asked.push_back(alert.messageText());
            // Runs before the answer is taken, so a test can work the controls inside the alert,
            // such as picking a row, while it is still up.
            if (onAsk)
                onAsk(alert);
            // With nothing queued the second button is pressed, so an alert a test did not expect
            // still gets an answer and shows up in asked.
            const ui::ModalResponse answer = answers.empty() ? ui::kAlertSecondButtonReturn : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        // Cleared first, so that an alert raised while the base class tears down cannot reach this
        // object's queues.
        ui::Alert::setScript(nullptr);
        ChatPaneMembersTest::TearDown();
    }
    // The group's kind, the user's role and its members (the user first).
    SettingsPageUnderTest& open(bool room, bool publicRoom, bool admin, size_t members = 3)
    {
        std::vector<std::pair<std::string, std::string>> people { { kMe, "Me" } };
        const char* others[] = { "Bea Stone", "Cy Ward", "Dan Ode" };
        // Starts at 1 because the user already holds place 0. Three members give the user, m1@x
        // "Bea Stone" and m2@x "Cy Ward". Names repeat from the fifth member on, but the ids stay
        // distinct.
        for (size_t i = 1; i < members; ++i)
            people.emplace_back("m" + std::to_string(i) + "@x", others[(i - 1) % 3]);
        setMembers(people);
        m_group->setAnswer(&IVelaGroup::IsRoom, room);
        m_group->setAnswer(&IVelaGroup::IsPublicRoom, publicRoom);
        // There is exactly one admin: the user, or else m1@x, which is in the group only if
        // members is at least 2.
        m_group->setAnswer(&IVelaGroup::GetAdmins, std::vector<QorString> { QorString(admin ? kMe : "m1@x") });
        // The members and the group's answers are set before the pane opens, because the page's
        // type and rows depend on them.
        openPane();
        page = pane->editingViewController();
        // An EXPECT, since an ASSERT returns without a value and cannot stand in a function that
        // returns a reference.
        EXPECT_NE(page, nullptr) << "the running client makes the page";
        return *page;
    }
    // Names the page's rows in their order by comparing each with the page's own views. A row that
    // matches none becomes "other", so an unexpected one fails the comparison instead of being
    // skipped.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> names;
        for (const auto& row : page->views()) {
            names.push_back(row == page->viewGroupName() ? "name"
                                : row == page->viewShowThis() ? "show"
                                : row == page->viewEditMember() ? "members"
                                : row == page->viewLeaveGroup() ? "leave"
                                                                : "other");
        }
        return names;
    }
    // The alerts answer on the next pass of the run loop.
    void settle() { advance(0.1); }

    // Taken from the front, one for each alert, in the order the alerts come up.
    std::deque<ui::ModalResponse> answers;
    // The message of each alert so far. It keeps growing across several open() calls in one test
    // unless the test clears it.
    std::vector<std::string> asked;
    // Optional, and called for each alert, so a test that raises two different ones has to tell
    // them apart itself.
    std::function<void(ui::Alert&)> onAsk;
    // Shares ownership, so the reference open() returned stays good after the page closes, until
    // the next open() replaces it.
    std::shared_ptr<SettingsPageUnderTest> page;
};

TEST_F(GroupSettingsPageTest, EachKindOfGroupOffersItsRows)
{
    // One kind of group and what its page has to show for it.
    struct Case {
        bool room;
        bool publicRoom;
        bool admin;
        size_t members;
        uint64_t type;
        std::vector<std::string> rows;
        const char* leave;
    };
    // The type follows from the three flags: a plain group gives 6 for an admin and 5 otherwise, a
    // public room 4 and 3, a private room 2 and 1. The member count changes the rows but not the
    // type: an admin's public room has no "show" row with 2 members and gains it with 3.
    const Case cases[] = {
        { false, false, true, 3, 6, { "name", "members", "leave" }, "Leave Chat" },
        { false, false, false, 3, 5, { "leave" }, "Leave Chat" },
        { true, true, true, 2, 4, { "name", "members", "leave" }, "Leave Group" },
        { true, true, true, 3, 4, { "name", "show", "members", "leave" }, "Leave Group" },
        { true, true, false, 3, 3, { "show", "leave" }, "Leave Group" },
        { true, false, true, 3, 2, { "name", "show", "members", "leave" }, "Leave Group" },
        { true, false, false, 2, 1, { "leave" }, "Leave Group" },
    };
    for (const Case& c : cases) {
        SettingsPageUnderTest& shown = open(c.room, c.publicRoom, c.admin, c.members);
        EXPECT_EQ(shown.type(), c.type);
        EXPECT_EQ(rows(), c.rows) << "type " << c.type << " with " << c.members << " members";
        EXPECT_EQ(shown.btnLeaveGroup()->title(), c.leave) << "type " << c.type;
        // The history switch shows just for types 2 and 6, the admin of a group that is not
        // public.
        EXPECT_EQ(shown.btnAvaliableToNewcome()->isHidden(), c.type != 2 && c.type != 6) << "type " << c.type;
        // The old pane is taken down here because the next turn of the loop opens another one in
        // the same test.
        pane->cleanUp();
        pane->view()->removeFromSuperview();
    }
}

TEST_F(GroupSettingsPageTest, TheStackTakesTheRowsBottomFirstAndStandsThirtyPointsFromTheTopLeft)
{
    SettingsPageUnderTest& shown = open(true, false, true);
    const auto& stack = shown.contentView();
    // The same rows in reverse: the stack's first view is the page's last row.
    EXPECT_EQ(stack->views(), std::vector<ui::ViewRef>(shown.views().rbegin(), shown.views().rend()));
    EXPECT_FALSE(stack->scrollable());
    EXPECT_FALSE(stack->drawBackground());
    // The first row given is the lowest: the page's first row stands on top.
    double rowsHeight = 0;
    // The sum serves as the expected height, so a gap or an overlap between rows would fail the
    // checks below.
    for (const auto& row : shown.views())
        rowsHeight += row->frame().size.height;
    // y grows upwards, so the top row's upper edge, its origin plus its height, equals the height
    // of the rows together.
    EXPECT_EQ(shown.views().front()->frame().origin.y + shown.views().front()->frame().size.height, rowsHeight);
    EXPECT_EQ(shown.views().back()->frame().origin.y, 0);
    const ui::Rect placed = stack->frame();
    EXPECT_EQ(placed.size.height, rowsHeight);
    EXPECT_EQ(placed.origin.x, 30);
    // The distance from the top is measured at the stack's upper edge. In a view 400 high with 120
    // of rows, the stack's origin would be at y 250 and its top at 370.
    EXPECT_EQ(placed.origin.y + placed.size.height, shown.view()->frame().size.height - 30);

    shown.updateUI();
    EXPECT_EQ(stack->contentView()->subviews().size(), shown.views().size()) << "the rows are placed once however often it updates";
}

// The page as a person sees it, kept as a picture in the temporary folder.
TEST_F(GroupSettingsPageTest, ThePageOfAnAdminsRoomDrawsItsRows)
{
    SettingsPageUnderTest& shown = open(true, false, true);
    auto window = ui::Window::create(shown.view()->frame(), ui::WindowStyle::Titled);
    // The view leaves the pane before it becomes the content of a window of its own.
    shown.view()->removeFromSuperview();
    window->setContentView(shown.view());
    window->orderFront();
    window->displayIfNeeded();
    auto picture = ui::WindowRenderer::renderWindow(*window);
    ASSERT_TRUE(picture);
    // The picture is for looking at and is not compared with anything. The file name is fixed, so
    // a later run writes to the same path.
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / "group-settings.png"));
    for (const auto& text : { shown.btnLeaveGroup()->title(), shown.viewEditMemberButton()->title(), shown.viewShowThisButton()->title() })
        EXPECT_FALSE(text.empty());
}

TEST_F(GroupSettingsPageTest, ANonAdminConfirmsLeavingAndTheGroupGoes)
{
    SettingsPageUnderTest& shown = open(false, false, false);
    answers = { ui::kAlertFirstButtonReturn };
    shown.btnLeaveGroup()->performClick();
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Leave this group?");
    // DeleteGroup is the call for leaving. Deleting the group for everyone goes through
    // DisbandGroup, which the next test counts.
    ASSERT_EQ(calls().count(&IVelaMessenger::DeleteGroup), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::DeleteGroup).arg<0>(), QorString(kGroup));
    EXPECT_EQ(shown.view()->superview(), nullptr) << "the page closed";
}

// Walks an admin through both alerts and checks that the group is disbanded only when the second
// one is confirmed as well.
TEST_F(GroupSettingsPageTest, AnAdminDeletesOnlyAfterTheSecondConfirmation)
{
    struct Case {
        std::deque<ui::ModalResponse> answers;
        size_t asked;
        size_t disbanded;
    };
    // 1002 ends it at the first alert. 1001 goes on to a second alert, where 1001 backs out and
    // 1000 disbands the group.
    for (const Case& c : { Case { { 1002 }, 1, 0 }, Case { { 1001, 1001 }, 2, 0 }, Case { { 1001, 1000 }, 2, 1 } }) {
        SettingsPageUnderTest& shown = open(false, false, true);
        // Both lists outlive a turn of the loop, so the alerts of the case before must not count
        // towards this one.
        asked.clear();
        answers = c.answers;
        // The messenger's record also runs on through the loop, so the check below uses the
        // difference.
        const size_t before = calls().count(&IVelaMessenger::DisbandGroup);
        shown.performLeaveGroup();
        // One pass answers the first alert, and that answer raises the second, which needs a pass
        // of its own.
        settle();
        settle();
        EXPECT_EQ(asked.size(), c.asked);
        EXPECT_EQ(calls().count(&IVelaMessenger::DisbandGroup) - before, c.disbanded);
        EXPECT_EQ(calls().count(&IVelaMessenger::DeleteGroup), 0u) << "an admin never just leaves";
        pane->cleanUp();
    }
}

TEST_F(GroupSettingsPageTest, AnAdminLeavesAfterHandingTheRoleToTheChosenMember)
{
    // Makes the hand-over succeed. The next test leaves this out and gets a refusal.
    messenger().setAnswer(&IVelaMessenger::AssignGroupAdmins, true);
    SettingsPageUnderTest& shown = open(false, false, true);
    // The first answer chooses to hand the role over, the second presses Assign.
    answers = { ui::kAlertFirstButtonReturn, ui::kAlertFirstButtonReturn };
    onAsk = [&shown](ui::Alert& alert) {
        // Called for both alerts, but the member table belongs to the second, so the first is
        // passed by.
        if (!shown.isTransferAdminDlgVisible())
            return;
        ASSERT_FALSE(alert.buttons().empty());
        EXPECT_FALSE(alert.buttons()[0]->isEnabled()) << "Assign waits for a member";
        // The list leaves the user out, so row 0 is m1@x and row 1 is m2@x, the id expected below.
        shown.tableAssignBuddies()->selectRowIndexes(ui::IndexSet { 1 }, false);
        EXPECT_TRUE(alert.buttons()[0]->isEnabled());
    };
    shown.performLeaveGroup();
    settle();
    settle();
    ASSERT_EQ(calls().count(&IVelaMessenger::AssignGroupAdmins), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::AssignGroupAdmins).arg<1>(), (std::vector<QorString> { QorString("m2@x") }));
    // Leaving follows the successful hand-over, so both calls are on record.
    EXPECT_EQ(calls().count(&IVelaMessenger::DeleteGroup), 1u);
    EXPECT_FALSE(shown.isTransferAdminDlgVisible());
}

// Without a scripted answer AssignGroupAdmins refuses. The user must then stay, or the group would
// lose its only admin.
TEST_F(GroupSettingsPageTest, ARefusedHandOverKeepsTheUserInTheGroupAndThePageStillCloses)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    answers = { ui::kAlertFirstButtonReturn, ui::kAlertFirstButtonReturn };
    onAsk = [&shown](ui::Alert&) {
        if (shown.isTransferAdminDlgVisible())
            shown.tableAssignBuddies()->selectRowIndexes(ui::IndexSet { 0 }, false);
    };
    shown.performLeaveGroup();
    settle();
    settle();
    EXPECT_EQ(calls().count(&IVelaMessenger::AssignGroupAdmins), 1u);
    EXPECT_EQ(calls().count(&IVelaMessenger::DeleteGroup), 0u);
    EXPECT_EQ(shown.view()->superview(), nullptr) << "the page closed";
}

TEST_F(GroupSettingsPageTest, TransferringTheAdminRoleKeepsTheUserInTheGroup)
{
    SettingsPageUnderTest& shown = open(true, false, true);
    answers = { ui::kAlertFirstButtonReturn };
    // Only one alert comes up on this path, so there is no need to check which one is showing.
    onAsk = [&shown](ui::Alert&) { shown.tableAssignBuddies()->selectRowIndexes(ui::IndexSet { 0 }, false); };
    shown.showTransferAdminDlg();
    settle();
    // Handing over without leaving goes through AssignGroupAdminsV2, not the AssignGroupAdmins
    // call made when an admin leaves.
    ASSERT_EQ(calls().count(&IVelaMessenger::AssignGroupAdminsV2), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::AssignGroupAdminsV2).arg<1>(), (std::vector<QorString> { QorString("m1@x") }));
    EXPECT_EQ(calls().count(&IVelaMessenger::DeleteGroup), 0u);
}

TEST_F(GroupSettingsPageTest, TheNewAdminListHoldsNeitherTheUserNorRobotsAndMatchesNamesLoosely)
{
    // The user and the robot both have "abc" in their names, so a filter that let either in would
    // show it. "ABC Ltd" tests case and "Ábc Ruiz" tests accents.
    setMembers({ { kMe, "Me abc" }, { "a@x", "ABC Ltd" }, { "b@x", "Ábc Ruiz" }, { "c@x", "Dan" }, { "bot@x", "abc bot" } });
    // Comes after setMembers, which makes the buddy, and before the page that reads the answer.
    static_cast<sim::SimBuddy*>(messenger().GetBuddyByJID(QorString("bot@x"), 1, 1))->setAnswer(&IVelaBuddy::IsRobot, true);
    m_group->setAnswer(&IVelaGroup::GetAdmins, std::vector<QorString> { QorString(kMe) });
    openPane();
    page = pane->editingViewController();
    ASSERT_NE(page, nullptr);
    auto names = [this] {
        std::vector<std::string> shown;
        for (const auto& member : page->arrDisplayBuddies())
            shown.push_back(member->m_screenName.value_or(""));
        return shown;
    };
    // No string means no filter: everyone who can become admin is listed.
    page->filterDispleyBuddiesWithString(std::nullopt);
    EXPECT_EQ(names(), (std::vector<std::string> { "ABC Ltd", "Ábc Ruiz", "Dan" }));
    page->filterDispleyBuddiesWithString(std::string("abc"));
    EXPECT_EQ(names(), (std::vector<std::string> { "ABC Ltd", "Ábc Ruiz" }));
    page->txtSearchField()->setStringValue("dan");
    // Called by hand in place of typing. "Dan" was not in the "abc" list, so each search has to
    // start from the full list and not narrow the last result.
    page->controlTextDidChange(*page->txtSearchField());
    EXPECT_EQ(names(), (std::vector<std::string> { "Dan" }));
}

// An older group asks before hiding the history, which cannot come back.
TEST_F(GroupSettingsPageTest, HistoryOffOnAnOlderGroupAsksFirstAndThenStaysOff)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    const auto& box = shown.btnAvaliableToNewcome();
    ASSERT_EQ(box->state(), ui::ControlState::On);
    answers = { ui::kAlertSecondButtonReturn };
    // The click is a request to turn history off, and nothing may be sent until the alert is
    // answered.
    box->performClick();
    settle();
    EXPECT_EQ(asked.back(), "Previous messages will never be visible to new group members. Do you want to continue?");
    EXPECT_EQ(box->state(), ui::ControlState::On) << "Cancel leaves it on";
    EXPECT_EQ(calls().count(&IVelaMessenger::EditGroup), 0u);

    answers = { ui::kAlertFirstButtonReturn };
    box->performClick();
    settle();
    ASSERT_EQ(calls().count(&IVelaMessenger::EditGroup), 1u);
    // Bit 0x20 set means that history is hidden from new members. The mask ignores the other
    // flags: 0x21 & 0x20 is still 0x20.
    EXPECT_EQ(calls().last(&IVelaMessenger::EditGroup).arg<3>() & 0x20, 0x20);
    EXPECT_EQ(box->state(), ui::ControlState::Off);
    // Hiding cannot be undone on such a group, so the box is locked once it is off.
    EXPECT_FALSE(box->isEnabled());
}

// On a room the switch goes at once; refused, the box shows the group's state again.
TEST_F(GroupSettingsPageTest, ARoomSwitchesHistoryAtOnceAndARefusalPutsTheBoxBack)
{
    // Set before the page opens, so the box starts at Off.
    m_group->setAnswer(&IVelaGroup::GetOptionFlags, uint32_t { 0x20 });
    SettingsPageUnderTest& shown = open(true, false, true);
    const auto& box = shown.btnAvaliableToNewcome();
    ASSERT_EQ(box->state(), ui::ControlState::Off);
    ASSERT_TRUE(box->isEnabled());
    box->performClick();
    // No settle() is needed here, as no alert stands between the click and the call.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(calls().last(&IVelaMessenger::EditGroup).arg<3>() & 0x20, 0);
    EXPECT_EQ(box->state(), ui::ControlState::On);

    // With the group gone from the messenger, the next edit is refused.
    messenger().removeGroup(QorString(kGroup));
    box->performClick();
    // The click would have turned the box off, so On shows that it was put back.
    EXPECT_EQ(box->state(), ui::ControlState::On) << "refused: back as it was";
}

TEST_F(GroupSettingsPageTest, RenamingCommitsOnReturnEscapeRestoresAndARefusalShowsTheName)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    const auto& field = shown.viewGroupNameField();
    EXPECT_EQ(field->stringValue(), "Team");

    shown.viewGroupNameButton()->performClick();
    EXPECT_TRUE(field->isEditable());
    field->setStringValue("Crew");
    // Escape answers false and Return below answers true, though Escape has already restored the
    // name and ended the editing.
    EXPECT_FALSE(shown.doCommandBySelector(*field, "cancelOperation:"));
    EXPECT_EQ(field->stringValue(), "Team");
    EXPECT_FALSE(field->isEditable());

    shown.viewGroupNameButton()->performClick();
    field->setStringValue("Crew");
    EXPECT_TRUE(shown.doCommandBySelector(*field, "insertNewline:"));
    ASSERT_EQ(calls().count(&IVelaMessenger::RenameGroup), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::RenameGroup).arg<1>(), QorString("Crew"));

    // The messenger no longer knows the group, so it refuses the rename. The attempt is still
    // recorded, which takes the count to 2.
    messenger().removeGroup(QorString(kGroup));
    field->setStringValue("Gang");
    shown.performRename();
    EXPECT_EQ(calls().count(&IVelaMessenger::RenameGroup), 2u);
    // The group itself is still called "Team" after the earlier "Crew", since the field goes back
    // to the group's name and not to the last text entered.
    EXPECT_EQ(field->stringValue(), "Team") << "refused: the group's name again";
}

TEST_F(GroupSettingsPageTest, AClickOutsideTheNameRowCommitsTheRename)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    shown.viewGroupNameButton()->performClick();
    ASSERT_TRUE(shown.viewGroupNameField()->isEditable());
    shown.viewGroupNameField()->setStringValue("Crew");
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*host->window()->contentView())) << "a click elsewhere in the chat window";
    EXPECT_EQ(calls().count(&IVelaMessenger::RenameGroup), 1u);
    EXPECT_FALSE(shown.viewGroupNameField()->isEditable());
    // The text differs from the group's name again, so a click still being watched would send a
    // second rename.
    shown.viewGroupNameField()->setStringValue("Gang");
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*host->window()->contentView()));
    EXPECT_EQ(calls().count(&IVelaMessenger::RenameGroup), 1u) << "editing ended: clicks are the chat window's again";
}

TEST_F(GroupSettingsPageTest, TheEditButtonFollowsTheNamesWidth)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    const auto& field = shown.viewGroupNameField();
    field->setStringValue("Team");
    const double shortX = shown.viewGroupNameButton()->frame().origin.x;
    // Setting the text from code has to move the button too, not just typing.
    field->setStringValue(std::string(120, 'W'));
    const double longX = shown.viewGroupNameButton()->frame().origin.x;
    EXPECT_LT(shortX, longX);
    // The button stands 10 points after the field's right edge: a field at x 5 that is 200 wide
    // puts it at 215. The two sides compare directly because the row adds no offset.
    EXPECT_EQ(longX, field->frame().origin.x + field->frame().size.width + 10) << "the name row stands at x 0";
}

TEST_F(GroupSettingsPageTest, EditMembersOpensTheGroupWindowWithTheMembers)
{
    SettingsPageUnderTest& shown = open(false, false, true);
    // Drops whatever opening the page recorded, so the count below covers the click alone.
    panel->calls.clear();
    shown.viewEditMemberButton()->performClick();
    ASSERT_EQ(panel->calls.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a prefix test, and
    // what follows the prefix is left unchecked.
    EXPECT_EQ(panel->calls[0].rfind("createGroupWithFriendList 3 ", 0), 0u) << panel->calls[0];
}

} // namespace
} // namespace ptui::test
