#pragma once

#include "core/VPConfHelper.h"

// Whether the meeting the polls run in is a webinar; without a meeting
// helper it is not.
inline bool pollsRunInWebinar()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isWebinar();
}
