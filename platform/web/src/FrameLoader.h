#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/HttpTask.h"
#include "web/WebDelegates.h"

namespace web {

class WebFrame;

// The loading machine of one frame. Every hop of a load is fetched by an
// HttpTask of its own that follows no redirect, so the frame sees each hop:
// the policy delegate decides on every address, custom schemes are never
// fetched, and cookies are stored and sent per hop.
class FrameLoader {
public:
    explicit FrameLoader(WebFrame& frame);
    ~FrameLoader();

    // `historyIndex`: the back-forward entry this load goes to, when it goes
    // to one (its commit moves the list's position rather than adding).
    void load(const URLRequest& request, const WebNavigationAction& action,
              std::optional<size_t> historyIndex = std::nullopt);
    void stop();
    // Fails the load under way with "cancelled" and forgets every question
    // still open, without calling anything when the view is being closed.
    void cancel(bool report);
    bool isLoading() const { return m_load.has_value(); }
    const URLRequest* provisionalRequest() const;

private:
    struct Load {
        uint64_t id { 0 };
        URLRequest request;
        WebNavigationAction action;
        std::optional<size_t> historyIndex;
        int redirects { 0 };
        int authenticationFailures { 0 };
        std::optional<net::Credential> credential;
        bool committed { false };
        std::shared_ptr<net::HttpTask> task;
    };

    void decided(PolicyAction action, const URLRequest& request, const WebNavigationAction& navigation,
                 std::optional<size_t> historyIndex);
    void begin(const URLRequest& request, const WebNavigationAction& action, std::optional<size_t> historyIndex);
    void fetch();
    net::HttpRequest httpRequestFor(const Load& load) const;
    void onResponse(uint64_t id, const net::HttpResponse& response);
    void onComplete(uint64_t id, const net::HttpResult& result);
    void redirect(const net::HttpResponse& response, const std::string& location);
    void redirectDecided(uint64_t id, PolicyAction action, const URLRequest& request);
    void askForCredentials(const net::HttpResponse& response);
    void credentialsAnswered(uint64_t id, std::optional<net::Credential> credential);
    void commit(const net::HttpResponse& response);
    void finish(const std::string& body);
    void scheduleRefresh(const HtmlRefresh& refresh);
    void fail(WebError error);
    bool current(uint64_t id) const { return m_load && m_load->id == id; }

    WebFrame& m_frame;
    std::optional<Load> m_load;
    uint64_t m_nextId { 1 };
    // The newest navigation question; answers to older ones are stale.
    uint64_t m_question { 0 };
};

} // namespace web
