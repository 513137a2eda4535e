/*
 * Supplies two failure messages, looked up by their English wording; the second ends in a colon
 * because the caller is to add the domains after it.
 */
#pragma once

#include <string>

#include "VCommonUI/VPBundleHelper.h"

// The texts the sign-in window shows for failures, localized.
inline std::string signInFailureText()
{
    return VPBundleHelper::localizedString("Your login attempt was not successful and you need to log in again. If this "
                                           "occurs multiple times, contact IT support.");
}

inline std::string restrictedDomainsText()
{
    return VPBundleHelper::localizedString("Login is restricted to email addresses that have the following domains:");
}
