/*
 * Takes a frame's navigation from the policy question to a finished page or a failure. load asks,
 * decided and begin set up the one Load in m_load, and fetch runs one HTTP hop whose outcome
 * returns through onResponse and onComplete. An allowed redirect or supplied credentials lead back
 * to fetch under the same load id. Late answers are sorted out by two numbers: m_question for
 * undecided navigations and waiting refreshes, the load id for everything within a load. Delegates
 * may start or stop loads while they are being called, so check current(id) again before going on
 * with m_load.
 */
#include "FrameLoader.h"

#include <charconv>

#include "WebErrors.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "web/CookieStore.h"
#include "web/URL.h"
#include "web/WebFrame.h"
#include "web/WebView.h"

namespace web {

namespace {

// Hops one load follows at most, as the platform does.
constexpr int kMaxRedirects = 20;

// Other statuses of the 300 range, such as 304, take the ordinary page path in onComplete.
bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The realm of a "Basic realm=..." challenge.
std::string realmOf(const std::string& challenge)
{
    // The position is found in a lower-case copy but used on the original, so the realm keeps its
    // case. A quoted realm runs to the closing quote, or to the end if there is none, and may
    // contain spaces; an unquoted one stops at the first comma or space.
    const size_t at = base::asciiLowercase(challenge).find("realm=");
    if (at == std::string::npos)
        return {};
    std::string realm = challenge.substr(at + 6);
    if (!realm.empty() && realm.front() == '"') {
        const size_t close = realm.find('"', 1);
        return realm.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return realm.substr(0, realm.find_first_of(", "));
}

// "8443" gives 8443. An empty, non-numeric or too large port, such as "70000", falls back to the
// scheme's default of 443 or 80.
uint16_t portOf(const URL& url)
{
    unsigned port = 0;
    auto [end, error] = std::from_chars(url.port.data(), url.port.data() + url.port.size(), port);
    if (url.port.empty() || error != std::errc() || end != url.port.data() + url.port.size() || port > 0xFFFF)
        return url.isSecure() ? 443 : 80;
    return static_cast<uint16_t>(port);
}

} // namespace

FrameLoader::FrameLoader(WebFrame& frame)
    : m_frame(frame)
{
}

// Nothing is reported here, since the delegate would be handed a frame that is being destroyed.
FrameLoader::~FrameLoader() { cancel(false); }

// Null once the load has committed. The pointer leads into m_load, so it must not be kept beyond
// the load, and an allowed redirect changes what it points to.
const URLRequest* FrameLoader::provisionalRequest() const
{
    return m_load && !m_load->committed ? &m_load->request : nullptr;
}

// Only the question is asked here. A load under way keeps running until the answer is to use the
// new request, because begin does the cancelling.
void FrameLoader::load(const URLRequest& request, const WebNavigationAction& action, std::optional<size_t> historyIndex)
{
    auto view = m_frame.webView();
    if (!view || view->isClosed())
        return;
    // Raising the number makes an earlier unanswered question and a waiting refresh moot.
    const uint64_t question = ++m_question;
    // The delegate may answer long after this call, so the listener holds copies of the request
    // and action. It touches this loader only after finding the view still alive.
    auto listener = WebPolicyDecisionListener::create([this, weakView = std::weak_ptr(view), question, request,
                                                       action, historyIndex](PolicyAction decision) {
        auto alive = weakView.lock();
        if (alive && question == m_question)
            decided(decision, request, action, historyIndex);
    });
    if (auto delegate = view->policyDelegate())
        delegate->decidePolicyForNavigationAction(*view, action, request, m_frame, listener);
    else
        listener->use();
}

// Ignore and Download leave a load under way untouched and report no failure, unlike a refused
// redirect, whose load has already started.
void FrameLoader::decided(PolicyAction action, const URLRequest& request, const WebNavigationAction& navigation,
                          std::optional<size_t> historyIndex)
{
    auto view = m_frame.webView();
    if (!view || view->isClosed())
        return;
    if (action == PolicyAction::Use) {
        begin(request, navigation, historyIndex);
    } else if (action == PolicyAction::Download) {
        if (auto delegate = view->downloadDelegate())
            delegate->downloadRequested(*view, request);
    }
}

// The number is raised even when nothing is loading, so that a stop also drops an undecided
// navigation or a waiting refresh.
void FrameLoader::stop()
{
    ++m_question;
    cancel(true);
}

void FrameLoader::cancel(bool report)
{
    if (!m_load)
        return;
    // There is no task while a redirect or credentials question awaits its answer, as onComplete
    // has dropped it by then.
    if (m_load->task)
        m_load->task->cancel();
    // fail clears m_load itself, because it first has to read whether the load had committed.
    if (report)
        fail(urlError(kURLErrorCancelled, m_load->request.url));
    else
        m_load.reset();
}

// The load under way fails as cancelled before the new one starts.
void FrameLoader::begin(const URLRequest& request, const WebNavigationAction& action, std::optional<size_t> historyIndex)
{
    cancel(true);
    // The view is looked up after the cancel, whose failure report lets a delegate close it.
    auto view = m_frame.webView();
    if (!view || view->isClosed())
        return;
    const uint64_t id = m_nextId++;
    m_load = Load { id, request, action, historyIndex, 0, 0, std::nullopt, false, nullptr };
    if (auto delegate = view->frameLoadDelegate())
        delegate->didStartProvisionalLoadForFrame(*view, m_frame);
    // The delegate may have stopped or replaced this load when told of its start.
    if (current(id))
        fetch();
}

// Needs a load in m_load and sends its present request, be it the first, a redirected one or a
// repeat with credentials.
void FrameLoader::fetch()
{
    const URL url = URL::parse(m_load->request.url);
    if (!url.isHttp()) {
        // An address with a scheme other than HTTP(S), such as "mailto:", fails as unsupported
        // (-1002), one without a scheme as a bad address (-1000). Both are provisional failures,
        // reported after the start of the load.
        fail(urlError(url.isValid() ? kURLErrorUnsupportedURL : kURLErrorBadURL, m_load->request.url));
        return;
    }
    const uint64_t id = m_load->id;
    // The handlers hold the frame weakly and carry the load id, so an answer arriving after the
    // frame has gone or the load was replaced is dropped.
    std::weak_ptr<WebFrame> frame = m_frame.weakSelf<WebFrame>();
    net::HttpTaskHandlers handlers;
    handlers.onResponse = [frame, id](const net::HttpResponse& response) {
        if (auto alive = frame.lock())
            alive->loader().onResponse(id, response);
    };
    handlers.onComplete = [frame, id](const net::HttpResult& result) {
        if (auto alive = frame.lock())
            alive->loader().onComplete(id, result);
    };
    // The task is stored before it starts, so that a cancel during the start finds it.
    m_load->task = net::HttpTask::create(httpRequestFor(*m_load), std::move(handlers));
    m_load->task->start();
}

net::HttpRequest FrameLoader::httpRequestFor(const Load& load) const
{
    net::HttpRequest http;
    http.url = load.request.url;
    http.method = base::caseInsensitiveEquals(load.request.httpMethod, "POST") ? net::HttpMethod::Post
                                                                               : net::HttpMethod::Get;
    http.body = load.request.httpBody;
    http.timeoutInterval = load.request.timeoutInterval;
    // The transfer must not follow redirects itself: each hop goes through onComplete, which
    // stores its cookies, counts it and asks the policy delegate.
    http.followRedirects = false;
    http.headers = load.request.headers;
    if (load.request.cachePolicy == URLRequestCachePolicy::ReloadIgnoringLocalCacheData) {
        http.headers.emplace_back("Cache-Control", "no-cache");
        http.headers.emplace_back("Pragma", "no-cache");
    }
    auto view = m_frame.webView();
    http.certificateAuthorityFile = view->certificateAuthorityFile();
    // Cookies are chosen for this hop's address, so a redirect to another host gets that host's
    // cookies.
    if (const std::string cookies = view->cookieStore()->cookieHeaderForURL(URL::parse(http.url)); !cookies.empty())
        http.headers.emplace_back("Cookie", cookies);
    // Credentials are present only after a challenge of this load was answered, and redirect drops
    // them, so the first request of a load never has this header from here.
    if (load.credential)
        http.headers.emplace_back("Authorization", "Basic " + base::base64EncodedString(load.credential->user + ":"
                                                                                          + load.credential->password));
    return http;
}

// Only answers with content commit (redirects and challenges end as failures
// of their hop and are handled when it completes).
void FrameLoader::onResponse(uint64_t id, const net::HttpResponse& response)
{
    if (current(id) && !m_load->committed)
        commit(response);
}

void FrameLoader::onComplete(uint64_t id, const net::HttpResult& result)
{
    auto view = m_frame.webView();
    if (!current(id) || !view)
        return;
    m_load->task.reset();
    // This comes before the branches so that the next hop, after a redirect or a challenge,
    // already sends the cookies this answer set. The request's address is still that of the hop
    // that answered.
    view->cookieStore()->setCookiesFromHeaders(result.response.headers, URL::parse(m_load->request.url));
    const long status = result.response.statusCode;
    // An HttpStatus error means that the server did answer, only with an error status. Such an
    // answer can still redirect, challenge or be shown as a page; other errors mean that the
    // transfer itself failed.
    const bool httpAnswer = !result.error || result.error.code == net::TransferErrorCode::HttpStatus;
    if (httpAnswer && isRedirect(status) && result.response.header("Location") && !m_load->committed) {
        // A redirect status without a Location header, or a 401 that asks for something other than
        // Basic, ends up in the last branch as a page.
        redirect(result.response, *result.response.header("Location"));
    } else if (httpAnswer && status == 401 && !m_load->committed
               && base::hasPrefixCaseInsensitive(result.response.header("WWW-Authenticate").value_or(""), "Basic")) {
        askForCredentials(result.response);
    } else if (result.error && result.error.code != net::TransferErrorCode::HttpStatus) {
        fail(errorForTransfer(result.error, m_load->request.url));
    } else {
        // A page, or an error page whose body the transfer did not keep.
        if (!m_load->committed)
            commit(result.response);
        // The commit calls a delegate, which may have ended this load. An error status finishes
        // with an empty body.
        if (current(id))
            finish(result.error ? std::string() : result.body);
    }
}

void FrameLoader::redirect(const net::HttpResponse& response, const std::string& location)
{
    // The count goes up before the comparison, so redirects 1 to 20 are followed and the 21st
    // fails.
    if (++m_load->redirects > kMaxRedirects) {
        fail(urlError(kURLErrorHTTPTooManyRedirects, m_load->request.url));
        return;
    }
    URLRequest next = m_load->request;
    // Location may be relative; it is resolved against the hop that sent it, not the address the
    // load began with.
    next.url = resolveURL(URL::parse(m_load->request.url), location);
    // The platform turns a redirected POST into a GET except for 307 and 308.
    if (response.statusCode != 307 && response.statusCode != 308) {
        next.httpMethod = "GET";
        next.httpBody.clear();
    }
    // The credentials were given for the address that asked, so the next one must not receive
    // them. The failure count stays.
    m_load->credential.reset();
    auto view = m_frame.webView();
    const uint64_t id = m_load->id;
    // This question does not raise m_question: it belongs to the load under way, whose id tells
    // whether the answer still matters.
    auto listener = WebPolicyDecisionListener::create(
        [this, weakView = std::weak_ptr(view), id, next](PolicyAction decision) {
            if (auto alive = weakView.lock())
                redirectDecided(id, decision, next);
        });
    WebNavigationAction action { WebNavigationType::Other, std::nullopt, next.url };
    if (auto delegate = view->policyDelegate())
        delegate->decidePolicyForNavigationAction(*view, action, next, m_frame, listener);
    else
        listener->use();
}

void FrameLoader::redirectDecided(uint64_t id, PolicyAction action, const URLRequest& request)
{
    if (!current(id))
        return;
    auto view = m_frame.webView();
    if (!view)
        return;
    // Anything but Use ends the load with code 102, since its start has already been announced.
    // For a download the owner is handed the redirected request first.
    if (action != PolicyAction::Use) {
        if (auto delegate = action == PolicyAction::Download ? view->downloadDelegate() : nullptr)
            delegate->downloadRequested(*view, request);
        fail(WebError { kWebKitErrorFrameLoadInterruptedByPolicyChange, kWebKitErrorDomain, "Frame load interrupted",
                        request.url });
        return;
    }
    // The load takes the new request only now, so provisionalRequest keeps the old address while
    // the question is open and shows the new one when the delegate hears of the redirect.
    m_load->request = request;
    if (auto delegate = view->frameLoadDelegate())
        delegate->didReceiveServerRedirectForProvisionalLoadForFrame(*view, m_frame);
    if (current(id))
        fetch();
}

void FrameLoader::askForCredentials(const net::HttpResponse& response)
{
    const URL url = URL::parse(m_load->request.url);
    const std::string asked = response.header("WWW-Authenticate").value_or("");
    // The last field is the first word of the header, "Basic" in 'Basic realm="Staff"', or the
    // whole header when it has no space.
    ProtectionSpace space { url.host, portOf(url), url.scheme, realmOf(asked), asked.substr(0, asked.find(' ')) };
    // Only a 401 to a request that carried credentials counts as a failure: the first challenge
    // reports 0, the one after a wrong password 1. No limit is applied here, so a delegate should
    // use the count to decide when to cancel.
    const int failures = m_load->credential ? ++m_load->authenticationFailures : m_load->authenticationFailures;
    auto view = m_frame.webView();
    const uint64_t id = m_load->id;
    auto challenge = AuthenticationChallenge::create(
        std::move(space), failures, [this, weakView = std::weak_ptr(view), id](std::optional<net::Credential> credential) {
            if (auto alive = weakView.lock())
                credentialsAnswered(id, std::move(credential));
        });
    if (auto delegate = view->resourceLoadDelegate())
        delegate->didReceiveAuthenticationChallenge(*view, challenge);
    else
        challenge->cancel();
}

// No credentials means cancelled, which fails the load with -1012. Otherwise the same request goes
// out again under the same id, now with the credentials.
void FrameLoader::credentialsAnswered(uint64_t id, std::optional<net::Credential> credential)
{
    if (!current(id))
        return;
    if (!credential) {
        fail(urlError(kURLErrorUserCancelledAuthentication, m_load->request.url));
        return;
    }
    m_load->credential = std::move(credential);
    fetch();
}

// The frame's old page is replaced only here, so a provisional failure leaves it in place.
void FrameLoader::commit(const net::HttpResponse& response)
{
    // From here on a failure is reported as didFailLoadWithError, no longer as provisional.
    m_load->committed = true;
    m_frame.m_request = m_load->request;
    m_frame.m_url = response.url.empty() ? m_load->request.url : response.url;
    m_frame.m_statusCode = response.statusCode;
    // The document and data stay empty until finish fills them, so a delegate told of the commit
    // sees the new address but no title yet.
    m_frame.m_document = HtmlDocument();
    m_frame.m_data.clear();
    m_frame.m_finished = false;
    auto view = m_frame.webView();
    view->recordCommit(m_load->request, m_load->historyIndex);
    if (auto delegate = view->frameLoadDelegate())
        delegate->didCommitLoadForFrame(*view, m_frame);
}

void FrameLoader::finish(const std::string& body)
{
    m_frame.m_document = HtmlDocument::parse(body, m_frame.m_url);
    m_frame.m_data = body;
    m_frame.m_finished = true;
    // The id is copied because the delegate told of the title may end the load, after which m_load
    // must not be read.
    const uint64_t id = m_load->id;
    auto view = m_frame.webView();
    if (auto delegate = view->frameLoadDelegate(); delegate && !m_frame.title().empty())
        delegate->didReceiveTitle(*view, m_frame.title(), m_frame);
    if (!current(id))
        return;
    // Cleared before the delegate hears of the finish: a load it starts from there then finds
    // nothing to cancel and reports no false failure.
    m_load.reset();
    // load and stop both raise m_question, so an equal number afterwards proves that the delegate
    // did neither.
    const uint64_t question = m_question;
    if (auto finished = view->frameLoadDelegate())
        finished->didFinishLoadForFrame(*view, m_frame);
    // A load the delegate started, or a closed view, drops the page's refresh.
    if (const auto& refresh = m_frame.m_document.refresh(); refresh && question == m_question && !view->isClosed())
        scheduleRefresh(*refresh);
}

// The delegate hears of the client redirect first; it then happens after the
// delay unless another navigation or a stop came in between.
void FrameLoader::scheduleRefresh(const HtmlRefresh& refresh)
{
    auto view = m_frame.webView();
    // Taken before the delegate is told, so that a load or stop from inside that call drops the
    // refresh.
    const uint64_t question = m_question;
    if (auto delegate = view->frameLoadDelegate())
        delegate->willPerformClientRedirectToURL(*view, refresh.url, refresh.delay, m_frame);
    if (question != m_question || view->isClosed())
        return;
    std::weak_ptr<WebFrame> frame = m_frame.weakSelf<WebFrame>();
    // The address is copied into the callback because the document that holds it may be replaced
    // during the delay. When the time comes the refresh goes through load, so the policy delegate
    // is asked about it like any other navigation.
    base::RunLoop::main()->performAfterDelay(
        std::weak_ptr<const void>(frame), "clientRedirect", base::Value(), refresh.delay, [frame, question, url = refresh.url] {
            auto alive = frame.lock();
            if (!alive || alive->loader().m_question != question)
                return;
            alive->loader().load(URLRequest::requestWithURL(url), WebNavigationAction { WebNavigationType::Other, std::nullopt, url });
        });
}

// Needs a load in m_load. The error is held by value, so its address outlives the load cleared
// below.
void FrameLoader::fail(WebError error)
{
    const bool committed = m_load->committed;
    // Cleared before the delegate is called, so a new load started from there does not make this
    // one fail a second time.
    m_load.reset();
    auto view = m_frame.webView();
    if (!view)
        return;
    auto delegate = view->frameLoadDelegate();
    if (!delegate)
        return;
    if (committed)
        delegate->didFailLoadWithError(*view, error, m_frame);
    else
        delegate->didFailProvisionalLoadWithError(*view, error, m_frame);
}

} // namespace web
