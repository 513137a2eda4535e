#pragma once

#include <cstdint>
#include <string_view>

#include "base/Value.h"
#include "breakout/VMBreakoutSessionMgr.h"

namespace sim {
class SimBOMgr;
class SimBusinessLayer;
class SimUser;
} // namespace sim

namespace confui::test {

// The simulated conference's breakout rooms, arranged as a test needs them:
// the meeting's own breakout manager (the UI manager's BOMgr) answers every
// breakout question from them, as it answers the conference. Everything is
// kept by the simulated layer, so a fixture makes one whenever it wants:
//
//   BreakoutRooms rooms() { return BreakoutRooms(layer()); }
//   ...
//   rooms().setInside(true);
//
// The local user has the GUID kMyGUID and is listed in the room kRoomBID
// ("Room 1"). Until a test says otherwise, breakout rooms are not allowed in
// the meeting and have not been opened.
class BreakoutRooms {
public:
    static constexpr const char* kMyGUID = "breakout-local-user";
    static constexpr const char* kRoomBID = "bo-room-1";
    static constexpr const char* kRoomName = "Room 1";

    explicit BreakoutRooms(sim::SimBusinessLayer& layer);

    sim::SimBOMgr& model() const;
    // The meeting's own breakout manager; a failed expectation when it has none.
    static VMBreakoutSessionMgr& manager();

    // The meeting allows breakout rooms (the breakout button shows only then).
    void setEnabled(bool enabled) const;
    // The host opened the rooms and the local user, listed in its room,
    // stays in the main session: the breakout button shows to everybody.
    void openWithMeAssigned() const;
    // The host opened the rooms without listing the local user anywhere.
    void openWithMeUnassigned() const;
    // The local user is inside its room (the conference's meeting is now the
    // room, named after it), or back in the main session.
    void setInside(bool inside) const;
    void setRoomHost(bool host) const;
    void setModerator(bool moderator) const;
    // The host closes the rooms (the closing countdown runs), or they stay open.
    void setClosing(bool closing) const;
    // Co-hosts may run the rooms and the local user moderates the meeting:
    // inside a room it is shown as a co-host.
    void setShownAsCoHost(sim::SimUser& me, bool shown) const;
    // The unassigned participants the host's main dialog counted.
    static void setUnassignedCount(int32_t count);

    // The conference reports a breakout event by its scenario name ("boStartRequest" ...).
    bool report(std::string_view event, base::Array arguments = {}) const;
    // The host opens the rooms and invites the local user to its room: the
    // manager shows its invitation.
    void inviteMe() const;
    // Whether any of the breakout manager's participant dialogs shows.
    static bool anyDialogShows();
    // Whether the manager's panel that offers the local user its room shows.
    static bool roomPanelShows();

private:
    sim::SimBusinessLayer& m_layer;
};

} // namespace confui::test
