#pragma once

#include <memory>
#include <string>

#include "ui/WindowController.h"
#include "web/WebDelegates.h"
#include "web/WebView.h"

// A window with a web view that loads one address (the single-sign-on
// sign-out page). Links that ask for a new window do not open in it: a
// clicked one goes to the default browser when it is a web or mail address.
class VMWebOperationsHelper : public ui::WindowController,
                              public web::WebFrameLoadDelegate,
                              public web::WebPolicyDelegate {
public:
    static constexpr double kLoadTimeoutSeconds = 30;

    // Loads the window at once.
    static std::shared_ptr<VMWebOperationsHelper> create();

    // Loads the address, ignoring cached data.
    void initWebViewWithURL(const std::string& url);
    // Closes the web view, then the window.
    void cleanup();
    const std::shared_ptr<web::WebView>& webView() const { return m_webView; }

    void decidePolicyForNewWindowAction(web::WebView& view, const web::WebNavigationAction& action,
                                        const web::URLRequest& request, const std::string& frameName,
                                        const std::shared_ptr<web::WebPolicyDecisionListener>& listener) override;
    void didFinishLoadForFrame(web::WebView& view, web::WebFrame& frame) override;
    // The editions' hook after a page has loaded; nothing here.
    virtual void didFinishLoadForFramePSO() { }

protected:
    VMWebOperationsHelper() = default;
    void loadWindow() override;

private:
    std::shared_ptr<web::WebView> m_webView;
};
