// The remote-support picker, shown by the meeting's own remote-control
// manager for a request of desktop control, application control or a
// restart, in a meeting of four.
#include <gtest/gtest.h>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "annotation/remote/VMRemoteControlUserView.h"
#include "annotation/tests/RemoteControlWindowMeeting.h"
#include "business/IQorConfMgrAPI.h"
#include "ui/ScrollView.h"
#include "ui/SystemInfo.h"

namespace confui::test {
namespace {

// Fixture of a meeting with three other participants. A test first sets what their clients support
// with othersCan, then calls request, so that the picker is built from those answers.
class RemoteSupportPickerTest : public RemoteControlWindowMeeting {
protected:
    // The other participants' clients: whether each can be asked for
    // remote control and for a restart.
    void othersCan(std::initializer_list<std::pair<bool, bool>> abilities)
    {
        // Ids rise from kMe + 1 in list order, so the second pair describes kMe + 2. Those
        // participants must already be in the meeting.
        uint32_t id = kMe + 1;
        for (const auto& [control, restart] : abilities) {
            auto* user = confApp().user(id++);
            user->answers().set(&IQorUser::GetCapabilities, 1u);
            user->answers().set(&IQorUser::IsSupportAutoShare, control);
            user->answers().set(&IQorUser::IsSupportAutoReboot, restart);
        }
    }
    std::shared_ptr<VMRemoteControlUserListWindowController> request(int type)
    {
        // The request goes through the manager instead of building a picker here. The result can
        // be null, which is why each test asserts it before use.
        remote->onSupportCenterRequestRemoteControlWithType(type);
        return remote->remoteControlUserListWindowController();
    }
    static std::shared_ptr<ui::ScrollView> listOf(VMRemoteControlUserListWindowController& picker)
    {
        // Layout checks compare this enclosing view, because it is what gets placed in the list
        // area while the table sits inside it.
        return picker.getDisplayTableView()->enclosingScrollView();
    }
};

TEST_F(RemoteSupportPickerTest, TheRequestTypeNamesTheButtonTheNoteAndTheCandidates)
{
    // All three accept control but only the second accepts a restart, so type 3 must list kMe + 2
    // alone, with the note, and types 1 and 2 must list everybody without it.
    othersCan({ { true, false }, { true, true }, { true, false } });
    struct Case {
        int type;
        const char* button;
        const char* note; // null: hidden
        std::vector<uint32_t> candidates;
    };
    // Restart comes first, so the two control requests follow one that showed the note and listed
    // a single participant; neither may linger.
    const Case cases[] = {
        { 3, "Request Computer Restart", "Those participants who can't accept computer restart are not listed", { kMe + 2 } },
        { 1, "Request Desktop Control", nullptr, { kMe + 1, kMe + 2, kMe + 3 } },
        { 2, "Request Application Control", nullptr, { kMe + 1, kMe + 2, kMe + 3 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto picker = request(c.type);
        ASSERT_TRUE(picker) << "the manager makes the picker with its own factory";
        EXPECT_TRUE(picker->window()->isVisible());
        EXPECT_EQ(picker->window()->title(), "Select a participant");
        EXPECT_EQ(picker->controlButton()->title(), c.button);
        EXPECT_EQ(picker->usersIdArray(), c.candidates);
        EXPECT_EQ(picker->getDisplayTableView()->numberOfRows(), static_cast<long>(c.candidates.size()));
        EXPECT_EQ(picker->notAllUserListedTextField()->isHidden(), c.note == nullptr);
        // A null note has no text to compare, so those cases stop at the hidden check above.
        if (c.note) {
            EXPECT_EQ(picker->notAllUserListedTextField()->stringValue(), c.note);
        }
        EXPECT_FALSE(picker->controlButton()->isEnabled()) << "nothing selected yet";
    }
}

TEST_F(RemoteSupportPickerTest, TheNoteTakesTheTopOfTheListAreaOnlyWhileShown)
{
    // Two of the three cannot be asked for control, which is what makes the note appear.
    othersCan({ { true, true }, { false, false }, { false, false } });
    auto picker = request(1);
    ASSERT_TRUE(picker);
    const ui::Size area = picker->userListBgView()->frame().size;
    const ui::Rect note = picker->notAllUserListedTextField()->frame();
    ASSERT_FALSE(picker->notAllUserListedTextField()->isHidden());
    EXPECT_EQ(note.origin, ui::Point(0, 7));
    // The note starts at 7, so a top of its height plus 13 leaves 6 points between it and the
    // list. The cast rounds the expected value to single precision before the exact comparison.
    const float top = static_cast<float>(note.size.height + 13);
    // The list overlaps its area by one point at the left, right and bottom. With a note 17 high
    // in an area 200 high, top is 30 and the height 171, so the list ends at 201.
    EXPECT_EQ(listOf(*picker)->frame(), ui::Rect(-1, top, static_cast<float>(area.width + 2), static_cast<float>(area.height - top + 1)));

    othersCan({ { true, true }, { true, false }, { true, false } });
    picker->updateUI();
    EXPECT_TRUE(picker->notAllUserListedTextField()->isHidden()) << "every other participant is listed";
    // With the note hidden the list also takes over the top, again one point beyond the area on
    // every side.
    EXPECT_EQ(listOf(*picker)->frame(), ui::Rect(-1, -1, area.width + 2, area.height + 2));
}

TEST_F(RemoteSupportPickerTest, WithoutCandidatesTheListIsEmptyAndTheButtonStaysOff)
{
    othersCan({ { false, false }, { false, false }, { false, false } });
    auto picker = request(2);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->usersIdArray().empty());
    EXPECT_FALSE(picker->notAllUserListedTextField()->isHidden());
    // Row 0 does not exist in an empty list, and -1 stands for no participant.
    EXPECT_EQ(picker->getUserIdAtRow(0), -1);
    calls().clear();
    // The handler is called directly, past the disabled button, to check that it copes by itself
    // with having nobody selected. It must neither send a request nor close the window.
    picker->onControlButtonClicked();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), 0u);
    EXPECT_TRUE(picker->window()->isVisible());
}

TEST_F(RemoteSupportPickerTest, ConfirmingSendsTheRequestToTheSelectedParticipantAndCloses)
{
    othersCan({ { true, true }, { true, true }, { true, true } });
    auto picker = request(3);
    ASSERT_TRUE(picker);
    auto table = picker->getDisplayTableView();
    calls().clear();
    // Unlike in an empty list, there are rows here; the missing selection alone must hold the
    // request back.
    picker->onControlButtonClicked();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), 0u) << "no row selected";

    // Rows count from 0 in id order, so row 1 is kMe + 2, the id expected in the request below
    // together with the type 3 it was opened for.
    table->selectRowIndexes(ui::IndexSet { 1 }, false);
    EXPECT_TRUE(picker->controlButton()->isEnabled());
    picker->controlButton()->performClick();

    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RequestRemoteSupport).arguments, std::tuple(kMe + 2, 3));
    EXPECT_FALSE(picker->window()->isVisible());
    // The picker is still held here after its window closed, so its selection can be cleared, and
    // the button must go off with it.
    picker->deselectAll();
    EXPECT_EQ(table->selectedRow(), -1);
    EXPECT_FALSE(picker->controlButton()->isEnabled());
}

TEST_F(RemoteSupportPickerTest, AShortTitleIsWidenedTo80FromWhereTheFittedButtonWouldStand)
{
    othersCan({ { true, true }, { true, true }, { true, true } });
    auto picker = request(3);
    ASSERT_TRUE(picker);
    auto button = picker->controlButton();
    const double contentWidth = picker->window()->contentView()->frame().size.width;
    // The expected button position is worked out from this width, so a different layout should
    // stop the test here.
    ASSERT_EQ(contentWidth, 400);
    for (const char* title : { "OK", "Request Computer Restart" }) {
        SCOPED_TRACE(title);
        button->setTitle(title);
        picker->setType(0); // keeps the title
        picker->updateUI();
        const double fitted = button->fittingSize().width;
        // The origin comes from the fitted width, before widening. A title fitting in 40 gives x =
        // (400 - 40) / 2 = 180 and a width of 80, so the button spans 180 to 260 and sits right of
        // the middle; one fitting in 180 is centred at 110.
        EXPECT_EQ(button->frame(), ui::Rect(static_cast<float>((contentWidth - fitted) / 2), 5, std::max(80.0, fitted),
                                            button->fittingSize().height));
    }
}

TEST_F(RemoteSupportPickerTest, JoinsAndDeparturesRebuildTheListOnce0Point2SecondsLater)
{
    othersCan({ { true, true }, { true, true }, { true, true } });
    auto picker = request(1);
    ASSERT_TRUE(picker);
    for (uint32_t id : { kMe + 10, kMe + 11 }) {
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), id, "Late", false, false));
        // The participant's object can be set up only once the join has created it. That is early
        // enough, as the delayed rebuild reads the abilities later.
        confApp().user(id)->answers().set(&IQorUser::GetCapabilities, 1u);
        confApp().user(id)->answers().set(&IQorUser::IsSupportAutoShare, true);
        advance(0.15);
    }
    // The joins fall at 0 and 0.15 s and this is 0.30 s. Had the second join not put the rebuild
    // off, the first would have triggered it at 0.2 s and the list would already have grown.
    EXPECT_EQ(picker->usersIdArray().size(), 3u) << "0.2 s after the last join, not before";
    advance(0.05);
    EXPECT_EQ(picker->usersIdArray().size(), 5u);
    // Delayed calls are counted by the address of the picker, so zero means that no second rebuild
    // is still queued.
    EXPECT_EQ(base::RunLoop::main()->pendingPerformCount(static_cast<const void*>(picker.get())), 0u) << "one rebuild";
}

TEST_F(RemoteSupportPickerTest, ARowShowsTheParticipantsAvatarAndName)
{
    othersCan({ { true, true }, { true, true }, { true, true } });
    auto picker = request(1);
    ASSERT_TRUE(picker);
    auto row = std::dynamic_pointer_cast<VMRemoteControlUserView>(picker->getDisplayTableView()->rowViewAtRow(1, true));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->userId(), static_cast<int32_t>(kMe + 2));
    auto name = std::dynamic_pointer_cast<ui::TextField>(row->viewWithTag(VMRemoteControlUserView::kNameTag));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->stringValue(), confApp().user(kMe + 2)->info().screenName.c_str());
    auto avatar = row->viewWithTag(VMRemoteControlUserView::kAvatarTag);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->frame().origin.x, 10);
    // The avatar starts at 10 and the name at its width plus 12, which leaves 2 points between
    // them.
    EXPECT_EQ(name->frame().origin.x, avatar->frame().size.width + 12);
}

TEST_F(RemoteSupportPickerTest, BeforeSystem7TheLayoutsOwnTableIsTheList)
{
    // The version has to be in place before the request, since the picker and its table come into
    // being there.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 6, 0 });
    othersCan({ { true, true }, { true, true }, { true, true } });
    auto picker = request(1);
    ASSERT_TRUE(picker);
    auto table = picker->getDisplayTableView();
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_TRUE(table->isDescendantOf(picker->userListBgView().get()));
}

} // namespace
} // namespace confui::test
