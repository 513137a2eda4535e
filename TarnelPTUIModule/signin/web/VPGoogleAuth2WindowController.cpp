/*
 * Signs the user in through Google's web page and takes the authorization code from the content of
 * the approval page, not from its address. Each finished page is fitted to the window and then
 * sorted: the no-script page posts an error, the approval page posts the result, and others are
 * shown in place of the login window. A redirect towards the approval page already closes this
 * window and brings the login window back.
 */
#include "signin/VPGoogleAuth2WindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "signin/VPLoginWindowController.h"
#include "signin/web/VPSignInSites.h"
#include "signin/web/WebSignInPages.h"
#include "signin/web/WebSignInResults.h"
#include "ui/Window.h"
#include "web/WebFrame.h"

namespace {


} // namespace

VPGoogleAuth2WindowController::VPGoogleAuth2WindowController()
    : WebAuthWindowController(kType, "Google")
{
}

std::shared_ptr<VPGoogleAuth2WindowController> VPGoogleAuth2WindowController::create()
{
    std::shared_ptr<VPGoogleAuth2WindowController> controller(new VPGoogleAuth2WindowController());
    controller->setInTerminateProcess(false);
    controller->window();
    return controller;
}

void VPGoogleAuth2WindowController::windowDidLoad()
{
    VPFBAuthHelperAdapter* helper = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance();
    // Without the helper an empty optional is passed on, so loadSignInPage() has to cope with a
    // missing address.
    loadSignInPage(helper ? helper->generateGoogleLoginURL() : std::nullopt);
}

void VPGoogleAuth2WindowController::showAuth() { showWindow(); }

std::string VPGoogleAuth2WindowController::approvalPrefix()
{
    return VPSignInSites::shared()->identityProviderAddress() + kApprovalPath;
}

std::string VPGoogleAuth2WindowController::noScriptAddress()
{
    return VPSignInSites::shared()->identityProviderAddress() + kNoScriptPath;
}

// Only an address that begins with the provider's approval address is the
// approval page: one that merely mentions it (in its query, say) lies elsewhere.
void VPGoogleAuth2WindowController::willPerformClientRedirectToURL(web::WebView&, const std::string& url, double,
                                                                   web::WebFrame&)
{
    if (!url.starts_with(approvalPrefix()))
        return;
    // Only the windows change places here. The result is posted by didFinishLoadForFrame(), once
    // the approval page has loaded and its content can be read.
    window()->close();
    if (VPLoginWindowController* login = loginWindowController())
        login->showWindow();
}

void VPGoogleAuth2WindowController::didFinishLoadForFrame(web::WebView&, web::WebFrame& frame)
{
    webViewFitsContent();
    const std::string url = frame.request().url;
    // Compared as a whole, unlike the approval address, which is matched as a prefix because more
    // text may follow it.
    if (url == noScriptAddress()) {
        postErrorNotification(VPBundleHelper::localizedString(kNoScriptText));
        return;
    }
    if (!url.starts_with(approvalPrefix())) {
        showInPlaceOfLoginWindow();
        return;
    }
    postApprovalResult(frame);
}

void VPGoogleAuth2WindowController::postApprovalResult(const web::WebFrame& frame)
{
    // An approval page in which no code is found counts as a failed sign-in.
    const std::optional<std::string> code = retrieveTokenFromHtml(frame.data());
    if (!code) {
        postNotification(web_sign_in::authResult(false, kType));
        return;
    }
    base::Dictionary result = web_sign_in::authResult(true, kType);
    result.set("googleCode", base::Value(*code));
    postNotification(std::move(result));
}

std::optional<std::string> VPGoogleAuth2WindowController::retrieveTokenFromHtml(std::string_view html)
{
    return web_sign_in::googleCodeInPage(html);
}

void VPGoogleAuth2WindowController::webViewFitsContent()
{
    const ui::Size size = webView()->mainFrame()->documentSize();
    // A page without width or height has nothing to fit, so the window keeps its frame.
    if (size.width == 0 || size.height == 0 || window()->frame().size == size)
        return;
    const ui::Point origin = web_sign_in::centredOnMainScreen(size);
    // The frame includes the title bar, so its allowance is added to the page's height. The origin
    // is computed from the page's size alone.
    window()->setFrame(ui::Rect(origin, ui::Size { size.width, size.height + kTitleBarAllowance }), true);
}

void VPGoogleAuth2WindowController::cleanUp()
{
    // Asking for the web view or window of a controller that never loaded them would be pointless,
    // so the teardown ends here.
    if (!isWindowLoaded())
        return;
    webView()->close();
    window()->close();
}
