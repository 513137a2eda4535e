/*
 * Gives a view one main frame, a cookie store and a back-forward list. Links and history moves
 * load through the main frame's loader, but a link that targets another window first goes to the
 * policy delegate and then to the UI delegate. A history move takes two steps: goBack and
 * goForward start a load that carries the wanted index, and recordCommit moves m_historyIndex when
 * that load is recorded. After close, link clicks and late window answers do nothing.
 */
#include "web/WebView.h"

#include <algorithm>

#include "FrameLoader.h"

namespace web {

namespace {

// A target that names no frame of this view opens a new window; the view
// has only its main frame.
bool opensNewWindow(const std::string& target)
{
    return !target.empty() && target != "_self" && target != "_top" && target != "_parent";
}

} // namespace

std::shared_ptr<WebView> WebView::create(const ui::Rect& frame, std::shared_ptr<CookieStore> cookieStore)
{
    std::shared_ptr<WebView> view(new WebView(frame, std::move(cookieStore)));
    // Set here and not in the constructor, because a weak pointer to the view needs the shared_ptr
    // that owns it.
    view->m_mainFrame = WebFrame::create(view->weakSelf<WebView>(), {});
    return view;
}

WebView::WebView(const ui::Rect& frame, std::shared_ptr<CookieStore> cookieStore)
    : ui::View(frame)
    , m_cookieStore(cookieStore ? std::move(cookieStore) : CookieStore::sharedCookieStorage())
{
    // The shared store is gone once released; a view then keeps a store of its own.
    if (!m_cookieStore)
        m_cookieStore = CookieStore::create();
}

WebView::~WebView() = default;

bool WebView::goBack()
{
    if (!canGoBack())
        return false;
    goToHistoryIndex(m_historyIndex - 1);
    return true;
}

bool WebView::goForward()
{
    if (!canGoForward())
        return false;
    goToHistoryIndex(m_historyIndex + 1);
    return true;
}

void WebView::goToHistoryIndex(size_t index)
{
    // Copied, because the load may change m_history while the request is still in use.
    const URLRequest request = m_history[index];
    m_mainFrame->loader().load(request, WebNavigationAction { WebNavigationType::BackForward, std::nullopt, request.url },
                               index);
}

void WebView::recordCommit(const URLRequest& request, std::optional<size_t> historyIndex)
{
    // A history move keeps the list and shifts the position alone, so the entries ahead stay
    // reachable.
    if (historyIndex && *historyIndex < m_history.size()) {
        m_historyIndex = *historyIndex;
        return;
    }
    if (!m_history.empty() && m_history[m_historyIndex].url == request.url)
        return;
    // A new page drops the entries ahead: with A, B, C at index 1, recording D leaves A, B, D at
    // index 2.
    if (!m_history.empty())
        m_history.resize(m_historyIndex + 1);
    m_history.push_back(request);
    m_historyIndex = m_history.size() - 1;
}

bool WebView::clickLink(std::string_view href)
{
    if (m_closed)
        return false;
    const auto& links = m_mainFrame->document().links();
    auto link = std::find_if(links.begin(), links.end(),
                             [&](const HtmlLink& candidate) { return candidate.href == href || candidate.url == href; });
    if (link == links.end())
        return false;
    const URLRequest request = URLRequest::requestWithURL(link->url);
    const WebNavigationAction action { WebNavigationType::LinkClicked, *link, link->url };
    if (opensNewWindow(link->target))
        openInNewWindow(request, action, link->target);
    else
        m_mainFrame->loader().load(request, action);
    return true;
}

void WebView::openInNewWindow(const URLRequest& request, const WebNavigationAction& action, const std::string& target)
{
    auto self = weakSelf<WebView>();
    // Holds the view weakly, since the answer may come after the view has closed or gone.
    auto listener = WebPolicyDecisionListener::create([self, request](PolicyAction decision) {
        auto view = self.lock();
        if (!view || view->m_closed)
            return;
        if (auto download = decision == PolicyAction::Download ? view->downloadDelegate() : nullptr)
            download->downloadRequested(*view, request);
        auto opener = decision == PolicyAction::Use ? view->uiDelegate() : nullptr;
        if (!opener)
            return;
        // The local pointer ends with this statement, so the delegate must keep its own hold on
        // the new view if it is to live on.
        if (auto opened = opener->createWebViewWithRequest(*view, request))
            opened->mainFrame()->loadRequest(request);
    });
    if (auto policy = policyDelegate())
        policy->decidePolicyForNewWindowAction(*this, action, request, target, listener);
    else
        listener->use();
}

void WebView::close()
{
    if (m_closed)
        return;
    m_mainFrame->stopLoading();
    m_closed = true;
}

} // namespace web
