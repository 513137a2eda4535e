/*
 * Runs a provider's sign-in page in a window of its own and turns the outcome into one posted
 * result. loadWindow builds the window and makes this object its delegate and the web view's;
 * failed loads then come in through the delegate methods and go by postErrorNotification to
 * postNotification, where m_inTerminateProcess lets only the first result through. Closing the
 * window by hand takes another path, which ends in quitting the client.
 */
#include "signin/web/WebAuthWindowController.h"

#include "signin/VPLoginWindowController.h"
#include "signin/web/WebSignInPages.h"
#include "ui/Window.h"

WebAuthWindowController::WebAuthWindowController(const char* type, std::string title)
    : m_type(type)
    , m_title(std::move(title))
{
}

void WebAuthWindowController::loadWindow()
{
    const ui::Rect bounds(0, 0, kWindowWidth, kWindowHeight);
    auto window = ui::Window::create(bounds, ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    window->setTitle(m_title);
    window->setReleasedWhenClosed(false);
    m_webView = web::WebView::create(bounds);
    m_errorMessage = ui::TextField::wrappingLabelWithString({});
    // In the 600 by 500 window the label is 560 wide and 40 high, 20 in from either side, with its
    // origin at y 250.
    m_errorMessage->setFrame(ui::Rect(20, kWindowHeight / 2, kWindowWidth - 40, 40));
    window->contentView()->addSubview(m_webView);
    window->contentView()->addSubview(m_errorMessage);
    setWindow(window);
    auto me = self<WebAuthWindowController>();
    window->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(me));
    m_webView->setFrameLoadDelegate(std::static_pointer_cast<web::WebFrameLoadDelegate>(me));
    m_webView->setPolicyDelegate(std::static_pointer_cast<web::WebPolicyDelegate>(me));
    m_webView->setUIDelegate(std::static_pointer_cast<web::WebUIDelegate>(me));
}

VPLoginWindowController* WebAuthWindowController::loginWindowController() const
{
    // An expired pointer falls back to the root's controller just like one that was never set.
    if (auto login = m_loginWindowController.lock())
        return login.get();
    return web_sign_in::loginController();
}

void WebAuthWindowController::loadSignInPage(const std::optional<std::string>& url)
{
    m_webView->setHidden(false);
    m_errorMessage->setHidden(true);
    if (url)
        web_sign_in::loadPage(*m_webView, *url);
}

void WebAuthWindowController::showInPlaceOfLoginWindow()
{
    // Later pages find the window visible and stop here, so a window the user has moved stays
    // where it is.
    if (window()->isVisible())
        return;
    resetFrameFromLoginWindow();
    showWindow();
    if (VPLoginWindowController* login = loginWindowController(); login && login->isWindowLoaded())
        login->window()->close();
}

void WebAuthWindowController::resetFrameFromLoginWindow()
{
    VPLoginWindowController* login = loginWindowController();
    if (!login || !login->isWindowLoaded())
        return;
    const ui::Rect loginFrame = login->window()->frame();
    const double height = window()->frame().size.height;
    // Origins are bottom-left corners, so equal tops need the height taken off: a sign-in window
    // at y 200 and 400 high has its top at 600, which puts a 500 high window at y 100.
    window()->setFrameOrigin(ui::Point { loginFrame.origin.x, loginFrame.origin.y + loginFrame.size.height - height });
}

void WebAuthWindowController::adjustWindowInfo()
{
    window()->setFrameOrigin(web_sign_in::centredOnMainScreen(window()->frame().size));
}

void WebAuthWindowController::postErrorNotification(const std::string& text)
{
    base::Dictionary result = web_sign_in::authResult(false, m_type);
    result.set("error", base::Value(text));
    postNotification(std::move(result));
}

void WebAuthWindowController::postNotification(base::Dictionary result)
{
    if (m_inTerminateProcess)
        return;
    // Set before the post and the hook, so a second result arriving during either is dropped.
    m_inTerminateProcess = true;
    web_sign_in::postAuthResult(std::move(result));
    resultPosted();
}

bool WebAuthWindowController::windowShouldClose(ui::Window&)
{
    // The subclass hook runs first, before the client is told to quit.
    userWillClose();
    web_sign_in::forgetLoginTypeAndQuit(loginWindowController());
    return true;
}

void WebAuthWindowController::didFailProvisionalLoadWithError(web::WebView&, const web::WebError& error, web::WebFrame&)
{
    // A cancelled load must not get through, as it would use up the single result.
    if (web_sign_in::isReportedFailure(error))
        postErrorNotification(error.localizedDescription);
}

void WebAuthWindowController::didFailLoadWithError(web::WebView&, const web::WebError& error, web::WebFrame&)
{
    if (web_sign_in::isReportedFailure(error))
        postErrorNotification(error.localizedDescription);
}

void WebAuthWindowController::decidePolicyForNewWindowAction(web::WebView&, const web::WebNavigationAction& action,
                                                             const web::URLRequest& request, const std::string&,
                                                             const std::shared_ptr<web::WebPolicyDecisionListener>& listener)
{
    web_sign_in::decideNewWindow(action, request, *listener);
}
