// The SSO window: the address typed, the two forms, the result pages of the
// SSO site, the browser hand-off and the vanity-address answers.
#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "WebSignInTestSupport.h"
#include "base/UserDefaults.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "sim/SimPTApp.h"
#include "ui/GraphicsContext.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/web/VMSSOLoginView.h"
#include "signin/web/VPSignInSites.h"

namespace signin::test {
namespace {

using SSOWindowTest = SignInTest;

// The result dictionaries are compared whole, so this must match the controller's text to the
// letter. It is the error for a success page whose token is empty.
constexpr const char* kNoTokenText = "Cannot get your favorite information, Please check your network connection.";

// The addresses stored with setSSOURL:, in order.
std::vector<std::string> storedSites(const sim::test::TypedCallLog& log)
{
    // The order of the calls is kept, so back() is the address stored last.
    std::vector<std::string> sites;
    for (const auto& call : log.calls(&ITNPTAppPrimaryAPI::SetSSOURL))
        sites.push_back(call.arg<0>().str());
    return sites;
}

TEST(SSOAddressTest, MakeSSODomainPutsASecureSchemeInFront)
{
    const std::pair<const char*, const char*> cases[] = {
        { "acme", "https://acme" },
        { " HTTP://Acme ", "https://Acme" },
        { "https://acme", "https://acme" },
        { "HTTPS://acme", "HTTPS://acme" },
        { "ftp://x", "https://ftp://x" },
        { "http://a/?next=http://b", "https://a/?next=https://b" },
        { "", "https://" },
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(VMSSOLoginWindowController::makeSSODomain(typed), expected) << "'" << typed << "'";
}

TEST_F(SSOWindowTest, ARefusedSavedTokenOpensTheInputFormWithTheLauncherAddressEveryTime)
{
    // With this answer the saved token does not sign the user in, and the click goes on to the
    // input form.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken, int32_t { 1 });
    login().clickLoginWithSSOButton();
    VMSSOLoginWindowController* sso = login().loginSSOController();
    ASSERT_NE(sso, nullptr) << "the real bring-up makes the SSO window";
    const ui::WindowRef window = sso->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(login().window()->isVisible());
    EXPECT_EQ(window->title(), "Login SSO");
    EXPECT_EQ(window->frame().size, (ui::Size { 550, 200 }));
    EXPECT_EQ(sso->ssoURL()->stringValue(), VPSignInSites::shared()->launcherAddress());
    EXPECT_EQ(sso->labelSSO()->stringValue(), "SSO URL:");
    EXPECT_EQ(sso->buttonContinue()->title(), "Continue");
    EXPECT_EQ(sso->loginFromWeb()->title(), "Open in default browser");
    EXPECT_EQ(sso->ssoURL()->placeholderString(), "company domain");
    // The browser box takes the place of buttonDontKnowDomain, which is hidden on this form.
    // Showing both would lay one over the other.
    EXPECT_EQ(sso->loginFromWeb()->frame().origin, sso->buttonDontKnowDomain()->frame().origin);
    for (const ui::ViewRef& shown : { ui::ViewRef(sso->labelSSO()), ui::ViewRef(sso->ssoURL()),
                                      ui::ViewRef(sso->buttonContinue()), ui::ViewRef(sso->loginFromWeb()),
                                      ui::ViewRef(sso->labelCompanyDomain()) })
        EXPECT_FALSE(shown->isHidden());
    // The web form and the e-mail parts live in the same window as the input form and are hidden,
    // not removed.
    for (const ui::ViewRef& hidden : { ui::ViewRef(sso->webView()), ui::ViewRef(sso->buttonBack()),
                                       ui::ViewRef(sso->buttonDontKnowDomain()), ui::ViewRef(sso->email()),
                                       ui::ViewRef(sso->labelErrorMessage()) })
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(sso->contentView()->isWebkitView());
    EXPECT_FALSE(sso->inputEmailMode());

    // A saved address, a typed one and a changed frame are all in place before the second
    // loginSSO. The launcher address must win over both texts, and the window must return to its
    // form size.
    VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()->setSSOURL("https://saved.example");
    sso->ssoURL()->setStringValue("typed.example");
    window->setFrame(ui::Rect(10, 10, 300, 300), true);
    sso->loginSSO();
    EXPECT_EQ(sso->ssoURL()->stringValue(), VPSignInSites::shared()->launcherAddress());
    EXPECT_EQ(window->frame().size, (ui::Size { 550, 200 }));
}

TEST_F(SSOWindowTest, ContinueWithAnEmptyFieldDoesNothing)
{
    BrowserRecorder browser;
    // A controller made by the test itself is also ended by it: cleanup() closes its window and
    // stops it listening for notifications, which would otherwise reach it in later steps.
    auto sso = VMSSOLoginWindowController::create();
    sso->loginSSO();
    sso->ssoURL()->setStringValue("");
    clickView(sso->buttonContinue());
    EXPECT_TRUE(storedSites(calls()).empty());
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_FALSE(sso->webView()->isLoading());
    EXPECT_FALSE(sso->ssoURL()->isHidden()) << "still the input form";
    EXPECT_EQ(sso->window()->frame().size, (ui::Size { 550, 200 }));
    sso->cleanup();
}

TEST_F(SSOWindowTest, WithTheBoxOnContinueOpensTheBrowserAndTheChoiceIsKept)
{
    BrowserRecorder browser;
    auto sso = VMSSOLoginWindowController::create();
    sso->loginSSO();
    // The choice is saved by the click on the box itself, before Continue is pressed.
    clickView(sso->loginFromWeb());
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kLoginSSOInWebBrowser"));
    sso->ssoURL()->setStringValue("acme");
    clickView(sso->buttonContinue());
    // The browser gets the page with from=desktop, while the window's own web view asks for
    // from=client. The address stored is the site alone, without the path.
    EXPECT_EQ(browser.opened, std::vector<std::string> { "https://acme/saml/login?from=desktop" });
    EXPECT_EQ(storedSites(calls()), std::vector<std::string> { "https://acme" });
    EXPECT_FALSE(sso->ssoURL()->isHidden()) << "the window stays on the form";
    EXPECT_TRUE(sso->webView()->isHidden());
    EXPECT_FALSE(sso->webView()->isLoading());
    sso->cleanup();

    auto next = VMSSOLoginWindowController::create();
    // Checked before loginSSO, so the state comes from making the window and not from showing the
    // form.
    EXPECT_EQ(next->loginFromWeb()->state(), ui::ControlState::On) << "read back from kLoginSSOInWebBrowser";
    next->loginSSO();
    clickView(next->loginFromWeb());
    EXPECT_FALSE(base::UserDefaults::standardUserDefaults()->boolForKey("kLoginSSOInWebBrowser"));
    next->cleanup();
}

TEST_F(SSOWindowTest, VanityAnswersShowTheirErrorOrOpenTheSite)
{
    BrowserRecorder browser;
    auto sso = VMSSOLoginWindowController::create();
    sso->loginSSO();
    // 2014 has a text of its own; another result that is not 0, here 7, falls to the general
    // network text.
    const std::pair<int, const char*> errors[] = { { 2014, "No matching domain found" }, { 7, "Network error, please try later" } };
    for (const auto& [result, text] : errors) {
        // Puts the window on the web form with its spinner running, so that the answer has
        // something to undo. It is needed in each round because the answer before it returned the
        // window to the input form.
        sso->loadSSOAuthorizePageWithURLString("127.0.0.1:1");
        post("Noti_OnQuerySSOVanityUrl", { { "result", base::Value(result) } });
        EXPECT_EQ(sso->labelErrorMessage()->stringValue(), text);
        EXPECT_FALSE(sso->labelErrorMessage()->isHidden());
        EXPECT_FALSE(sso->loadingAnimation()->isAnimating());
        EXPECT_EQ(sso->window()->frame().size, (ui::Size { 550, 200 })) << "back on the input form";
    }

    // The box was off until here. With it on, a found address goes to the browser instead of the
    // web view.
    clickView(sso->loginFromWeb());
    post("Noti_OnQuerySSOVanityUrl", { { "result", base::Value(0) }, { "ssoURL", base::Value("acme") } });
    EXPECT_EQ(browser.opened, std::vector<std::string> { "https://acme/saml/login?from=desktop" });
    EXPECT_EQ(storedSites(calls()).back(), "https://acme");
    EXPECT_TRUE(sso->webView()->isHidden());

    // The first answer lacks "result" and the second lacks "ssoURL". A missing result must not
    // count as 0, or the site would open a second time.
    post("Noti_OnQuerySSOVanityUrl", { { "ssoURL", base::Value("acme") } });
    post("Noti_OnQuerySSOVanityUrl", { { "result", base::Value(0) } });
    EXPECT_EQ(browser.opened.size(), 1u) << "answers without their keys are ignored";
    sso->cleanup();
}

TEST_F(SSOWindowTest, AFoundVanityAddressWithTheBoxOffLoadsItsClientSignInPage)
{
    SecureSite site(tempDir());
    site.server().serveBody("/saml/login", "<title>Company sign-in</title>");
    auto sso = VMSSOLoginWindowController::create();
    // The view has to trust the site before the load begins, and the notification below is what
    // begins it.
    site.trustIn(*sso->webView());
    const std::string typed = site.origin().substr(std::string("https://").size());
    // No form was shown first: the answer alone takes the window to the sign-in page.
    post("Noti_OnQuerySSOVanityUrl", { { "result", base::Value(0) }, { "ssoURL", base::Value(typed) } });
    EXPECT_TRUE(waitForLoadOf(*sso->webView()));
    EXPECT_EQ(sso->webView()->mainFrame()->request().url, site.url("/saml/login?from=client"));
    // The page is asked for past the local cache, so an old sign-in page is not reused, and the
    // load may wait 30 seconds.
    EXPECT_EQ(sso->webView()->mainFrame()->request().cachePolicy, web::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
    EXPECT_EQ(sso->webView()->mainFrame()->request().timeoutInterval, 30);
    EXPECT_EQ(sso->webView()->mainFrameTitle(), "Company sign-in");
    EXPECT_EQ(storedSites(calls()), std::vector<std::string> { site.origin() });
    // One request in all: the page is not fetched a second time. The query is part of the target,
    // although the body was served by path.
    ASSERT_EQ(site.server().requests().size(), 1u);
    EXPECT_EQ(site.server().requests()[0].target, "/saml/login?from=client");
    sso->cleanup();
}

// Each result page of the SSO site, reached the way the site sends the user
// there: its sign-in page redirects to it.
TEST_F(SSOWindowTest, TheSitesResultPagesArePostedOnceTheCallbackHasReturned)
{
    struct Case {
        const char* page;
        // Empty when the page is not a result page and nothing may be posted.
        std::optional<base::Dictionary> posted;
    };
    // The token is all that follows "token=", so "abc&x=1" stays whole. An empty token turns even
    // the success page into a failure with the network text. On the failure page the message is
    // percent-decoded, "Not%20allowed" becoming "Not allowed", and an empty error leaves out both
    // err_id and error. The welcome page has a token too, but its path is no result path.
    const Case cases[] = {
        { "/saml/client_success?token=abc&x=1",
          base::Dictionary { { "logged", base::Value(true) }, { "type", base::Value("sso") }, { "ssoToken", base::Value("abc&x=1") } } },
        { "/saml/client_success?token=",
          base::Dictionary { { "logged", base::Value(false) }, { "type", base::Value("sso") }, { "error", base::Value(kNoTokenText) } } },
        { "/saml/client_failure?error=2001&errorMessage=Not%20allowed",
          base::Dictionary { { "logged", base::Value(false) }, { "type", base::Value("sso") },
                             { "err_id", base::Value("2001") }, { "error", base::Value("Not allowed") } } },
        { "/saml/client_failure?error=", base::Dictionary { { "logged", base::Value(false) }, { "type", base::Value("sso") } } },
        { "/saml/welcome?token=abc", std::nullopt },
    };
    SecureSite site(tempDir());
    for (const char* path : { "/saml/client_success", "/saml/client_failure", "/saml/welcome" })
        site.server().serveBody(path, "<title>Result</title>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Replaces the redirect of the round before, so each round's sign-in page leads to its own
        // result page.
        site.server().serveRedirect("/saml/login", site.url(c.page));
        auto sso = VMSSOLoginWindowController::create();
        site.trustIn(*sso->webView());
        // Made anew in each round, so the count starts from zero.
        base::test::NotificationRecorder results({ "Noti_AuthSuccessful" });
        ASSERT_TRUE(sso->loadSSOAuthorizePageWithURLString(site.origin()));
        ASSERT_TRUE(waitForLoadOf(*sso->webView()));
        EXPECT_EQ(sso->webView()->mainFrame()->request().url, site.url(c.page));
        EXPECT_EQ(results.count(), 0u) << "queued: nothing arrives inside the page callback";
        // Gives the run loop the turn that delivers what was queued. The count before it and the
        // count after it together show the delay.
        advance(0);
        if (!c.posted) {
            EXPECT_EQ(results.count(), 0u);
        } else {
            ASSERT_EQ(results.count(), 1u);
            // The whole dictionary is compared, so a key too many fails as surely as a missing
            // one.
            EXPECT_EQ(results.last()->userInfo(), c.posted);
        }
        sso->cleanup();
    }
}

TEST_F(SSOWindowTest, APageElsewhereCarryingAResultAddressPostsNothing)
{
    SecureSite site(tempDir());
    net::test::LoopbackServer elsewhere;
    ASSERT_TRUE(elsewhere.start());
    elsewhere.serveBody("/saml/client_success", "<title>Not the company</title>");
    // Path and token have the form of a real success page; what differs is the origin. A check of
    // the path alone would take this token for the company's answer.
    site.server().serveRedirect("/saml/login", elsewhere.url("/saml/client_success?token=planted"));
    auto sso = VMSSOLoginWindowController::create();
    site.trustIn(*sso->webView());
    base::test::NotificationRecorder results({ "Noti_AuthSuccessful" });
    sso->loadSSOAuthorizePageWithURLString(site.origin());
    ASSERT_TRUE(waitForLoadOf(*sso->webView()));
    // Shows that the redirect was followed to the end, so the silence below is not that of a load
    // that failed.
    EXPECT_EQ(sso->webView()->mainFrameTitle(), "Not the company");
    // A wrongly queued result would arrive in this turn; without it the count would be zero in any
    // case.
    advance(0);
    EXPECT_EQ(results.count(), 0u);
    sso->cleanup();
    elsewhere.stop();
}

TEST_F(SSOWindowTest, AnOrdinaryPageSizesTheWindowToItsDocumentCentredAndAnEmptyOneKeepsTheSpinner)
{
    SecureSite site(tempDir());
    site.server().serveBody("/saml/login", "<title>Sign in</title>");
    struct Case {
        ui::Size document;
        ui::Rect frame;
        bool spinning;
    };
    // A document of 500 by 300 gives a window of that size with its middle at 720, 450, which is
    // 470 + 250 and 300 + 150. A document without width has nothing to show yet: the window keeps
    // its 440 by 400 and its place, and the spinner goes on.
    const Case cases[] = {
        { { 500, 300 }, ui::Rect(470, 300, 500, 300), false },
        { { 0, 300 }, ui::Rect(0, 0, 440, 400), true },
    };
    for (const Case& c : cases) {
        auto sso = VMSSOLoginWindowController::create();
        site.trustIn(*sso->webView());
        // A known corner lets the first case show a move to the centre and the second show that
        // nothing moved.
        sso->window()->setFrameOrigin(ui::Point { 0, 0 });
        sso->loadSSOAuthorizePageWithURLString(site.origin());
        EXPECT_TRUE(sso->contentView()->isWebkitView());
        EXPECT_TRUE(sso->loadingAnimation()->isAnimating());
        EXPECT_TRUE(sso->webView()->isHidden()) << "the spinner shows in its place";
        // The document's size is given through the view's frame. It has to be set before the load
        // ends, because the window is fitted at that point.
        sso->webView()->setFrameSize(c.document);
        ASSERT_TRUE(waitForLoadOf(*sso->webView()));
        EXPECT_EQ(sso->window()->frame(), c.frame);
        EXPECT_EQ(sso->loadingAnimation()->isAnimating(), c.spinning);
        EXPECT_EQ(sso->webView()->isHidden(), c.spinning);
        sso->cleanup();
    }
}

TEST_F(SSOWindowTest, ACancelledLoadPostsNothingAndAnyOtherFailurePostsItsDescription)
{
    auto sso = VMSSOLoginWindowController::create();
    base::test::NotificationRecorder results({ "Noti_AuthSuccessful" });
    sso->loadSSOAuthorizePageWithURLString("127.0.0.1:1");
    // Stopping a load ends it with an error as well, but it is no sign-in result. Posting it would
    // report a failed sign-in for a page that was merely given up.
    sso->webView()->stopLoading();
    advance(0);
    EXPECT_EQ(results.count(), 0u) << "cancelled (-999)";

    // The same address again, this time left to fail by itself. The posted result has the
    // description as its error and no err_id, which comes from the site's failure page.
    sso->loadSSOAuthorizePageWithURLString("127.0.0.1:1");
    ASSERT_TRUE(waitForLoadOf(*sso->webView()));
    advance(0);
    ASSERT_EQ(results.count(), 1u);
    EXPECT_EQ(results.last()->userInfo(), (base::Dictionary { { "logged", base::Value(false) }, { "type", base::Value("sso") },
                                                              { "error", base::Value("Could not connect to the server.") } }));
    // The return value tells whether a load was begun; the tests above get true for a real
    // address.
    EXPECT_FALSE(sso->loadSSOAuthorizePageWithURLString("")) << "no address, no page";
    sso->cleanup();
}

TEST_F(SSOWindowTest, ClickedLinksForANewWindowGoToTheBrowserOnlyAsWebAddresses)
{
    SecureSite site(tempDir());
    site.server().serveBody("/saml/login", "<title>Sign in</title>"
                                           "<a href=\"https://help.example/sso\" target=\"_blank\">Help</a>"
                                           "<a href=\"file:///etc/passwd\" target=\"_blank\">File</a>"
                                           "<a href=\"vela-app://join\" target=\"_blank\">App</a>");
    BrowserRecorder browser;
    auto sso = VMSSOLoginWindowController::create();
    site.trustIn(*sso->webView());
    sso->loadSSOAuthorizePageWithURLString(site.origin());
    ASSERT_TRUE(waitForLoadOf(*sso->webView()));
    // Each click has to succeed on its link, so the two addresses missing from the browser were
    // held back and not just never clicked. A page must not be able to open local files or start
    // other programs this way.
    for (const char* link : { "https://help.example/sso", "file:///etc/passwd", "vela-app://join" })
        EXPECT_TRUE(sso->webView()->clickLink(link)) << link;
    EXPECT_EQ(browser.opened, std::vector<std::string> { "https://help.example/sso" });
    EXPECT_EQ(sso->webView()->mainFrameTitle(), "Sign in") << "the page itself stays";
    sso->cleanup();
}

TEST_F(SSOWindowTest, OnlyTheUsersCloseForgetsTheSignInKindAndQuits)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // Stored first so that both ways of closing have a value to keep or to clear.
    defaults->setObject(base::Value("sso"), "LastLoginType");
    auto sso = VMSSOLoginWindowController::create();
    sso->loginSSO();
    // The program's own way to end the window: it also closes the web view, but leaves the stored
    // kind and the application alone.
    sso->cleanup();
    EXPECT_FALSE(sso->window()->isVisible());
    EXPECT_TRUE(sso->webView()->isClosed());
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "sso");
    EXPECT_FALSE(app().isTerminated());
    // A controller still listening would show the "No matching domain found" text for this answer.
    post("Noti_OnQuerySSOVanityUrl", { { "result", base::Value(2014) } });
    EXPECT_TRUE(sso->labelErrorMessage()->isHidden()) << "no longer listening";

    auto other = VMSSOLoginWindowController::create();
    other->loginSSO();
    // Goes the way of the window's close button, unlike cleanup() above. The user gives up signing
    // in here, so the stored kind is cleared and the application ends.
    other->window()->performClose();
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "");
    EXPECT_TRUE(app().isTerminated());
}

TEST_F(SSOWindowTest, TheContentViewIsGreyOnlyBehindTheWebForm)
{
    auto view = VMSSOLoginView::create(ui::Rect(0, 0, 40, 30));
    // The input form comes first: it paints nothing of its own, so there is no operation to look
    // at and the round ends early.
    for (bool web : { false, true }) {
        view->setIsWebkitView(web);
        ui::GraphicsContext context;
        // lastDrawing holds what this call painted, so it has to run before the list is read.
        view->displayInContext(context);
        const auto& drawn = view->lastDrawing();
        if (!web) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, ui::DrawOperation::Kind::FillRect);
        EXPECT_EQ(drawn[0].rect, ui::Rect(0, 0, 40, 30));
        // The grey is given as 231 of 255, about 0.906, and covers the whole bounds.
        EXPECT_DOUBLE_EQ(drawn[0].color->redComponent(), 231.0 / 255.0);
    }
}

} // namespace
} // namespace signin::test
