/*
 * Hands out blank, unselected country entries, since the constructor is protected.
 */
#include "core/VMCountryListItemInfo.h"

std::shared_ptr<VMCountryListItemInfo> VMCountryListItemInfo::create()
{
    return std::shared_ptr<VMCountryListItemInfo>(new VMCountryListItemInfo());
}
