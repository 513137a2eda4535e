/*
 * Drives a real WebView against a loopback HTTP server and compares what its delegates are told.
 * The fixture installs one Recorder as frame-load, policy and UI delegate; it writes load events
 * as lines and answers policy questions at once. A test sets up routes, starts a load or a click,
 * runs the loop until the last recorded event is a final one, and then compares events, errors,
 * server requests and page state. The event list has to be cleared before each further wait, or
 * the end of the previous load would satisfy it.
 */
#include "web/WebView.h"

#include <string>
#include <vector>

#include "net/test/LoopbackTest.h"
#include "net/test/TestCertificate.h"

namespace web {
namespace {

using base::test::runUntil;

// Records every delegate call as one line, in order, and answers the policy
// questions as the test sets.
struct Recorder : WebFrameLoadDelegate, WebPolicyDelegate, WebUIDelegate {
    std::vector<std::string> events;
    std::vector<WebError> errors;
    // Filled by navigation and new-window questions alike, so back() is the latest of either kind.
    std::vector<WebNavigationAction> actions;
    // New-window questions are kept here and not in events, so they do not show up in the order of
    // load events.
    std::vector<std::string> newWindows;
    PolicyAction navigationAnswer { PolicyAction::Use };
    PolicyAction newWindowAnswer { PolicyAction::Use };
    // Keeps the new view alive, because WebView::openInNewWindow lets go of its own pointer once
    // the load has been started.
    std::shared_ptr<WebView> opened;

    void didStartProvisionalLoadForFrame(WebView& view, WebFrame&) override
    {
        events.push_back("start " + view.mainFrame()->provisionalRequest()->url);
    }
    void didReceiveServerRedirectForProvisionalLoadForFrame(WebView& view, WebFrame&) override
    {
        // By the time of this call the provisional request already holds the redirect's target,
        // not the address first asked for.
        events.push_back("redirect " + view.mainFrame()->provisionalRequest()->url);
    }
    void didCommitLoadForFrame(WebView&, WebFrame& frame) override { events.push_back("commit " + frame.url()); }
    void didReceiveTitle(WebView&, const std::string& title, WebFrame&) override { events.push_back("title " + title); }
    void didFinishLoadForFrame(WebView&, WebFrame& frame) override { events.push_back("finish " + frame.url()); }
    void willPerformClientRedirectToURL(WebView&, const std::string& url, double delay, WebFrame&) override
    {
        // The cast cuts the fraction off, so a delay of 2.5 would be written as 2.
        events.push_back("client redirect " + url + " after " + std::to_string(static_cast<int>(delay)));
    }
    void didFailProvisionalLoadWithError(WebView&, const WebError& error, WebFrame&) override
    {
        events.push_back("fail provisional " + std::to_string(error.code));
        errors.push_back(error);
    }
    void didFailLoadWithError(WebView&, const WebError& error, WebFrame&) override
    {
        events.push_back("fail " + std::to_string(error.code));
        errors.push_back(error);
    }
    void decidePolicyForNavigationAction(WebView&, const WebNavigationAction& action, const URLRequest& request,
                                         WebFrame&, const std::shared_ptr<WebPolicyDecisionListener>& listener) override
    {
        events.push_back("policy " + request.url);
        actions.push_back(action);
        // Answered before returning, so the decision is known while the load call is still
        // running.
        answer(*listener, navigationAnswer);
    }
    void decidePolicyForNewWindowAction(WebView&, const WebNavigationAction& action, const URLRequest& request,
                                        const std::string& frameName,
                                        const std::shared_ptr<WebPolicyDecisionListener>& listener) override
    {
        newWindows.push_back(request.url + " " + frameName);
        actions.push_back(action);
        answer(*listener, newWindowAnswer);
    }
    std::shared_ptr<WebView> createWebViewWithRequest(WebView&, const URLRequest&) override
    {
        // The new view gets no delegates, so its own load leaves no trace in events.
        opened = WebView::create();
        return opened;
    }
    static void answer(WebPolicyDecisionListener& listener, PolicyAction action)
    {
        if (action == PolicyAction::Use)
            listener.use();
        else if (action == PolicyAction::Ignore)
            listener.ignore();
        else
            listener.download();
    }
    bool ended() const
    {
        // The prefix "fail" covers both kinds of failure. A client redirect counts as an end too,
        // since for a page with a refresh that line comes last. An empty list means that nothing
        // has ended yet.
        return !events.empty()
            && (events.back().starts_with("finish") || events.back().starts_with("fail")
                || events.back().starts_with("client redirect"));
    }
};

// Gives each test a started view with its own cookie store and Recorder. The store is passed in
// from outside so that a test can look at what the view's loads have put into it.
class WebViewTest : public net::test::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        m_cookies = CookieStore::create();
        m_view = WebView::create(ui::Rect(0, 0, 440, 400), m_cookies);
        // The view does not keep its delegates alive; m_recorder is the owner and has to outlast
        // the loads that report to it.
        m_view->setFrameLoadDelegate(m_recorder);
        m_view->setPolicyDelegate(m_recorder);
        m_view->setUIDelegate(m_recorder);
    }
    void TearDown() override
    {
        // Closing stops a running load while the server is still there, before the base class
        // tears down.
        m_view->close();
        m_view.reset();
        LoopbackTest::TearDown();
    }

    // Starts a load of a server path and runs the loop until ended() holds. It clears events
    // alone: errors, actions and newWindows keep growing over several loads in one test, so look
    // at back() for the latest.
    void loadAndWait(const std::string& path)
    {
        m_recorder->events.clear();
        m_view->mainFrame()->loadRequest(
            URLRequest::requestWithURL(server().url(path), URLRequestCachePolicy::ReloadIgnoringLocalCacheData, 30));
        EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    }

    std::shared_ptr<Recorder> m_recorder = std::make_shared<Recorder>();
    std::shared_ptr<CookieStore> m_cookies;
    std::shared_ptr<WebView> m_view;
};

TEST_F(WebViewTest, LoadReportsStartCommitFinishInOrderWithTitleAndText)
{
    server().serveBody("/page", "<html><head><title>Sign in</title></head><body><p>Hello <b>there</b></p>"
                                "<p>Second</p></body></html>");
    const std::string url = server().url("/page");

    loadAndWait("/page");

    // The policy is asked before the start is reported, and the title comes between commit and
    // finish.
    EXPECT_EQ(m_recorder->events, (std::vector<std::string> { "policy " + url, "start " + url, "commit " + url,
                                                               "title Sign in", "finish " + url }));
    EXPECT_EQ(m_view->mainFrameTitle(), "Sign in");
    // The b element is inline and leaves the line whole, while the second paragraph starts a new
    // one.
    EXPECT_EQ(m_view->mainFrame()->text(), "Hello there\nSecond");
    EXPECT_EQ(m_view->mainFrame()->data(), "<html><head><title>Sign in</title></head><body><p>Hello <b>there</b></p>"
                                           "<p>Second</p></body></html>");
    // The size of a finished document is the view's own bounds, here the 440 by 400 given in
    // SetUp.
    EXPECT_EQ(m_view->mainFrame()->documentSize(), (ui::Size { 440, 400 }));
    EXPECT_FALSE(m_view->isLoading());
    // The request asked the server not to answer from a cache.
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Cache-Control").value_or(""), "no-cache");
}

TEST_F(WebViewTest, RedirectToCustomSchemeReachesPolicyAndIsNotFetched)
{
    const std::string callback = "myapp://signin/callback?token=abc";
    server().serveRedirect("/login", callback);
    // Answers as an application that owns a scheme does: it takes the address and loads nothing.
    struct Intercept : Recorder {
        void decidePolicyForNavigationAction(WebView& view, const WebNavigationAction& action,
                                             const URLRequest& request, WebFrame& frame,
                                             const std::shared_ptr<WebPolicyDecisionListener>& listener) override
        {
            // The answer is chosen from the address first; the base method then records the
            // question and gives that answer.
            navigationAnswer = request.url.starts_with("myapp:") ? PolicyAction::Ignore : PolicyAction::Use;
            Recorder::decidePolicyForNavigationAction(view, action, request, frame, listener);
        }
    };
    auto intercept = std::make_shared<Intercept>();
    // This replaces the policy role alone. Policy lines now go to intercept, while starts and
    // failures still reach m_recorder, which loadAndWait watches.
    m_view->setPolicyDelegate(intercept);

    loadAndWait("/login");

    // The redirect target is put to the policy as a second question, before anything is fetched
    // from it.
    EXPECT_EQ(intercept->events, (std::vector<std::string> { "policy " + server().url("/login"), "policy " + callback }));
    ASSERT_EQ(m_recorder->errors.size(), 1u);
    // Refusing a redirect ends a load that had already started, so it is reported as an error.
    EXPECT_EQ(m_recorder->errors[0].code, kWebKitErrorFrameLoadInterruptedByPolicyChange);
    EXPECT_EQ(server().requestCount("/login"), 1u);
    EXPECT_EQ(server().requests().size(), 1u);
}

TEST_F(WebViewTest, HttpRedirectsAreFollowedHopByHop)
{
    server().serveRedirect("/a", "/b");
    server().serveBody("/b", "<title>B</title>");

    loadAndWait("/a");

    const std::string b = server().url("/b");
    // The load starts once. The redirect's target goes to the policy first and is reported as a
    // redirect after that, and from the commit on only the final address appears.
    EXPECT_EQ(m_recorder->events, (std::vector<std::string> { "policy " + server().url("/a"), "start " + server().url("/a"),
                                                               "policy " + b, "redirect " + b, "commit " + b, "title B",
                                                               "finish " + b }));
}

TEST_F(WebViewTest, CustomSchemeLoadIsNeverFetched)
{
    m_recorder->navigationAnswer = PolicyAction::Ignore;
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL("myapp://callback?token=1"));
    // Refused at the first question, the load never starts, so there is neither a start nor a
    // failure. No wait is needed because the answer is given inside loadRequest.
    EXPECT_EQ(m_recorder->events, (std::vector<std::string> { "policy myapp://callback?token=1" }));

    m_recorder->navigationAnswer = PolicyAction::Use;
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL("myapp://callback?token=1"));
    // The count of one also shows that the ignored load above left no error. This one was allowed
    // by the policy and fails because no loader handles the scheme.
    ASSERT_EQ(m_recorder->errors.size(), 1u);
    EXPECT_EQ(m_recorder->errors[0].code, kURLErrorUnsupportedURL);
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(WebViewTest, SecondLoadFailsTheRunningOneWithCancelledBeforeItStarts)
{
    // The server holds this answer back until the gate opens, so the first load is surely still
    // running when the second begins.
    auto gate = server().serveHeld("/slow", "<title>Slow</title>", 0);
    server().serveBody("/fast", "<title>Fast</title>");
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL(server().url("/slow")));
    ASSERT_TRUE(m_view->isLoading());

    // This clears events first, so the policy and start lines of /slow are not in the list
    // compared below.
    loadAndWait("/fast");
    gate->open();

    const std::string fast = server().url("/fast");
    // Stops the test here if the list is too short, since the next lines read the first three
    // entries by index.
    ASSERT_GE(m_recorder->events.size(), 3u);
    EXPECT_EQ(m_recorder->events[0], "policy " + fast);
    // The old load fails with the cancelled code after the policy has accepted the new one and
    // before the new one starts. The start line follows directly, so the wait does not end on this
    // failure.
    EXPECT_EQ(m_recorder->events[1], "fail provisional -999");
    EXPECT_EQ(m_recorder->events[2], "start " + fast);
    EXPECT_EQ(m_recorder->errors[0].domain, kURLErrorDomain);
    EXPECT_EQ(m_recorder->events.back(), "finish " + fast);
    EXPECT_EQ(m_view->mainFrameTitle(), "Fast");
}

TEST_F(WebViewTest, StopFailsWithCancelled)
{
    auto gate = server().serveHeld("/slow", "x", 0);
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL(server().url("/slow")));
    m_view->stopLoading();
    gate->open();

    // The test has not run the loop itself, so the failure has to be reported without waiting for
    // the server's answer.
    ASSERT_EQ(m_recorder->errors.size(), 1u);
    EXPECT_EQ(m_recorder->errors[0].code, kURLErrorCancelled);
    EXPECT_FALSE(m_view->isLoading());
}

TEST_F(WebViewTest, CookieOfAPageIsStoredWithItsAttributesAndSentBack)
{
    net::test::Route route;
    // Two headers with the same name, which have to be read as two separate cookies.
    route.headers = { { "Set-Cookie", "c_user=42; Path=/; Max-Age=3600; Secure" },
                      { "Set-Cookie", "sid=abc; Path=/; HttpOnly" } };
    route.body = "<title>ok</title>";
    server().route("/set", route);
    server().serveBody("/next", "next");

    loadAndWait("/set");

    // A secure cookie from a plain page is refused; the other is kept.
    auto cookies = m_cookies->cookies();
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].name, "sid");
    EXPECT_EQ(cookies[0].value, "abc");
    // The cookie has no Domain attribute, so it takes the page's host, without the port.
    EXPECT_EQ(cookies[0].domain, "127.0.0.1");
    EXPECT_EQ(cookies[0].path, "/");
    EXPECT_TRUE(cookies[0].httpOnly);
    // Neither Max-Age nor Expires was given, so the cookie lasts for the session.
    EXPECT_TRUE(cookies[0].isSessionOnly());

    loadAndWait("/next");
    EXPECT_EQ(server().requests().back().header("Cookie").value_or(""), "sid=abc");

    m_cookies->deleteAllCookies();
    EXPECT_TRUE(m_cookies->cookies().empty());
}

TEST_F(WebViewTest, LinkClickWithBlankTargetReachesNewWindowPolicyAndItsDecisionHolds)
{
    server().serveBody("/links", "<a href=\"/help\" target=\"_blank\">Help</a> <a href=\"/same\">Same</a>");
    server().serveBody("/help", "<title>Help</title>");
    loadAndWait("/links");
    const std::string help = server().url("/help");

    m_recorder->newWindowAnswer = PolicyAction::Ignore;
    // Clicked by the href as written in the page; the second click below uses the resolved
    // address, which clickLink accepts as well.
    EXPECT_TRUE(m_view->clickLink("/help"));
    ASSERT_EQ(m_recorder->newWindows, (std::vector<std::string> { help + " _blank" }));
    EXPECT_EQ(m_recorder->actions.back().navigationType, WebNavigationType::LinkClicked);
    // The action carries the clicked link itself, so a delegate can see its text and not just its
    // address.
    ASSERT_TRUE(m_recorder->actions.back().element.has_value());
    EXPECT_EQ(m_recorder->actions.back().element->text, "Help");
    // Ignore ends the matter before the UI delegate is asked for a view.
    EXPECT_EQ(m_recorder->opened, nullptr);
    EXPECT_FALSE(m_view->isLoading());

    m_recorder->newWindowAnswer = PolicyAction::Use;
    EXPECT_TRUE(m_view->clickLink(help));
    ASSERT_NE(m_recorder->opened, nullptr);
    // The opened view reports to no Recorder, so the test watches its title and not ended().
    EXPECT_TRUE(runUntil([&] { return m_recorder->opened->mainFrameTitle() == "Help"; }));
    // The page that held the link stays where it was; only the new view has moved.
    EXPECT_EQ(m_view->mainFrameURL(), server().url("/links"));
    EXPECT_FALSE(m_view->clickLink("/nowhere"));
}

TEST_F(WebViewTest, LinkClickInPageIsALinkClickedNavigationAndHistoryGoesBack)
{
    server().serveBody("/links", "<a href=\"same\">Same</a>");
    server().serveBody("/same", "<title>Same</title>");
    loadAndWait("/links");

    // Without this the finish line of /links would end the next wait at once.
    m_recorder->events.clear();
    ASSERT_TRUE(m_view->clickLink("same"));
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    EXPECT_EQ(m_recorder->actions.back().navigationType, WebNavigationType::LinkClicked);
    EXPECT_EQ(m_view->mainFrameTitle(), "Same");

    // The list is now /links, /same at index 1. Going back loads entry 0 and moves the index
    // there, and since /same stays in the list the view can go forward again.
    ASSERT_TRUE(m_view->canGoBack());
    m_recorder->events.clear();
    m_view->goBack();
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    EXPECT_EQ(m_view->mainFrameURL(), server().url("/links"));
    EXPECT_EQ(m_recorder->actions.back().navigationType, WebNavigationType::BackForward);
    EXPECT_TRUE(m_view->canGoForward());
}

TEST_F(WebViewTest, ConnectionFailureAndErrorStatus)
{
    server().serveStatus("/missing", 404);
    loadAndWait("/missing");
    // An error status still brings a page, so the load finishes and the status is read from the
    // frame.
    EXPECT_EQ(m_recorder->events.back(), "finish " + server().url("/missing"));
    EXPECT_EQ(m_view->mainFrame()->statusCode(), 404);

    m_recorder->events.clear();
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no
    // status at all.
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL("http://127.0.0.1:1/"));
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    EXPECT_EQ(m_recorder->errors.back().code, kURLErrorCannotConnectToHost);
}

// Answers the first challenge with a credential and cancels the next one.
struct Authenticator : WebResourceLoadDelegate {
    std::vector<std::string> asked;
    void didReceiveAuthenticationChallenge(WebView&, const std::shared_ptr<AuthenticationChallenge>& challenge) override
    {
        const auto& space = challenge->protectionSpace();
        asked.push_back(space.realm + " " + space.authenticationMethod + " "
                        + std::to_string(challenge->previousFailureCount()));
        // The failure count is 0 on the first challenge and 1 after the credential was turned
        // down. Cancelling then ends the exchange with a server that keeps asking.
        if (challenge->previousFailureCount() == 0)
            challenge->useCredential(net::Credential { "user", "pw" });
        else
            challenge->cancel();
    }
};

TEST_F(WebViewTest, AuthenticationChallengeIsAnsweredOrCancelledByTheDelegate)
{
    // The route answers 401 whatever is sent, so even the credential is turned down and a second
    // challenge follows.
    net::test::Route route;
    route.status = 401;
    route.headers = { { "WWW-Authenticate", "Basic realm=\"Staff\"" } };
    server().route("/private", route);
    auto authenticator = std::make_shared<Authenticator>();
    m_view->setResourceLoadDelegate(authenticator);

    loadAndWait("/private");

    EXPECT_EQ(authenticator->asked, (std::vector<std::string> { "Staff Basic 0", "Staff Basic 1" }));
    const auto requests = server().requests();
    // One request without a credential and one with it; the cancelled challenge sends no third.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].header("Authorization").has_value());
    // HTTP Basic sends the name, a colon and the password in base64, here user:pw.
    EXPECT_EQ(requests[1].header("Authorization").value_or(""), "Basic dXNlcjpwdw==");
    ASSERT_EQ(m_recorder->errors.size(), 1u);
    EXPECT_EQ(m_recorder->errors[0].code, kURLErrorUserCancelledAuthentication);
}

TEST_F(WebViewTest, DelegatesThatHaveGoneAreNotToldAndThePageStillLoads)
{
    server().serveBody("/page", "<html><head><title>Alone</title></head><body>x</body></html>");
    m_view->setDownloadDelegate(std::make_shared<WebDownloadDelegate>()); // gone at once
    m_view->setResourceLoadDelegate(std::make_shared<Authenticator>()); // gone at once
    m_recorder.reset(); // the frame-load, policy and UI delegate

    // loadAndWait cannot be used here, because it reads m_recorder, which is now null.
    m_view->mainFrame()->loadRequest(
        URLRequest::requestWithURL(server().url("/page"), URLRequestCachePolicy::ReloadIgnoringLocalCacheData, 30));

    // With no policy delegate left to ask, the load goes ahead. The title is checked too, because
    // a view that failed to load would also not be loading.
    EXPECT_TRUE(runUntil([&] { return !m_view->isLoading() && m_view->mainFrameTitle() == "Alone"; }));
    EXPECT_EQ(m_view->frameLoadDelegate(), nullptr);
    EXPECT_EQ(m_view->policyDelegate(), nullptr);
    EXPECT_EQ(m_view->resourceLoadDelegate(), nullptr);
}

TEST_F(WebViewTest, ASecurePageLoadsOnlyWhenItsAuthorityIsTrustedByTheView)
{
    auto certificate = net::test::TestCertificate::create(tempDir());
    ASSERT_TRUE(certificate);
    // A second server beside the fixture's plain one. The test starts it and stops it itself.
    net::test::LoopbackServer secure;
    ASSERT_TRUE(secure.useTls(certificate->certificateFile, certificate->keyFile));
    ASSERT_TRUE(secure.start());
    secure.serveBody("/page", "<html><head><title>Secure</title></head><body>x</body></html>");
    const std::string url = secure.url("/page");
    ASSERT_TRUE(url.starts_with("https://")) << url;

    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL(url));
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    // The first attempt has to fail: the certificate was made for this test and the view has not
    // been told about it yet.
    ASSERT_FALSE(m_recorder->errors.empty()) << "the system's authorities do not know the test's";
    EXPECT_EQ(m_recorder->errors.back().code, kURLErrorSecureConnectionFailed);

    m_recorder->events.clear();
    // The server's own certificate is given as the authority, so the same address can now be
    // verified. Only this setting differs between the two loads.
    m_view->setCertificateAuthorityFile(certificate->certificateFile);
    m_view->mainFrame()->loadRequest(URLRequest::requestWithURL(url));
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    EXPECT_EQ(m_recorder->events.back(), "finish " + url);
    EXPECT_EQ(m_view->mainFrameTitle(), "Secure");
    secure.stop();
}

TEST_F(WebViewTest, APageRefreshIsAnnouncedThenFollowedAfterItsDelayUnlessStopped)
{
    // The refresh tag gives a delay of 2 seconds and a relative address, which is announced in
    // resolved form.
    server().serveBody("/wait", "<html><head><meta http-equiv=\"refresh\" content=\"2; url=/done\"></head><body>Wait</body></html>");
    server().serveBody("/done", "<html><head><title>Done</title></head><body>ok</body></html>");
    const std::string done = server().url("/done");

    loadAndWait("/wait");
    EXPECT_EQ(m_recorder->events.back(), "client redirect " + done + " after 2");
    // At 1.9 of 2 seconds nothing may have started; the further 0.1 below brings the total to the
    // full delay.
    advance(1.9);
    EXPECT_FALSE(m_view->isLoading()) << "not before its delay";
    m_recorder->events.clear();
    advance(0.1);
    EXPECT_TRUE(runUntil([&] { return m_recorder->ended(); }));
    EXPECT_EQ(m_recorder->events.front(), "policy " + done) << "the redirect asks the policy like any navigation";
    EXPECT_EQ(m_view->mainFrameTitle(), "Done");

    loadAndWait("/wait");
    // The page itself has finished by now, so what this stops is the waiting refresh and not a
    // running load.
    m_view->stopLoading();
    m_recorder->events.clear();
    // Well past the 2 seconds, so a refresh that was still pending would have shown up in events.
    advance(5);
    EXPECT_TRUE(m_recorder->events.empty()) << "a stop drops the pending refresh";
    // The one request comes from the first half of the test; the stopped refresh added none.
    EXPECT_EQ(server().requestCount("/done"), 1u);
}

} // namespace
} // namespace web
