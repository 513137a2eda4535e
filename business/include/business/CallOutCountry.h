#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One country a meeting can call out to, as the business layer lists it.
struct CallOutCountry_s {
    Qor::CStringT<char> countryId;   // also the base name of the country's flag image
    Qor::CStringT<char> countryName;
    Qor::CStringT<char> dialCode;    // may carry "+"
    Qor::CStringT<char> number;      // may carry "+"
    Qor::CStringT<char> extra;
    int32_t type { 0 };
};
