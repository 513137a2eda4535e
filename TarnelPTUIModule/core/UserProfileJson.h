#pragma once

#include "qorlib/QorString.h"

// The signed-in user's profile as one compact JSON text for the meeting side:
// identity, pictures, presence address and credentials, telephone and
// meeting defaults, the hosts the user schedules for, tracking fields,
// dial-in countries and the upgrade offer. `output` is emptied first and
// stays empty without the application interface or the profile.
void build_user_profile_json(Qor::CStringT<char>& output);
