#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "ui/Geometry.h"
#include "web/WebDelegates.h"

class VPLoginWindowController;

// What the web sign-in windows (SSO, Facebook, Google) do alike: how they load
// a sign-in page, where links that ask for a new window go, which load
// failures count, how a result reaches the sign-in controller, and where a
// window centred on the main screen stands.
namespace web_sign_in {

inline constexpr const char* kAuthSuccessfulNotification = "Noti_AuthSuccessful";
inline constexpr double kPageTimeoutSeconds = 30;

// Loads the address in the main frame afresh (no cached data), giving up after 30 s.
void loadPage(web::WebView& view, const std::string& url);

// A link the user clicked that asks for a new window is refused in the page
// and goes to the default browser, when it is a web address (a page's link is
// outside input: another scheme would have the desktop open a file or start a
// program); any other new-window request is followed in the page.
void decideNewWindow(const web::WebNavigationAction& action, const web::URLRequest& request,
                     web::WebPolicyDecisionListener& listener);

// A failure worth reporting: anything but a cancelled load (-999).
bool isReportedFailure(const web::WebError& error);

// Posts the result queued, so the sign-in controller handles it (and may tear
// the window down) only after the web view's callback has returned.
void postAuthResult(base::Dictionary result);
base::Dictionary authResult(bool logged, const char* type);

// Whether the address is a page of the site `origin` (scheme://host[:port]),
// compared without case on scheme and host: results are read only from the
// sign-in site's own pages.
bool isPageOfSite(std::string_view url, std::string_view origin);
// scheme://host[:port] of an address; empty when it has none.
std::string originOf(std::string_view url);

// The origin that puts a window of this size in the middle of the main
// screen's frame (half the difference of the sizes; the screen's own origin
// is not added).
ui::Point centredOnMainScreen(ui::Size size);

VPLoginWindowController* loginController();
// The user closed a web sign-in window: the sign-in controller forgets the
// saved sign-in kind and the client quits.
void forgetLoginTypeAndQuit(VPLoginWindowController* login);

} // namespace web_sign_in
