#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/VPAppAdapterBase.h"

// The helper adapter over the pre-meeting application interface itself:
// sign-in and account operations for the windows.
//
// Not built yet: only the operations the utility facade and the shared
// holders call are declared, answering as without a bound interface; the
// adapter owner does not create it until it is built.
class VPPTAppHelperAdapter : public VPAppAdapterBase {
public:
    // The sign-in type code answered without a bound interface.
    static constexpr int kLoginTypeUnknown = 102;

    static std::shared_ptr<VPPTAppHelperAdapter> create();

    virtual int GetPTLoginType() { return kLoginTypeUnknown; }
    // The Larkspan edition's dial codes by ISO country code; nil when none.
    virtual std::optional<std::map<std::string, std::string>> getLSCountryInfo() { return std::nullopt; }

protected:
    VPPTAppHelperAdapter() = default;
};
