#pragma once

#include <memory>

#include "core/VPAppAdapterBase.h"

// The helper adapter over the business layer's IM helper: the older pre-meeting instant messaging.
//
// Not built yet: declared so that the adapter owner has its field; the owner
// does not create it until it is built.
class VPIMHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPIMHelperAdapter> create();

protected:
    VPIMHelperAdapter() = default;
};
