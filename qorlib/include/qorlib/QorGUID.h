#pragma once

#include "qorlib/QorString.h"

namespace Qor {

// A new globally unique identifier, made when the object is: 128 random bits
// (version 4), written as 36 upper-case hexadecimal characters in the groups
// 8-4-4-4-12, which is also a safe file name.
class QorGUID {
public:
    QorGUID();

    CStringT<char> GetStr() const { return m_text; }

private:
    CStringT<char> m_text;
};

} // namespace Qor
