#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// The signed-in user's SIP account as the web configuration gives it, plus
// the latest registration result. The texts are nil only after cleanUp.
class VMSIPConfiguration : public base::Object {
public:
    static std::shared_ptr<VMSIPConfiguration> create();
    ~VMSIPConfiguration() override;

    // The account without its password, for log lines.
    std::string description() const;
    // A registrar server, a user name and a display name are all given.
    bool isSIPCallEnabled() const;
    // Whether `other` names another account: the registrar, user name,
    // password, display name, domain, proxy or protocol differ. The
    // authorisation name, the expiry and the registration state do not count.
    bool isSIPConfigurationChanged(const VMSIPConfiguration* other) const;
    void cleanUp();

    std::optional<std::string> regServerAddress { "" };
    std::optional<std::string> userName { "" };
    std::optional<std::string> userPassword { "" };
    std::optional<std::string> userDisplayName { "" };
    std::optional<std::string> authName { "" };
    std::optional<std::string> domain { "" };
    std::optional<std::string> proxy { "" };
    int64_t registrationExpiry { 60 };
    int32_t status { 0 };
    int32_t respCode { 200 };
    std::optional<std::string> respDescription { "" };
    int32_t protocol { 0 };

protected:
    VMSIPConfiguration() = default;
};
