#pragma once

#include <memory>

#include "core/VPAppAdapterBase.h"

// The adapter over the business layer's user service: the single sign-on providers.
//
// Not built yet: declared so that the adapter owner has its field; the owner
// does not create it until it is built.
class VMUserServiceAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VMUserServiceAdapter> create();

protected:
    VMUserServiceAdapter() = default;
};
