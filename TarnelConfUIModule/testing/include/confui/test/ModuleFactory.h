#pragma once

// The module's own factory of managers, for tests that make the real
// neighbours of the class they test the way the running module does.
#include "core/uimgr/VPConfUIMgrFactory.h"
