#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Value.h"
#include "core/VPAppAdapterBase.h"

class IVelaUserService;

// The single sign-on providers offered to the user, from the business
// layer's user service. Each provider is a dictionary {"ssoSite", "ssoName"}.
class VMUserServiceAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VMUserServiceAdapter> create();

    IVelaUserService* getUserService() const;

    // Providers with a site and a name, ordered by name without regard to
    // letter case; nil when the service has none (or never fetched them), an
    // empty list when every provider it has lacks a site or a name.
    std::optional<std::vector<base::Dictionary>> getSSOProvides();
    bool everTriedGetSSOProviders();
    bool fetchSSOSites();

protected:
    VMUserServiceAdapter() = default;
};
