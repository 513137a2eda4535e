/*
 * Carries out one HTTP attempt with libcurl, holding the calling thread until it ends or is
 * cancelled. run() configures the easy handle, opens the output file if the request names one,
 * drives the transfer on a multi handle and turns curl's result into an AttemptOutcome. Meanwhile
 * curl calls back with header lines and body bytes, which fill m_response and go to the file or to
 * m_body. Trouble met in those callbacks is kept in members, because curl itself learns only that
 * a write failed. An object serves one run, as its body is moved out and its counters are not
 * reset.
 */
#include "CurlTransfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include "HeaderText.h"
#include "base/WriteAll.h"
#include "TransferSignal.h"

namespace net {

namespace {

// The body of an error answer is not kept; past this much the transfer stops.
constexpr int64_t kMaxDiscardedBody = 64 * 1024;

void initialiseCurl()
{
    // Transfers may be built on several threads at once; call_once lets one of them initialise
    // curl while the others wait until that is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, const ProxyLogin* proxyLogin, TransferSignal& signal,
                           Events events)
    : m_request(request)
    , m_proxyLogin(proxyLogin)
    , m_signal(signal)
    , m_events(std::move(events))
{
    initialiseCurl();
    m_easy = curl_easy_init();
}

CurlTransfer::~CurlTransfer()
{
    closeOutput(false);
    curl_slist_free_all(m_headers);
    if (m_easy)
        curl_easy_cleanup(m_easy);
}

AttemptOutcome CurlTransfer::run()
{
    std::string problem;
    if (!m_easy || !configure(problem))
        return AttemptOutcome { TransferError { TransferErrorCode::InvalidRequest, 0, problem }, {}, {}, {} };
    // Opened only after configure() has accepted the request, because opening empties an existing
    // file.
    if (!openOutput(problem))
        return AttemptOutcome { TransferError { TransferErrorCode::FileError, 0, problem }, {}, {}, {} };
    AttemptOutcome result = outcome(perform());
    closeOutput(!result.error);
    return result;
}

// ---- Set-up ----

bool CurlTransfer::configure(std::string& problem)
{
    const bool secure = startsWithNoCase(m_request.url, "https://");
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
    // Without this curl may use signals to time out name lookups, which does not suit a program
    // with several threads.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // curl keeps this address, and `this` below, so the object must stay in place while the handle
    // is in use.
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText.data());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https transfer never continues in the clear.
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, m_request.followRedirects ? 1L : 0L);
    // curl reads -1 as no limit at all, so a negative setting becomes 0, which fails at the first
    // redirect.
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, m_request.maxRedirects)));
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_request.certificateAuthorityFile.empty())
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, m_request.certificateAuthorityFile.c_str());
    if (m_request.timeoutInterval > 0)
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.timeoutInterval * 1000));
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::headerCallback);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::writeCallback);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    configureProxy();
    for (const auto& [name, value] : m_request.headers) {
        // A line break would end the header early and let the rest pass as another one; a colon in
        // the name would shift where the value begins.
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos) {
            problem = "malformed header \"" + name + "\"";
            return false;
        }
        m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
    }
    // curl does not copy the list, so it is freed only in the destructor.
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    return configureBody(problem);
}

void CurlTransfer::configureProxy()
{
    // Set even when empty: the proxy comes from the request alone, never from
    // the environment.
    curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "");
    if (!m_request.proxy || m_request.proxy->host.empty()) {
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        return;
    }
    const ProxySettings& proxy = *m_request.proxy;
    curl_easy_setopt(m_easy, CURLOPT_PROXY, ("http://" + proxy.host).c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
    // Makes plain http use CONNECT as well, which curl does by itself only for https. The proxy's
    // refusal then shows up as the connect status that outcome() reads.
    curl_easy_setopt(m_easy, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (m_proxyLogin) {
        // Sent on the CONNECT to the proxy only, never to the server behind
        // it, and only in the scheme the proxy asked for.
        curl_easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, m_proxyLogin->credential.user.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, m_proxyLogin->credential.password.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROXYAUTH, m_proxyLogin->digest ? CURLAUTH_DIGEST : CURLAUTH_BASIC);
    }
}

bool CurlTransfer::configureBody(std::string& problem)
{
    if (m_request.method == HttpMethod::Get) {
        if (!m_request.body.empty()) {
            problem = "a GET request carries no body";
            return false;
        }
        curl_easy_setopt(m_easy, CURLOPT_HTTPGET, 1L);
        return true;
    }
    curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
    // The size has to be set before the body: COPYPOSTFIELDS copies at once and, without a size,
    // would stop at the first NUL byte.
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, m_request.body.data());
    return true;
}

bool CurlTransfer::openOutput(std::string& problem)
{
    if (m_request.saveTo.empty())
        return true;
    // O_TRUNC makes a repeated attempt start from an empty file, O_NOFOLLOW refuses a symbolic
    // link as the last path component, and a newly created file is readable by its owner only.
    m_output = ::open(m_request.saveTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_output >= 0)
        return true;
    problem = "cannot write " + m_request.saveTo.string() + ": " + std::strerror(errno);
    return false;
}

void CurlTransfer::closeOutput(bool keep)
{
    if (m_output < 0)
        return;
    if (keep && ::fsync(m_output) != 0)
        m_fileProblem = "cannot flush " + m_request.saveTo.string() + ": " + std::strerror(errno);
    ::close(m_output);
    // Makes the destructor's call after run() do nothing, so a descriptor number reused in the
    // meantime is not closed by mistake.
    m_output = -1;
}

// ---- Running ----

// Waits on a multi handle rather than in curl_easy_perform, so that a cancel
// wakes the wait at once instead of at curl's next progress tick.
CURLcode CurlTransfer::perform()
{
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, m_easy);
    m_signal.attach(multi);
    // Stays the result when a cancel ends the loop before curl has reported the transfer as done.
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    // Checked before the first step too, so a cancel that came before attach() still counts.
    while (!m_signal.isCancelled()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
            break;
        // Returns early on socket activity or a wake-up; 1000 ms is only the longest wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            code = message->data.result;
    // Must come before the clean-up, so that the signal no longer refers to a multi handle that is
    // about to be freed.
    m_signal.detach();
    curl_multi_remove_handle(multi, m_easy);
    curl_multi_cleanup(multi);
    return code;
}

size_t CurlTransfer::headerCallback(char* data, size_t size, size_t count, void* self)
{
    static_cast<CurlTransfer*>(self)->onHeaderLine(std::string_view(data, size * count));
    return size * count;
}

// Returning fewer bytes than were handed over makes curl abort the transfer; onBody() uses 0 for
// that.
size_t CurlTransfer::writeCallback(char* data, size_t size, size_t count, void* self)
{
    return static_cast<CurlTransfer*>(self)->onBody(data, size * count);
}

// Each status line starts a new answer (a proxy's CONNECT answer, a redirect,
// an interim 1xx), so the headers kept are always those of the latest one.
void CurlTransfer::onHeaderLine(std::string_view line)
{
    line = trimHeaderText(line);
    if (startsWithNoCase(line, "HTTP/")) {
        m_response.headers.clear();
        m_response.statusCode = parseStatusCode(line);
        return;
    }
    if (line.empty())
        return;
    // Splits at the first colon only, so "X-Time: 10:30" gives the value "10:30". A line without a
    // colon is dropped.
    if (auto colon = line.find(':'); colon != std::string_view::npos)
        m_response.headers.emplace_back(std::string(trimHeaderText(line.substr(0, colon))),
                                        std::string(trimHeaderText(line.substr(colon + 1))));
}

size_t CurlTransfer::onBody(const char* data, size_t size)
{
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        m_discarded += static_cast<int64_t>(size);
        // The count runs over all chunks: 65536 bytes in total still pass, one more aborts.
        // errorFor() reports the status all the same, since it looks at that before curl's write
        // error.
        return m_discarded > kMaxDiscardedBody ? 0 : size;
    }
    if (!m_responseSent) {
        // Filled before the event goes out, so the receiver sees the final address and the length,
        // which the byte events below use as well.
        fillResponse();
        m_responseSent = true;
        if (m_events.onResponse)
            m_events.onResponse(m_response);
    }
    if (!keepBody(data, size))
        return 0;
    m_received += static_cast<int64_t>(size);
    if (m_events.onBytes)
        m_events.onBytes(m_received, m_response.expectedContentLength);
    return size;
}

bool CurlTransfer::keepBody(const char* data, size_t size)
{
    if (m_output >= 0) {
        if (base::writeAll(m_output, std::string_view(data, size)) == 0)
            return true;
        m_fileProblem = "cannot write " + m_request.saveTo.string() + ": " + std::strerror(errno);
        return false;
    }
    // The limit itself is allowed: with a limit of 10 and 8 bytes held, a chunk of 2 fits and a
    // chunk of 3 ends the transfer.
    if (m_body.size() + size > m_request.maxBodyInMemory) {
        m_bodyTooLarge = true;
        return false;
    }
    m_body.append(data, size);
    return true;
}

void CurlTransfer::fillResponse()
{
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // curl reports 0 until a server has answered, and a proxy's answer to the CONNECT does not
    // count. The status parsed from the header line is kept then.
    if (status != 0)
        m_response.statusCode = status;
    const char* url = nullptr;
    if (curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
        m_response.url = url;
    curl_off_t length = -1;
    curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    m_response.expectedContentLength = length;
}

// ---- Outcome ----

AttemptOutcome CurlTransfer::outcome(CURLcode code)
{
    // Needed again here because an answer without a body, or one with an error status, never
    // reached the call in onBody().
    fillResponse();
    AttemptOutcome result;
    long connectStatus = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
    if (m_request.proxy && connectStatus == 407) {
        // When the tunnel was refused, the latest answer is the proxy's own, so these headers hold
        // its challenge.
        auto asked = m_response.header("Proxy-Authenticate").value_or("");
        result.challenge = ProxyChallenge { m_request.proxy->host, m_request.proxy->port, realmOfChallenge(asked),
                                            schemeOfChallenge(asked), m_request.url };
        result.error = TransferError { TransferErrorCode::ProxyAuthenticationRequired, 407,
                                       "the proxy asks for credentials" };
    } else {
        result.error = errorFor(code);
    }
    result.response = m_response;
    result.body = std::move(m_body);
    return result;
}

// The order of the checks decides. Problems recorded by the callbacks come first, because curl
// would show them only as a failed write. Redirect and certificate errors come before the status,
// because a redirect's 302 may still be stored and would hide them.
TransferError CurlTransfer::errorFor(CURLcode code) const
{
    const long status = m_response.statusCode;
    std::string detail = m_errorText[0] ? m_errorText.data() : curl_easy_strerror(code);
    if (!m_fileProblem.empty())
        return { TransferErrorCode::FileError, status, m_fileProblem };
    if (m_bodyTooLarge)
        return { TransferErrorCode::BodyTooLarge, status, "the body is larger than the request allows" };
    switch (code) {
    case CURLE_TOO_MANY_REDIRECTS:
        return { TransferErrorCode::TooManyRedirects, status, detail };
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return { TransferErrorCode::SecureConnectionFailed, status, detail };
    default:
        break;
    }
    // Comes before CURLE_OK is looked at, since to curl a complete 404 is a success. An unfollowed
    // 302 ends here too, with its headers kept in the response.
    if (status != 0 && (status < 200 || status > 299))
        return { TransferErrorCode::HttpStatus, status, "the server answered " + std::to_string(status) };
    switch (code) {
    case CURLE_OK:
        return {};
    case CURLE_PARTIAL_FILE:
        return { TransferErrorCode::Truncated, status, detail };
    case CURLE_OPERATION_TIMEDOUT:
        return { TransferErrorCode::TimedOut, status, detail };
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return { TransferErrorCode::InvalidRequest, status, detail };
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return { TransferErrorCode::CannotConnect, status, detail };
    default:
        return { TransferErrorCode::NetworkFailure, status, detail };
    }
}

} // namespace net
