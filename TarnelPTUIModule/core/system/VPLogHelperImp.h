#pragma once

#include "core/system/VPLogHelperNull.h"

// The other log facade, with the same operations: it converts its texts and,
// like the null one, writes nothing. The module logs through VPLogHelperNull.
class VPLogHelperImp : public VPLogHelperNull { };
