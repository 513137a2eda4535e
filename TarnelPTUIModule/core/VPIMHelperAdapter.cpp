/*
 * Creates the adapter with new, the constructor being protected.
 */
#include "core/VPIMHelperAdapter.h"

std::shared_ptr<VPIMHelperAdapter> VPIMHelperAdapter::create()
{
    return std::shared_ptr<VPIMHelperAdapter>(new VPIMHelperAdapter());
}
