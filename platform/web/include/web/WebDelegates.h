#pragma once

#include <memory>
#include <optional>
#include <string>

#include "web/AuthenticationChallenge.h"
#include "web/HtmlDocument.h"
#include "web/URLRequest.h"
#include "web/WebError.h"
#include "web/WebPolicyDecisionListener.h"

namespace web {

class WebFrame;
class WebView;

// The platform's navigation kinds, with its values.
enum class WebNavigationType {
    LinkClicked = 0,
    FormSubmitted = 1,
    BackForward = 2,
    Reload = 3,
    FormResubmitted = 4,
    Other = 5,
};

// What led to a navigation. `element` is the link the user acted on, present
// only for clicks.
struct WebNavigationAction {
    WebNavigationType navigationType { WebNavigationType::Other };
    std::optional<HtmlLink> element;
    std::string originalURL;
};

// Progress of a frame's loads. A load starts provisional, may be redirected
// by the server, commits when the first answer with content arrives, and then
// finishes or fails. A failure before commit is a provisional failure.
class WebFrameLoadDelegate {
public:
    virtual ~WebFrameLoadDelegate() = default;
    virtual void didStartProvisionalLoadForFrame(WebView&, WebFrame&) { }
    virtual void didReceiveServerRedirectForProvisionalLoadForFrame(WebView&, WebFrame&) { }
    virtual void didCommitLoadForFrame(WebView&, WebFrame&) { }
    virtual void didReceiveTitle(WebView&, const std::string& /*title*/, WebFrame&) { }
    virtual void didFinishLoadForFrame(WebView&, WebFrame&) { }
    virtual void didFailProvisionalLoadWithError(WebView&, const WebError&, WebFrame&) { }
    virtual void didFailLoadWithError(WebView&, const WebError&, WebFrame&) { }
    // A page asked to go to another address after a delay (a refresh meta tag).
    virtual void willPerformClientRedirectToURL(WebView&, const std::string& /*url*/, double /*delay*/, WebFrame&) { }
};

// Decides whether navigations happen. Without a delegate, or with the
// defaults, every navigation is used.
class WebPolicyDelegate {
public:
    virtual ~WebPolicyDelegate() = default;
    virtual void decidePolicyForNavigationAction(WebView&, const WebNavigationAction&, const URLRequest&, WebFrame&,
                                                 const std::shared_ptr<WebPolicyDecisionListener>& listener)
    {
        listener->use();
    }
    virtual void decidePolicyForNewWindowAction(WebView&, const WebNavigationAction&, const URLRequest&,
                                                const std::string& /*frameName*/,
                                                const std::shared_ptr<WebPolicyDecisionListener>& listener)
    {
        listener->use();
    }
};

// Questions about the resources of a load. Without a delegate a challenge is cancelled.
class WebResourceLoadDelegate {
public:
    virtual ~WebResourceLoadDelegate() = default;
    virtual void didReceiveAuthenticationChallenge(WebView&, const std::shared_ptr<AuthenticationChallenge>& challenge)
    {
        challenge->cancel();
    }
};

// The windows a web view asks its owner for.
class WebUIDelegate {
public:
    virtual ~WebUIDelegate() = default;
    // A navigation was allowed into a new window: the web view that shows it
    // (it loads the request), or null to open none.
    virtual std::shared_ptr<WebView> createWebViewWithRequest(WebView&, const URLRequest&) { return nullptr; }
};

// A navigation the policy delegate chose to download: the web view shows and
// fetches nothing; the owner downloads it (net::Downloader) if it wishes.
class WebDownloadDelegate {
public:
    virtual ~WebDownloadDelegate() = default;
    virtual void downloadRequested(WebView&, const URLRequest&) { }
};

} // namespace web
