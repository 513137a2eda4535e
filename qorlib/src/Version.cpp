/*
 * Joins version and build number literals at compile time, dotted or in brackets.
 */
#include "qorlib/Version.h"

namespace Qor {

CStringT<char> GetCurrentVersion() { return CStringT<char>(QOR_VERSION "." QOR_BUILD_NUMBER); }

CStringT<char> GetDisplayVersion() { return CStringT<char>(QOR_VERSION " (" QOR_BUILD_NUMBER ")"); }

} // namespace Qor
