#include "chatview/moremenu/AddonRequests.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "base/Dispatch.h"
#include "base/Log.h"
#include "net/HttpTask.h"
#include "web/URL.h"

namespace addon_requests {

namespace {

// Characters an address never holds as they stand: controls, spaces,
// non-ASCII bytes and the delimiters that must be percent-encoded.
bool isAddressCharacter(unsigned char c)
{
    constexpr std::string_view kExcluded = "\"<>\\^`{|}";
    return c > 0x20 && c < 0x7f && kExcluded.find(char(c)) == std::string_view::npos;
}

// The tasks sent and not ended, kept alive until they end (main thread only).
std::map<const net::HttpTask*, std::shared_ptr<net::HttpTask>>& runningTasks()
{
    static std::map<const net::HttpTask*, std::shared_ptr<net::HttpTask>> tasks;
    return tasks;
}

void logFailure(const std::string& origin, const net::HttpResult& result)
{
    std::string line = "App action request to " + origin + " failed: ";
    line += net::transferErrorName(result.error.code);
    if (result.error.statusCode)
        line += " (status " + std::to_string(result.error.statusCode) + ")";
    base::Log::warning("chat", line);
}

} // namespace

std::optional<net::HttpRequest> requestFor(const std::string& address, bool isPost)
{
    if (!std::all_of(address.begin(), address.end(), [](char c) { return isAddressCharacter(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const web::URL url = web::URL::parse(address);
    if (!url.isHttp() || url.host.empty())
        return std::nullopt;
    net::HttpRequest request;
    if (isPost) {
        request.method = net::HttpMethod::Post;
        request.url = url.origin() + url.path;
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = url.query;
    } else {
        request.url = address;
        request.timeoutInterval = kGetTimeout;
    }
    return request;
}

void send(net::HttpRequest request)
{
    // Only the origin goes into the log: path and query may carry the app's tokens.
    const std::string origin = web::URL::parse(request.url).origin();
    auto key = std::make_shared<const net::HttpTask*>(nullptr);
    net::HttpTaskHandlers handlers;
    handlers.onComplete = [key, origin](const net::HttpResult& result) {
        if (result.error)
            logFailure(origin, result);
        auto& tasks = runningTasks();
        auto found = tasks.find(*key);
        if (found == tasks.end())
            return;
        // Released once this handler has returned.
        base::dispatch::mainAsync([ended = std::move(found->second)] { });
        tasks.erase(found);
    };
    auto task = net::HttpTask::create(std::move(request), std::move(handlers));
    *key = task.get();
    runningTasks().emplace(task.get(), task);
    task->start();
}

size_t runningCount() { return runningTasks().size(); }

} // namespace addon_requests
