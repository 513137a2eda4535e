#pragma once

#include "qorlib/QorString.h"

// Formats the arguments into `target` with a printf-style format ("%d"), as
// the utility library does; `target` is empty when the format cannot be applied.
void qor_cstring_format(Qor::CStringT<char>& target, const char* format, ...) __attribute__((format(printf, 2, 3)));
