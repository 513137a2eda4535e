#include "VCommonUI/VMAudioCountryInfo.h"

std::shared_ptr<VMAudioCountryInfo> VMAudioCountryInfo::create()
{
    return std::shared_ptr<VMAudioCountryInfo>(new VMAudioCountryInfo());
}
