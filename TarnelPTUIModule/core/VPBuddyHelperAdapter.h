#pragma once

#include <memory>

#include "core/VPAppAdapterBase.h"

// The helper adapter over the business layer's buddy helper: contacts and their groups.
//
// Not built yet: declared so that the adapter owner has its field; the owner
// does not create it until it is built.
class VPBuddyHelperAdapter : public VPAppAdapterBase {
public:
    static std::shared_ptr<VPBuddyHelperAdapter> create();

protected:
    VPBuddyHelperAdapter() = default;
};
