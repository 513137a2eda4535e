#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// The SIP account configuration as the web service reports it: the texts
// (nil when not given) and the numbers of the account's registration.
//
// Only the record is built so far; the phone subsystem fills it.
class VMSIPConfiguration : public base::Object {
public:
    static std::shared_ptr<VMSIPConfiguration> create();

    std::optional<std::string> authName;
    std::optional<std::string> userName;
    std::optional<std::string> userPassword;
    std::optional<std::string> regServerAddress;
    std::optional<std::string> proxy;
    std::optional<std::string> domain;
    std::optional<std::string> respDescription;
    int32_t protocol { 0 };
    int32_t status { 0 };
    int32_t respCode { 0 };
    int64_t registrationExpiry { 0 };

protected:
    VMSIPConfiguration() = default;
};
