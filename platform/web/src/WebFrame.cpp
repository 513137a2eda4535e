/*
 * Passes a frame's load, stop and state calls on to the FrameLoader it owns, and tags the loads it
 * starts as plain or reload navigations.
 */
#include "web/WebFrame.h"

#include "FrameLoader.h"
#include "web/WebView.h"

namespace web {

std::shared_ptr<WebFrame> WebFrame::create(std::weak_ptr<WebView> webView, std::string name)
{
    return std::shared_ptr<WebFrame>(new WebFrame(std::move(webView), std::move(name)));
}

WebFrame::WebFrame(std::weak_ptr<WebView> webView, std::string name)
    : m_webView(std::move(webView))
    , m_name(std::move(name))
    , m_loader(std::make_unique<FrameLoader>(*this))
{
}

WebFrame::~WebFrame() = default;

void WebFrame::loadRequest(const URLRequest& request)
{
    m_loader->load(request, WebNavigationAction { WebNavigationType::Other, std::nullopt, request.url });
}

void WebFrame::reload()
{
    if (m_url.empty())
        return;
    // A copy, so the request and url handed on stay the same even if the load replaces m_request
    // meanwhile.
    URLRequest request = m_request;
    m_loader->load(request, WebNavigationAction { WebNavigationType::Reload, std::nullopt, request.url });
}

void WebFrame::stopLoading() { m_loader->stop(); }

bool WebFrame::isLoading() const { return m_loader->isLoading(); }

const URLRequest* WebFrame::provisionalRequest() const { return m_loader->provisionalRequest(); }

ui::Size WebFrame::documentSize() const
{
    auto view = webView();
    // A page that has not finished, or whose view is gone, has an empty size.
    if (!m_finished || !view)
        return {};
    return view->bounds().size;
}

} // namespace web
