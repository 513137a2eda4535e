/*
 * Takes the user from an SSO address to the site's sign-in page, in one window that switches
 * between an address form and a web view. loginSSO() opens the form, while
 * loadSSOAuthorizePageWithURLString() goes straight to the web view. From the form, onContinue()
 * sends the user to the web view or the default browser, as the checkbox says. Either way the
 * address first goes through makeSSODomain() and is stored with setSSOURL(). While a page loads
 * the spinner stands in for the web view, whose hidden state records that.
 */
#include "signin/VMSSOLoginWindowController.h"

#include "base/UserDefaults.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "signin/web/VMSSOLoginView.h"
#include "signin/web/VPSignInSites.h"
#include "signin/web/WebSignInPages.h"
#include "signin/login/SignInHelpers.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Window.h"
#include "web/URL.h"

// The SSO window's two forms, the controls and their actions. The pages and
// the answers from outside are in VMSSOLoginWindowControllerPages.cpp.
namespace {

using signin_helpers::localized;

// The suffix beside the field: the key is the service's web domain with a leading dot.
std::string companyDomainSuffix()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::optional<std::string> domain = util ? util->getProductDomain() : std::nullopt;
    const std::string host = domain ? web::URL::parse(*domain).host : std::string();
    // A missing helper, domain or host ends in an empty suffix, not in a lone dot. A host of a.b
    // is looked up under the key ".a.b".
    return host.empty() ? std::string() : localized("." + host);
}

} // namespace

std::shared_ptr<VMSSOLoginWindowController> VMSSOLoginWindowController::create()
{
    std::shared_ptr<VMSSOLoginWindowController> controller(new VMSSOLoginWindowController());
    // Setup is kept out of the constructor because loading the window needs a shared_ptr that
    // already owns the controller: loadWindow() passes self() on as a delegate.
    controller->init();
    return controller;
}

// The subscription's callback holds a bare this pointer, so it must be cancelled before the object
// is gone; a notification arriving later would call into freed memory.
VMSSOLoginWindowController::~VMSSOLoginWindowController() { m_subscriptions.cancelAll(); }

void VMSSOLoginWindowController::init()
{
    // The window is loaded before the subscription starts, because the notification handler uses
    // the checkbox and other controls without checking that they exist.
    window();
    m_inputEmailMode = false;
    m_subscriptions.observe(kQueryVanityURLNotification, nullptr,
                            [this](const base::Notification& notification) { onQuerySSOVanityURLNotification(notification); });
}

void VMSSOLoginWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kInputWidth, kInputHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable);
    m_contentView = VMSSOLoginView::create(ui::Rect(0, 0, kInputWidth, kInputHeight));
    window->setContentView(m_contentView);
    m_labelSSO = ui::TextField::labelWithString({});
    m_labelSSO->setFrame(ui::Rect(20, 110, 90, 22));
    m_ssoURL = ui::TextField::textFieldWithString({});
    m_ssoURL->setFrame(ui::Rect(115, 108, 250, 24));
    m_labelCompanyDomain = ui::TextField::labelWithString({});
    m_labelCompanyDomain->setFrame(ui::Rect(370, 110, 160, 22));
    m_email = ui::TextField::textFieldWithString({});
    // Shares its origin, 115 by 108, with the address field. updateUIItemsWithUIMode() shows one
    // of the two and hides the other, so they don't overlap on screen.
    m_email->setFrame(ui::Rect(115, 108, 300, 24));
    m_buttonDontKnowDomain = ui::Button::buttonWithTitle({});
    m_buttonDontKnowDomain->setBordered(false);
    m_buttonDontKnowDomain->setFrame(ui::Rect(115, 78, 250, 20));
    m_loginFromWeb = ui::Button::checkboxWithTitle({});
    m_loginFromWeb->setFrame(ui::Rect(115, 50, 220, 20));
    m_labelErrorMessage = ui::TextField::labelWithString({});
    m_labelErrorMessage->setTextColor(ui::Color::redColor());
    // The checkbox is created at this same origin. updateUIItemsWithUIMode() moves it up, which
    // leaves this line free for the error text.
    m_labelErrorMessage->setFrame(ui::Rect(115, 50, 415, 20));
    m_buttonBack = ui::Button::buttonWithTitle({});
    m_buttonBack->setFrame(ui::Rect(20, 12, 90, 32));
    m_buttonContinue = ui::Button::buttonWithTitle({});
    m_buttonContinue->setFrame(ui::Rect(440, 12, 90, 32));
    m_webView = web::WebView::create(ui::Rect(0, 0, kWebWidth, kWebHeight));
    m_loadingAnimation = ui::ProgressIndicator::create(ui::Rect(204, 184, 32, 32));
    m_loadingAnimation->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_loadingAnimation->setDisplayedWhenStopped(false);
    m_loadingAnimation->setHidden(true);
    for (const ui::ViewRef& view :
         { ui::ViewRef(m_labelSSO), ui::ViewRef(m_ssoURL), ui::ViewRef(m_labelCompanyDomain), ui::ViewRef(m_email),
           ui::ViewRef(m_buttonDontKnowDomain), ui::ViewRef(m_loginFromWeb), ui::ViewRef(m_labelErrorMessage),
           ui::ViewRef(m_buttonBack), ui::ViewRef(m_buttonContinue), ui::ViewRef(m_webView), ui::ViewRef(m_loadingAnimation) })
        m_contentView->addSubview(view);
    setWindow(window);
    auto me = self<VMSSOLoginWindowController>();
    // The controller is the window's delegate as well as the web view's load, policy and UI
    // delegate, so closing, finished pages, failures and new-window requests all arrive at this
    // object.
    window->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(me));
    m_webView->setFrameLoadDelegate(std::static_pointer_cast<web::WebFrameLoadDelegate>(me));
    m_webView->setPolicyDelegate(std::static_pointer_cast<web::WebPolicyDelegate>(me));
    m_webView->setUIDelegate(std::static_pointer_cast<web::WebUIDelegate>(me));
    ui::bindAction(m_buttonContinue, me, &VMSSOLoginWindowController::onContinue, "onContinue:");
    ui::bindAction(m_loginFromWeb, me, &VMSSOLoginWindowController::onLoginFromWeb, "onLoginFromWeb:");
}

// What the window's description sets up once it is loaded.
void VMSSOLoginWindowController::windowDidLoad()
{
    // Restores the choice that onLoginFromWeb() saved, so the checkbox comes up as the user last
    // left it.
    const bool inBrowser = base::UserDefaults::standardUserDefaults()->boolForKey(kLoginInWebBrowserKey);
    m_loginFromWeb->setState(inBrowser ? ui::ControlState::On : ui::ControlState::Off);
    initLocalStrings();
    m_inputEmailMode = false;
    updateUIItemsWithUIMode(false);
    adjustWindowInfo();
    m_contentView->setIsWebkitView(false);
}

void VMSSOLoginWindowController::initLocalStrings()
{
    m_buttonContinue->setTitle(localized("Continue"));
    m_ssoURL->setPlaceholderString(localized("company domain"));
    m_loginFromWeb->setTitle(localized("Open in default browser"));
    m_labelCompanyDomain->setStringValue(companyDomainSuffix());
    m_email->setPlaceholderString(localized("Enter your work email"));
    m_buttonBack->setTitle(localized("Back"));
    m_buttonDontKnowDomain->setTitle(localized("I don't know the company domain"));
}

void VMSSOLoginWindowController::adjustWindowInfo()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        window()->setLevel(util->getPopUpWindowLevel());
    window()->setReleasedWhenClosed(true);
    adjustWindowRect();
}

// Changes the origin only; the size stays as the current form set it.
void VMSSOLoginWindowController::adjustWindowRect()
{
    ui::Rect frame = window()->frame();
    frame.origin = web_sign_in::centredOnMainScreen(frame.size);
    window()->setFrame(frame, true);
}

// Does not centre the window: a caller that wants it in the middle of the screen has to move it
// separately, as adjustWindowRect() does.
void VMSSOLoginWindowController::setWindowSizeKeepingOrigin(double width, double height)
{
    window()->setFrame(ui::Rect(window()->frame().origin, ui::Size { width, height }), true);
}

// Returns to the address form from either state. It hides the web view but leaves the spinner
// alone, so a caller that may have a page loading has to call stopLoadingAnimation() first.
void VMSSOLoginWindowController::switchToUrlInputUI()
{
    setWindowSizeKeepingOrigin(kInputWidth, kInputHeight);
    window()->setTitle(localized("Login SSO"));
    for (const ui::ViewRef& shown :
         { ui::ViewRef(m_labelSSO), ui::ViewRef(m_ssoURL), ui::ViewRef(m_buttonContinue), ui::ViewRef(m_loginFromWeb) })
        shown->setHidden(false);
    for (const ui::ViewRef& hidden : { ui::ViewRef(m_webView), ui::ViewRef(m_buttonBack),
                                       ui::ViewRef(m_buttonDontKnowDomain), ui::ViewRef(m_labelCompanyDomain) })
        hidden->setHidden(true);
    updateUIItemsWithUIMode(false);
    m_contentView->setIsWebkitView(false);
    // Overwrites whatever was in the field, so text typed earlier is lost each time the form is
    // entered.
    m_ssoURL->setStringValue(VPSignInSites::shared()->launcherAddress());
}

// The address form (NO) or the e-mail form (YES, which this window never enters).
void VMSSOLoginWindowController::updateUIItemsWithUIMode(bool emailMode)
{
    m_inputEmailMode = emailMode;
    m_labelSSO->setStringValue(localized(emailMode ? "Email:" : "SSO URL:"));
    m_ssoURL->setFocusRingType(ui::FocusRingType::None);
    // The checkbox takes the place of the "don't know" button, going from y 50 to y 78. The error
    // message can then use the line at 50. Both forms rely on that button being hidden.
    m_loginFromWeb->setFrameOrigin(m_buttonDontKnowDomain->frame().origin);
    m_labelCompanyDomain->setHidden(emailMode);
    m_ssoURL->setHidden(emailMode);
    m_email->setHidden(!emailMode);
    // An error from an earlier attempt is cleared on each entry to a form. A caller that wants to
    // show one must therefore unhide the label after this has run.
    m_labelErrorMessage->setHidden(true);
    m_buttonContinue->setEnabled(true);
}

void VMSSOLoginWindowController::switchToWebKitUI()
{
    setWindowSizeKeepingOrigin(kWebWidth, kWebHeight);
    for (const ui::ViewRef& hidden :
         { ui::ViewRef(m_labelSSO), ui::ViewRef(m_ssoURL), ui::ViewRef(m_email), ui::ViewRef(m_loginFromWeb),
           ui::ViewRef(m_buttonContinue), ui::ViewRef(m_buttonBack), ui::ViewRef(m_buttonDontKnowDomain),
           ui::ViewRef(m_labelCompanyDomain), ui::ViewRef(m_labelErrorMessage) })
        hidden->setHidden(true);
    // Has to come after the window was resized, since the content view's bounds then have the web
    // form's size.
    m_webView->setFrame(m_contentView->bounds());
    m_webView->setHidden(false);
    m_contentView->setIsWebkitView(true);
}

void VMSSOLoginWindowController::loginSSO()
{
    showWindow();
    adjustWindowRect();
    switchToUrlInputUI();
}

// Returns false for an empty address and leaves the window as it was. True means only that loading
// was started; success or failure of the sign-in is reported later, when pages finish.
bool VMSSOLoginWindowController::loadSSOAuthorizePageWithURLString(const std::string& url)
{
    if (url.empty())
        return false;
    switchToWebKitUI();
    showWindow();
    openSignInPage(makeSSODomain(url));
    return true;
}

void VMSSOLoginWindowController::onContinue()
{
    const std::string typed = m_ssoURL->stringValue();
    // An empty field is ignored without a message and the form stays up.
    if (typed.empty())
        return;
    const std::string site = makeSSODomain(typed);
    if (m_loginFromWeb->state() == ui::ControlState::On) {
        // The site is stored before the browser opens, since this window does not follow the rest
        // of that sign-in. The address form stays on screen.
        if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
            app->setSSOURL(site);
        openInBrowser(site + kDesktopLoginPath);
        return;
    }
    switchToWebKitUI();
    openSignInPage(site);
}

void VMSSOLoginWindowController::onLoginFromWeb()
{
    // Saved at each click, not on Continue, so the choice is kept even if the user goes no
    // further.
    base::UserDefaults::standardUserDefaults()->setBool(m_loginFromWeb->state() == ui::ControlState::On,
                                                        kLoginInWebBrowserKey);
}

// Loads the site's sign-in page, stores the site and turns the spinner.
void VMSSOLoginWindowController::openSignInPage(const std::string& site)
{
    // This also records the site's origin, against which postResultForPage() checks each finished
    // page.
    initWebViewWithURL(site + kClientLoginPath);
    if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        app->setSSOURL(site);
    // switchToWebKitUI() has just made the web view visible. This hides it again until
    // webViewFitsContent() finds a page with a size.
    startLoadingAnimation();
}

void VMSSOLoginWindowController::startLoadingAnimation()
{
    // The hidden web view doubles as the mark that the spinner is running; there is no separate
    // flag.
    m_webView->setHidden(true);
    m_loadingAnimation->setHidden(false);
    m_loadingAnimation->startAnimation();
}

void VMSSOLoginWindowController::stopLoadingAnimation()
{
    // A visible web view means there is no spinner to stop, so calls for further finished frames
    // do nothing. On the address form the web view is hidden too, so a call there would reveal it;
    // such callers go on to switchToUrlInputUI(), which hides it again.
    if (!m_webView->isHidden())
        return;
    m_loadingAnimation->setHidden(true);
    m_loadingAnimation->stopAnimation();
    m_webView->setHidden(false);
}

// The user's close quits the client.
bool VMSSOLoginWindowController::windowShouldClose(ui::Window&)
{
    web_sign_in::forgetLoginTypeAndQuit(web_sign_in::loginController());
    // Quitting does not hold the window back; the close is allowed as well.
    return true;
}

void VMSSOLoginWindowController::cleanup()
{
    // Comes before the window check, so the subscription ends even if no window was loaded, and no
    // late answer can touch the controls during the teardown.
    m_subscriptions.cancelAll();
    if (!isWindowLoaded())
        return;
    m_loadingAnimation->stopAnimation();
    m_webView->close();
    window()->close();
}
