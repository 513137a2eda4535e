/*
 * Downloads one request into a folder: the bytes go to a temporary .part file there, and a success
 * renames it to a name taken from the response. start() makes the file and hands the transfer to
 * an HttpTask, whose handlers come back through weak references. The run ends in onTaskComplete(),
 * fail() or cancel(), and m_finished, set by whichever comes first, makes later news and outcomes
 * fall away.
 */
#include "net/Downloader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdlib.h>
#include <unistd.h>

#include "base/RunLoop.h"
#include "net/FileNames.h"

namespace net {

std::shared_ptr<Downloader> Downloader::create(HttpRequest request, std::filesystem::path folder,
                                               DownloaderHandlers handlers)
{
    return std::shared_ptr<Downloader>(new Downloader(std::move(request), std::move(folder), std::move(handlers)));
}

Downloader::Downloader(HttpRequest request, std::filesystem::path folder, DownloaderHandlers handlers)
    : m_request(std::move(request))
    , m_folder(std::move(folder))
    , m_handlers(std::move(handlers))
{
}

Downloader::~Downloader()
{
    if (isDownloading())
        cancel();
}

void Downloader::start()
{
    if (m_started)
        return;
    m_started = true;
    std::string problem;
    if (!createTemporaryFile(problem)) {
        // Reported from the run loop, as every other outcome is.
        auto weak = weakSelf<Downloader>();
        // m_finished stays false until this runs, so a cancel() in between still wins and
        // onComplete is not called.
        base::RunLoop::main()->post([weak, problem] {
            if (auto downloader = weak.lock(); downloader && !downloader->m_finished)
                downloader->fail(TransferError { TransferErrorCode::FileError, 0, problem });
        });
        return;
    }
    m_request.saveTo = m_temporary;
    m_task = HttpTask::create(m_request, taskHandlers());
    m_task->start();
}

void Downloader::cancel()
{
    if (m_finished)
        return;
    m_finished = true;
    // The task joins its worker here, so nothing is still writing to the file when it is removed
    // below. onComplete is not called for a cancelled download.
    if (m_task)
        m_task->cancel();
    removeTemporaryFile();
}

// In the target folder, so that the final rename stays on one file system.
bool Downloader::createTemporaryFile(std::string& problem)
{
    std::string pattern = (m_folder / ".download-XXXXXX.part").string();
    // mkstemps writes the chosen name back into pattern; 5 is the length of the ".part" suffix
    // after the six X's. The descriptor is closed at once, as the transfer gets the file by its
    // path in saveTo.
    int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) {
        problem = "cannot create a file in " + m_folder.string() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    m_temporary = pattern;
    return true;
}

HttpTaskHandlers Downloader::taskHandlers()
{
    auto weak = weakSelf<Downloader>();
    HttpTaskHandlers handlers;
    handlers.onResponse = [weak](const HttpResponse& response) {
        if (auto downloader = weak.lock(); downloader && downloader->m_handlers.onResponse)
            downloader->m_handlers.onResponse(response);
    };
    handlers.onProgress = [weak](int64_t received, int64_t expected) {
        if (auto downloader = weak.lock())
            downloader->onProgress(received, expected);
    };
    handlers.onProxyChallenge = [weak](const ProxyChallenge& challenge) -> std::optional<Credential> {
        auto downloader = weak.lock();
        if (!downloader || !downloader->m_handlers.onProxyChallenge)
            return std::nullopt;
        return downloader->m_handlers.onProxyChallenge(challenge);
    };
    handlers.onComplete = [weak](const HttpResult& result) {
        if (auto downloader = weak.lock())
            downloader->onTaskComplete(result);
    };
    return handlers;
}

// Shares below 1 only: the whole is reported once the file is in place.
void Downloader::onProgress(int64_t received, int64_t expected)
{
    // An unknown length (expected 0 or less) gives no share to report. With 200 expected, 50
    // received reports 0.25 and a repeat of 50 is dropped below, so the values handed on strictly
    // rise.
    if (m_finished || expected <= 0 || received >= expected)
        return;
    double fraction = static_cast<double>(received) / static_cast<double>(expected);
    if (fraction <= m_reported)
        return;
    m_reported = fraction;
    if (m_handlers.onProgress)
        m_handlers.onProgress(fraction);
}

void Downloader::onTaskComplete(const HttpResult& result)
{
    if (m_finished)
        return;
    if (result.error)
        return fail(result.error, result.response);
    auto destination = m_folder / safeFileName(result.response.suggestedFilename(), m_fallbackName);
    std::error_code error;
    std::filesystem::rename(m_temporary, destination, error);
    if (error)
        return fail(TransferError { TransferErrorCode::FileError, result.response.statusCode,
                                    "cannot move the download to " + destination.string() + ": " + error.message() },
                    result.response);
    // The state is settled before any handler runs: one that calls cancel() finds the download
    // finished, and with m_temporary empty there is nothing left to delete.
    m_finished = true;
    m_temporary.clear();
    m_destination = destination;
    m_reported = 1;
    auto self = shared_from_this(); // a handler may drop the last outside reference
    if (m_handlers.onProgress)
        m_handlers.onProgress(1.0);
    DownloadResult done;
    done.path = destination;
    done.response = result.response;
    if (m_handlers.onComplete)
        m_handlers.onComplete(done);
}

// Also reached from start() when no file could be made; m_temporary is empty then and the removal
// does nothing.
void Downloader::fail(TransferError error, HttpResponse response)
{
    m_finished = true;
    removeTemporaryFile();
    auto self = shared_from_this();
    if (m_handlers.onComplete)
        m_handlers.onComplete(DownloadResult { std::move(error), {}, std::move(response) });
}

void Downloader::removeTemporaryFile()
{
    if (m_temporary.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
    m_temporary.clear();
}

} // namespace net
