/*
 * Signs the user in through Facebook's web page and reads the outcome from the address of each
 * finished page. An access token leads to postTokenResult(), an error or the home page to a
 * failure, and other pages are shown in place of the login window. A success needs both the token
 * and the user's ID from a cookie. Closing the window while m_needPostMessageBeforeClosed is set
 * posts a cancellation instead.
 */
#include "signin/VPAuthWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "signin/web/WebSignInPages.h"
#include "signin/web/WebSignInResults.h"
#include "ui/Window.h"
#include "web/CookieStore.h"
#include "web/URL.h"
#include "web/WebFrame.h"

namespace {

constexpr std::string_view kTokenMarker = "#access_token=";
constexpr const char* kUserIDCookie = "c_user";

std::optional<std::string> facebookLoginURL()
{
    VPFBAuthHelperAdapter* helper = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance();
    return helper ? helper->generateFBLoginURL() : std::nullopt;
}

} // namespace

VPAuthWindowController::VPAuthWindowController()
    : WebAuthWindowController(kType, "Facebook")
{
}

std::shared_ptr<VPAuthWindowController> VPAuthWindowController::create()
{
    std::shared_ptr<VPAuthWindowController> controller(new VPAuthWindowController());
    controller->setInTerminateProcess(false);
    // Loading the window also runs windowDidLoad(), which starts the sign-in page, so the flag
    // above is set beforehand.
    controller->window();
    return controller;
}

void VPAuthWindowController::windowDidLoad()
{
    // Set before the page is requested, so that a close during loading already counts as a
    // cancellation.
    m_needPostMessageBeforeClosed = true;
    loadSignInPage(facebookLoginURL());
}

void VPAuthWindowController::showAuth() { showWindow(); }

void VPAuthWindowController::didFinishLoadForFrame(web::WebView&, web::WebFrame& frame)
{
    const std::string url = frame.request().url;
    // Tested first: an address that holds both the token marker and "error=" goes to
    // postTokenResult().
    if (url.find(kTokenMarker) != std::string::npos)
        postTokenResult(url);
    else if (url.find("error=") != std::string::npos || url.find("home.php") != std::string::npos)
        postNotification(web_sign_in::authResult(false, kType));
    else
        showInPlaceOfLoginWindow();
}

// The token counts only on a page of the Facebook sign-in site: a page
// elsewhere that carries one in its address gets the failure.
void VPAuthWindowController::postTokenResult(const std::string& url)
{
    const std::optional<std::string> loginURL = facebookLoginURL();
    const bool onSite = loginURL && web_sign_in::isPageOfSite(url, *loginURL);
    // Off the site neither the token nor the cookie is looked at; both stay empty and the check
    // below turns that into a failure.
    const std::string token = onSite ? web_sign_in::facebookTokenInAddress(url).value_or(std::string()) : std::string();
    const std::optional<std::string> userID = onSite ? facebookUserIDFromCookie() : std::nullopt;
    if (token.empty() || !userID) {
        postNotification(web_sign_in::authResult(false, kType));
        return;
    }
    base::Dictionary result = web_sign_in::authResult(true, kType);
    result.set("facebookUserID", base::Value(*userID));
    result.set("accessToken", base::Value(token));
    postNotification(std::move(result));
}

std::optional<std::string> VPAuthWindowController::facebookUserIDFromCookie() const
{
    // Without a login address there is no site whose cookies could be asked for, so no ID is
    // found.
    const std::optional<std::string> loginURL = facebookLoginURL();
    if (!loginURL)
        return std::nullopt;
    std::optional<std::string> value;
    for (const web::HTTPCookie& cookie : web::CookieStore::sharedCookieStorage()->cookiesForURL(web::URL::parse(*loginURL)))
        if (cookie.name == kUserIDCookie)
            value = cookie.value;
    return value;
}

// A close from code before any result tells the sign-in controller the
// sign-in was cancelled.
void VPAuthWindowController::windowWillClose(ui::Window&)
{
    if (m_needPostMessageBeforeClosed)
        postErrorNotification(VPBundleHelper::localizedString(kCancelledText));
}

void VPAuthWindowController::cleanUp()
{
    if (!isWindowLoaded())
        return;
    const auto& view = webView();
    // Loading stops and the delegates are removed before the view closes, so that no late page
    // callback reaches the controller during the teardown.
    view->mainFrame()->stopLoading();
    view->setDownloadDelegate(nullptr);
    view->setFrameLoadDelegate(nullptr);
    view->setPolicyDelegate(nullptr);
    view->setResourceLoadDelegate(nullptr);
    view->setUIDelegate(nullptr);
    view->close();
    window()->close();
}
