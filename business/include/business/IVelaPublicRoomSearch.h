#pragma once

#include <cstdint>

#include "business/PublicRoomRecords.h"
#include "qorlib/QorString.h"

namespace ns_vela_messager {
class IVelaPublicRoomSearchSink;
}

// The messenger's search of public rooms: started and paged by the sink
// bridge (which hands it the sink first), read and joined by the facade.
// Implemented by the business layer; never deleted through this interface.
class IVelaPublicRoomSearch {
public:
    using QorString = Qor::CStringT<char>;

    virtual void SetSink(ns_vela_messager::IVelaPublicRoomSearchSink* sink) = 0; // 0
    virtual bool Search(const QorString& key, int32_t pageSize) = 0; // 1
    virtual bool GetNextPage() = 0;                                 // 2
    virtual uint32_t GetResultCount() = 0;                          // 3
    virtual bool GetResultAt(uint32_t index, PublicRoomInfo_s& room) = 0; // 4
    virtual QorString GetSearchKey() = 0;                           // 5
    virtual bool IsSearching() = 0;                                 // 6
    virtual bool JoinRoom(const QorString& roomJID) = 0;            // 7

protected:
    IVelaPublicRoomSearch() = default;
    IVelaPublicRoomSearch(const IVelaPublicRoomSearch&) = default;
    IVelaPublicRoomSearch& operator=(const IVelaPublicRoomSearch&) = default;
    ~IVelaPublicRoomSearch() = default;
};
