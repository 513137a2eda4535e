#include "phone/VPPTSIPRingHelper.h"

std::shared_ptr<VPPTSIPRingHelper> VPPTSIPRingHelper::create() { return std::shared_ptr<VPPTSIPRingHelper>(new VPPTSIPRingHelper()); }
