#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VMMainWindowController;

// The sign-in window's controller.
//
// Not built yet: only what the module's core asks of it, doing nothing.
class VPLoginWindowController : public base::Object {
public:
    static std::shared_ptr<VPLoginWindowController> create();

    // Brings the pre-meeting windows back after a click on the dock icon.
    virtual void handleReopen(bool /*reopenActivity*/) { }
    // Results of signing in through Google and Facebook.
    virtual void sinkLoginGoogle(const std::string& /*result*/, uint32_t /*errorCode*/, const std::string& /*errorString*/) { }
    virtual void sinkLoginGoogleRefreshToken(const std::string& /*result*/, const std::string& /*refreshToken*/,
                                             int32_t /*errorCode*/, const std::string& /*errorString*/) { }
    virtual void sinkLoginFaceBook(const std::string& /*result*/, uint32_t /*expiresIn*/, int32_t /*errorCode*/,
                                   const std::string& /*errorString*/) { }
    virtual void showWebLoginRestrictedDomainAlert() { }
    virtual void showWebStartMeetingRestrictedDomainAlert() { }
    virtual void hideAllLoginWindows() { }
    // The signed-in main window's controller, or nil.
    virtual VMMainWindowController* mainWindowController() { return nullptr; }

protected:
    VPLoginWindowController() = default;
};
