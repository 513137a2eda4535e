#pragma once

#include "qorlib/QorString.h"

// One tracking field of a meeting or of the account's defaults: its id, its
// name, the values offered, the value chosen for the meeting and whether a
// value is required.
struct TrackingField_s {
    Qor::CStringT<char> id;
    Qor::CStringT<char> trackingField;
    Qor::CStringT<char> trackingValue;
    Qor::CStringT<char> mtValue;
    bool required { false };
};
