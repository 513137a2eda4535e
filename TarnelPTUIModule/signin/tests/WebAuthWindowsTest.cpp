// The Facebook and Google authorisation windows: which pages are results,
// the one result each window posts, where the windows stand and how they go.
#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "WebSignInTestSupport.h"
#include "base/UserDefaults.h"
#include "sim/SimPTApp.h"
#include "signin/VPAuthWindowController.h"
#include "signin/VPGoogleAuth2WindowController.h"
#include "signin/web/VPSignInSites.h"
#include "web/CookieStore.h"

namespace signin::test {
namespace {

// The providers' pages are served by one secure loopback site.
class WebAuthWindowsTest : public SignInTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the site keeps its certificate under tempDir(), and
        // the addresses must be in place before a test creates a window, since creation already
        // sends the first request.
        SignInTest::SetUp();
        site = std::make_unique<SecureSite>(tempDir());
        ptApp().fbAuthHelper().setURLs(site->url("/dialog/oauth"), "", site->url("/o/oauth2/auth"), "");
        VPSignInSites::shared()->setIdentityProviderAddress(site->origin());
        site->server().serveBody("/dialog/oauth", "<title>Log in to Facebook</title>");
        site->server().serveBody("/o/oauth2/auth", "<title>Sign in</title>");
        // Despite the notification's name, failures and cancellations arrive through it too, told
        // apart by "logged" and "error" in the user info.
        results.emplace(std::vector<std::string> { "Noti_AuthSuccessful" });
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the recorder stops listening first, so nothing
        // posted while the rest is dismantled is counted.
        results.reset();
        site.reset();
        SignInTest::TearDown();
    }

    // The window's first request went out before the view trusted the test
    // authority: it is stopped (a cancelled load reports nothing) and the
    // view is told to trust the site.
    template <class Window>
    std::shared_ptr<Window> open()
    {
        auto window = Window::create();
        window->webView()->stopLoading();
        // Trust is given to one view, not to the process, so a window made without open() would
        // not accept the site's certificate.
        site->trustIn(*window->webView());
        return window;
    }
    // Returns once the load has ended but leaves the clock alone, so a result the page caused is
    // still queued until advance(0). The path may carry a query or a fragment.
    void load(WebAuthWindowController& window, std::string_view path) { loadInto(*window.webView(), site->url(path)); }
    std::unique_ptr<SecureSite> site;
    // Optional so that it can be made after the site and dropped before it, whatever the life of
    // the fixture.
    std::optional<base::test::NotificationRecorder> results;
};

// Tests compare the whole dictionary with this, so an unexpected extra key such as "error" fails
// them as surely as a missing one.
base::Dictionary result(std::initializer_list<base::Dictionary::Entry> entries) { return base::Dictionary(entries); }

TEST_F(WebAuthWindowsTest, TheFacebookTokenPageSignsInOnlyWithTheUserCookie)
{
    struct Case {
        std::vector<std::string> cookies;
        base::Dictionary posted;
    };
    // The token is in the address in all three cases; without a c_user cookie it still counts as a
    // failed sign-in. In the last case the cookie with Path=/dialog does not apply to
    // /connect/login_success.html, so the ID is 7 and not 1.
    const Case cases[] = {
        { {}, result({ { "logged", base::Value(false) }, { "type", base::Value("facebook") } }) },
        { { "c_user=42; Path=/" },
          result({ { "logged", base::Value(true) }, { "type", base::Value("facebook") }, { "accessToken", base::Value("T") },
                   { "facebookUserID", base::Value("42") } }) },
        { { "c_user=1; Path=/dialog", "c_user=7; Path=/" },
          result({ { "logged", base::Value(true) }, { "type", base::Value("facebook") }, { "accessToken", base::Value("T") },
                   { "facebookUserID", base::Value("7") } }) },
    };
    site->server().serveBody("/connect/login_success.html", "<title>Success</title>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cookies.size());
        // The store is shared across windows and tests. A c_user left over from earlier would sign
        // in the first case, which expects none.
        web::CookieStore::sharedCookieStorage()->deleteAllCookies();
        net::test::Route cookiePage;
        for (const std::string& cookie : c.cookies)
            cookiePage.headers.emplace_back("Set-Cookie", cookie);
        cookiePage.body = "<title>Cookies</title>";
        site->server().route("/cookies", cookiePage);
        results->clear();
        auto facebook = open<VPAuthWindowController>();
        // Visiting this page first lets the view store the cookies from real response headers. It
        // is an ordinary page and adds no result, as the count of one further down confirms.
        load(*facebook, "/cookies");
        // The fragment stays in the view and is not sent to the server, which therefore serves the
        // plain path. The expected token "T" ends before the "&".
        load(*facebook, "/connect/login_success.html#access_token=T&expires_in=5");
        EXPECT_EQ(results->count(), 0u) << "queued";
        advance(0);
        // An assertion that stops the test, because last() is dereferenced on the next line.
        ASSERT_EQ(results->count(), 1u);
        EXPECT_EQ(results->last()->userInfo(), c.posted);
        facebook->cleanUp();
    }
}

TEST_F(WebAuthWindowsTest, FacebookPostsOneResultAndItsFailurePagesCarryNoError)
{
    // The second address shares its path with the ordinary login page; the error in its query is
    // what makes it a failure.
    for (const char* page : { "/home.php", "/dialog/oauth?error=access_denied" }) {
        SCOPED_TRACE(page);
        site->server().serveBody("/home.php", "<title>Home</title>");
        results->clear();
        auto facebook = open<VPAuthWindowController>();
        load(*facebook, page);
        // A second result page and the cleanUp() both come before the queue is run. If either
        // posted again, the count after advance(0) would be above one.
        load(*facebook, "/home.php");
        facebook->cleanUp();
        advance(0);
        ASSERT_EQ(results->count(), 1u) << "one result, and no cancellation after it";
        EXPECT_EQ(results->last()->userInfo(), result({ { "logged", base::Value(false) }, { "type", base::Value("facebook") } }));
        EXPECT_TRUE(facebook->inTerminateProcess());
    }
}

TEST_F(WebAuthWindowsTest, AFacebookTokenOnAnotherSiteIsAFailure)
{
    web::CookieStore::sharedCookieStorage()->deleteAllCookies();
    net::test::Route cookiePage;
    // The user cookie is present, and cookies are not separated by port, so it covers the other
    // server on the same host too. The failure can then only come from the address of the token
    // page.
    cookiePage.headers.emplace_back("Set-Cookie", "c_user=42; Path=/");
    site->server().route("/cookies", cookiePage);
    net::test::LoopbackServer elsewhere;
    ASSERT_TRUE(elsewhere.start());
    elsewhere.serveBody("/connect/login_success.html", "<title>Elsewhere</title>");
    auto facebook = open<VPAuthWindowController>();
    load(*facebook, "/cookies");
    loadInto(*facebook->webView(), elsewhere.url("/connect/login_success.html#access_token=planted&expires_in=5"));
    advance(0);
    ASSERT_EQ(results->count(), 1u);
    EXPECT_EQ(results->last()->userInfo(), result({ { "logged", base::Value(false) }, { "type", base::Value("facebook") } }));
    facebook->cleanUp();
    elsewhere.stop();
}

TEST_F(WebAuthWindowsTest, TearingFacebookDownBeforeAResultPostsTheCancellation)
{
    auto facebook = open<VPAuthWindowController>();
    EXPECT_TRUE(facebook->needPostMessageBeforeClosed());
    // No result has been posted yet, so cleaning up has to report one itself. Its error text sets
    // a cancellation apart from the failure pages, which carry none.
    facebook->cleanUp();
    EXPECT_TRUE(facebook->webView()->isClosed());
    // With the delegate cleared, the view can no longer call back into a window that is being torn
    // down.
    EXPECT_EQ(facebook->webView()->frameLoadDelegate(), nullptr);
    advance(0);
    ASSERT_EQ(results->count(), 1u);
    EXPECT_EQ(results->last()->userInfo(), result({ { "logged", base::Value(false) }, { "type", base::Value("facebook") },
                                                   { "error", base::Value("Login to Facebook was cancelled.") } }));
}

TEST_F(WebAuthWindowsTest, TheFirstOrdinaryPageShowsTheWindowInTheSignInWindowsPlace)
{
    // Shown first so that the later check that it is hidden means something.
    login().showLoginWindow();
    login().window()->setFrame(ui::Rect(100, 200, 760, 422), true);
    auto facebook = open<VPAuthWindowController>();
    EXPECT_FALSE(facebook->window()->isVisible()) << "invisible while the sign-in page loads";
    load(*facebook, "/dialog/oauth");
    EXPECT_TRUE(facebook->window()->isVisible());
    EXPECT_FALSE(login().window()->isVisible());
    const ui::Rect frame = facebook->window()->frame();
    // The left edge is kept, and so is y plus height: 200 + 422 = 622. A window 500 high would
    // thus start at y = 122. Where y grows upwards, this lines up the top edges although the
    // heights differ.
    EXPECT_EQ(frame.origin, (ui::Point { 100, 200 + 422 - frame.size.height }));

    // Moved to a spot that placement beside the sign-in window would not give, so a second
    // placement would show.
    facebook->window()->setFrameOrigin(ui::Point { 5, 5 });
    load(*facebook, "/dialog/oauth");
    EXPECT_EQ(facebook->window()->frame().origin, (ui::Point { 5, 5 })) << "already visible: nothing moves";
    advance(0);
    EXPECT_EQ(results->count(), 0u);
    facebook->cleanUp();
}

TEST_F(WebAuthWindowsTest, ClosingAnAuthorisationWindowByHandQuitsWithoutAResult)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // Seeded so that the empty value expected below proves the close cleared it.
    defaults->setObject(base::Value("facebook"), "LastLoginType");
    auto facebook = open<VPAuthWindowController>();
    facebook->showAuth();
    // This is the user's own way of closing and differs from cleanUp(): it posts no cancellation
    // and ends the application.
    facebook->window()->performClose();
    advance(0);
    EXPECT_EQ(results->count(), 0u);
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "");
    EXPECT_TRUE(app().isTerminated());
}

TEST_F(WebAuthWindowsTest, TheApprovalPageTitleCarriesTheGoogleCode)
{
    struct Case {
        const char* page;
        base::Dictionary posted;
    };
    const Case cases[] = {
        { "<html><head><title>Success code=XYZ</title></head></html>",
          result({ { "logged", base::Value(true) }, { "type", base::Value("google") }, { "googleCode", base::Value("XYZ") } }) },
        { "<html><head><title>Denied</title></head></html>",
          result({ { "logged", base::Value(false) }, { "type", base::Value("google") } }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        site->server().serveBody("/o/oauth2/approval", c.page);
        results->clear();
        auto google = open<VPGoogleAuth2WindowController>();
        // The query shows that the approval page is recognised by how its address begins, not by
        // the whole address. The code itself comes from the title.
        load(*google, "/o/oauth2/approval?as=1");
        advance(0);
        ASSERT_EQ(results->count(), 1u);
        EXPECT_EQ(results->last()->userInfo(), c.posted);
        google->cleanUp();
    }
}

TEST_F(WebAuthWindowsTest, OnlyTheExactNoScriptPageIsTheNetworkError)
{
    site->server().serveBody("/o/noscript", "<title>No script</title>");
    auto google = open<VPGoogleAuth2WindowController>();
    // Unlike the approval page, this one has to match in full: the added query makes it an
    // ordinary page that merely shows the window.
    load(*google, "/o/noscript?x=1");
    advance(0);
    EXPECT_EQ(results->count(), 0u) << "an ordinary page";
    EXPECT_TRUE(google->window()->isVisible());
    google->cleanUp();

    auto again = open<VPGoogleAuth2WindowController>();
    load(*again, "/o/noscript");
    advance(0);
    // The recorder was not cleared in between, so a count of one also shows that cleaning up the
    // first Google window without a result posted nothing.
    ASSERT_EQ(results->count(), 1u);
    EXPECT_EQ(results->last()->userInfo(),
              result({ { "logged", base::Value(false) }, { "type", base::Value("google") },
                       { "error", base::Value("Please check your network connection. Then click Retry to re-connect.") } }));
    again->cleanUp();
}

TEST_F(WebAuthWindowsTest, AnAddressThatOnlyMentionsTheApprovalPageIsNotIt)
{
    site->server().serveBody("/next", "<title>Success code=PLANTED</title>");
    auto google = open<VPGoogleAuth2WindowController>();
    // The approval address appears inside the query and the title holds a code. Searching for the
    // prefix anywhere in the address would post PLANTED; it has to stand at the start.
    load(*google, "/next?continue=" + VPGoogleAuth2WindowController::approvalPrefix());
    advance(0);
    EXPECT_EQ(results->count(), 0u);
    google->cleanUp();
}

TEST_F(WebAuthWindowsTest, TheGoogleWindowTakesThePagesSizeCentredWithRoomForItsTitle)
{
    struct Case {
        ui::Size document;
        ui::Rect frame;
    };
    // A page of 600 by 500 gives a frame 600 wide and 500 + 30 = 530 high, the 30 being for the
    // title. A page without width, or one equal to the current 300 by 200, leaves the frame alone,
    // without even the 30 added.
    const Case cases[] = {
        { { 600, 500 }, ui::Rect(420, 200, 600, 530) },
        { { 0, 500 }, ui::Rect(1, 2, 300, 200) },
        { { 300, 200 }, ui::Rect(1, 2, 300, 200) },
    };
    for (const Case& c : cases) {
        auto google = open<VPGoogleAuth2WindowController>();
        google->showAuth(); // already visible: the page does not move it to the sign-in window
        google->window()->setFrame(ui::Rect(1, 2, 300, 200), false);
        google->webView()->setFrameSize(c.document);
        load(*google, "/o/oauth2/auth");
        EXPECT_EQ(google->window()->frame(), c.frame);
        google->cleanUp();
    }
}

TEST_F(WebAuthWindowsTest, AClientRedirectToTheApprovalPageBringsTheSignInWindowBack)
{
    site->server().serveBody("/o/oauth2/approval", "<title>Success code=R</title>");
    site->server().serveBody("/consent", "<head><meta http-equiv=\"refresh\" content=\"1; url=" + site->url("/o/oauth2/approval?x=1")
                                             + "\"></head><body>Continue</body>");
    auto google = open<VPGoogleAuth2WindowController>();
    // This returns when the consent page has loaded; the refresh is still waiting for its second
    // to pass. The windows have already changed places by then.
    load(*google, "/consent");
    EXPECT_FALSE(google->window()->isVisible());
    EXPECT_TRUE(login().window()->isVisible());
    // The order matters: the clock must move before the redirect starts, the load must then end,
    // and only after that can advance(0) deliver the result. Waiting first would return at once,
    // with no load under way.
    advance(1);
    ASSERT_TRUE(waitForLoadOf(*google->webView()));
    advance(0);
    ASSERT_EQ(results->count(), 1u) << "the approval page still reports its code";
    EXPECT_EQ(results->last()->userInfo(),
              result({ { "logged", base::Value(true) }, { "type", base::Value("google") }, { "googleCode", base::Value("R") } }));
}

TEST_F(WebAuthWindowsTest, LoadFailuresOtherThanACancellationAreReported)
{
    auto google = open<VPGoogleAuth2WindowController>();
    // Nothing is expected to listen on this port, so the connection fails. The load stopped in
    // open() was a cancellation, and the count of one shows it added nothing.
    loadInto(*google->webView(), "https://127.0.0.1:1/");
    advance(0);
    ASSERT_EQ(results->count(), 1u);
    EXPECT_EQ(results->last()->userInfo(), result({ { "logged", base::Value(false) }, { "type", base::Value("google") },
                                                   { "error", base::Value("Could not connect to the server.") } }));
    google->cleanUp();
}

TEST_F(WebAuthWindowsTest, TheSignInControllerShowsAndTearsThemDownWhenSet)
{
    auto facebook = open<VPAuthWindowController>();
    auto google = open<VPGoogleAuth2WindowController>();
    login().setAuthWindowController(facebook);
    login().setGoogleAuth2WindowController(google);
    facebook->showAuth();
    login().showLoginOrAuthWindow();
    EXPECT_TRUE(facebook->window()->isVisible());
    EXPECT_FALSE(login().window()->isVisible());

    // The controller lets go of both windows here; the local pointers keep them alive so that
    // their state can still be checked.
    login().closeAllLoginWindows();
    EXPECT_EQ(login().authWindowController(), nullptr);
    EXPECT_EQ(login().googleAuth2WindowController(), nullptr);
    EXPECT_TRUE(facebook->webView()->isClosed());
    EXPECT_TRUE(google->webView()->isClosed());
    EXPECT_FALSE(facebook->window()->isVisible());
    advance(0);
    ASSERT_EQ(results->count(), 1u) << "only Facebook tells of the cancellation";
    EXPECT_EQ((*results->last()->userInfo())["error"], base::Value("Login to Facebook was cancelled."));
}

TEST(GoogleCodeTest, TheCodeRunsFromTheMarkerToTheTitlesEnd)
{
    // The code ends at the closing title tag, not at the first "<", and "&" is kept as written.
    // The marker may be in a later title. A marker followed directly by the closing tag gives an
    // empty code, which differs from no code at all, the answer when the marker or the closing tag
    // is absent.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        { "<title>Success code=4/a&b<c</title>", "4/a&b<c" },
        { "<title>x</title><title>Success code=Q</title>", "Q" },
        { "<title>Success code=</title>", "" },
        { "<title>Success code=open", std::nullopt },
        { "<title>Success</title>", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& [html, code] : cases)
        EXPECT_EQ(VPGoogleAuth2WindowController::retrieveTokenFromHtml(html), code) << html;
}

} // namespace
} // namespace signin::test
