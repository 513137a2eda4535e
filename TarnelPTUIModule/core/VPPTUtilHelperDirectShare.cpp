// The utility facade's direct-share requests to a room system.
//
// Not built yet: no presentation share can run, so there is none to cancel.
#include "core/VPPTUtilHelper.h"

bool VPPTUtilHelper::isInPresentSharing() { return false; }

bool VPPTUtilHelper::cancelDirectShare() { return false; }
