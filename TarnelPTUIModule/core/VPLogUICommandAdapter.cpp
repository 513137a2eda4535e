/*
 * Hands out the adapter as a shared pointer, using `new` because std::make_shared cannot call the
 * protected constructor.
 */
#include "core/VPLogUICommandAdapter.h"

std::shared_ptr<VPLogUICommandAdapter> VPLogUICommandAdapter::create()
{
    return std::shared_ptr<VPLogUICommandAdapter>(new VPLogUICommandAdapter());
}
