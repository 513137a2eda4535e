#include "chatlists/VMUserProfileInfo.h"

std::shared_ptr<VMUserProfileInfo> VMUserProfileInfo::create()
{
    return std::shared_ptr<VMUserProfileInfo>(new VMUserProfileInfo());
}
