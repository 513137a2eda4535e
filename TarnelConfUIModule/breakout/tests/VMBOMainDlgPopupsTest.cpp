// What the host's main dialog hands to its arrow pop-ups (recorded here in
// place of the pop-ups themselves) when a row or a button opens one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "breakout/popups/VMBOAssignDlg.h"
#include "breakout/popups/VMBOBroadcastDlg.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/popups/VMBOMoveToDlg.h"
#include "breakout/tests/BreakoutHostTest.h"

namespace confui::test {
namespace {

class RecordingMoveToDlg final : public VMBOMoveToDlg {
public:
    static std::shared_ptr<RecordingMoveToDlg> make() { return std::shared_ptr<RecordingMoveToDlg>(new RecordingMoveToDlg()); }
    void setSessionData(const ui::Point&, float, const ui::Rect&, const Rooms& offered) override { rooms = offered; }
    void makeKeyAndOrderFront() override { shown = true; }
    Rooms rooms;
    bool shown { false };
};

class RecordingExchangeDlg final : public VMBOExchangeDlg {
public:
    static std::shared_ptr<RecordingExchangeDlg> make() { return std::shared_ptr<RecordingExchangeDlg>(new RecordingExchangeDlg()); }
    void setSessionData(const ui::Point&, float, const ui::Rect&, const Rows& offered) override { rows = offered; }
    Rows rows;
};

class RecordingAssignDlg final : public VMBOAssignDlg {
public:
    static std::shared_ptr<RecordingAssignDlg> make() { return std::shared_ptr<RecordingAssignDlg>(new RecordingAssignDlg()); }
    void setParentAttached(const std::shared_ptr<VMBOSessionListItem>& attached) override { room = attached; }
    void setSessionData(const ui::Point&, float, const ui::Rect&, const Rows& unSigned, const Rows& signedRows) override
    {
        unassigned = unSigned;
        members = signedRows;
    }
    void makeKeyAndOrderFront() override { shown = true; }
    std::shared_ptr<VMBOSessionListItem> room;
    Rows unassigned;
    Rows members;
    bool shown { false };
};

class RecordingBroadcastDlg final : public VMBOBroadcastDlg {
public:
    static std::shared_ptr<RecordingBroadcastDlg> make() { return std::shared_ptr<RecordingBroadcastDlg>(new RecordingBroadcastDlg()); }
    void makeKeyAndOrderFront() override { shown = true; }
    bool shown { false };
};

class MainDlgPopupsTest : public BreakoutHostTest {
protected:
    void SetUp() override
    {
        VMBOMainDlg::setPopupMakers({ [this] { return moveTo; }, [this] { return exchange; }, [this] { return assign; },
                                      [this] { return broadcast; } });
        BreakoutHostTest::SetUp();
    }
    void TearDown() override
    {
        BreakoutHostTest::TearDown();
        VMBOMainDlg::setPopupMakers({});
    }

    std::shared_ptr<RecordingMoveToDlg> moveTo = RecordingMoveToDlg::make();
    std::shared_ptr<RecordingExchangeDlg> exchange = RecordingExchangeDlg::make();
    std::shared_ptr<RecordingAssignDlg> assign = RecordingAssignDlg::make();
    std::shared_ptr<RecordingBroadcastDlg> broadcast = RecordingBroadcastDlg::make();
};

TEST_F(MainDlgPopupsTest, MoveToOffersTheOtherRoomsAndExchangeTheirMembersInListOrder)
{
    addParticipants(3);
    openDialog();
    createRooms("3", true);
    const auto all = rooms();
    const auto row = all[1]->attendeeItemArray().front();

    row->moveToButton()->performClick();

    EXPECT_EQ(moveTo->rooms, (VMBOMoveToDlg::Rooms { all[0], all[2] }));
    EXPECT_TRUE(moveTo->shown);
    EXPECT_TRUE(row->isSelected());

    row->exchangeButton()->performClick();
    const VMBOExchangeDlg::Rows expected { all[0], all[0]->attendeeItemArray().front(), all[2], all[2]->attendeeItemArray().front() };
    EXPECT_EQ(exchange->rows, expected);

    const auto other = all[2]->attendeeItemArray().front();
    mainDlg()->onAttendeeExchanged(other, all[2]);
    EXPECT_TRUE(all[2]->containsAttendee(row.get()));
    EXPECT_TRUE(all[1]->containsAttendee(other.get()));
    EXPECT_FALSE(row->isSelected());
}

TEST_F(MainDlgPopupsTest, AssignOffersTheUnassignedAndTheRoomsMembers)
{
    addParticipants(3);
    openDialog();
    createRooms("2", false);
    const auto room = rooms().front();
    const auto member = mainDlg()->attendeeItemArray().front();
    room->addAttendeeItem(member);

    room->assignButton()->performClick();

    EXPECT_EQ(assign->room, room);
    EXPECT_EQ(assign->members, VMBOAssignDlg::Rows { member });
    EXPECT_EQ(assign->unassigned, (VMBOAssignDlg::Rows { mainDlg()->attendeeItemArray()[1], mainDlg()->attendeeItemArray()[2] }));
    EXPECT_TRUE(assign->shown);
    EXPECT_TRUE(room->isSelected());
}

TEST_F(MainDlgPopupsTest, BroadcastOpensWhileRoomsAreOpenAndItsTextGoesToTheLayer)
{
    addParticipants(1);
    openDialog();
    createRooms("1", true);
    reportStatus(2);
    ASSERT_FALSE(mainDlg()->broatcastButton()->isHidden());

    mainDlg()->broatcastButton()->performClick();
    EXPECT_TRUE(broadcast->shown);

    layer().calls().clear();
    mainDlg()->onSendBroadcastMessage("Five minutes left");
    EXPECT_EQ(calls().last(&IQorBOMgrAPI::BroadcastMessage).arguments, std::tuple(Qor::CStringT<char>("Five minutes left")));
}

} // namespace
} // namespace confui::test
