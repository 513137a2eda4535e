#pragma once

#include <cstdint>
#include <set>

#include "qorlib/QorString.h"

// One event of the user's Google or Outlook calendar, as the meeting
// helper lists it. A plain value: copying copies every field.
struct GOOGCalendarEvent_s {
    Qor::CStringT<char> _event_id;
    Qor::CStringT<char> _event_change_key;
    int64_t _meetNo { 0 };
    Qor::CStringT<char> _summary;
    // "2017-05-01T10:00:00-07:00" or "2017-05-01T17:00:00Z".
    Qor::CStringT<char> _start_time;
    Qor::CStringT<char> _end_time;
    Qor::CStringT<char> _creator_email;
    Qor::CStringT<char> _creator_name;
    int32_t _is_private { 0 };
    int64_t _scheduled_from { 0 };
    int32_t _third_party_meet_service_provider { 0 };
    int64_t _third_party_meetNo { 0 };
    std::set<Qor::CStringT<char>> _third_party_meet_dial_numbers;
    Qor::CStringT<char> _access_role;
    std::set<Qor::CStringT<char>> _effective_rights;
    Qor::CStringT<char> _check_in_status;
    Qor::CStringT<char> _location;
};
