#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "net/HttpTask.h"

namespace net {

class TransferSignal;

// The answer to the proxy's challenge, for the scheme it asked for.
struct ProxyLogin {
    Credential credential;
    bool digest { false };
};

// How one attempt of a transfer ended.
struct AttemptOutcome {
    TransferError error;
    HttpResponse response;
    std::string body;
    // Set when the configured proxy asked for credentials.
    std::optional<ProxyChallenge> challenge;
};

// One attempt of a transfer, run to its end on the calling (worker) thread
// with libcurl. Events are reported on that thread; the task posts them on.
class CurlTransfer {
public:
    struct Events {
        std::function<void(const HttpResponse&)> onResponse;
        std::function<void(int64_t received, int64_t expected)> onBytes;
    };

    CurlTransfer(const HttpRequest& request, const ProxyLogin* proxyLogin,
                 TransferSignal& signal, Events events);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    AttemptOutcome run();

private:
    static size_t headerCallback(char* data, size_t size, size_t count, void* self);
    static size_t writeCallback(char* data, size_t size, size_t count, void* self);

    bool configure(std::string& problem);
    void configureProxy();
    bool configureBody(std::string& problem);
    bool openOutput(std::string& problem);
    CURLcode perform();
    void onHeaderLine(std::string_view line);
    size_t onBody(const char* data, size_t size);
    bool keepBody(const char* data, size_t size);
    void fillResponse();
    AttemptOutcome outcome(CURLcode code);
    TransferError errorFor(CURLcode code) const;
    void closeOutput(bool keep);

    const HttpRequest& m_request;
    const ProxyLogin* m_proxyLogin;
    TransferSignal& m_signal;
    Events m_events;
    CURL* m_easy { nullptr };
    curl_slist* m_headers { nullptr };
    int m_output { -1 };
    HttpResponse m_response;
    bool m_responseSent { false };
    std::string m_body;
    int64_t m_received { 0 };
    int64_t m_discarded { 0 };
    bool m_bodyTooLarge { false };
    std::string m_fileProblem;
    std::array<char, CURL_ERROR_SIZE> m_errorText {};
};

} // namespace net
