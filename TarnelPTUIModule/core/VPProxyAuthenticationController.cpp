/*
 * Builds the controller with plain new, since make_shared cannot reach its protected constructor.
 */
#include "core/VPProxyAuthenticationController.h"

std::shared_ptr<VPProxyAuthenticationController> VPProxyAuthenticationController::create()
{
    return std::shared_ptr<VPProxyAuthenticationController>(new VPProxyAuthenticationController());
}
