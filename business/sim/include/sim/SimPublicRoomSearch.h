#pragma once

#include <vector>

#include "business/IVelaPublicRoomSearch.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The messenger's public-room search: the results of the current search, its
// key and whether it is still running, as a test sets them. A search or page
// started through it keeps the key it was given; joins answer set with
// setAnswer. Every call is recorded.
class SimPublicRoomSearch final : public IVelaPublicRoomSearch {
public:
    explicit SimPublicRoomSearch(CallLog& log);

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    void setResults(const QorString& key, std::vector<PublicRoomInfo_s> rooms);
    void setSearching(bool searching) { m_searching = searching; }
    ns_vela_messager::IVelaPublicRoomSearchSink* sink() const { return m_sink; }

    void SetSink(ns_vela_messager::IVelaPublicRoomSearchSink* sink) override;
    bool Search(const QorString& key, int32_t pageSize) override;
    bool GetNextPage() override;
    uint32_t GetResultCount() override;
    bool GetResultAt(uint32_t index, PublicRoomInfo_s& room) override;
    QorString GetSearchKey() override;
    bool IsSearching() override;
    bool JoinRoom(const QorString& roomJID) override;

private:
    Recorder m_recorder;
    Answers m_answers;
    ns_vela_messager::IVelaPublicRoomSearchSink* m_sink { nullptr };
    QorString m_key;
    std::vector<PublicRoomInfo_s> m_rooms;
    bool m_searching { false };
};

} // namespace sim
