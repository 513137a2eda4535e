#pragma once

#include <cstdint>

// The roster records a derivation kept from the roster has followed since
// the roster last closed an event with its "many users" update: an update
// that closes no record says that users changed unnamed.
class RosterRecordsFollowed {
public:
    void recordFollowed() { ++m_records; }
    // The closing "many users" update: true when it closed no record.
    bool closesUnnamedChange()
    {
        const bool unnamed = m_records == 0;
        m_records = 0;
        return unnamed;
    }
    void restart() { m_records = 0; }

private:
    uint32_t m_records { 0 };
};
