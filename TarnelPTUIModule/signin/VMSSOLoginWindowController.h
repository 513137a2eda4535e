#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"
#include "web/WebDelegates.h"
#include "web/WebView.h"

class VMSSOLoginView;

// The single sign-on window: the user gives the company's SSO site, and the
// window opens its SAML sign-in page in its web view (or, with "Open in
// default browser", in the browser). A finished success or failure page of
// that site becomes "Noti_AuthSuccessful" for the sign-in controller, which
// then tears the window down. Closing it by hand quits the client.
class VMSSOLoginWindowController : public ui::WindowController,
                                   public ui::WindowDelegate,
                                   public web::WebFrameLoadDelegate,
                                   public web::WebPolicyDelegate,
                                   public web::WebUIDelegate {
public:
    static constexpr const char* kLoginInWebBrowserKey = "kLoginSSOInWebBrowser";
    static constexpr const char* kQueryVanityURLNotification = "Noti_OnQuerySSOVanityUrl";
    static constexpr const char* kClientLoginPath = "/saml/login?from=client";
    static constexpr const char* kDesktopLoginPath = "/saml/login?from=desktop";
    static constexpr int kNoMatchingDomain = 2014;
    static constexpr double kInputWidth = 550;
    static constexpr double kInputHeight = 200;
    static constexpr double kWebWidth = 440;
    static constexpr double kWebHeight = 400;

    // Loads the window and listens for vanity-address answers.
    static std::shared_ptr<VMSSOLoginWindowController> create();
    ~VMSSOLoginWindowController() override;

    // Shows the input form, centred, with the launcher address in the field.
    virtual void loginSSO();
    // Opens the SSO site's sign-in page in the web form; NO for an empty address.
    virtual bool loadSSOAuthorizePageWithURLString(const std::string& url);
    // Stops listening, stops the spinner, closes the web view and the window
    // (a close from code: the client goes on).
    virtual void cleanup();

    // Trims the address, turns every "http://" into "https://" and puts
    // "https://" in front when it does not begin so (no other check).
    static std::string makeSSODomain(std::string_view address);

    void onContinue();
    void onLoginFromWeb();

    bool windowShouldClose(ui::Window& window) override;

    void didFinishLoadForFrame(web::WebView& view, web::WebFrame& frame) override;
    void didFailProvisionalLoadWithError(web::WebView& view, const web::WebError& error, web::WebFrame& frame) override;
    void didFailLoadWithError(web::WebView& view, const web::WebError& error, web::WebFrame& frame) override;
    void decidePolicyForNewWindowAction(web::WebView& view, const web::WebNavigationAction& action,
                                        const web::URLRequest& request, const std::string& frameName,
                                        const std::shared_ptr<web::WebPolicyDecisionListener>& listener) override;

    // The failure page's query: the id after "error=" (as written) and the
    // decoded text after "errorMessage="; false when the address has no one
    // query (no "?", more than one, or an empty one).
    static bool parseURLInfo(const std::string& url, std::string* errorID, std::string* errMsg);

    bool inputEmailMode() const { return m_inputEmailMode; }
    // The site whose result pages count: the last SSO address loaded in the web form.
    const std::string& ssoSite() const { return m_ssoSite; }

    ui::TextFieldRef labelSSO() const { return m_labelSSO; }
    ui::TextFieldRef ssoURL() const { return m_ssoURL; }
    ui::TextFieldRef labelCompanyDomain() const { return m_labelCompanyDomain; }
    ui::ButtonRef buttonContinue() const { return m_buttonContinue; }
    ui::ButtonRef loginFromWeb() const { return m_loginFromWeb; }
    const std::shared_ptr<web::WebView>& webView() const { return m_webView; }
    ui::ProgressIndicatorRef loadingAnimation() const { return m_loadingAnimation; }
    ui::TextFieldRef labelErrorMessage() const { return m_labelErrorMessage; }
    ui::TextFieldRef email() const { return m_email; }
    ui::ButtonRef buttonBack() const { return m_buttonBack; }
    ui::ButtonRef buttonDontKnowDomain() const { return m_buttonDontKnowDomain; }
    std::shared_ptr<VMSSOLoginView> contentView() const { return m_contentView; }

protected:
    VMSSOLoginWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void init();
    void initLocalStrings();
    void adjustWindowInfo();
    void adjustWindowRect();
    void switchToUrlInputUI();
    void updateUIItemsWithUIMode(bool emailMode);
    void switchToWebKitUI();
    void setWindowSizeKeepingOrigin(double width, double height);
    void initWebViewWithURL(const std::string& url);
    void openSignInPage(const std::string& site);
    void startLoadingAnimation();
    void stopLoadingAnimation();
    void webViewFitsContent();
    void postResultForPage(const std::string& url);
    void postErrorNotification(const std::string& text);
    void onQuerySSOVanityURLNotification(const base::Notification& notification);
    void showVanityError(int result);
    static bool openInBrowser(const std::string& url);

    ui::TextFieldRef m_labelSSO;
    ui::TextFieldRef m_ssoURL;
    ui::TextFieldRef m_labelCompanyDomain;
    ui::ButtonRef m_buttonContinue;
    ui::ButtonRef m_loginFromWeb;
    std::shared_ptr<web::WebView> m_webView;
    ui::ProgressIndicatorRef m_loadingAnimation;
    ui::TextFieldRef m_labelErrorMessage;
    ui::TextFieldRef m_email;
    ui::ButtonRef m_buttonBack;
    ui::ButtonRef m_buttonDontKnowDomain;
    std::shared_ptr<VMSSOLoginView> m_contentView;
    bool m_inputEmailMode { false };
    std::string m_ssoSite;
    base::Subscriptions m_subscriptions;
};
