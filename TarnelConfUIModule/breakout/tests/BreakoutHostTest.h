#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/create/VMBOCreateSessionDlg.h"
#include "breakout/list/VMListView.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "breakout/tests/BreakoutMeetingTest.h"
#include "business/IQorBOMgrAPI.h"

namespace confui::test {

// The breakout host in a ready meeting: the manager makes the main dialog
// when the host opens breakout rooms, the random draw is seeded, and rooms
// are made through the create dialog as the host makes them.
class BreakoutHostTest : public BreakoutMeetingTest {
protected:
    static constexpr uint32_t kSeed = 20240611;

    void SetUp() override
    {
        BreakoutMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        base::RandomSource::shared().seed(kSeed);
        bo().setBOHost(true);
    }

    static std::string number(int at) { return (at < 10 ? "0" : "") + std::to_string(at); }
    // `count` participants "P00", "P01" ... with GUIDs "g00", "g01" ...
    void addParticipants(int count)
    {
        for (int at = 0; at < count; ++at)
            participant(static_cast<uint32_t>(100 + at), "g" + number(at), "P" + number(at));
    }
    // Participants join or leave the main session while the dialog exists.
    void joinParticipants(int count)
    {
        addParticipants(count);
        std::vector<Qor::CStringT<char>> added;
        for (int at = 0; at < count; ++at)
            added.emplace_back(("g" + number(at)).c_str());
        sink().OnMasterConfUserListUpdated(added, {}, {});
    }
    void leaveParticipants(int count)
    {
        std::vector<Qor::CStringT<char>> removed;
        for (int at = 0; at < count; ++at) {
            confApp().removeUser(static_cast<uint32_t>(100 + at));
            removed.emplace_back(("g" + number(at)).c_str());
        }
        sink().OnMasterConfUserListUpdated({}, removed, {});
    }
    // The host opens breakout rooms: the manager makes and shows the dialog.
    VMBOMainDlg& openDialog()
    {
        manager().onBOButtonClicked(nullptr);
        EXPECT_NE(mainDlg(), nullptr) << "the manager made the main dialog";
        return *mainDlg();
    }
    // Creates rooms through the create dialog, at random or empty.
    void createRooms(const std::string& count, bool automatic)
    {
        auto& create = *mainDlg()->createSessionDlg();
        create.createView()->assignLabelMiddle()->numbertext()->setStringValue(count);
        create.createView()->matrix()->selectCellAtRow(0, automatic ? 0 : 1);
        create.createSessionButton()->performClick();
    }
    // The rooms in list order, the "Unassigned" room left out.
    static VMBOMainDlg::SessionRows rooms()
    {
        VMBOMainDlg::SessionRows rows;
        for (const auto& room : mainDlg()->sessionRows())
            if (room != mainDlg()->unsignedSessionItem())
                rows.push_back(room);
        return rows;
    }
    static std::vector<std::string> memberGUIDs(const VMBOSessionListItem& room)
    {
        std::vector<std::string> guids;
        for (const auto& member : room.attendeeItemArray())
            guids.push_back(member->GUID());
        return guids;
    }
    static std::shared_ptr<VMBOAttendeeListItem> poolRow(const std::string& guid)
    {
        for (const auto& row : mainDlg()->attendeeItemArray())
            if (row->GUID() == guid)
                return row;
        ADD_FAILURE() << "no pool row " << guid;
        return nullptr;
    }
    // The rooms are opened by the business layer.
    void reportStatus(int32_t status)
    {
        bo().setStatus(status);
        sink().OnBOControlStatusChanged(status);
    }
};

} // namespace confui::test
