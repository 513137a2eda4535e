#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "net/HttpTask.h"

namespace net {

struct DownloadResult {
    TransferError error;
    // Where the file landed; empty on failure.
    std::filesystem::path path;
    HttpResponse response;
};

struct DownloaderHandlers {
    std::function<void(const HttpResponse&)> onResponse;
    // The share of the body received, from 0 to 1, rising. 1 comes exactly
    // once, when the file is in place, just before the completion; a
    // download of unknown length reports only that 1.
    std::function<void(double fraction)> onProgress;
    std::function<std::optional<Credential>(const ProxyChallenge&)> onProxyChallenge;
    std::function<void(const DownloadResult&)> onComplete;
};

// Downloads one address into a folder. The file is written under a hidden
// temporary name in that folder and renamed into place only once it is
// complete, so a failed or cancelled download leaves no partial file and
// keeps an earlier file of the same name; a complete one replaces it. The
// name is the server's suggestion made safe (safeFileName): always one file
// directly inside the folder. Handlers run on the main run loop.
class Downloader : public base::Object {
public:
    static std::shared_ptr<Downloader> create(HttpRequest request, std::filesystem::path folder,
                                              DownloaderHandlers handlers);
    ~Downloader() override;

    // The name used when the server suggests nothing usable.
    void setFallbackName(std::string name) { m_fallbackName = std::move(name); }

    // Main thread. A failure to begin (no such folder) is reported through
    // the completion like any other.
    void start();
    // Main thread. Stops the transfer and removes the temporary file; no
    // handler runs afterwards.
    void cancel();

    bool isDownloading() const { return m_started && !m_finished; }
    const HttpRequest& request() const { return m_request; }
    const std::filesystem::path& folder() const { return m_folder; }
    // Set once the file is in place.
    const std::filesystem::path& destination() const { return m_destination; }
    int64_t receivedLength() const { return m_task ? m_task->receivedLength() : 0; }
    int64_t expectedLength() const { return m_task ? m_task->expectedLength() : -1; }

private:
    Downloader(HttpRequest request, std::filesystem::path folder, DownloaderHandlers handlers);

    bool createTemporaryFile(std::string& problem);
    HttpTaskHandlers taskHandlers();
    void onProgress(int64_t received, int64_t expected);
    void onTaskComplete(const HttpResult& result);
    void fail(TransferError error, HttpResponse response = {});
    void removeTemporaryFile();

    HttpRequest m_request;
    std::filesystem::path m_folder;
    DownloaderHandlers m_handlers;
    std::string m_fallbackName { "download" };
    std::filesystem::path m_temporary;
    std::filesystem::path m_destination;
    std::shared_ptr<HttpTask> m_task;
    double m_reported { 0 };
    bool m_started { false };
    bool m_finished { false };
};

} // namespace net
