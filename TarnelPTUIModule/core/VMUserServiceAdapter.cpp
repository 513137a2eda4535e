/*
 * Creates the adapter through its protected constructor, which make_shared could not call.
 */
#include "core/VMUserServiceAdapter.h"

std::shared_ptr<VMUserServiceAdapter> VMUserServiceAdapter::create()
{
    return std::shared_ptr<VMUserServiceAdapter>(new VMUserServiceAdapter());
}
