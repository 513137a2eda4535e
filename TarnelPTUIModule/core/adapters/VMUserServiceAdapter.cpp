/*
 * Reads the single sign-on providers from the user service, which is looked up again for each
 * call. Nothing is cached here, and a missing app object or service ends as nil or NO. Two methods
 * use the same provider query: getSSOProvides turns its list into sorted dictionaries, while
 * everTriedGetSSOProviders keeps just its yes-or-no answer.
 */
#include "core/adapters/VMUserServiceAdapter.h"

#include <algorithm>

#include "base/Strings.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaUserService.h"

std::shared_ptr<VMUserServiceAdapter> VMUserServiceAdapter::create()
{
    return std::shared_ptr<VMUserServiceAdapter>(new VMUserServiceAdapter());
}

IVelaUserService* VMUserServiceAdapter::getUserService() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->accountOperations()->GetUserService() : nullptr;
}

std::optional<std::vector<base::Dictionary>> VMUserServiceAdapter::getSSOProvides()
{
    IVelaUserService* service = getUserService();
    if (!service)
        return std::nullopt;
    IVelaUserService::SSOProviderList list;
    // A NO answer and an empty list both end as nil; everTriedGetSSOProviders can tell them apart,
    // since it answers YES for the second.
    if (!service->GetSSOProviders(list) || list.empty())
        return std::nullopt;
    std::vector<base::Dictionary> providers;
    for (const SSOProvider_s& provider : list) {
        if (provider.site.IsEmpty() || provider.name.IsEmpty())
            continue;
        base::Dictionary entry;
        entry.set("ssoSite", base::Value(provider.site.str()));
        entry.set("ssoName", base::Value(provider.name.str()));
        providers.push_back(std::move(entry));
    }
    // The sort is stable, so names that differ only in letter case keep the service's order.
    std::stable_sort(providers.begin(), providers.end(), [](const base::Dictionary& a, const base::Dictionary& b) {
        return base::caseInsensitiveCompare(a["ssoName"].stringValue(), b["ssoName"].stringValue()) < 0;
    });
    return providers;
}

bool VMUserServiceAdapter::everTriedGetSSOProviders()
{
    IVelaUserService* service = getUserService();
    IVelaUserService::SSOProviderList list;
    return service && service->GetSSOProviders(list);
}

bool VMUserServiceAdapter::fetchSSOSites()
{
    IVelaUserService* service = getUserService();
    return service && service->FetchSSOSites();
}
