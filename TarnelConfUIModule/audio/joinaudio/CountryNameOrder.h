#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "base/Strings.h"

// The country menus list their countries by name, compared without regard
// to case; a country without a name sorts first.
inline void sortCountriesByName(std::vector<std::shared_ptr<VMAudioCountryInfo>>& countries)
{
    std::stable_sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        return base::caseInsensitiveCompare(a->countryName().value_or(""), b->countryName().value_or("")) < 0;
    });
}
