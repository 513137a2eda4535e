/*
 * Bridges a printf-style variadic call to the library's va_list formatter, which fills `target`.
 */
#include "core/QorCStringFormat.h"

#include <cstdarg>

#include "qorlib/QorStringConvert.h"

void qor_cstring_format(Qor::CStringT<char>& target, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Qor::_cstring_vfmt(target, format, args);
    va_end(args);
}
