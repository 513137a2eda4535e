/*
 * Creates the adapter with new because its constructor is protected.
 */
#include "core/VPFBAuthHelperAdapter.h"

std::shared_ptr<VPFBAuthHelperAdapter> VPFBAuthHelperAdapter::create()
{
    return std::shared_ptr<VPFBAuthHelperAdapter>(new VPFBAuthHelperAdapter());
}
