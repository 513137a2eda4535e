#pragma once

// The module's text measuring, on core's face for the subsystems outside
// core that size windows to their text (the caption viewer).
#include "core/util/VMStringUtil.h"
