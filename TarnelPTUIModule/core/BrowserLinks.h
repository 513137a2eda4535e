#pragma once

// The module's rule for outside addresses handed to the desktop to open, for
// the other subsystems (isWebPageAddress, isWebPageOrMailAddress).
#include "core/trust/BrowserLinks.h"
