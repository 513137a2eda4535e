#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

namespace Qor {

// The application context: the user's preferences, kept by key within named
// sections, shared by the modules and the business layer of the process.
// Integers and booleans are kept as signed 32-bit numbers (a boolean is 1 or 0
// by convention; the store keeps whatever number it is given). Raw items live
// outside every section. Reads answer non-zero on success and leave the output
// untouched otherwise; writes answer non-zero once the value is on disk. An
// empty key is never found and never written.
// Virtual operations in slot order; the reserved slots answer 0.
class IQorAppContext {
public:
    using QorString = CStringT<char>;

    virtual ~IQorAppContext() = default;                                                              // 0, 1
    virtual int AppContextReserved2() { return 0; }                                                    // 2
    // An integer item reads as its decimal text.
    virtual int ReadString(const QorString& key, QorString& value, const QorString& section) = 0;      // 3
    virtual int WriteString(const QorString& key, const QorString& value, const QorString& section) = 0; // 4
    // A text item reads when it is a decimal number in range.
    virtual int ReadInt(const QorString& key, int32_t& value, const QorString& section) = 0;           // 5
    virtual int ReadBool(const QorString& key, int32_t& value, const QorString& section) = 0;          // 6
    virtual int AppContextReserved7() { return 0; }                                                    // 7
    virtual int WriteInt(const QorString& key, const int32_t& value, const QorString& section) = 0;    // 8
    virtual int WriteBool(const QorString& key, const int32_t& value, const QorString& section) = 0;   // 9
    virtual int AppContextReserved10() { return 0; }                                                   // 10
    virtual int AppContextReserved11() { return 0; }                                                   // 11
    virtual int AppContextReserved12() { return 0; }                                                   // 12
    virtual int ReadRawItem(const QorString& key, QorString& value) = 0;                               // 13
    virtual int AppContextReserved14() { return 0; }                                                   // 14
    virtual int AppContextReserved15() { return 0; }                                                   // 15
    // 1 when the item exists, else 0.
    virtual int ItemExists(const QorString& key, const QorString& section) = 0;                        // 16
    virtual int WriteRawItem(const QorString& key, const QorString& value) = 0;                        // 17
    // Non-zero when the item is gone afterwards (also when it never existed).
    virtual int RemoveItem(const QorString& key, const QorString& section) = 0;                        // 18
};

} // namespace Qor
