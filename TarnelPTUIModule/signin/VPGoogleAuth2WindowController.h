#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "signin/web/WebAuthWindowController.h"

// The Google authorisation window: the identity provider's OAuth pages inside
// the client, the window sized to each page. The approval page's title
// carries the authorisation code, posted as "Noti_AuthSuccessful"
// {"type": "google", "logged", "googleCode"}.
class VPGoogleAuth2WindowController : public WebAuthWindowController {
public:
    static constexpr const char* kType = "google";
    static constexpr const char* kApprovalPath = "/o/oauth2/approval?";
    static constexpr const char* kNoScriptPath = "/o/noscript";
    static constexpr const char* kNoScriptText = "Please check your network connection. Then click Retry to re-connect.";
    static constexpr double kTitleBarAllowance = 30;

    // Loads the window (invisible) and requests the sign-in page.
    static std::shared_ptr<VPGoogleAuth2WindowController> create();

    virtual void showAuth();
    // Closes the page view, then the window.
    virtual void cleanUp();

    // The code of a page whose title begins "Success code=": the text up to
    // the "</title>" that follows; none without the marker or that end.
    static std::optional<std::string> retrieveTokenFromHtml(std::string_view html);
    // The provider's approval page (an address that begins with it) and no-script page.
    static std::string approvalPrefix();
    static std::string noScriptAddress();
    // Sizes the window to the page, centred on the main screen, 30 points
    // higher for the title bar; an empty page or an unchanged size leaves it.
    void webViewFitsContent();

    void didFinishLoadForFrame(web::WebView& view, web::WebFrame& frame) override;
    void willPerformClientRedirectToURL(web::WebView& view, const std::string& url, double delay, web::WebFrame& frame) override;

protected:
    VPGoogleAuth2WindowController();
    void windowDidLoad() override;

private:
    void postApprovalResult(const web::WebFrame& frame);
};
