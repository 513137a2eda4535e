/*
 * Builds the shared site settings no earlier than the first call and hands every caller that same
 * object.
 */
#include "signin/web/VPSignInSites.h"

#include <memory>

#include "base/Singleton.h"

VPSignInSites* VPSignInSites::shared()
{
    static base::Singleton<VPSignInSites> instance([] { return std::make_shared<VPSignInSites>(); });
    return instance.get();
}
