// The simulated breakout model: rooms made, filled and found as the layer
// would, the local user's room by type, the scripted start and stop answers,
// and the main session's users found by GUID and id.
#include "sim/SimBOMgr.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "business/IQorUserList.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;
using SimBOMgrTest = test::BusinessTest;

TEST_F(SimBOMgrTest, RoomsAreMadeRenamedFilledAndDeleted)
{
    SimBOMgr& bo = confApp().boMgr();
    IQorBOObject* room = bo.CreateBO(tagQorBOInfo { "Room A", { "g1" } });
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetBID(), QorString("bo-1"));
    // Room IDs count up from 1, so after "bo-1" the next index is 2.
    EXPECT_EQ(bo.GetNextBOIndex(), 2);
    EXPECT_TRUE(bo.UpdateBO("bo-1", tagQorBOInfo { "Room B", { "g2" } }));
    EXPECT_EQ(room->GetBOName(), QorString("Room B"));
    // UpdateBO changes the room in place, so the pointer from CreateBO still serves. It adds its
    // users to those already there: g1 and g2 make 2, where replacing them would leave 1.
    EXPECT_EQ(room->GetUserCount(), 2u);
    EXPECT_TRUE(bo.AssignUsersToBO("bo-1", { "g3" }));
    EXPECT_NE(room->GetUserByGUID("g3"), nullptr);
    EXPECT_FALSE(bo.UpdateBO("nowhere", tagQorBOInfo {}));
    EXPECT_TRUE(bo.DeleteBO("bo-1"));
    EXPECT_EQ(bo.GetBOCount(), 0u);
    EXPECT_EQ(calls().last(&IQorBOMgrAPI::CreateBO).text, "IQorBOMgrAPI#15 CreateBO({\"Room A\", [\"g1\"]})");
}

// Type 1 asks for the room the user is assigned to, type 2 for the one they are inside. "me" is
// assigned to bo-2 from the start, so type 2 has no answer until setInBOMeeting(true).
TEST_F(SimBOMgrTest, TheLocalUsersRoomByTypeFollowsWhetherItIsInside)
{
    SimBOMgr& bo = confApp().boMgr();
    bo.setMyGUID("me");
    bo.addRoom("bo-1", "One").addUser("other");
    bo.addRoom("bo-2", "Two").addUser("me", 1);
    IQorBOUser* entry = nullptr;
    EXPECT_EQ(bo.GetMyBOByType(entry, 1), bo.findRoom("bo-2"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetStatus(), 1);
    EXPECT_EQ(bo.GetMyBOByType(entry, 2), nullptr) << "not inside yet";
    // A lookup that finds nothing also clears the out pointer, which still held the entry from the
    // call before.
    EXPECT_EQ(entry, nullptr);
    bo.setInBOMeeting(true);
    EXPECT_EQ(bo.GetMyBOByType(entry, 2), bo.findRoom("bo-2"));
    EXPECT_EQ(bo.GetMyBO(entry), bo.findRoom("bo-2"));
}

TEST_F(SimBOMgrTest, StartAndStopAnswerTheirScriptThenAccept)
{
    SimBOMgr& bo = confApp().boMgr();
    bo.scriptStartAnswers({ false, true });
    bo.scriptStopAnswers({ false });
    // A braced list is evaluated left to right, so the calls use up the script in order: false,
    // true, and then an accepting true once nothing is left of it.
    EXPECT_EQ(std::vector<bool>({ bo.StartBO(), bo.StartBO(), bo.StartBO() }), std::vector<bool>({ false, true, true }));
    EXPECT_EQ(std::vector<bool>({ bo.StopBO(60), bo.StopBO(60) }), std::vector<bool>({ false, true }));
    EXPECT_EQ(calls().last(&IQorBOMgrAPI::StopBO).arguments, std::tuple(60));
}

TEST_F(SimBOMgrTest, TheMainSessionsUsersAreFoundByGUIDAndId)
{
    SimUser& ann = confApp().addUser(7);
    // info() gives access to the user's own record, so a GUID written after addUser is the one the
    // list searches by.
    ann.info().guid = "g-ann";
    IQorUserList* list = confApp().boMgr().GetMasterConfUserList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetUserByGUID("g-ann"), &ann);
    EXPECT_EQ(list->GetUserByGUID(""), nullptr);
    EXPECT_EQ(list->GetUserByID(7), &ann);
    EXPECT_EQ(list->GetUserByID(8), nullptr);
}

} // namespace
} // namespace sim
