#pragma once

#include "base/Object.h"
#include "business/Forward.h"

// Asks the user whether to trust a server certificate.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMSecurityMgr : public base::Object {
public:
    // The question that can be answered only by refusing (policy forbids
    // trusting unknown certificates).
    virtual void showSecurityCertBlockAlertWithWithEvent(VelaCertItem_s* /*item*/) { }
    virtual void showSecurityCertAlertWithEvent(VelaCertItem_s* /*item*/) { }
    // The user's answer to the certificate question.
    virtual void onTrust() { }
    virtual void onNotTrust() { }

protected:
    VMSecurityMgr() = default;
};
