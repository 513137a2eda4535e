/*
 * Holds the steps the web sign-in windows share, as free functions without state of their own. A
 * window loads its page with loadPage, puts failures through isReportedFailure, and sends a
 * dictionary begun by authResult through postAuthResult; a close by the user ends in
 * forgetLoginTypeAndQuit instead.
 */
#include "signin/web/WebSignInPages.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"
#include "ui/OutsideAddress.h"
#include "ui/Screen.h"
#include "web/URL.h"
#include "web/WebFrame.h"
#include "web/WebView.h"

namespace web_sign_in {

void loadPage(web::WebView& view, const std::string& url)
{
    view.mainFrame()->loadRequest(
        web::URLRequest::requestWithURL(url, web::URLRequestCachePolicy::ReloadIgnoringLocalCacheData, kPageTimeoutSeconds));
}

void decideNewWindow(const web::WebNavigationAction& action, const web::URLRequest& request,
                     web::WebPolicyDecisionListener& listener)
{
    if (!action.element) {
        listener.use();
        return;
    }
    listener.ignore();
    ui::openOutsideAddress(request.url, ui::OutsideAddressKinds::WebPages, "sign in");
}

bool isReportedFailure(const web::WebError& error) { return error.code != web::kURLErrorCancelled; }

void postAuthResult(base::Dictionary result)
{
    VPPTSinkEventHandler::asynNotifyDict(kAuthSuccessfulNotification, std::move(result));
}

base::Dictionary authResult(bool logged, const char* type)
{
    return base::Dictionary { { "logged", base::Value(logged) }, { "type", base::Value(type) } };
}

std::string originOf(std::string_view url)
{
    const web::URL parsed = web::URL::parse(url);
    if (!parsed.isHttp() || parsed.host.empty())
        return {};
    return parsed.origin();
}

bool isPageOfSite(std::string_view url, std::string_view origin)
{
    // Both sides are cut down to their origin, so paths don't matter but another port does. The
    // empty check keeps two addresses without an origin, both "", from counting as a match.
    const std::string page = originOf(url);
    return !page.empty() && page == originOf(origin);
}

ui::Point centredOnMainScreen(ui::Size size)
{
    auto screen = ui::Screen::mainScreen();
    if (!screen)
        return {};
    const ui::Size screenSize = screen->frame().size;
    // On a 1440 by 900 screen a 600 by 500 window gets (420, 200).
    return ui::Point { (screenSize.width - size.width) / 2, (screenSize.height - size.height) / 2 };
}

VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}

void forgetLoginTypeAndQuit(VPLoginWindowController* login)
{
    // Cleared before terminate, since nothing after that call is sure to run.
    if (login)
        login->clearLastLoginType();
    if (ui::Application* application = ui::Application::sharedApplication())
        application->terminate();
}

} // namespace web_sign_in
