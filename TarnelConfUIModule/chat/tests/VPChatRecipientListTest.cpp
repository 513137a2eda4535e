// The chat window's recipient list as the meeting builds it: the rows for
// each meeting kind and role, the recipient kept through rebuilds and
// departures, the attendees a panelist writes to, and the two answers the
// send paths ask first.
#include "ChatMeetingTestSupport.h"

#include <utility>
#include <vector>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IVelaQAUI.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "sim/SimChatInWebinar.h"
#include "sim/SimConfStatus.h"
#include "sim/SimQAComponent.h"
#include "ui/TreeNode.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Rows = std::vector<std::pair<int32_t, int32_t>>;

// All separator rows share this one id, so it marks a kind of row and cannot be used to find a
// particular one.
constexpr int32_t kSep = VMChatListUserInfo::kSeparatorID;
constexpr int32_t kCora = 31;
constexpr int32_t kVic = 30;
constexpr int32_t kEve = 50;
constexpr int32_t kCarol = 77;

// Compares the list as plain pairs of user id and chat role, read from the controller's nodes.
// Selection and names are checked separately.
class VPChatRecipientListTest : public ChatMeetingTest {
protected:
    // Ann hosts, Cora co-hosts, Bob takes part and Vic only watches; Eve has
    // chatted in the webinar and Carol is an attendee the Q&A knows.
    void readyRoster(bool webinar = false)
    {
        // The controller is made before the roster is filled, so each test follows up with meetAs
        // or a raised event that makes the list take in these people.
        ready(webinar);
        confApp().user(kAnn)->info().host = true;
        auto& cora = confApp().addUser(kCora);
        cora.info().screenName = "Cora";
        cora.info().coHost = true;
        auto& vic = confApp().addUser(kVic);
        vic.info().screenName = "Vic";
        vic.info().viewOnlyAttendee = true;
        // Carol is known to the Q&A but has not chatted, so she gets no row until
        // setCanChat2WebinarAttendee names her.
        confApp().qaComponent().addAttendee(kCarol, QorString("carol@x"), QorString("Carol"));
    }
    using Role = ChatRole;
    // A list without a root gives no rows, and nodes without a user entry are skipped.
    Rows listed() const
    {
        Rows rows;
        if (const auto& root = controller->userNodes())
            for (const auto& node : root->childNodes())
                if (auto entry = node->representedAs<VMChatListUserInfo>())
                    rows.emplace_back(entry->userID(), entry->userChatRole());
        return rows;
    }
    std::shared_ptr<VMChatListUserInfo> entry(int32_t userId) const { return controller->getItemByID(userId); }
};

// Walks one controller through the roles in turn, so each case also tests the change from the one
// before it.
TEST_F(VPChatRecipientListTest, TheListFollowsTheMeetingKindTheRoleAndThePrivilege)
{
    struct Case {
        const char* what;
        Role role;
        Rows rows;
        int32_t selectedAfter;
    };
    // A role is filled by position: webinar, host, view-only, privilege, chat allowed, private
    // chat off. The second number of a row depends on the meeting: id 0 has 1 in a meeting, 5 for
    // a webinar panelist and 6 for a webinar attendee. A selectedAfter of -1 means the selection
    // is not checked. The case with chat not allowed expects the rows of the case before it, so
    // those two must stay together.
    const Case cases[] = {
        { "meeting, private chat off", { false, true, false, 3, true, true }, { { 0, 1 } }, 0 },
        { "meeting, host only, participant", { false, false, false, 3, true, false }, { { kAnn, 0 }, { kCora, 0 } }, kAnn },
        { "meeting, host only, host", { false, true, false, 3, true, false },
          { { 0, 1 }, { kAnn, 0 }, { kBob, 0 }, { kCora, 0 }, { kVic, 0 } }, 0 },
        { "webinar attendee, panelists only", { true, false, true, 2, true, false }, { { 1, 2 } }, -1 },
        { "webinar attendee, everyone", { true, false, true, 1, true, false }, { { 1, 2 }, { 0, 6 } }, -1 },
        { "webinar attendee, chat not allowed: untouched", { true, false, true, 1, false, false },
          { { 1, 2 }, { 0, 6 } }, -1 },
        { "webinar panelist", { true, false, false, 1, true, false },
          { { 1, 2 }, { 0, 5 }, { kSep, 0 }, { kAnn, 3 }, { kBob, 3 }, { kCora, 3 }, { kSep, 0 }, { kEve, 4 }, { kCarol, 4 } }, -1 },
        { "webinar panelist, private chat off", { true, false, false, 1, true, true },
          { { 1, 2 }, { 0, 5 }, { kSep, 0 }, { kEve, 4 }, { kCarol, 4 } }, -1 },
    };
    readyRoster();
    confApp().chatInWebinar().addChattedAttendee(kEve, "Eve", "eve@x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Carol can be named only once the controller has the panelist role, hence a first meetAs
        // here. The second one below then shows that she survives the rebuild.
        if (c.role.webinar && !c.role.viewOnly) {
            meetAs(c.role);
            controller->setCanChat2WebinarAttendee("carol@x");
        }
        // Starts each case from everyone, so that the selection checked afterwards is the
        // rebuild's own decision. For the host-only participant, id 0 is not listed and the choice
        // moves to Ann.
        controller->setSelectID(0);
        meetAs(c.role);
        EXPECT_EQ(listed(), c.rows);
        if (c.selectedAfter >= 0) {
            EXPECT_EQ(controller->selectID(), c.selectedAfter);
        }
    }
    meetAs({ true, false, false, 1, true, false });
    auto ann = entry(kAnn);
    ASSERT_NE(ann, nullptr);
    EXPECT_TRUE(ann->isHost());
    EXPECT_TRUE(entry(kCora)->isCoHost());
    EXPECT_FALSE(entry(kBob)->isHost() || entry(kBob)->isCoHost());

    const Rows before = listed();
    // The next role would give quite different rows, so an unchanged list proves that the rebuild
    // stopped without the status object.
    confApp().setPartAvailable(sim::ConfPart::ConfStatus, false);
    meetAs({ false, true, false, 1, true, false });
    EXPECT_EQ(listed(), before) << "without the status object nothing changes";
}

TEST_F(VPChatRecipientListTest, BreakoutFlagsMarkHostsAndCoHosts)
{
    readyRoster();
    confApp().user(kAnn)->info().host = false;
    // Bob has no ordinary co-host flag, so the mark can only come from this one.
    confApp().user(kBob)->info().boCoHost = true;
    meetAs({ false, false, false, 1, true, false });
    EXPECT_FALSE(entry(kAnn)->isHost()) << "outside a breakout session only the host flag counts";
    EXPECT_TRUE(entry(kBob)->isCoHost()) << "the breakout co-host flag marks a co-host";
}

// The chosen id and the selected row are separate states: the id and name outlive the row, while
// both sending answers turn false.
TEST_F(VPChatRecipientListTest, ADepartedRecipientKeepsTheLineUntilTheSameIdReturns)
{
    readyRoster();
    meetAs({ false, false, false, 1, true, false });
    choose(kBob);
    ASSERT_TRUE(entry(kBob)->isListItemChecked());
    confApp().removeUser(kBob);
    controller->updateUserList();
    EXPECT_EQ(controller->listOutlineView()->selectedRow(), -1) << "no row is selected";
    EXPECT_EQ(controller->selectID(), kBob);
    // With Bob's entry gone from the list, the remembered name is what the line can still show.
    EXPECT_EQ(controller->lastUserName(), std::optional<std::string>("Bob"));
    EXPECT_EQ(controller->sendtoUserSelectButton()->title(), "Bob") << "the line keeps the name";
    EXPECT_FALSE(controller->canSendToUser(kBob, std::nullopt));
    EXPECT_FALSE(controller->isUserInSession(kBob));

    // The new participant has the same id as the kept selection, so the rebuild can check and
    // select the row with no new choice by the user.
    confApp().addUser(kBob).info().screenName = "Bob";
    controller->updateUserList();
    EXPECT_EQ(controller->selectID(), kBob);
    EXPECT_TRUE(entry(kBob)->isListItemChecked()) << "the returning user is chosen again";
    EXPECT_GE(controller->listOutlineView()->selectedRow(), 0);
}

// canSendToUser goes by the list and the role, while isUserInSession asks whether the recipient
// exists in the meeting at all. Everyone shows the difference: with privilege 2 it is in the
// session but cannot be written to.
TEST_F(VPChatRecipientListTest, TheSendPathsAnswersFollowTheListAndTheMeetingKind)
{
    readyRoster(true);
    confApp().chatInWebinar().addChattedAttendee(kEve, "Eve", "eve@x");
    meetAs({ true, false, true, 2, true, false });
    ASSERT_EQ(listed(), (Rows { { 1, 2 } }));
    EXPECT_TRUE(controller->canSendToUser(1, std::nullopt)) << "all panelists, in any webinar";
    EXPECT_FALSE(controller->canSendToUser(0, std::nullopt)) << "everyone only while listed";
    EXPECT_TRUE(controller->isUserInSession(0));
    EXPECT_TRUE(controller->isUserInSession(1));
    EXPECT_TRUE(controller->isUserInSession(kCarol)) << "an attendee the Q&A knows";
    EXPECT_FALSE(controller->isUserInSession(4242));

    meetAs({ true, false, false, 1, true, false });
    EXPECT_TRUE(controller->canSendToUser(0, std::nullopt));
    // Id 4242 belongs to no one, so only the messaging id can lead to Eve. Selecting the same way
    // stores her own id, 50, and not the one passed in.
    EXPECT_TRUE(controller->canSendToUser(4242, std::string("eve@x"))) << "an attendee found by messaging id";
    EXPECT_TRUE(controller->selectFriendById(4242, std::string("eve@x"), true));
    EXPECT_EQ(controller->selectID(), kEve);

    // Raises the focus request before a selection that must fail. The failure may neither use up
    // the request nor move the recipient from Eve.
    controller->needSelectedUser();
    EXPECT_FALSE(controller->selectFriendById(-5, std::nullopt, true));
    EXPECT_TRUE(controller->shouldMakeselfFirstResponder()) << "the focus request stays pending";
    EXPECT_EQ(controller->selectID(), kEve);

    meetAs({ false, false, false, 1, true, false });
    EXPECT_FALSE(controller->isUserInSession(1)) << "no all-panelists group in a meeting";
}

TEST_F(VPChatRecipientListTest, APanelistsAttendeesComeAndGoRowByRow)
{
    readyRoster(true);
    // With private chat off the single panelists are left out, and with no attendees there is no
    // separator either, so only the two groups remain.
    meetAs({ true, false, false, 1, true, true });
    ASSERT_EQ(listed(), (Rows { { 1, 2 }, { 0, 5 } }));
    const int32_t before = controller->selectID();
    // Adds the separator together with the first attendee row, and leaves the selection alone.
    controller->setCanChat2WebinarAttendee("carol@x");
    EXPECT_EQ(listed(), (Rows { { 1, 2 }, { 0, 5 }, { kSep, 0 }, { kCarol, 4 } }));
    EXPECT_EQ(controller->selectID(), before) << "nothing is selected";
    controller->updateUserList();
    EXPECT_EQ(listed().back(), (std::pair<int32_t, int32_t>(kCarol, 4))) << "every rebuild lists the chosen attendee";

    // Attendees who chatted are listed ahead of the one named by setCanChat2WebinarAttendee, so
    // Carol stays last.
    for (int32_t id : { 50, 51, 52 })
        confApp().chatInWebinar().addChattedAttendee(static_cast<uint32_t>(id), "A" + std::to_string(id), "");
    controller->updateUserList();
    // The attendee leaves the webinar's chat data before the controller is told, so the data no
    // longer offers 51 when its row goes.
    confApp().chatInWebinar().removeChattedAttendee(51);
    controller->attendeeRemovedWithNodeID(51);
    EXPECT_EQ(listed(), (Rows { { 1, 2 }, { 0, 5 }, { kSep, 0 }, { 50, 4 }, { 52, 4 }, { kCarol, 4 } }));

    confApp().chatInWebinar().removeChattedAttendee(50);
    confApp().chatInWebinar().removeChattedAttendee(52);
    confApp().qaComponent().addAttendee(78, QorString("dan@x"), QorString("Dan")).setExcludedFromChat(1);
    // Dan takes Carol's place as the named attendee although he gets no row. Her row stays until
    // the list is next brought up to date.
    controller->setCanChat2WebinarAttendee("dan@x");
    EXPECT_EQ(listed().back(), (std::pair<int32_t, int32_t>(kCarol, 4))) << "an excluded attendee is not added";
    // Only 52 is announced, yet the rows of 50 and Carol go too: 50 has left the chat data, and
    // the named attendee is now Dan, who is excluded.
    controller->attendeeRemovedWithNodeID(52);
    EXPECT_EQ(listed(), (Rows { { 1, 2 }, { 0, 5 } })) << "the last one goes with its separator, and Dan replaced Carol";
}


// The Q&A component tells of attendees who chatted joining and leaving; the
// webinar's Q&A manager passes both to the meeting chat's recipient list.
TEST_F(VPChatRecipientListTest, TheQAComponentsUserListChangesAndRemovalsReachTheList)
{
    // No meetAs follows here, so the rows checked below depend on the raised event reaching the
    // list.
    readyRoster(true);
    for (uint32_t id : { 50, 51 })
        confApp().chatInWebinar().addChattedAttendee(id, "A" + std::to_string(id), "");
    // The result of raise is asserted, so an event that was not delivered ends the test here and
    // does not show up later as a missing row.
    ASSERT_TRUE(layer().raise(&IVelaQAUI::OnUserListChanged));
    EXPECT_NE(controller->getItemByID(50), nullptr);
    EXPECT_NE(controller->getItemByID(51), nullptr);
    confApp().chatInWebinar().removeChattedAttendee(51);
    ASSERT_TRUE(layer().raise(&IVelaQAUI::OnAttendeeRemoved, uint32_t { 51 }));
    // Eve's id 50 and 51 were both listed before, so this and the next check show that the removal
    // takes out one row and keeps the other.
    EXPECT_EQ(controller->getItemByID(51), nullptr);
    EXPECT_NE(controller->getItemByID(50), nullptr);
}

} // namespace
} // namespace confui::test
