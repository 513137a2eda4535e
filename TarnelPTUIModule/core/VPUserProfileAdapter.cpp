#include "core/VPUserProfileAdapter.h"

std::shared_ptr<VPUserProfileAdapter> VPUserProfileAdapter::create()
{
    return std::shared_ptr<VPUserProfileAdapter>(new VPUserProfileAdapter());
}
