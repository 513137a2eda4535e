#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// The signed-in user's profile as the windows read it.
//
// Not built yet: only the operation the utility facade calls is declared,
// answering nil.
class VPUserProfileAdapter : public base::Object {
public:
    static std::shared_ptr<VPUserProfileAdapter> create();

    virtual std::optional<std::string> getUserName() { return std::nullopt; }

protected:
    VPUserProfileAdapter() = default;
};
