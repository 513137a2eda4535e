#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The business layer's requests to the web service that the modules make
// themselves. Implemented by the business layer; never deleted through this
// interface.
class IVelaWebService {
public:
    using QorString = Qor::CStringT<char>;

    // Asks for the newest version of an add-on package (4: the phone's SIP
    // package); fills in the request's id, which the answer on the sink's
    // add-on update slot carries. NO when the request could not be made.
    virtual bool CheckPackageUpdate(int32_t packageCode, QorString& requestId) = 0; // 0

protected:
    IVelaWebService() = default;
    IVelaWebService(const IVelaWebService&) = default;
    IVelaWebService& operator=(const IVelaWebService&) = default;
    ~IVelaWebService() = default;
};
