#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// The window that asks for a proxy server's credentials.
//
// Not built yet: only what the module's core asks of it, doing nothing.
class VPProxyAuthenticationController : public base::Object {
public:
    static std::shared_ptr<VPProxyAuthenticationController> create();

    // Main thread.
    virtual void showAuthentication(const std::optional<std::string>& /*host*/, uint32_t /*port*/,
                                    const std::optional<std::string>& /*description*/) { }
    virtual void cleanup() { }

protected:
    VPProxyAuthenticationController() = default;
};
