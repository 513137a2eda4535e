#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VMMainWindowController;
class VMSettingWindowController;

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
    // The settings window's controller, or nil.
    virtual VMSettingWindowController* settingWindowController() { return nullptr; }

    // Signing in: with the saved token, or by showing the sign-in (or
    // authorisation) window.
    virtual void performLoginAction() { }
    virtual void showLoginOrAuthWindow() { }
    virtual void showLoginWindow() { }
    virtual void onJoinMeeting() { }
    virtual void showJoinMeetingWindow() { }
    virtual void closeVersionUpdateWindow() { }
    virtual void closeAllLoginWindows() { }
    virtual void closeSettingForVideoTab() { }
    virtual bool isNewVersionAvailable() { return false; }
    // The update window, telling why the update is needed.
    virtual void showUpdateWindowWithInfo(const std::string& /*info*/) { }
    virtual void showTeleconfInfo() { }
    virtual void startQuittingPT() { }
    virtual void cleanBeforeShuttingDown() { }
    virtual void cleanUp() { }
    // Menu bar requests.
    virtual bool logged() { return false; }
    virtual void showWindow() { }
    virtual void showAboutDialog() { }
    virtual void openSettingWindow(int /*tab*/) { }
    virtual void showTellYourFirends() { }

protected:
    VPLoginWindowController() = default;
};
