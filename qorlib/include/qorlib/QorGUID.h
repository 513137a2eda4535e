#pragma once

#include <array>
#include <cstdint>

#include "qorlib/QorString.h"

namespace Qor {

// A globally unique identifier, made when the object is: 128 bits from the
// system's entropy source, marked as a random (version 4) identifier, so that
// names made from it (files, requests) do not collide across processes.
class QorGUID {
public:
    QorGUID();

    // The identifier as text: 32 upper-case hexadecimal digits in groups of
    // 8-4-4-4-12 joined by "-" ("0F8FAD5B-D9CB-469F-A165-70867728950E").
    CStringT<char> GetStr() const;

private:
    std::array<uint8_t, 16> m_bytes {};
};

} // namespace Qor
