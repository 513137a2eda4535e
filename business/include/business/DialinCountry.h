#pragma once

#include <vector>

#include "qorlib/QorString.h"

// The dial-in countries of a meeting or of the account: the service's version
// tag of the list, whether toll-free numbers are included, the chosen country
// codes and every country code that offers dial-in.
struct DialinCountry_s {
    Qor::CStringT<char> hash;
    bool includedTollfree { false };
    std::vector<Qor::CStringT<char>> selectedCountries;
    std::vector<Qor::CStringT<char>> allCountries;
};
