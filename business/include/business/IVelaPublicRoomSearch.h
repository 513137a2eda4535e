#pragma once

// The messenger's search of public rooms: started, paged and read by the room search.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IVelaPublicRoomSearch {
protected:
    IVelaPublicRoomSearch() = default;
    IVelaPublicRoomSearch(const IVelaPublicRoomSearch&) = default;
    IVelaPublicRoomSearch& operator=(const IVelaPublicRoomSearch&) = default;
    ~IVelaPublicRoomSearch() = default;
};
