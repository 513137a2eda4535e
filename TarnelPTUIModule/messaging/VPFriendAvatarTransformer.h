#pragma once

#include <memory>
#include <string>

#include "base/ValueTransformer.h"

// Turns a contact's picture path into the picture for lists bound to
// contacts: an image passes unchanged, a path is loaded (the default avatar
// when the path is no valid picture), nil stays nil.
class VPFriendAvatarTransformer : public base::ValueTransformer {
public:
    // The name bindings know it by.
    static constexpr const char* kName = "VPFriendAvatarTransformer";

    static std::shared_ptr<VPFriendAvatarTransformer> create();
    // The class of what it gives: an image.
    static std::string transformedValueClass() { return "Image"; }

    base::Value transformedValue(const base::Value& value) const override;

protected:
    VPFriendAvatarTransformer() = default;
};
