#pragma once

#include "base/Object.h"

// The in-meeting alerts, one named method per alert, held by the central UI
// manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VPAlertManager : public base::Object {
public:
    virtual void showAllowTemporaryTalkAlert() { }
    virtual void closeAllowTemporaryTalkAlert() { }
    virtual void showLeaveBOAlert() { }

protected:
    VPAlertManager() = default;
};
