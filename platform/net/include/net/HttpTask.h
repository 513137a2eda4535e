#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace base {
class Timer;
}

#include "base/Object.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/TransferError.h"

namespace net {

class TransferSignal;
struct AttemptOutcome;
struct ProxyLogin;

// The configured proxy asked for credentials (a 407 answer to the CONNECT).
// Challenges of any other host never reach the caller.
struct ProxyChallenge {
    std::string host;
    uint16_t port { 0 };
    std::string realm;
    // The authentication scheme the proxy asked for ("Basic", "Digest").
    std::string scheme;
    // The address being fetched, for looking up stored proxy credentials.
    std::string url;
};

struct HttpResult {
    TransferError error;
    HttpResponse response;
    // The body, unless the request saved it to a file.
    std::string body;
};

struct HttpTaskHandlers {
    // The head of a successful answer, before its first progress.
    std::function<void(const HttpResponse&)> onResponse;
    // Bytes of the body received so far and the announced length (-1 unknown).
    std::function<void(int64_t received, int64_t expected)> onProgress;
    // Answers the proxy's challenge, or declines with nullopt. Asked at most
    // once per task; the credential goes to the proxy only.
    std::function<std::optional<Credential>(const ProxyChallenge&)> onProxyChallenge;
    // The end: success, or the failure with its status. Runs once, last.
    std::function<void(const HttpResult&)> onComplete;
};

// One HTTP(S) transfer on a thread of its own. Every handler runs on the main
// run loop (work posted to it), so the caller never sees another thread.
// Redirects are bounded, only http and https are spoken (and an https
// transfer is never redirected to plain http), answers outside 200-299 are
// failures with their status, and certificates are always verified.
//
// Dropping the last reference cancels the transfer.
class HttpTask : public base::Object {
public:
    static std::shared_ptr<HttpTask> create(HttpRequest request, HttpTaskHandlers handlers);
    // Any thread. Waits, in real time, until no transfer's thread is at work
    // any more (each has posted its news to the main run loop), at most
    // `seconds`; true when none is. A program whose clock jumps (virtual
    // time) gives the transfers it started their real time this way.
    static bool waitForWorkers(double seconds);
    ~HttpTask() override;

    // Main thread. Starts the transfer; a second call, or one after cancel(), does nothing.
    void start();
    // Main thread. Stops the transfer and waits until its thread has let go of
    // the output file; no handler runs afterwards.
    void cancel();

    bool isRunning() const { return m_started && !m_finished; }
    const HttpRequest& request() const { return m_request; }
    int64_t receivedLength() const { return m_received; }
    int64_t expectedLength() const { return m_expected; }

private:
    HttpTask(HttpRequest request, HttpTaskHandlers handlers);

    void launchAttempt();
    void stopWorker();
    void restartTimeout();
    void onResponse(const HttpResponse& response);
    void onProgress(int64_t received, int64_t expected);
    void onAttemptEnded(AttemptOutcome outcome);
    bool answerChallenge(const ProxyChallenge& challenge);
    void onTimedOut();
    void finish(const HttpResult& result);

    HttpRequest m_request;
    HttpTaskHandlers m_handlers;
    std::shared_ptr<const ProxyLogin> m_proxyLogin;
    std::shared_ptr<TransferSignal> m_signal;
    std::thread m_worker;
    std::shared_ptr<base::Timer> m_timeout;
    bool m_started { false };
    bool m_finished { false };
    bool m_challengeAnswered { false };
    bool m_responseDelivered { false };
    int64_t m_received { 0 };
    int64_t m_expected { -1 };
};

} // namespace net
