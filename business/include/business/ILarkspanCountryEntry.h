#pragma once

#include "qorlib/QorString.h"

// One country of the Larkspan partner edition: its ISO code and its dial
// code. Implemented by the business layer; never deleted through this
// interface.
class ILarkspanCountryEntry {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetCountryCode() = 0;                  // 0
    virtual const QorString& GetDialCode() = 0;                     // 1

protected:
    ILarkspanCountryEntry() = default;
    ILarkspanCountryEntry(const ILarkspanCountryEntry&) = default;
    ILarkspanCountryEntry& operator=(const ILarkspanCountryEntry&) = default;
    ~ILarkspanCountryEntry() = default;
};
