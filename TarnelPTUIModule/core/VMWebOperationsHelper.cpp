/*
 * Shows one address in a web view inside its own window and decides what becomes of links that ask
 * for a new one. The helper is the view's delegate for both loading and policy, so the view's
 * callbacks arrive here. The window has to be loaded before initWebViewWithURL, which does nothing
 * without a web view.
 */
#include "core/VMWebOperationsHelper.h"

#include "ui/OutsideAddress.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "web/URLRequest.h"
#include "web/WebFrame.h"

namespace {

const ui::Rect kWebOperationsRect(0, 0, 800, 600);

} // namespace

std::shared_ptr<VMWebOperationsHelper> VMWebOperationsHelper::create()
{
    auto helper = std::shared_ptr<VMWebOperationsHelper>(new VMWebOperationsHelper());
    // Called for its effect of loading the window. It follows the making of the shared pointer
    // because loadWindow needs one to this object for the delegates.
    helper->window();
    return helper;
}

void VMWebOperationsHelper::loadWindow()
{
    auto window = ui::Window::create(kWebOperationsRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // Closing must not release the window, as the controller still holds it.
    window->setReleasedWhenClosed(false);
    m_webView = web::WebView::create(kWebOperationsRect);
    window->contentView()->addSubview(m_webView);
    auto me = self<VMWebOperationsHelper>();
    m_webView->setFrameLoadDelegate(std::static_pointer_cast<web::WebFrameLoadDelegate>(me));
    m_webView->setPolicyDelegate(std::static_pointer_cast<web::WebPolicyDelegate>(me));
    setWindow(window);
}

void VMWebOperationsHelper::initWebViewWithURL(const std::string& url)
{
    if (!m_webView)
        return;
    m_webView->mainFrame()->loadRequest(
        web::URLRequest::requestWithURL(url, web::URLRequestCachePolicy::ReloadIgnoringLocalCacheData, kLoadTimeoutSeconds));
}

void VMWebOperationsHelper::cleanup()
{
    if (m_webView)
        m_webView->close();
    close();
}

void VMWebOperationsHelper::decidePolicyForNewWindowAction(web::WebView&, const web::WebNavigationAction& action,
                                                           const web::URLRequest& request, const std::string&,
                                                           const std::shared_ptr<web::WebPolicyDecisionListener>& listener)
{
    // A request that comes from no page element is let through; any other is refused here and its
    // address handed outside.
    if (!action.element) {
        listener->use();
        return;
    }
    listener->ignore();
    ui::openOutsideAddress(request.url, ui::OutsideAddressKinds::WebPagesAndMail, "web");
}

void VMWebOperationsHelper::didFinishLoadForFrame(web::WebView&, web::WebFrame&) { didFinishLoadForFramePSO(); }
