#pragma once

#include <memory>

#include "core/VPAppAdapterBase.h"

// The helper adapter over the business layer's setting helper.
//
// Not built yet: declared so that the adapter owner has its field; the owner
// does not create it until it is built.
class VPSettingHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPSettingHelperAdapter> create();

protected:
    VPSettingHelperAdapter() = default;
};
