#pragma once

#include <string>

#include "base/Object.h"

// The pre-meeting privacy-consent window.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VPGDPRConfirmDlg : public base::Object {
public:
    // The in-meeting module's own consent window answered that it is open.
    virtual bool meetingGDPRlgHasOpened() { return false; }
    virtual void setGDPRStringValue(const std::string& /*termsURL*/, const std::string& /*privacyURL*/) { }
    virtual void center() { }
    virtual void makeKeyAndOrderFront() { }

protected:
    VPGDPRConfirmDlg() = default;
};
