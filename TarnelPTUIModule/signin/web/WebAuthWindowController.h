#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"
#include "web/WebDelegates.h"
#include "web/WebView.h"

class VPLoginWindowController;

// What the Facebook and Google authorisation windows share: a window with a
// web view that stays invisible until an ordinary page of the provider has
// loaded (then it takes the sign-in window's place), posts one result as
// "Noti_AuthSuccessful" at most, and quits the client when the user closes it.
class WebAuthWindowController : public ui::WindowController,
                                public ui::WindowDelegate,
                                public web::WebFrameLoadDelegate,
                                public web::WebPolicyDelegate,
                                public web::WebUIDelegate {
public:
    static constexpr double kWindowWidth = 600;
    static constexpr double kWindowHeight = 500;

    // YES once a result has been posted.
    bool inTerminateProcess() const { return m_inTerminateProcess; }
    void setInTerminateProcess(bool flag) { m_inTerminateProcess = flag; }
    // The sign-in window's controller (not retained): the root's when not set.
    VPLoginWindowController* loginWindowController() const;
    void setLoginWindowController(const std::weak_ptr<VPLoginWindowController>& controller) { m_loginWindowController = controller; }

    const std::shared_ptr<web::WebView>& webView() const { return m_webView; }
    ui::TextFieldRef errorMessage() const { return m_errorMessage; }

    // Moves this window so that its top-left corner meets the sign-in window's.
    void resetFrameFromLoginWindow();
    // Centres the window on the main screen's size (nothing calls it).
    void adjustWindowInfo();
    void postErrorNotification(const std::string& text);
    void postNotification(base::Dictionary result);

    bool windowShouldClose(ui::Window& window) override;
    void didFailProvisionalLoadWithError(web::WebView& view, const web::WebError& error, web::WebFrame& frame) override;
    void didFailLoadWithError(web::WebView& view, const web::WebError& error, web::WebFrame& frame) override;
    void decidePolicyForNewWindowAction(web::WebView& view, const web::WebNavigationAction& action,
                                        const web::URLRequest& request, const std::string& frameName,
                                        const std::shared_ptr<web::WebPolicyDecisionListener>& listener) override;

protected:
    explicit WebAuthWindowController(const char* type, std::string title);
    void loadWindow() override;
    // Shows the page view, hides the error text and loads the provider's sign-in page.
    void loadSignInPage(const std::optional<std::string>& url);
    // An ordinary page has loaded: the first one shows this window in the
    // sign-in window's place and closes the sign-in window.
    void showInPlaceOfLoginWindow();
    // After a result was posted, and when the user closes the window.
    virtual void resultPosted() { }
    virtual void userWillClose() { }

private:
    const char* m_type;
    std::string m_title;
    std::shared_ptr<web::WebView> m_webView;
    ui::TextFieldRef m_errorMessage;
    std::weak_ptr<VPLoginWindowController> m_loginWindowController;
    bool m_inTerminateProcess { false };
};
