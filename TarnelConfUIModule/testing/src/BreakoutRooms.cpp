/*
 * Puts the simulated breakout model into the states a local user can meet and reads back which
 * breakout windows show. The state setters write to the model and to the conference context's
 * answers, reports travel through the layer's in-meeting sink events, and the window checks ask
 * the live breakout manager. The scenarios share one room and one entry for the local user, which
 * the constructor prepares so that later lookups find the room.
 */
#include "confui/test/BreakoutRooms.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"
#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/attendee/VMBORequestDlg.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "sim/SimBOMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimUser.h"
#include "sim/SinkEvents.h"

namespace confui::test {
namespace {

// The breakout model's status: 2 open, 3 closing.
constexpr int32_t kBreakoutRoomsOpen = 2;
constexpr int32_t kBreakoutRoomsClosing = 3;
// A room entry's status: 1 assigned, 2 inside.
constexpr int32_t kBreakoutEntryAssigned = 1;
constexpr int32_t kBreakoutEntryInside = 2;

} // namespace

BreakoutRooms::BreakoutRooms(sim::SimBusinessLayer& layer)
    : m_layer(layer)
{
    sim::SimBOMgr& rooms = model();
    rooms.setMyGUID(kMyGUID);
    // A room that already exists keeps its entries as they are; only a new one gets the local user
    // as assigned.
    if (!rooms.findRoom(kRoomBID))
        rooms.addRoom(kRoomBID, kRoomName).addUser(kMyGUID, kBreakoutEntryAssigned);
}

sim::SimBOMgr& BreakoutRooms::model() const { return m_layer.confApp().boMgr(); }

VMBreakoutSessionMgr& BreakoutRooms::manager()
{
    auto made = managers::BOMgr();
    EXPECT_NE(made, nullptr) << "the meeting has its breakout manager";
    return *made;
}

void BreakoutRooms::setEnabled(bool enabled) const
{
    m_layer.confApp().confContext().answers().set(&IQorConfContext::IsBOEnabled, enabled);
}

void BreakoutRooms::openWithMeAssigned() const
{
    setEnabled(true);
    model().setStatus(kBreakoutRoomsOpen);
    sim::SimBOObject* room = model().findRoom(kRoomBID);
    // An entry that is already there keeps its status: after setInside(true) it stays at 2 and is
    // not set back to 1.
    if (!room->findUser(kMyGUID))
        room->addUser(kMyGUID, kBreakoutEntryAssigned);
}

void BreakoutRooms::openWithMeUnassigned() const
{
    setEnabled(true);
    model().setStatus(kBreakoutRoomsOpen);
    // Only the entry goes. The room stays, so openWithMeAssigned can add the user again.
    model().findRoom(kRoomBID)->removeUser(kMyGUID);
}

void BreakoutRooms::setInside(bool inside) const
{
    sim::SimBOObject* room = model().findRoom(kRoomBID);
    sim::SimBOUser* entry = room->findUser(kMyGUID);
    // The entry is missing after openWithMeUnassigned. It is added without a status because the
    // next statement sets one in either case.
    if (!entry)
        entry = &room->addUser(kMyGUID);
    entry->setStatus(inside ? kBreakoutEntryInside : kBreakoutEntryAssigned);
    model().setInBOMeeting(inside);
    // Entering forces the status to open, while leaving keeps it: setClosing(true) followed by
    // setInside(false) stays at 3.
    if (inside)
        model().setStatus(kBreakoutRoomsOpen);
    m_layer.confApp().confContext().answers().set(&IQorConfContext::GetMeetingName, inside ? Qor::CStringT<char>(kRoomName) : Qor::CStringT<char>());
}

void BreakoutRooms::setRoomHost(bool host) const { model().setBOHost(host); }

void BreakoutRooms::setModerator(bool moderator) const { model().setBOModerator(moderator); }

void BreakoutRooms::setClosing(bool closing) const { model().setStatus(closing ? kBreakoutRoomsClosing : kBreakoutRoomsOpen); }

void BreakoutRooms::setShownAsCoHost(sim::SimUser& me, bool shown) const
{
    model().setCanCoHostManageBO(shown);
    me.info().moderator = shown;
}

// Goes to the live manager and not to the simulated model, so the meeting must have built its
// manager.
void BreakoutRooms::setUnassignedCount(int32_t count) { manager().setUnsignedAttendeeCount(count); }

bool BreakoutRooms::report(std::string_view event, base::Array arguments) const
{
    const auto& events = sim::SinkEvents::inMeeting();
    const auto found = std::find_if(events.begin(), events.end(), [event](const sim::SinkEvent& known) { return known.name == event; });
    EXPECT_NE(found, events.end()) << "the layer reports no breakout event " << event;
    // An unknown name has already recorded a failure; the first test then keeps the end iterator
    // from being dereferenced and returns false.
    return found != events.end() && found->raise(m_layer, arguments);
}

void BreakoutRooms::inviteMe() const
{
    // The model shows the assignment before the request is raised, so whoever handles the request
    // can read it.
    openWithMeAssigned();
    EXPECT_TRUE(report("boStartRequest", { base::Value(kRoomBID) })) << "the meeting registered its breakout sink";
}

bool BreakoutRooms::anyDialogShows()
{
    VMBreakoutSessionMgr& rooms = manager();
    return (rooms.requestDlg() && rooms.requestDlg()->isVisible()) || (rooms.attendeeDlg() && rooms.attendeeDlg()->isVisible())
        || (rooms.askHelpDlg() && rooms.askHelpDlg()->isVisible()) || (rooms.requestDlgOfHost() && rooms.requestDlgOfHost()->isVisible());
}

bool BreakoutRooms::roomPanelShows()
{
    auto dialog = manager().attendeeDlg();
    return dialog && dialog->isVisible() && dialog->sessionName() == kRoomName;
}

} // namespace confui::test
