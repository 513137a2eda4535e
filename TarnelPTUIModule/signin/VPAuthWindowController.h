#pragma once

#include <memory>
#include <optional>
#include <string>

#include "signin/web/WebAuthWindowController.h"

// The Facebook authorisation window: the Facebook sign-in page inside the
// client. The address that carries the access token becomes the result
// "Noti_AuthSuccessful" {"type": "facebook", "logged", "accessToken",
// "facebookUserID"}; torn down before any result, it posts the cancellation.
class VPAuthWindowController : public WebAuthWindowController {
public:
    static constexpr const char* kType = "facebook";
    static constexpr const char* kCancelledText = "Login to Facebook was cancelled.";

    // Loads the window (invisible) and requests the sign-in page.
    static std::shared_ptr<VPAuthWindowController> create();

    virtual void showAuth();
    // Stops the page, lets go of the page view's delegates and closes the
    // page view and the window.
    virtual void cleanUp();

    // The "c_user" cookie the shared cookie storage holds for the Facebook
    // sign-in address (the last of them); none without one.
    std::optional<std::string> facebookUserIDFromCookie() const;
    bool needPostMessageBeforeClosed() const { return m_needPostMessageBeforeClosed; }

    void didFinishLoadForFrame(web::WebView& view, web::WebFrame& frame) override;
    void windowWillClose(ui::Window& window) override;

protected:
    VPAuthWindowController();
    void windowDidLoad() override;
    void resultPosted() override { m_needPostMessageBeforeClosed = false; }
    void userWillClose() override { m_needPostMessageBeforeClosed = false; }

private:
    void postTokenResult(const std::string& url);

    bool m_needPostMessageBeforeClosed { false };
};
