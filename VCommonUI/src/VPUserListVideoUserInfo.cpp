/*
 * Hands out a new user info object under shared ownership.
 */
#include "VCommonUI/VPUserListVideoUserInfo.h"

std::shared_ptr<VPUserListVideoUserInfo> VPUserListVideoUserInfo::create()
{
    return std::shared_ptr<VPUserListVideoUserInfo>(new VPUserListVideoUserInfo());
}
