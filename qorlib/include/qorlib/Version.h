#pragma once

#include "qorlib/QorString.h"

namespace Qor {

// The client's version as the build set it: "<major>.<minor>.<patch>.<build>".
CStringT<char> GetCurrentVersion();
// The version shown to users: "<major>.<minor>.<patch> (<build>)".
CStringT<char> GetDisplayVersion();

} // namespace Qor
