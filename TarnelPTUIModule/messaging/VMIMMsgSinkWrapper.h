#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

class IVelaPublicRoomSearch;

// The bridge between the messaging sink and the chat windows' event
// handlers. Only the public-room search is declared here, which the messenger
// facade starts and pages through it.
//
// Not built yet: it answers NO to everything.
class VMIMMsgSinkWrapper : public base::Object {
public:
    // Hands the sink's public-room part to the search, then searches the key.
    virtual bool searchPublicRoom(IVelaPublicRoomSearch* /*search*/, const std::optional<std::string>& /*key*/)
    {
        return false;
    }
    virtual bool getNextPageOfPublicRooms(IVelaPublicRoomSearch* /*search*/) { return false; }

protected:
    VMIMMsgSinkWrapper() = default;
};
