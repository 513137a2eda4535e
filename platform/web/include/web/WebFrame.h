#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "web/HtmlDocument.h"
#include "web/URLRequest.h"

namespace web {

class FrameLoader;
class WebView;

// A frame of a web view: it loads one page at a time and keeps the page it
// committed last (its request, its address after redirects, its document).
class WebFrame : public base::Object {
public:
    ~WebFrame() override;

    // Empty for the main frame.
    const std::string& name() const { return m_name; }
    std::shared_ptr<WebView> webView() const { return m_webView.lock(); }

    // Asks the policy delegate, then loads; a load under way is cancelled first.
    void loadRequest(const URLRequest& request);
    // Loads the committed page's request again.
    void reload();
    // Cancels the load under way, which fails with "cancelled" (-999).
    void stopLoading();
    bool isLoading() const;

    // The request of the committed page; empty before the first commit.
    const URLRequest& request() const { return m_request; }
    // The address of the committed page after redirects.
    const std::string& url() const { return m_url; }
    // The request of the load under way, or null.
    const URLRequest* provisionalRequest() const;
    // The status of the committed page's answer.
    long statusCode() const { return m_statusCode; }

    const HtmlDocument& document() const { return m_document; }
    // The finished page's body as received, undecoded.
    const std::string& data() const { return m_data; }
    const std::string& title() const { return m_document.title(); }
    const std::string& text() const { return m_document.text(); }
    // The size of the finished page's document view: the page is laid out
    // in the web view's bounds, so it is their size; zero while no page has
    // finished loading.
    ui::Size documentSize() const;

private:
    friend class FrameLoader;
    friend class WebView;
    static std::shared_ptr<WebFrame> create(std::weak_ptr<WebView> webView, std::string name);
    WebFrame(std::weak_ptr<WebView> webView, std::string name);
    FrameLoader& loader() { return *m_loader; }

    std::weak_ptr<WebView> m_webView;
    std::string m_name;
    std::unique_ptr<FrameLoader> m_loader;
    URLRequest m_request;
    std::string m_url;
    long m_statusCode { 0 };
    HtmlDocument m_document;
    std::string m_data;
    bool m_finished { false };
};

} // namespace web
