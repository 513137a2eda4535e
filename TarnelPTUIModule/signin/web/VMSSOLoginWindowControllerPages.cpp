/*
 * Turns what happens in the web view into sign-in results. initWebViewWithURL() records the origin
 * of the site before loading it, and postResultForPage() later measures each finished page against
 * that origin. Success, failure and load errors leave the same way, as a dictionary passed to
 * postAuthResult(). Answers to vanity-address queries come in by notification and lead to the web
 * view, the default browser or an error on the address form.
 */
#include "signin/VMSSOLoginWindowController.h"

#include "VCommonUI/StringExtensions.h"
#include "base/Strings.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "signin/web/WebSignInPages.h"
#include "signin/web/WebSignInResults.h"
#include "signin/login/SignInHelpers.h"
#include "ui/OutsideAddress.h"
#include "ui/Window.h"
#include "web/WebFrame.h"

// The SSO window's pages: what it loads, which finished pages are results,
// load failures, links for new windows and the vanity-address answers.
namespace {

using signin_helpers::localized;

constexpr const char* kSSOType = "sso";
constexpr const char* kSecureScheme = "https://";
constexpr std::string_view kPlainScheme = "http://";
constexpr const char* kSuccessMarker = "/saml/client_success?token=";
constexpr const char* kFailureMarker = "/saml/client_failure?error=";
constexpr std::string_view kTokenKey = "token=";
constexpr const char* kNoTokenText = "Cannot get your favorite information, Please check your network connection.";

// Every "http://", in any case, becomes "https://".
std::string secureSchemes(std::string_view text)
{
    // The search runs on a lowercase copy while the pieces are cut from the original, so the rest
    // of the text keeps its case. Lowercasing ASCII leaves the length unchanged, so offsets fit
    // both strings.
    const std::string lower = base::asciiLowercase(text);
    std::string result;
    size_t at = 0;
    for (;;) {
        const size_t found = lower.find(kPlainScheme, at);
        result.append(text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
        if (found == std::string_view::npos)
            return result;
        result.append(kSecureScheme);
        at = found + kPlainScheme.size();
    }
}

} // namespace

std::string VMSSOLoginWindowController::makeSSODomain(std::string_view address)
{
    // Trimming comes first so that the prefix test below sees the scheme at the very start.
    std::string result = secureSchemes(StringExtensions::trimWhitespaceAndNewline(std::string(address)));
    if (!base::hasPrefixCaseInsensitive(result, kSecureScheme))
        result.insert(0, kSecureScheme);
    return result;
}

void VMSSOLoginWindowController::initWebViewWithURL(const std::string& url)
{
    m_ssoSite = web_sign_in::originOf(url);
    web_sign_in::loadPage(*m_webView, url);
}

bool VMSSOLoginWindowController::openInBrowser(const std::string& url)
{
    return ui::openOutsideAddress(url, ui::OutsideAddressKinds::WebPages, "sso");
}

void VMSSOLoginWindowController::didFinishLoadForFrame(web::WebView&, web::WebFrame& frame)
{
    // The window is fitted to any finished page, whether or not its address turns out to be a
    // result.
    webViewFitsContent();
    postResultForPage(frame.request().url);
}

// The window takes the page's size, centred; an empty page keeps the spinner turning.
void VMSSOLoginWindowController::webViewFitsContent()
{
    const ui::Size size = m_webView->mainFrame()->documentSize();
    if (size.width == 0 || size.height == 0)
        return;
    if (window()->frame().size != size)
        window()->setFrame(ui::Rect(web_sign_in::centredOnMainScreen(size), size), true);
    // Reached even when the window already had the right size, because the spinner has to give way
    // in that case too.
    stopLoadingAnimation();
}

// Only pages of the SSO site that was loaded count: a page elsewhere (another
// site the sign-in passed through, or one a link led to) could otherwise hand
// the client a token or an error text of its own.
void VMSSOLoginWindowController::postResultForPage(const std::string& url)
{
    if (!web_sign_in::isPageOfSite(url, m_ssoSite))
        return;
    if (url.find(kSuccessMarker) != std::string::npos) {
        // Takes everything behind the first "token=" up to the end of the address:
        // "/saml/client_success?token=abc" gives "abc".
        const std::string token = url.substr(url.find(kTokenKey) + kTokenKey.size());
        // A success page without a token is reported as a failure, so receivers never get a
        // success with an empty ssoToken from here.
        if (token.empty()) {
            postErrorNotification(localized(kNoTokenText));
            return;
        }
        base::Dictionary result = web_sign_in::authResult(true, kSSOType);
        result.set("ssoToken", base::Value(token));
        web_sign_in::postAuthResult(std::move(result));
        return;
    }
    std::string errorID;
    std::string message;
    // Pages with neither marker are ordinary steps of the sign-in and post nothing; so does a
    // failure address that cannot be parsed.
    if (url.find(kFailureMarker) == std::string::npos || !parseURLInfo(url, &errorID, &message))
        return;
    base::Dictionary result = web_sign_in::authResult(false, kSSOType);
    // Empty parts are left out of the dictionary, so a receiver must expect either key to be
    // absent.
    if (!errorID.empty())
        result.set("err_id", base::Value(errorID));
    if (!message.empty())
        result.set("error", base::Value(message));
    web_sign_in::postAuthResult(std::move(result));
}

bool VMSSOLoginWindowController::parseURLInfo(const std::string& url, std::string* errorID, std::string* errMsg)
{
    return web_sign_in::ssoFailureInAddress(url, errorID, errMsg);
}

// Covers failures before any content of the page has arrived; didFailLoadWithError() covers those
// after. Both drop errors that isReportedFailure() rejects.
void VMSSOLoginWindowController::didFailProvisionalLoadWithError(web::WebView&, const web::WebError& error, web::WebFrame&)
{
    if (web_sign_in::isReportedFailure(error))
        postErrorNotification(error.localizedDescription);
}

void VMSSOLoginWindowController::didFailLoadWithError(web::WebView&, const web::WebError& error, web::WebFrame&)
{
    if (web_sign_in::isReportedFailure(error))
        postErrorNotification(error.localizedDescription);
}

void VMSSOLoginWindowController::postErrorNotification(const std::string& text)
{
    base::Dictionary result = web_sign_in::authResult(false, kSSOType);
    result.set("error", base::Value(text));
    web_sign_in::postAuthResult(std::move(result));
}

void VMSSOLoginWindowController::decidePolicyForNewWindowAction(web::WebView&, const web::WebNavigationAction& action,
                                                                const web::URLRequest& request, const std::string&,
                                                                const std::shared_ptr<web::WebPolicyDecisionListener>& listener)
{
    web_sign_in::decideNewWindow(action, request, *listener);
}

// The business layer's answer to a vanity-address query ("result" 0: found).
void VMSSOLoginWindowController::onQuerySSOVanityURLNotification(const base::Notification& notification)
{
    // A notification without user info is treated as an empty dictionary and so ends at the
    // missing "result" below.
    const base::Dictionary info = notification.userInfo().value_or(base::Dictionary {});
    const base::Value* result = info.find("result");
    if (!result)
        return;
    if (result->intValue() != 0) {
        showVanityError(result->intValue());
        return;
    }
    const base::Value* found = info.find("ssoURL");
    if (!found || found->stringValue().empty())
        return;
    const std::string site = makeSSODomain(found->stringValue());
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->setSSOURL(site);
    // The checkbox is read when the answer arrives, not when the query was made, so a change in
    // between takes effect.
    if (m_loginFromWeb->state() != ui::ControlState::On) {
        initWebViewWithURL(site + kClientLoginPath);
        return;
    }
    // The order matters: stopping the spinner reveals the web view, and switching to the address
    // form hides it again. The other way round the web view would end up over the form.
    stopLoadingAnimation();
    switchToUrlInputUI();
    openInBrowser(site + kDesktopLoginPath);
}

void VMSSOLoginWindowController::showVanityError(int result)
{
    stopLoadingAnimation();
    switchToUrlInputUI();
    m_labelErrorMessage->setStringValue(
        localized(result == kNoMatchingDomain ? "No matching domain found" : "Network error, please try later"));
    // Has to come last, because switchToUrlInputUI() hides this label.
    m_labelErrorMessage->setHidden(false);
}
