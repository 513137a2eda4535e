#pragma once

#include <memory>

#include "core/VPAppAdapterBase.h"

// The adapter that reports the user's actions to the business layer's usage log.
//
// Not built yet: declared so that the adapter owner has its field; the owner
// does not create it until it is built.
class VPLogUICommandAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPLogUICommandAdapter> create();

protected:
    VPLogUICommandAdapter() = default;
};
