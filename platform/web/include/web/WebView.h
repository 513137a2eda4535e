#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/View.h"
#include "web/CookieStore.h"
#include "web/WebDelegates.h"
#include "web/WebFrame.h"

namespace web {

// A view that shows web pages: its main frame loads pages over HTTP(S) and
// reports to the delegates what happens. Pages are read for their title,
// text, links and forms; there is no script engine and nothing is drawn.
// Delegates are not retained: one that has gone is no longer told anything.
class WebView : public ui::View {
public:
    // Cookies go to `cookieStore`, the shared store when none is given.
    static std::shared_ptr<WebView> create(const ui::Rect& frame = {},
                                           std::shared_ptr<CookieStore> cookieStore = nullptr);
    ~WebView() override;

    const std::shared_ptr<WebFrame>& mainFrame() const { return m_mainFrame; }
    std::string mainFrameURL() const { return m_mainFrame->url(); }
    std::string mainFrameTitle() const { return m_mainFrame->title(); }

    void setFrameLoadDelegate(const std::shared_ptr<WebFrameLoadDelegate>& delegate) { m_frameLoadDelegate = delegate; }
    std::shared_ptr<WebFrameLoadDelegate> frameLoadDelegate() const { return m_frameLoadDelegate.lock(); }
    void setPolicyDelegate(const std::shared_ptr<WebPolicyDelegate>& delegate) { m_policyDelegate = delegate; }
    std::shared_ptr<WebPolicyDelegate> policyDelegate() const { return m_policyDelegate.lock(); }
    void setResourceLoadDelegate(const std::shared_ptr<WebResourceLoadDelegate>& delegate) { m_resourceLoadDelegate = delegate; }
    std::shared_ptr<WebResourceLoadDelegate> resourceLoadDelegate() const { return m_resourceLoadDelegate.lock(); }
    void setUIDelegate(const std::shared_ptr<WebUIDelegate>& delegate) { m_uiDelegate = delegate; }
    std::shared_ptr<WebUIDelegate> uiDelegate() const { return m_uiDelegate.lock(); }
    void setDownloadDelegate(const std::shared_ptr<WebDownloadDelegate>& delegate) { m_downloadDelegate = delegate; }
    std::shared_ptr<WebDownloadDelegate> downloadDelegate() const { return m_downloadDelegate.lock(); }

    const std::shared_ptr<CookieStore>& cookieStore() const { return m_cookieStore; }

    // The certificate authorities (a PEM file) that secure pages of this view
    // must be signed by, in place of the system's; empty: the system's.
    const std::filesystem::path& certificateAuthorityFile() const { return m_certificateAuthorityFile; }
    void setCertificateAuthorityFile(std::filesystem::path file) { m_certificateAuthorityFile = std::move(file); }

    bool isLoading() const { return m_mainFrame->isLoading(); }
    void reload() { m_mainFrame->reload(); }
    void stopLoading() { m_mainFrame->stopLoading(); }

    // The back-forward list of the main frame's committed pages.
    bool canGoBack() const { return m_historyIndex > 0; }
    bool canGoForward() const { return m_historyIndex + 1 < m_history.size(); }
    bool goBack();
    bool goForward();
    const std::vector<URLRequest>& backForwardList() const { return m_history; }

    // As the user clicking the link of the main frame's page whose address,
    // as written or resolved, is `href`: a link with a target of a new
    // window ("_blank" or a frame that does not exist) goes to the
    // new-window policy, any other to the navigation policy, both as a
    // link-clicked action with the link as its element. False when the page
    // has no such link.
    bool clickLink(std::string_view href);

    // Stops loading; the view loads nothing afterwards.
    void close();
    bool isClosed() const { return m_closed; }

private:
    friend class FrameLoader;
    explicit WebView(const ui::Rect& frame, std::shared_ptr<CookieStore> cookieStore);
    void goToHistoryIndex(size_t index);
    void openInNewWindow(const URLRequest& request, const WebNavigationAction& action, const std::string& target);
    void recordCommit(const URLRequest& request, std::optional<size_t> historyIndex);

    std::shared_ptr<WebFrame> m_mainFrame;
    std::shared_ptr<CookieStore> m_cookieStore;
    std::filesystem::path m_certificateAuthorityFile;
    std::weak_ptr<WebFrameLoadDelegate> m_frameLoadDelegate;
    std::weak_ptr<WebPolicyDelegate> m_policyDelegate;
    std::weak_ptr<WebResourceLoadDelegate> m_resourceLoadDelegate;
    std::weak_ptr<WebUIDelegate> m_uiDelegate;
    std::weak_ptr<WebDownloadDelegate> m_downloadDelegate;
    std::vector<URLRequest> m_history;
    size_t m_historyIndex { 0 };
    bool m_closed { false };
};

} // namespace web
