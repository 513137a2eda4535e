#pragma once

#include "qorlib/QorString.h"

namespace Qor {

// A file path held as the library's string.
class CFileName : public CStringT<char> {
public:
    using CStringT<char>::CStringT;
    CFileName() = default;

    // The folder under which the library and its users keep their log files:
    // <user data folder>/logs. It is named, not created.
    static CFileName GetLogParentPath();
};

} // namespace Qor
