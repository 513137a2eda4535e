#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

namespace Qor {

// The application property data: launch properties and the general settings
// of the process, kept by key within named sections. Same rules as the
// application context (IQorAppContext.h). The trailing argument of every
// operation is reserved; callers pass 0.
// Virtual operations in slot order; the reserved slots answer 0.
class IVelaAppPropData {
public:
    using QorString = CStringT<char>;

    virtual ~IVelaAppPropData() = default;                                                                       // 0, 1
    virtual int PropDataReserved2() { return 0; }                                                                // 2
    virtual int PropDataReserved3() { return 0; }                                                                // 3
    virtual int ReadInt(const QorString& key, int32_t& value, const QorString& section, int reserved) = 0;        // 4
    virtual int ReadBool(const QorString& key, int32_t& value, const QorString& section, int reserved) = 0;       // 5
    virtual int PropDataReserved6() { return 0; }                                                                // 6
    virtual int WriteInt(const QorString& key, const int32_t& value, const QorString& section, int reserved) = 0; // 7
    virtual int WriteBool(const QorString& key, const int32_t& value, const QorString& section, int reserved) = 0; // 8
    virtual int PropDataReserved9() { return 0; }                                                                // 9
    virtual int PropDataReserved10() { return 0; }                                                               // 10
    virtual int ReadString(const QorString& key, QorString& value, const QorString& section, int reserved) = 0;   // 11
    virtual int WriteString(const QorString& key, const QorString& value, const QorString& section, int reserved) = 0; // 12
    virtual int ItemExists(const QorString& key, const QorString& section, int reserved) = 0;                     // 13
    virtual int RemoveItem(const QorString& key, const QorString& section, int reserved) = 0;                     // 14
};

} // namespace Qor
