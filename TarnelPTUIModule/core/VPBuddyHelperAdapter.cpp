/*
 * Creates the adapter with new; std::make_shared cannot reach protected constructors.
 */
#include "core/VPBuddyHelperAdapter.h"

std::shared_ptr<VPBuddyHelperAdapter> VPBuddyHelperAdapter::create()
{
    return std::shared_ptr<VPBuddyHelperAdapter>(new VPBuddyHelperAdapter());
}
