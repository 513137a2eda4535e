#include "core/VPPTAppHelperAdapter.h"

std::shared_ptr<VPPTAppHelperAdapter> VPPTAppHelperAdapter::create()
{
    return std::shared_ptr<VPPTAppHelperAdapter>(new VPPTAppHelperAdapter());
}
